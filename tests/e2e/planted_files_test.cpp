// The elevated installer runs and loads nothing from where others can write, and takes no path
// from outside unchecked. A "cmd.exe", an "xcopy.exe" (copies of a stand-in program) and a
// "dbghelp.dll" (a library) planted beside setup.exe and in the folder it is started from each
// leave a marker when run or loaded (tools/test_marker.h); none appears after the language-pack
// road, a quiet client installation and a crash. Hostile uninstall records and command lines end
// the run with the rejected-value code and run nothing.
//
// Windows loads a library that is not one of its known system libraries from the program's own
// folder first; Wine prefers its built-in copy of a system library unless told otherwise. The
// fragment sets WINEDLLOVERRIDES=dbghelp=n,b so that Wine searches as Windows does.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/exit_codes.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "install_road.h"
#include "test_support.h"

using namespace TestSupport;
using E2E::clearMarkers;
using E2E::markerFolder;
using E2E::markers;

namespace {

constexpr const char* kRefusalText =
    "A folder recorded on this computer or given to this installation is not a safe path. The installation was "
    "stopped and nothing was changed.";
constexpr const char* kRejectOperation = "SetUp::acceptOutsidePath";
constexpr const char* kNotShown = "message (not shown in an unattended run): ";

bool english() { return GetSystemDefaultUILanguage() == 0x0409; }

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A library's marker carries its name as the loader was asked for it ("DbgHelp.dll"): file names
// compare without regard to case.
bool hasMarker(const std::string& path) {
    for (const std::string& name : markers())
        if (lowered(name) == lowered(markerOf(path))) return true;
    return false;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

// The stand-ins planted under the names a search would find.
struct Planted {
    std::vector<std::string> files;

    void into(const std::string& folder) {
        const std::string program = E2E::windowsPathFromEnv("SETUP_MARKER_PROGRAM");
        const std::string library = E2E::windowsPathFromEnv("SETUP_MARKER_LIBRARY");
        ASSERT_TRUE(Base::pathExists(program)) << program;
        ASSERT_TRUE(Base::pathExists(library)) << library;
        for (const auto& [source, name] : {std::pair<std::string, const char*>{program, "cmd.exe"},
                                           {program, "xcopy.exe"},
                                           {library, "dbghelp.dll"}}) {
            files.push_back(folder + "\\" + name);
            ASSERT_TRUE(CopyFileW(Base::toWide(source).c_str(), Base::toWide(files.back()).c_str(), FALSE))
                << files.back();
        }
    }

    void expectNoneRanOrLoaded(const std::string& road) const {
        for (const std::string& file : files) EXPECT_FALSE(hasMarker(file)) << road << ": " << file;
    }
};

// The working folder the runs start from, planted too.
const std::string& workingFolder() {
    static const std::string folder = makeScratchDir("started from");
    return folder;
}

// A copy of the language pack in a folder of its own.
std::string languagePackCopy() {
    const std::string folder = makeScratchDir("language pack");
    const std::string exe = folder + "\\setup.exe";
    EXPECT_TRUE(CopyFileW(Base::toWide(E2E::setupExePath()).c_str(), Base::toWide(exe).c_str(), FALSE));
    return exe;
}

void crashOnTheStartPage(const std::string& exe) {
    std::string name = exe.substr(exe.find_last_of('\\') + 1);
    const std::string dump =
        "C:\\Users\\Public\\install_log\\dump\\CrushDump_" + name.substr(0, name.size() - 4) + ".dmp";
    DeleteFileW(Base::toWide(dump).c_str());
    E2E::SetupProcess setup("", exe);
    ASSERT_NE(setup.waitForControls({Start::kInstallNow}), nullptr) << "the start page opens";
    {
        Base::UniqueHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, setup.pid()));
        ASSERT_TRUE(process);
        Base::UniqueHandle thread(CreateRemoteThread(process.get(), nullptr, 0, nullptr, nullptr, 0, nullptr));
        ASSERT_TRUE(thread) << "a thread that starts at address 0";
    }
    // The system's own crash handling follows the dump; it may wait for a debugger's user.
    EXPECT_TRUE(E2E::waitUntil([&] { return readFile(dump).substr(0, 4) == "MDMP"; }, 300000)) << dump;
    if (setup.waitForExit(15000) == STILL_ACTIVE) {
        Base::UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, setup.pid()));
        if (process) TerminateProcess(process.get(), 1);
    }
}

}  // namespace

