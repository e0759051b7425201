// The temporary folder "%TEMP%\InstallationTempFile" with the real setup.exe. A "killprocess.bat"
// and a "7za.exe" planted there before a run each leave a marker of their own when run (proved
// before the run); after a silent ADS installation that runs both helpers, neither marker is
// there, while the genuine script's marker is. A run started while a parent of ours holds the
// folder's lock keeps the folder; a folder that cannot be replaced ends the run with 1632.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/temp_folder.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/exit_codes.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

// The operation name under which the installer logs its temporary-folder decisions; log lines are
// matched on it.
constexpr const char* kApp = "CsetupApp::InitInstance";
// The planted script's own marker name. It differs from the markerOf names, so the planted and the
// genuine killprocess.bat leave distinguishable traces.
const std::string kPlantedScriptMarker = "planted-killprocess.ran";

// fileNames returns a set, so the count is 0 or 1 and this tests plain presence.
bool marked(const std::string& name) { return fileNames(markerFolder()).count(name) == 1; }
// The result is ignored, so clearing a marker that was never written is harmless.
void unmark(const std::string& name) { DeleteFileW(Base::toWide(markerFolder() + "\\" + name).c_str()); }

// Runs a command line with no window and waits up to 60 s. It returns the child's exit code, or
// the CreateProcessW error code if the child could not start.
DWORD runAndWait(const std::string& commandLine) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    // CreateProcessW may write into its command-line buffer, so a mutable string is passed.
    std::wstring line = Base::toWide(commandLine);
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &info))
        return GetLastError();
    // Both handles from CreateProcessW are owned here and closed on every return path.
    Base::UniqueHandle process(info.hProcess);
    Base::UniqueHandle thread(info.hThread);
    WaitForSingleObject(process.get(), 60000);
    // Stays 1 if GetExitCodeProcess fails. A child still running after the wait reports
    // STILL_ACTIVE.
    DWORD code = 1;
    GetExitCodeProcess(process.get(), &code);
    return code;
}

std::string systemCmd() {
    wchar_t system[MAX_PATH] = {};
    // cmd.exe is resolved from the system folder, not from the search path.
    GetSystemDirectoryW(system, MAX_PATH);
    return Base::toNarrow(system) + "\\cmd.exe";
}

// A planted script and program, each proved to leave its marker when run.
void plantHelpers(const std::string& folder) {
    Base::createDirectories(folder);
    writeFile(folder + "\\killprocess.bat",
              "@echo off\r\nif defined SETUP_TEST_MARKERS echo ran>\"%SETUP_TEST_MARKERS%\\" + kPlantedScriptMarker +
                  "\"\r\n");
    const std::string program = E2E::windowsPathFromEnv("SETUP_MARKER_PROGRAM");
    ASSERT_FALSE(program.empty());
    ASSERT_TRUE(CopyFileW(Base::toWide(program).c_str(), Base::toWide(folder + "\\7za.exe").c_str(), FALSE));
    // Belongs to neither helper. Its absence after the run shows the folder was made anew.
    writeFile(folder + "\\planted.txt", "planted");

    // cmd /c strips the outer pair of quotes, so the doubled quotes keep the path with spaces in
    // one piece.
    runAndWait(systemCmd() + " /c \"\"" + folder + "\\killprocess.bat\"\"");
    ASSERT_TRUE(marked(kPlantedScriptMarker)) << "the planted script leaves its marker when run";
    runAndWait("\"" + folder + "\\7za.exe\"");
    ASSERT_TRUE(marked(markerOf(folder + "\\7za.exe"))) << "the planted program leaves its marker when run";
    // Both markers are cleared after the proof, so any marker found after the installer's run was
    // written during that run.
    unmark(kPlantedScriptMarker);
    unmark(markerOf(folder + "\\7za.exe"));
}

// Counts only lines after the first `from` lines of today's log, so lines from earlier runs on the
// same day are ignored.
size_t logLinesSince(size_t from, const std::string& operation, const std::string& text) {
    return E2E::countLogLines(E2E::todaysLogLines(), operation, text, from);
}

}  // namespace

TEST(PrivateTempFolder, PlantedHelpersAreNotTheOnesRun) {
    const std::string exe = E2E::setupAsProduct("ADS_brand0");
    ASSERT_FALSE(exe.empty());
    markerFolder();
    const std::string temp = Base::defaultTempFolder();
    plantHelpers(temp);
    // The log length before the run.
    const size_t from = E2E::todaysLogLines().size();

    E2E::SetupProcess setup("s", exe);
    ASSERT_TRUE(setup.started());
    EXPECT_EQ(setup.waitForExit(900000), static_cast<DWORD>(SetUp::kExitSuccess));

    // The genuine script sits at the same path the planted one had; its path-derived marker shows
    // it was the one that ran.
    EXPECT_TRUE(marked(markerOf(temp + "\\killprocess.bat"))) << "the road ran its own killprocess.bat";
    EXPECT_FALSE(marked(kPlantedScriptMarker)) << "the planted killprocess.bat ran";
    EXPECT_FALSE(marked(markerOf(temp + "\\7za.exe"))) << "the planted 7za.exe ran";
    EXPECT_FALSE(Base::pathExists(temp + "\\planted.txt")) << "the folder was made anew";
    EXPECT_EQ(logLinesSince(from, kApp, "temporary folder made anew: " + temp), 1u);
    // The rights given, as the log names them (Wine keeps no DACL to read back).
    EXPECT_EQ(logLinesSince(from, "Base::createFolderWithRights", "created '" + temp + "' with D:P(A;OICI;FA;;;S-1-5-"),
              1u);
    EXPECT_EQ(logLinesSince(from, "Base::applyFolderRights",
                            "rights of 'C:\\Users\\Public\\Zelvanthor' set to "
                            "D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)"),
              1u);
}

