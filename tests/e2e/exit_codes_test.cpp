// The exit codes deployment tools read, end to end: every silent ("s", "u") and quiet ("/q", a
// directory) ending the machine can be brought to here runs through the real setup.exe. Each ends
// by itself without a window, writes its log line, and returns the code the README's table gives
// for that ending (the table is read too, so that the documentation cannot drift from the code).
// The taken database port is not among them: Wine lists every listening socket with owner 0, which
// the port check does not count (ProcessJobs.TakenDatabasePortEndsTheRunBeforeAnythingChanges
// reserves the port instead).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "base/file_utils.h"
#include "base/temp_folder.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "install_road.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

constexpr const char* kApp = "CsetupApp::InitInstance";
constexpr const char* kTipLog = "CsetupApp::showTip";
constexpr const char* kNotShown = "message (not shown in an unattended run): ";
constexpr const char* kProgramDir = "C:\\Program Files (x86)\\Zelvanthor";

bool english() { return GetSystemDefaultUILanguage() == 0x0409; }

const std::string& productSetup(const std::string& document) {
    static std::map<std::string, std::string> built;
    auto found = built.find(document);
    if (found == built.end()) found = built.emplace(document, E2E::setupAsProduct(document)).first;
    return found->second;
}

std::string setupFor(const std::string& document) {
    return document.empty() ? E2E::setupExePath() : productSetup(document);
}

void forgetInstallations() {
    for (int product : {SetUp::PT_FULL, SetUp::PT_Client, SetUp::PT_ADS, SetUp::PT_OpenAPI, SetUp::PT_SAC})
        SetUp::CRegeditInfo().deleteRecord(product);
}

// The README's line of the exit-code table for `code` ("| 1638 | ..."); empty when it has none.
std::string readmeRow(int code) {
    const std::string readme = readFile(E2E::windowsPathFromEnv("SETUP_README"));
    for (const std::string& line : splitLines(readme))
        if (line.rfind("| " + std::to_string(code) + " |", 0) == 0) return line;
    return std::string();
}

// A run's end: its exit code, and whether a window of it showed while it ran.
struct RunEnd {
    DWORD exitCode = STILL_ACTIVE;
    bool windowShown = false;
};

RunEnd runUnattended(const std::string& exe, const std::string& arguments, DWORD timeoutMs = 300000) {
    E2E::SetupProcess setup(arguments, exe);
    RunEnd end;
    if (!setup.started()) return end;
    for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
        end.exitCode = setup.waitForExit(100);
        if (end.exitCode != STILL_ACTIVE) return end;
        if (!setup.topWindows().empty()) {
            end.windowShown = true;  // a box would wait for a user nobody is: stop here
            return end;
        }
    }
    return end;
}

// Something that holds the machine in a state for the length of a run.
using Hold = std::shared_ptr<void>;