// The stand-ins leave their markers when run or loaded, or the checks below prove nothing.
TEST(PlantedFiles, TheStandInsLeaveTheirMarkers) {
    markerFolder();
    Planted planted;
    planted.into(workingFolder());
    E2E::SetupProcess program("", planted.files[0]);
    program.waitForExit(30000);
    Base::UniqueLibrary library(LoadLibraryW(Base::toWide(planted.files[2]).c_str()));
    EXPECT_TRUE(library);
    EXPECT_TRUE(hasMarker(planted.files[0])) << planted.files[0];
    EXPECT_TRUE(hasMarker(planted.files[2])) << planted.files[2];
    clearMarkers();
}

TEST(PlantedFiles, NothingPlantedRunsOnTheLanguageRoadTheQuietClientOrACrash) {
    markerFolder();
    const std::string language = languagePackCopy();
    const std::string client = E2E::setupAsProduct("Client_brand0");
    ASSERT_FALSE(client.empty());
    Planted planted;
    planted.into(workingFolder());
    planted.into(folderOf(language));
    planted.into(folderOf(client));
    ASSERT_TRUE(SetCurrentDirectoryW(Base::toWide(workingFolder()).c_str()));
    clearMarkers();

    InstallRoad::seedTranslatableClient();
    {
        E2E::SetupProcess setup("", language);
        InstallRoad::startInstalling(setup);
        InstallRoad::finishTheRoad(setup);
    }
    planted.expectNoneRanOrLoaded("language-pack road");

    crashOnTheStartPage(language);
    planted.expectNoneRanOrLoaded("crash");

    {
        E2E::SetupProcess setup("/q", client);
        ASSERT_TRUE(setup.started());
        EXPECT_EQ(setup.waitForExit(300000), 0u);
    }
    planted.expectNoneRanOrLoaded("quiet client installation");
}

// Values that would break out of their quotes, climb out of their folder or name a folder whose
// loss breaks the machine: each ends the run with the refusal, and the marker program named in
// the hostile values never runs.
TEST(HostileValues, RecordsAndCommandLinesAreRefusedAndNothingRuns) {
    markerFolder();
    const std::string program = E2E::windowsPathFromEnv("SETUP_MARKER_PROGRAM");
    const std::string client = E2E::setupAsProduct("Client_brand0");
    ASSERT_FALSE(client.empty());
    const std::string language = languagePackCopy();
    struct Case {
        const char* what;
        std::string exe;
        std::string userRecord;  // the per-user client's InstallLocation; none when empty
        std::string arguments;
        std::string source;  // what the log line names
    };
    const std::string userRecord = "uninstall record HKEY_CURRENT_USER\\" +
                                   std::string(SetUp::RegeditNames::kUninstallBase) + SetUp::productGuidByType(1) +
                                   "\\InstallLocation";
    const Case cases[] = {
        {"quoted command in the user's record, quiet client", client, "C:\\x\" & \"" + program + "\" & \"", "/q",
         userRecord},
        {"the Windows folder in the user's record", client, "C:\\Windows", "/q", userRecord},
        {"a drive root in the user's record", client, "C:\\", "/q", userRecord},
        {"a climbing path in the user's record", client, "C:\\Zel\\..\\..\\Windows", "/q", userRecord},
        {"the Windows folder on the command line", client, "", "C:\\Windows", "command line"},
        {"quoted command in the user's record, language pack", language, "C:\\x\" & \"" + program + "\" & \"", "",
         userRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.userRecord.empty()) seedProductRecord(SetUp::PT_Client, false, c.userRecord, "1.7.0");
        const size_t logFrom = E2E::todaysLogLines().size();
        E2E::SetupProcess setup(c.arguments, c.exe);
        ASSERT_TRUE(setup.started());
        if (c.arguments.empty()) {
            const std::wstring message = E2E::answerMessageBox(setup, TipBox::kCloseText);
            if (english()) {
                EXPECT_EQ(Base::toNarrow(message), kRefusalText);
            }
        }
        EXPECT_EQ(setup.waitForExit(120000), static_cast<DWORD>(SetUp::kExitRejectedValue));
        const auto lines = E2E::todaysLogLines();
        EXPECT_EQ(E2E::countLogLines(lines, kRejectOperation, "rejected value from " + c.source + ": [", logFrom), 1u);
        if (!c.arguments.empty() && english()) {
            EXPECT_EQ(E2E::countLogLines(lines, "CsetupApp::showTip", kNotShown + std::string(kRefusalText), logFrom),
                      1u);
        }
        EXPECT_FALSE(hasMarker(program)) << "the hostile value ran its program";
        RegDeleteTreeW(
            HKEY_CURRENT_USER,
            Base::toWide(std::string(SetUp::RegeditNames::kUninstallBase) + SetUp::productGuidByType(1)).c_str());
    }
}
