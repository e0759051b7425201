// The installer under faults from outside: killed in the middle of a job, started twice at once,
// translation targets it cannot write, a crash. Each run must end cleanly with the right message
// or log line, and leave nothing lost or half-done.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <functional>
#include <map>

#include "base/file_utils.h"
#include "base/processes.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "base/xml_settings.h"
#include "components/component.h"
#include "control_ids.h"
#include "driver.h"
#include "engine/process_mgr.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "install_road.h"
#include "test_support.h"

using namespace TestSupport;
using E2E::todaysLogLines;
using InstallRoad::finishTheRoad;
using InstallRoad::startInstalling;
using InstallRoad::waitForPage;

namespace {

constexpr int kArchiverId = 326, kLanguagePayloadId = 405, kClientPayloadId = 403;
constexpr DWORD kKilledExit = 99;        // exit code of the runs these tests end from outside
constexpr DWORD kIncompleteExit = 2002;  // a language deployment that left files out
constexpr const char* kJob = "SetUp::CProcessMgr::installLanguagePack";
constexpr const char* kClientSettings = "C:\\Users\\Public\\ZelvanthorClient\\Setup.xml";
constexpr const char* kAgentGui = "\\ZOR Servers\\TendAgent\\TendAgentGUI";
constexpr const char* kAvailableLanguages = "0,1,3,14,8,18,17,25,10,23,15,16,11,6,24,19,7,4,9,21,22,13,37,40";
constexpr const char* kAnotherInstallerText =
    "Another Zelvanthor Professional software is being installed. Please wait until the installation completed, "
    "or cancel the installation and then run this installation package.";
constexpr const char* kIncompleteText =
    "Some translation files could not be installed. Please close the running programs, make sure the installation "
    "directories are writable, and run this installation package again.";
constexpr const char* kDefaultClientFolder = "C:\\Program Files (x86)\\Zelvanthor";

bool english() { return GetSystemDefaultUILanguage() == 0x0409; }

// Lines written since the log held `from` lines that carry this operation name and text.
size_t countSince(size_t from, const std::string& name, const std::string& text) {
    return E2E::countLogLines(todaysLogLines(), name, text, from);
}

void walkTheRoad() {
    E2E::SetupProcess setup;
    startInstalling(setup);
    finishTheRoad(setup);
}

void kill(E2E::SetupProcess& setup) {
    Base::UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, setup.pid()));
    ASSERT_TRUE(process);
    TerminateProcess(process.get(), kKilledExit);
    EXPECT_EQ(setup.waitForExit(), kKilledExit);
}

// Children of a killed installer run on by themselves; a user starting again meets a quiet machine.
void waitForOrphans() {
    EXPECT_TRUE(E2E::waitUntil(
        [] {
            return !SetUp::ProcessKiller::isProcessRunning("xcopy.exe") &&
                   !SetUp::ProcessKiller::isProcessRunning("7za.exe");
        },
        60000));
}

// Polls closely: the moments these tests act on last a fraction of a second.
bool pollUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    for (DWORD waited = 0; waited <= timeoutMs; waited += 5) {
        if (condition()) return true;
        Sleep(5);
    }
    return false;
}

bool waitForPath(const std::string& path, DWORD timeoutMs) {
    return pollUntil([&] { return Base::pathExists(path); }, timeoutMs);
}

// Every file of a folder tree by its relative path, with its bytes; folders map to "<dir>".
void collectTree(const std::string& root, const std::string& relative, std::map<std::string, std::string>& tree) {
    WIN32_FIND_DATAW entry;
    Base::UniqueFindHandle find(FindFirstFileW(Base::toWide(root + "\\" + relative + "*").c_str(), &entry));
    if (!find) return;
    do {
        const std::string name = Base::toNarrow(entry.cFileName);
        if (name == "." || name == "..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            tree[relative + name] = "<dir>";
            collectTree(root, relative + name + "\\", tree);
        } else {
            tree[relative + name] = readFile(root + "\\" + relative + name);
        }
    } while (FindNextFileW(find.get(), &entry));
}

std::map<std::string, std::string> treeOf(const std::string& root) {
    std::map<std::string, std::string> tree;
    collectTree(root, "", tree);
    return tree;
}

// Files of `source` that are missing under `target` or hold other bytes there.
std::vector<std::string> notCopied(const std::string& source, const std::string& target) {
    std::vector<std::string> missing;
    for (const auto& [path, content] : treeOf(source))
        if (content != "<dir>" &&
            (!Base::pathExists(target + "\\" + path) || readFile(target + "\\" + path) != content))
            missing.push_back(path);
    return missing;
}