// A file opened without sharing: neither it nor its folder can be deleted while it is held.
Hold holdFileOpen(const std::string& path) {
    Base::createDirectories(path.substr(0, path.rfind('\\')));
    HANDLE file = CreateFileW(Base::toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return Hold(file, [](void* held) { CloseHandle(held); });
}

Hold nothing() {
    return Hold(reinterpret_cast<void*>(1), [](void*) {});
}

struct Ending {
    const char* name;
    const char* document;  // configuration document of the product; "" for the language pack as built
    const char* arguments;
    std::function<Hold()> arrange;
    int exitCode;
    const char* readmeEnding;  // the words of the README's row for this code that name the ending
    const char* operation;     // the log line the ending writes
    const char* logText;
    const char* message;  // English text of the box the wizard would show; logged instead
};

const Ending kEndings[] = {
    {"language pack given /q", "", "/q", nothing, 87, "language pack", kApp, "Slient install param error!", nullptr},
    {"language pack given s", "", "s", nothing, 87, "language pack", kApp, "Don't support slient install", nullptr},
    {"platform given S", "FULL_brand0", "S", nothing, 87, "`s`", kApp, "Slient install param error!", nullptr},
    {"illegal client directory", "Client_brand0", "C:\\Zel;vanthor", nothing, 87, "client directory", kApp,
     "illegal install path: C:\\Zel;vanthor", "Invalid installation path."},
    {"newer platform installed", "FULL_brand0", "s",
     [] {
         seedProductRecord(SetUp::PT_FULL, true, kProgramDir, "99.0.0");
         return nothing();
     },
     1638, "newer version", kApp, "a newer version is installed",
     "The version of the software installed is higher than the installation package."},
    {"newer client installed", "Client_brand0", "/q",
     [] {
         seedProductRecord(SetUp::PT_Client, true, kProgramDir, "99.0.0");
         return nothing();
     },
     1638, "newer version", kApp, "a newer version is installed",
     "The version of the software installed is higher than the installation package."},
    {"ADS beside the platform", "FULL_brand0", "s",
     [] {
         seedProductRecord(SetUp::PT_ADS, true, "C:\\ExitCodes\\Ads", "1.0.0");
         return nothing();
     },
     2001, "check before a silent run", kApp, "CheckBeforeSlient false", nullptr},
    {"Service Manager running", "ADS_brand0", "s",
     [] { return Hold(std::make_shared<NamedProcess>("C:\\ExitCodes\\Agent", "TendAgentGUI.exe")); }, 1603,
     "Service Manager", "CStartDlg::productPreChecks", "TendAgentGUI.exe is running...",
     "Please exit Service Manager first."},
    {"client cache held open", "Client_brand0", "/q",
     [] { return holdFileOpen("C:\\Users\\Public\\EXQvPlayer\\held.bin"); }, 1603, "client cache", kApp,
     "client cache folders remain", "C:\\Users\\Public\\EXQvPlayer already exists and is not empty."},
    {"ADS staging", "ADS_brand0", "u", nothing, 0, "`u`", kApp, "ADS.exe unzip component finished", nullptr},
    {"temporary folder held open", "FULL_brand0", "s",
     [] { return holdFileOpen(Base::defaultTempFolder() + "\\held.bin"); }, 1632, "temporary folder", kApp,
     "cannot be made anew (remove, error", nullptr},
};

}  // namespace

TEST(ExitCodes, EverySilentAndQuietEndingReturnsTheDocumentedCode) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.name);
        forgetInstallations();
        const std::string exe = setupFor(e.document);
        ASSERT_FALSE(exe.empty());
        const std::string row = readmeRow(e.exitCode);
        EXPECT_NE(row.find(e.readmeEnding), std::string::npos) << "the README's row for " << e.exitCode << ": " << row;

        const size_t logFrom = E2E::todaysLogLines().size();
        RunEnd end;
        {
            Hold hold = e.arrange();
            ASSERT_TRUE(hold) << "the machine is arranged";
            end = runUnattended(exe, e.arguments);
        }
        EXPECT_FALSE(end.windowShown) << "no box waits for a user";
        EXPECT_EQ(end.exitCode, static_cast<DWORD>(e.exitCode));
        const std::vector<std::string> lines = E2E::todaysLogLines();
        EXPECT_GE(E2E::countLogLines(lines, e.operation, e.logText, logFrom), 1u) << e.logText;
        if (e.message && english()) {
            EXPECT_GE(E2E::countLogLines(lines, kTipLog, std::string(kNotShown) + e.message, logFrom), 1u) << e.message;
        }
    }
    forgetInstallations();
    EXPECT_FALSE(Base::pathExists(std::string(kProgramDir) + "\\ZOR Servers")) << "no ending installed anything";
}

// A silent run ends the client and the watchdog before anything else, whatever it does next (here
// it refuses its parameter).
TEST(ExitCodes, SilentRunsEndTheRunningClientAndWatchdog) {
    forgetInstallations();
    NamedProcess client("C:\\ExitCodes\\Client", "ZelvanthorControlClient.exe");
    NamedProcess watchdog("C:\\ExitCodes\\Watchdog", "WatchDog.exe");
    ASSERT_TRUE(client.running() && watchdog.running());
    const size_t logFrom = E2E::todaysLogLines().size();
    const RunEnd end = runUnattended(productSetup("FULL_brand0"), "S");
    EXPECT_EQ(end.exitCode, 87u);
    EXPECT_TRUE(E2E::waitUntil([&] { return !client.running(); })) << "the client was ended";
    EXPECT_TRUE(E2E::waitUntil([&] { return !watchdog.running(); })) << "the watchdog was ended";
    EXPECT_EQ(E2E::countLogLines(E2E::todaysLogLines(), "CsetupApp::CheckBeforeSlient",
                                 "end the running client ZelvanthorControlClient.exe", logFrom),
              1u);
}

namespace {
constexpr const wchar_t* kSingleInstanceName = L"{A9509690-CCEA-4AB4-8727-1D7b0F8EB90C}";
constexpr const char* kAnotherInstallerText =
    "Another Zelvanthor Professional software is being installed. Please wait until the installation completed, "
    "or cancel the installation and then run this installation package.";
}  // namespace