TEST(PrivateTempFolder, ANestedRunKeepsTheFolderOfTheRunThatStartedIt) {
    const std::string exe = E2E::setupAsProduct("ADS_brand0");
    ASSERT_FALSE(exe.empty());
    const std::string temp = Base::defaultTempFolder();
    // Both cases share one temp folder, and SCOPED_TRACE labels each failure with its case.
    for (const bool parentHoldsTheLock : {true, false}) {
        SCOPED_TRACE(parentHoldsTheLock ? "started by a parent of ours" : "started by anyone else");
        Base::createDirectories(temp);
        writeFile(temp + "\\parent.txt", "written by the parent");
        // Empty when no lock is wanted. A held lock is released when the handle goes out of scope
        // at the end of each iteration.
        Base::UniqueHandle lock;
        if (parentHoldsTheLock) lock = Base::createTempFolderLock(temp);
        const size_t from = E2E::todaysLogLines().size();
        E2E::SetupProcess staging("u", exe);
        ASSERT_TRUE(staging.started());
        EXPECT_EQ(staging.waitForExit(300000), static_cast<DWORD>(SetUp::kExitSuccess));
        EXPECT_TRUE(Base::pathExists(temp + "\\ADS.7z")) << "the archives are staged";
        // parent.txt survives only when the lock kept the folder; otherwise the folder is
        // recreated without it.
        EXPECT_EQ(Base::pathExists(temp + "\\parent.txt"), parentHoldsTheLock);
        EXPECT_EQ(logLinesSince(from, kApp,
                                parentHoldsTheLock ? "temporary folder kept for the installer that started this run: "
                                                   : "temporary folder made anew: "),
                  1u);
    }
}

TEST(PrivateTempFolder, AFolderThatCannotBeReplacedEndsTheRun) {
    const std::string exe = E2E::setupAsProduct("FULL_brand0");
    ASSERT_FALSE(exe.empty());
    const std::string temp = Base::defaultTempFolder();
    Base::createDirectories(temp);
    // Held open without sharing by another program: neither it nor its folder can be deleted.
    const Base::UniqueHandle held(
        CreateFileW(Base::toWide(temp + "\\held.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(held);
    const size_t from = E2E::todaysLogLines().size();
    E2E::SetupProcess setup("s", exe);
    ASSERT_TRUE(setup.started());
    EXPECT_EQ(setup.waitForExit(120000), static_cast<DWORD>(SetUp::kExitTempUnwritable));
    // The silent run opens no window while refusing.
    EXPECT_TRUE(setup.topWindows().empty());
    EXPECT_EQ(logLinesSince(from, kApp, "temporary folder " + temp + " cannot be made anew (remove, error "), 1u);
    EXPECT_EQ(logLinesSince(from, "CsetupApp::showTip",
                            "message (not shown in an unattended run): The temporary folder " + temp +
                                " cannot be replaced. Close the programs that use it, or delete it, and run the "
                                "installation again."),
              1u);
    // Only held.bin remains, so the run wrote nothing into the folder.
    EXPECT_EQ(fileNames(temp), std::set<std::string>{"held.bin"}) << "nothing was written into it";
    WIN32_FIND_DATAW entry;
    // Any sibling named after the temp folder with a dash suffix counts as a leftover.
    const Base::UniqueFindHandle standIn(FindFirstFileW(Base::toWide(temp + "-*").c_str(), &entry));
    EXPECT_FALSE(standIn) << "the folder the refusing run read its configuration from is gone";

    // The wizard tells the user in a box and ends with the same code.
    E2E::SetupProcess wizard("", E2E::setupExePath());
    ASSERT_TRUE(wizard.started());
    // A 360 by 200 page carrying the message area and the close button is taken to be the message
    // box.
    HWND box = wizard.waitForPage(SIZE{360, 200}, {kMessageArea, kCloseButton});
    ASSERT_NE(box, nullptr) << "a message box";
    E2E::saveScreenshot(box, "temp_folder_not_ours");
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(wizard, kCloseButton)),
              "The temporary folder " + temp +
                  " cannot be replaced. Close the programs that use it, or delete it, and run the installation again.");
    EXPECT_EQ(wizard.waitForExit(), static_cast<DWORD>(SetUp::kExitTempUnwritable));
}