// The payload archive (resource "ZIP" `id`) of an installer, unpacked by the archiver it carries.
std::string unpackedPayload(const std::string& exe, int id) {
    const std::string folder = makeScratchDir("payload");
    const std::string archive = folder + ".7z";
    const std::string archiver = folder + "_7za.exe";
    writeFile(archive, E2E::resourceOf(exe, L"ZIP", id));
    writeFile(archiver, E2E::resourceOf(E2E::setupExePath(), L"EXE", kArchiverId));
    std::wstring command = L"\"" + Base::toWide(archiver) + L"\" x \"" + Base::toWide(archive) + L"\" -o\"" +
                           Base::toWide(folder) + L"\" -y";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                       &info)) {
        Base::UniqueHandle process(info.hProcess), thread(info.hThread);
        WaitForSingleObject(process.get(), 60000);
    }
    return folder;
}

const std::string& languagePayload() {
    static const std::string folder = unpackedPayload(E2E::setupExePath(), kLanguagePayloadId);
    return folder;
}

// The translation folders of the payload and where the job puts them in an installation.
struct Deployment {
    const char* source;
    const char* target;
};
constexpr Deployment kPlatformDeployments[] = {
    {"\\Watchdog\\translations", "\\ZOR Servers\\TendAgent\\TendAgentGUI\\translations"},
    {"\\Web Service\\www\\locales", "\\ZOR Servers\\Web Service\\www\\locales"},
};
constexpr Deployment kClientDeployments[] = {
    {"\\Client\\Translations", "\\Client\\translations"},
    {"\\Client\\RemoteConfigTranslations", "\\Client\\RemoteConfig\\translations"},
    {"\\Client\\MultiLanguagePlugin", "\\Client"},
};

template <size_t N>
void expectDeployed(const std::string& location, const Deployment (&deployments)[N]) {
    for (const Deployment& d : deployments) {
        SCOPED_TRACE(location + d.target);
        ASSERT_FALSE(treeOf(languagePayload() + d.source).empty()) << "the payload carries this folder";
        EXPECT_EQ(notCopied(languagePayload() + d.source, location + d.target), std::vector<std::string>{});
    }
}

std::string xmlText(const std::string& file, std::initializer_list<const char*> path) {
    std::string text = "<unreadable>";
    SetUp::readXmlFile(file, [&](const tinyxml2::XMLElement& root) { text = SetUp::textAt(root, path); });
    return text;
}

std::string languageCode() { return SetUp::CComponent::languageCode(GetSystemDefaultUILanguage()); }

// The server platform with its agent interface, whose settings the job also writes.
std::string seedPlatform() {
    const std::string platform = makeScratchDir("Platform");
    const std::string gui = platform + kAgentGui;
    Base::createDirectories(gui);
    writeFile(gui + "\\TendAgentGUI.exe", "MZ");
    writeFile(gui + "\\Setup.xml",
              "<?xml version=\"1.0\"?>\r\n<Setup><LanguageActive><Value>x</Value></LanguageActive>"
              "<Languages><Value>x</Value></Languages></Setup>\r\n");
    seedProductRecord(SetUp::PT_FULL, true, platform, "1.7.0");
    return platform;
}

void expectSettingsWhole(const std::string& platform) {
    const std::string agentSettings = platform + kAgentGui + "\\Setup.xml";
    EXPECT_EQ(xmlText(kClientSettings, {"Translator", "Value"}), languageCode());
    EXPECT_EQ(xmlText(agentSettings, {"Languages", "Value"}), kAvailableLanguages);
    EXPECT_EQ(xmlText(agentSettings, {"LanguageActive", "Value"}), languageCode());
    EXPECT_FALSE(Base::pathExists(std::string(kClientSettings) + ".saving"));
    EXPECT_FALSE(Base::pathExists(agentSettings + ".saving"));
}

// Runs the wizard to its end on a machine where part of the payload cannot be deployed: the user is
// told instead of the finish page, and the exit code says so.
void expectIncompleteDeploymentReported(size_t logFrom) {
    E2E::SetupProcess setup;
    startInstalling(setup);
    HWND box = setup.waitForPage(SIZE{360, 200}, {-1, kCloseButton}, 120000);
    ASSERT_NE(box, nullptr) << "the incomplete deployment is shown";
    Sleep(400);  // let the box finish painting
    E2E::saveScreenshot(box, "robustness_incomplete_deployment");
    const std::wstring message = E2E::answerMessageBox(setup, TipBox::kCloseText);
    ASSERT_FALSE(message.empty());
    if (english()) {
        EXPECT_EQ(Base::toNarrow(message), kIncompleteText);
    }
    EXPECT_EQ(waitForPage(setup, Finish::kButton, 1000), nullptr) << "no finish page";
    EXPECT_EQ(setup.waitForExit(), kIncompleteExit);
    EXPECT_EQ(countSince(logFrom, kJob, "language deployment incomplete"), 1u);
    EXPECT_EQ(countSince(logFrom, kJob, "language deployment complete"), 0u);
}