// The single-instance mutex cannot be created when its name is taken by an object of another kind
// (CreateMutexW answers ERROR_INVALID_HANDLE, as it answers ERROR_ACCESS_DENIED for a mutex this
// user may not open): someone holds it, so the wizard refuses as for a running instance.
TEST(ExitCodes, AMutexThatCannotBeCreatedMeansAnotherInstallerRuns) {
    Base::UniqueHandle squatter(CreateEventW(nullptr, TRUE, FALSE, kSingleInstanceName));
    ASSERT_TRUE(squatter);
    const size_t logFrom = E2E::todaysLogLines().size();
    E2E::SetupProcess setup;
    const std::wstring message = E2E::answerMessageBox(setup, TipBox::kCloseText);
    ASSERT_FALSE(message.empty()) << "the refusal is shown";
    if (english()) {
        EXPECT_EQ(Base::toNarrow(message), kAnotherInstallerText);
    }
    EXPECT_EQ(setup.waitForExit(), 1618u);
    EXPECT_EQ(
        E2E::countLogLines(E2E::todaysLogLines(), kApp, "another instance is running (CreateMutexW error 6)", logFrom),
        1u);
}

// Another instance installed the client while this one waited on its start page: the installing
// page reads the records again, refuses, and ends with "another installation" before any step.
TEST(ExitCodes, AStateChangedByAnotherInstanceEndsTheRunBeforeItsJob) {
    forgetInstallations();
    (void)Base::deletePath(kProgramDir, false);  // the start page would ask about a folder with files
    ASSERT_FALSE(productSetup("Client_brand0").empty());
    E2E::SetupProcess setup("", productSetup("Client_brand0"));
    HWND start = InstallRoad::acceptLicence(setup);
    ASSERT_NE(start, nullptr);

    const std::string elsewhere = makeScratchDir("OtherInstance");
    seedProductRecord(SetUp::PT_Client, true, elsewhere, "1.0.0");
    E2E::click(GetDlgItem(start, Start::kInstallNow));
    const std::wstring message = E2E::answerMessageBox(setup, TipBox::kCloseText, 60000);
    ASSERT_FALSE(message.empty()) << "the refusal is shown";
    if (english()) {
        EXPECT_EQ(Base::toNarrow(message),
                  "This installation already has another instance running. Please wait for it "
                  "to complete or cancel it to run the installation again.");
    }
    EXPECT_EQ(setup.waitForExit(), 1618u);
    EXPECT_FALSE(Base::pathExists(std::string(kProgramDir) + "\\Client")) << "no step ran";
    EXPECT_EQ(SetUp::clientRecordLocation(true), elsewhere) << "the other instance's record is left alone";
    forgetInstallations();
}

// A silent installation over the folders an earlier installation left: both are deleted, and the
// deletion's success lets the installation go on to its end.
TEST(SilentRoad, InstallsOverTheFoldersAnEarlierInstallationLeft) {
    forgetInstallations();
    const std::string leftProgram = std::string(kProgramDir) + "\\Old\\left.txt";
    const std::string leftSiteData =
        "C:\\Users\\Public\\Zelvanthor " + std::string(SetUp::productShortNameByType(SetUp::PT_FULL)) + "\\left.txt";
    for (const std::string& file : {leftProgram, leftSiteData}) {
        Base::createDirectories(file.substr(0, file.rfind('\\')));
        writeFile(file, "left");
    }
    ASSERT_FALSE(productSetup("FULL_brand0").empty());
    const size_t logFrom = E2E::todaysLogLines().size();
    const RunEnd end = runUnattended(productSetup("FULL_brand0"), "s", 900000);
    EXPECT_FALSE(end.windowShown);
    EXPECT_EQ(end.exitCode, 0u);
    const std::vector<std::string> lines = E2E::todaysLogLines();
    EXPECT_EQ(E2E::countLogLines(lines, kApp, "delete failed!", logFrom), 0u);
    EXPECT_FALSE(Base::pathExists(leftProgram)) << "the old program folder was deleted";
    EXPECT_FALSE(Base::pathExists(leftSiteData)) << "the old site data was deleted";
    EXPECT_TRUE(Base::pathExists(std::string(kProgramDir) + "\\ZOR Servers")) << "the platform is installed";
    EXPECT_EQ(SetUp::CRegeditInfo().installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE), kProgramDir);
}