HWND messageBoxOf(const E2E::SetupProcess& setup) { return setup.waitForPage(SIZE{360, 200}, {-1, kCloseButton}, 0); }

Base::UniqueHandle holdWithoutSharing(const std::string& path) {
    return Base::UniqueHandle(CreateFileW(Base::toWide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

// Killed once the first translation folder appears; the next run repairs everything and the
// settings files it had started on are whole.
TEST(LanguageFaults, KilledWhileDeployingTheNextRunCompletesEveryFolder) {
    const std::string platform = seedPlatform();
    const std::string client = InstallRoad::seedTranslatableClient();
    const size_t logFrom = todaysLogLines().size();

    E2E::SetupProcess setup;
    startInstalling(setup);
    ASSERT_TRUE(waitForPath(platform + kPlatformDeployments[0].target, 120000)) << "the job starts deploying";
    kill(setup);
    EXPECT_EQ(countSince(logFrom, kJob, "language deployment complete"), 0u) << "killed in the middle of the job";
    waitForOrphans();

    walkTheRoad();
    expectDeployed(platform, kPlatformDeployments);
    expectDeployed(client, kClientDeployments);
    expectSettingsWhole(platform);
    EXPECT_EQ(countSince(logFrom, kJob, "language deployment complete"), 1u);
}

// Two wizards started together: one takes the single-instance mutex, the other is refused and ends.
// A third started while the job runs is refused as well; the first finishes untouched.
TEST(LanguageFaults, TwoWizardsAtOnceOneIsRefusedAndTheOtherFinishes) {
    const std::string client = InstallRoad::seedTranslatableClient();
    E2E::SetupProcess one, two;
    ASSERT_TRUE(one.started() && two.started());
    E2E::SetupProcess* winner = nullptr;
    ASSERT_TRUE(E2E::waitUntil(
        [&] {
            for (E2E::SetupProcess* setup : {&one, &two})
                if (waitForPage(*setup, Start::kInstallNow, 0)) winner = setup;
            return winner != nullptr;
        },
        60000))
        << "one of them opens its start page";
    E2E::SetupProcess& refused = winner == &one ? two : one;
    const std::wstring message = E2E::answerMessageBox(refused, TipBox::kCloseText);
    ASSERT_FALSE(message.empty()) << "the other one is refused with a message";
    if (english()) {
        EXPECT_EQ(Base::toNarrow(message), kAnotherInstallerText);
    }
    EXPECT_EQ(refused.waitForExit(), 1618u);

    startInstalling(*winner);
    EXPECT_NE(waitForPage(*winner, Installing::kProgress, 20000), nullptr);
    E2E::SetupProcess third;
    const std::wstring thirdMessage = E2E::answerMessageBox(third, TipBox::kCloseText);
    ASSERT_FALSE(thirdMessage.empty());
    EXPECT_EQ(thirdMessage, message);
    EXPECT_EQ(third.waitForExit(), 1618u);

    finishTheRoad(*winner);
    expectDeployed(client, kClientDeployments);
}

// A translation file of the client held open without sharing (the client running, say) cannot be
// replaced: the run reports that folder, deploys the others, keeps the held file's bytes, and the
// next run, once the file is free, completes.
TEST(LanguageFaults, AFileHeldOpenIsReportedAndTheNextRunCompletes) {
    const std::string client = InstallRoad::seedTranslatableClient();
    const std::string translations = client + kClientDeployments[0].target;
    Base::createDirectories(translations);
    writeFile(translations + "\\client_en_US.ts", "in use");
    const size_t logFrom = todaysLogLines().size();
    {
        Base::UniqueHandle held = holdWithoutSharing(translations + "\\client_en_US.ts");
        ASSERT_TRUE(held);
        expectIncompleteDeploymentReported(logFrom);
        EXPECT_EQ(countSince(logFrom, kJob, "not deployed to [" + translations + "]"), 1u);
        EXPECT_EQ(countSince(logFrom, kJob, "client_en_US.ts"), 1u) << "the log names the file";
        EXPECT_EQ(countSince(logFrom, kJob, "language deployment incomplete, not deployed: " + translations), 1u);
        for (const Deployment& d : {kClientDeployments[1], kClientDeployments[2]}) {
            SCOPED_TRACE(d.target);
            EXPECT_EQ(notCopied(languagePayload() + d.source, client + d.target), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(readFile(translations + "\\client_en_US.ts"), "in use") << "the held file is not lost";

    walkTheRoad();
    expectDeployed(client, kClientDeployments);
}

// A read-only translation file: whatever the copy makes of it, the outcome is told truthfully —
// replaced and the finish page, or kept and the incomplete deployment reported. (Windows refuses
// to overwrite it; under Wine run as root the copy replaces it.)
TEST(LanguageFaults, AReadOnlyFileIsReplacedOrReportedNeverClaimed) {
    const std::string client = InstallRoad::seedTranslatableClient();
    const std::string translations = client + kClientDeployments[0].target;
    const std::string file = translations + "\\client_en_US.ts";
    Base::createDirectories(translations);
    writeFile(file, "read-only");
    ASSERT_TRUE(SetFileAttributesW(Base::toWide(file).c_str(), FILE_ATTRIBUTE_READONLY));
    const size_t logFrom = todaysLogLines().size();

    E2E::SetupProcess setup;
    startInstalling(setup);
    ASSERT_TRUE(E2E::waitUntil([&] { return waitForPage(setup, Finish::kButton, 0) || messageBoxOf(setup); }, 120000))
        << "the run ends on the finish page or with a message";
    const bool replaced = readFile(file) == readFile(languagePayload() + "\\Client\\Translations\\client_en_US.ts");
    if (replaced) {
        finishTheRoad(setup);
        EXPECT_EQ(countSince(logFrom, kJob, "language deployment complete"), 1u);
    } else {
        const std::wstring message = E2E::answerMessageBox(setup, TipBox::kCloseText);
        if (english()) {
            EXPECT_EQ(Base::toNarrow(message), kIncompleteText);
        }
        EXPECT_EQ(setup.waitForExit(), kIncompleteExit);
        EXPECT_EQ(readFile(file), "read-only");
        EXPECT_EQ(countSince(logFrom, kJob, "not deployed to [" + translations + "]"), 1u);
    }
    SetFileAttributesW(Base::toWide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A crash of the real setup.exe while its job runs (a thread forced to address 0): the crash
// handler leaves its dump in the public install_log folder, and the day's log ends with the job's
// last step lines.
TEST(CrashDiagnosis, ACrashDuringTheJobLeavesADumpAndTheLogShowsTheStep) {
    const std::string platform = seedPlatform();
    InstallRoad::seedTranslatableClient();
    std::string exeName = E2E::setupExePath();
    exeName = exeName.substr(exeName.find_last_of('\\') + 1);
    const std::string dump =
        "C:\\Users\\Public\\install_log\\dump\\CrushDump_" + exeName.substr(0, exeName.size() - 4) + ".dmp";
    DeleteFileW(Base::toWide(dump).c_str());
    const size_t logFrom = todaysLogLines().size();

    E2E::SetupProcess setup;
    startInstalling(setup);
    const std::string firstTarget = platform + kPlatformDeployments[0].target;
    ASSERT_TRUE(waitForPath(firstTarget, 120000)) << "the job is deploying";
    {
        Base::UniqueHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, setup.pid()));
        ASSERT_TRUE(process);
        Base::UniqueHandle thread(CreateRemoteThread(process.get(), nullptr, 0, nullptr, nullptr, 0, nullptr));
        ASSERT_TRUE(thread) << "a thread that starts at address 0";
    }

    // The writer holds the dump without sharing until it is complete: a full-memory dump written
    // through to the disk, minutes under Wine on a busy machine.
    ASSERT_TRUE(E2E::waitUntil(
        [&] {
            Base::UniqueHandle file(CreateFileW(Base::toWide(dump).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            return static_cast<bool>(file);
        },
        300000))
        << dump;

    // The system's own crash handling follows the dump; it may wait for a debugger's user.
    if (setup.waitForExit(15000) == STILL_ACTIVE) kill(setup);
    EXPECT_EQ(readFile(dump).substr(0, 4), "MDMP") << "a minidump";

    const auto lines = todaysLogLines();
    ASSERT_GT(lines.size(), logFrom);
    EXPECT_NE(lines.back().find("[" + std::string(kJob) + "]"), std::string::npos)
        << "the log ends with the job's lines: " << lines.back();
    EXPECT_GE(countSince(logFrom, kJob, "to [" + firstTarget + "]"), 1u) << "the step under way at the crash";
}

// The client recorded on a drive nobody may write (SETUP_WINE_READONLY_DRIVE gives R: a read-only
// copy of tests/data/readonly_client): the run reports every folder it could not fill and leaves
// the drive as it was.
TEST(ReadOnlyDrive, AClientOnADriveNobodyMayWriteIsReportedAndLeftAsItWas) {
    const std::string location = "R:\\Zelvanthor";
    ASSERT_TRUE(Base::pathExists(location + "\\Client\\translations")) << "drive R: holds the prepared client";
    ASSERT_FALSE(CreateDirectoryW(L"R:\\Zelvanthor\\probe", nullptr)) << "drive R: cannot be written";
    const auto before = treeOf(location);
    seedProductRecord(SetUp::PT_Client, false, location, "1.7.0");
    const size_t logFrom = todaysLogLines().size();

    expectIncompleteDeploymentReported(logFrom);
    for (const Deployment& d : kClientDeployments)
        EXPECT_EQ(countSince(logFrom, kJob, "not deployed to [" + location + d.target + "]"), 1u) << d.target;
    EXPECT_EQ(treeOf(location), before) << "the drive is as it was";
}

namespace {

const std::string& clientSetup() {
    static const std::string exe = E2E::setupAsProduct("Client_brand0");
    return exe;
}

// One machine-wide client in the default folder: its record, every file of its module and the
// uninstaller (a copy of the installer); no per-user record beside it.
void expectOneCompleteClientInstallation() {
    EXPECT_EQ(SetUp::clientRecordLocation(true), kDefaultClientFolder);
    EXPECT_EQ(SetUp::clientRecordLocation(false), "");
    EXPECT_EQ(SetUp::CRegeditInfo().displayVersion(SetUp::PT_Client, HKEY_LOCAL_MACHINE), "1.7.0");
    const std::string module = unpackedPayload(clientSetup(), kClientPayloadId);
    ASSERT_FALSE(treeOf(module).empty()) << "the client module's payload";
    EXPECT_EQ(notCopied(module, std::string(kDefaultClientFolder) + "\\Client"), std::vector<std::string>{});
    const std::string uninstaller = "C:\\Users\\Public\\Zelvanthor\\" +
                                    SetUp::productGuidByType(SetUp::installTypeFor(SetUp::PT_Client, 0)) +
                                    "\\uninstall.exe";
    EXPECT_TRUE(readFile(uninstaller) == readFile(clientSetup())) << uninstaller << " is a whole copy of the installer";
}

}  // namespace

namespace {

// A quiet run killed once `reached` holds; the next quiet run must end with a complete installation,
// whatever the first left.
void killQuietRunWhenThenRunAgain(const std::function<bool()>& reached) {
    ASSERT_FALSE(clientSetup().empty()) << "a copy of setup.exe that installs the client";
    E2E::SetupProcess first("/q", clientSetup());
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(pollUntil(reached, 300000));
    kill(first);
    waitForOrphans();

    E2E::SetupProcess second("/q", clientSetup());
    EXPECT_EQ(second.waitForExit(300000), 0u) << "ends without any page";
    expectOneCompleteClientInstallation();
}

}  // namespace

// Killed while unpacking (no record yet): the next run installs afresh over the half-filled folder.
TEST(ClientQuietFaults, KilledWhileUnpackingTheNextQuietRunCompletes) {
    killQuietRunWhenThenRunAgain([] { return Base::pathExists(std::string(kDefaultClientFolder) + "\\Client"); });
}

// Killed once the record is written (shortcuts and uninstaller under way): the next run finds the
// same version installed and repairs it.
TEST(ClientQuietFaults, KilledAfterTheRecordTheNextQuietRunRepairs) {
    killQuietRunWhenThenRunAgain([] { return !SetUp::clientRecordLocation(true).empty(); });
}

// Quiet runs take no single-instance mutex: two at once must still leave one consistent
// installation.
TEST(ClientQuietFaults, TwoQuietRunsAtOnceLeaveOneInstallation) {
    ASSERT_FALSE(clientSetup().empty());
    E2E::SetupProcess one("/q", clientSetup()), two("/q", clientSetup());
    ASSERT_TRUE(one.started() && two.started());
    EXPECT_EQ(one.waitForExit(300000), 0u);
    EXPECT_EQ(two.waitForExit(300000), 0u);
    expectOneCompleteClientInstallation();
}
