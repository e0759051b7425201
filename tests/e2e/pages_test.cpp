// The pages of the maintenance, uninstall, upgrade and configuration roads, driven as a user would:
// ui_host (SETUP_UI_HOST), in a copy that carries the configuration of the product a case needs,
// opens one page on a machine whose uninstall records and running programs the case sets up.
// Also the rules behind the pages and the system check script of the server builds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include "base/archiver.h"
#include "base/file_utils.h"
#include "base/processes.h"
#include "base/system_check.h"
#include "base/text.h"
#include "driver.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/languages.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "records_support.h"
#include "test_support.h"
#include "ui/configuration_dlg.h"
#include "ui/maintenance_checks.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"

using TestSupport::makeScratchDir;

namespace {

constexpr SIZE kFullPage = {720, 456};
constexpr DWORD kStillRunning = STILL_ACTIVE;

std::string language() {
    const char* tag = std::getenv("SETUP_UI_LANGUAGE");
    return tag ? tag : "en";
}

std::wstring text(const char* key) { return SetUp::translate(key); }
std::wstring text(const char* key, const std::wstring& argument) {
    return Base::formatWide(SetUp::translate(key).c_str(), argument.c_str());
}

BOOL CALLBACK collectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR list) {
    reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
    return TRUE;
}

// Languages under which an executable holds resource ("XML", id).
std::vector<WORD> resourceLanguages(const std::string& exe, int id) {
    std::vector<WORD> languages;
    Base::UniqueLibrary module(LoadLibraryExW(Base::toWide(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!module) return languages;
    EnumResourceLanguagesW(module.get(), L"XML", MAKEINTRESOURCEW(id), collectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

// A copy of ui_host that installs the product of resources/config/<document>.xml; with a
// recommended configuration (resource "XML" 472) of no text when `withRecommendation` is false.
// With `table` (a file of resources/strings), that table stands in for the English one.
std::string hostAs(const std::string& document, bool withRecommendation = true, const std::string& table = "") {
    static std::map<std::string, std::string> copies;
    const std::string name = document + (withRecommendation ? "" : "_bare") + (table.empty() ? "" : "_" + table);
    auto found = copies.find(name);
    if (found != copies.end()) return found->second;
    const std::string copy = makeScratchDir("host_" + name) + "\\ui_host.exe";
    if (!CopyFileW(Base::toWide(E2E::windowsPathFromEnv("SETUP_UI_HOST")).c_str(), Base::toWide(copy).c_str(), FALSE))
        return "";
    const std::string config =
        TestSupport::readFile(E2E::windowsPathFromEnv("SETUP_CONFIG_DIR") + "\\" + document + ".xml");
    // Replaced under the language the build gave them (Wine's resource updater cannot delete one).
    const std::vector<WORD> configLanguages = resourceLanguages(copy, 260);
    const std::vector<WORD> recommendationLanguages = resourceLanguages(copy, 472);
    HANDLE update = BeginUpdateResourceW(Base::toWide(copy).c_str(), FALSE);
    if (config.empty() || configLanguages.empty() || !update) return "";
    bool done = true;
    for (WORD language : configLanguages)
        done = done && UpdateResourceW(update, L"XML", MAKEINTRESOURCEW(260), language,
                                       const_cast<char*>(config.data()), static_cast<DWORD>(config.size()));
    static char byteOrderMarkOnly[] = {'\xFF', '\xFE'};
    if (!withRecommendation)
        for (WORD language : recommendationLanguages)
            done = done && UpdateResourceW(update, L"XML", MAKEINTRESOURCEW(472), language, byteOrderMarkOnly,
                                           sizeof(byteOrderMarkOnly));
    if (!table.empty()) {
        static std::vector<std::string> tables;  // UpdateResourceW keeps the pointer until the end
        tables.push_back(TestSupport::readFile(E2E::windowsPathFromEnv("SETUP_STRINGS_DIR") + "\\" + table));
        done = done && !tables.back().empty();
        for (WORD language : resourceLanguages(copy, 373))
            done = done && UpdateResourceW(update, L"XML", MAKEINTRESOURCEW(373), language, tables.back().data(),
                                           static_cast<DWORD>(tables.back().size()));
    }
    if (!EndUpdateResourceW(update, !done) || !done) return "";
    return copies[name] = copy;
}

// One page opened in a product copy of ui_host.
struct Page {
    E2E::SetupProcess process;
    HWND window = nullptr;
    Page(const std::string& document, const std::string& page, const std::vector<int>& controls,
         bool withRecommendation = true)
        : process(page, hostAs(document, withRecommendation)) {
        window = process.waitForPage(kFullPage, controls, 30000);
        // A page shows itself before it has set up its controls: wait until it takes messages.
        DWORD_PTR ignored = 0;
        if (window) SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    }
    bool open() const { return window && IsWindowVisible(window) && process.running(); }
};

// The product's uninstall record as its installer writes it (brand 0, per machine).
void recordInstalled(int productType, const std::string& location, const std::string& version) {
    static const SetUp::CProductConfig config = RecordsTest::makeConfig("FULL", 0);
    SetUp::CRegeditInfo records(config);
    records.productType = productType;
    records.machineWide = true;
    records.setValue(SetUp::RegeditNames::kProductGuid, SetUp::productGuidByType(config.installType(productType)));
    records.setValue(SetUp::RegeditNames::kInstallLocation, location);
    records.setValue(SetUp::RegeditNames::kDisplayVersion, version);
}

bool recordExists(int productType) {
    const std::string guid = SetUp::productGuidByType(productType);
    return RecordsTest::recordAt(RecordsTest::Where::MachineWow, guid) ||
           RecordsTest::recordAt(RecordsTest::Where::MachinePlain, guid);
}

// An installation folder with a few files.
std::string installedFolder(const std::string& stem) {
    const std::string root = makeScratchDir(stem) + "\\Zelvanthor";
    Base::createDirectories(root + "\\Client");
    TestSupport::writeFile(root + "\\Client\\ZelvanthorControlClient.exe", "client");
    TestSupport::writeFile(root + "\\readme.txt", "installed");
    return root;
}

// An installation folder whose files a held handle really keeps. Wine's recycle bin moves a folder
// on its own volume by renaming it, past any open handle; from another volume (a tmpfs) it deletes
// file by file, as Windows always does, and a file in use stays.
std::string lockableInstalledFolder(const std::string& stem) {
    const std::string otherVolume = "Z:\\dev\\shm";
    if (!Base::pathExists(otherVolume)) return installedFolder(stem);
    const std::string root =
        otherVolume + "\\setup_" + stem + "_" + std::to_string(GetCurrentProcessId()) + "\\Zelvanthor";
    Base::createDirectories(root + "\\Client");
    TestSupport::writeFile(root + "\\Client\\ZelvanthorControlClient.exe", "client");
    TestSupport::writeFile(root + "\\readme.txt", "installed");
    return root;
}

// A program of this name running on the machine: a sleeping copy of this test program.
class RunningProgram {
public:
    RunningProgram(const std::string& folder, const std::string& exeName) {
        Base::createDirectories(folder);
        const std::string path = folder + "\\" + exeName;
        CopyFileW(Base::toWide(TestSupport::selfPath()).c_str(), Base::toWide(path).c_str(), FALSE);
        std::wstring command = L"\"" + Base::toWide(path) + L"\" --sleep-ms=300000";
        STARTUPINFOW startup = {sizeof(startup)};
        PROCESS_INFORMATION info = {};
        if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
            process_.reset(info.hProcess);
            CloseHandle(info.hThread);
        }
        // Seen by the process list once it runs.
        E2E::waitUntil([&] { return SetUp::ProcessKiller::isProcessRunning(exeName); }, 5000);
    }
    ~RunningProgram() { stop(); }
    bool started() const { return static_cast<bool>(process_); }
    void stop() {
        if (!process_) return;
        TerminateProcess(process_.get(), 0);
        WaitForSingleObject(process_.get(), 5000);
        process_.reset();
    }

private:
    Base::UniqueHandle process_;
};

// Answers the message box that comes up with `buttonId` and waits until it has gone, so that the
// next click reaches the page and not the box; the message it showed.
std::wstring answer(const E2E::SetupProcess& process, int buttonId) {
    const std::wstring message = E2E::answerMessageBox(process, buttonId, 20000);
    E2E::waitUntil([&] {
        for (HWND window : process.topWindows()) {
            SIZE size = E2E::clientSize(window);
            if (size.cx == 360 && size.cy == 200) return false;
        }
        return true;
    });
    return message;
}

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override { RecordsTest::wipeRecords(); }
    void TearDown() override { RecordsTest::wipeRecords(); }
};

}  // namespace

// ---------------------------------------------------------------- rules behind the pages

TEST(MaintenanceRules, ModifySelectionAgainstWhatIsInstalled) {
    using V = ModifyVerdict;
    struct Case {
        bool server, stream, client;
        std::vector<int> installed;
        V verdict;
        std::vector<int> features;
    } cases[] = {
        {false, false, false, {13}, V::nothingSelected, {}},
        {true, true, false, {9}, V::serverAndStream, {}},
        {false, false, true, {13}, V::sameAsInstalled, {13}},
        {true, false, true, {13, 9}, V::sameAsInstalled, {9, 13}},  // order of the installed list is free
        {true, false, true, {13}, V::accepted, {9, 13}},
        {false, true, true, {9, 13}, V::accepted, {12, 13}},
        {false, false, true, {9, 13}, V::accepted, {13}},
    };
    for (const Case& c : cases) {
        ModifyDecision decision = decideModify(c.server, c.stream, c.client, c.installed);
        EXPECT_EQ(decision.verdict, c.verdict) << c.server << c.stream << c.client;
        if (c.verdict == V::accepted) {
            EXPECT_EQ(decision.features, c.features) << c.server << c.stream << c.client;
        }
    }
    EXPECT_STREQ(modifyVerdictKey(V::nothingSelected), "checkcomponenttip");
    EXPECT_STREQ(modifyVerdictKey(V::serverAndStream), "ServerorStream");
    EXPECT_STREQ(modifyVerdictKey(V::sameAsInstalled), "TheSelectedComponentbJeqLdbt");
    EXPECT_EQ(modifyVerdictKey(V::accepted), nullptr);
}

TEST(MaintenanceRules, FirstRunningProgramOrDependentPackageStopsTheAction) {
    struct Machine {
        bool player, client, watchdog, openApi, sac;
    };
    auto probesOf = [](const Machine& m) {
        MaintenanceProbes probes;
        probes.processRunning = [m](const std::string& exe) { return m.player && exe == "QvPlayer.exe"; };
        probes.clientRunning = [m] { return m.client; };
        probes.watchdogRunning = [m] { return m.watchdog; };
        probes.productInstalled = [m](int type) {
            return (type == SetUp::PT_OpenAPI && m.openApi) || (type == SetUp::PT_SAC && m.sac);
        };
        return probes;
    };
    const std::wstring player = text("PleaseTurnOffssDLmlJb", L"QvPlayer.exe");
    // This program carries no configuration: the name is the brandless one (the pages' tests see the real one).
    const std::wstring client = text("closeprocesstip", SetUp::CProductConfig::instance().productName(SetUp::PT_FULL));
    const std::wstring guard = text("PleaseCloseTheGuardDiXSGVost");
    struct Case {
        int product, action;
        Machine machine;
        std::wstring blocker;
    } cases[] = {
        {SetUp::PT_FULL, SetUp::kActionRemove, {true, true, true, true, true}, player},
        {SetUp::PT_FULL, SetUp::kActionRemove, {false, true, true, true, true}, client},
        {SetUp::PT_Client, SetUp::kActionRepair, {false, false, true, false, false}, guard},
        {SetUp::PT_FULL, SetUp::kActionModify, {false, false, false, true, true}, text("szUNIOpenAPI")},
        {SetUp::PT_FULL, SetUp::kActionRemove, {false, false, false, false, true}, text("szUNISAC")},
        {SetUp::PT_FULL,
         SetUp::kActionRepair,
         {false, false, false, true, true},
         L""},  // repair keeps the platform's shape
        {SetUp::PT_Client, SetUp::kActionRemove, {false, false, false, true, true}, L""},
        {SetUp::PT_ADS,
         SetUp::kActionRemove,
         {true, true, true, true, true},
         L""},  // only platform and client are checked
        {SetUp::PT_FULL, SetUp::kActionModify, {false, false, false, false, false}, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maintenanceBlocker(c.product, c.action, probesOf(c.machine), "test"), c.blocker)
            << c.product << " action " << c.action;

    // The upgrade names the agent's program for the client and the service manager for the platform.
    Machine agentOnly = {false, false, true, false, false};
    EXPECT_EQ(upgradeBlocker(SetUp::PT_Client, probesOf(agentOnly)), text("CCCHECK", L"TendAgentGUI.exe"));
    EXPECT_EQ(upgradeBlocker(SetUp::PT_FULL, probesOf(agentOnly)), guard);
    EXPECT_EQ(upgradeBlocker(SetUp::PT_FULL, probesOf({false, true, true, false, false})), client);
    EXPECT_EQ(upgradeBlocker(SetUp::PT_SAC, probesOf({true, true, true, false, false})), L"");
    EXPECT_EQ(upgradeBlocker(SetUp::PT_FULL, probesOf({false, false, false, true, true})), L"");
}

// ---------------------------------------------------------------- system check of the server builds

namespace {

// What the check must find on this machine, from the system's own figures.
std::vector<std::string> expectedShortfalls() {
    std::vector<std::string> found;
    SYSTEM_INFO system = {};
    GetSystemInfo(&system);
    if (system.dwNumberOfProcessors < 8) found.push_back("Processors: " + std::to_string(system.dwNumberOfProcessors));
    MEMORYSTATUSEX memory = {sizeof(memory)};
    GlobalMemoryStatusEx(&memory);
    if (memory.ullTotalPhys / 1000 / 1000 < 15000) found.push_back("Memory: ");
    ULARGE_INTEGER available = {}, total = {}, free = {};
    GetDiskFreeSpaceExW(L"C:\\", &available, &total, &free);
    const unsigned long long freeGb = free.QuadPart / 1000000000ULL;
    if (freeGb < 100) found.push_back("Free disk space on C: " + std::to_string(freeGb) + " GB");
    return found;
}

// The script with its recommendations replaced, run in a directory of its own; its findings.
std::string runCheckWith(const std::map<std::string, std::string>& figures, bool& wroteFindings) {
    const std::string dir = makeScratchDir("check");
    Base::CFileUtils::liberateFileToTargetDir(dir + "\\Qx_CheckInfo.bat", 471, "BAT");
    std::string script = TestSupport::readFile(dir + "\\Qx_CheckInfo.bat");
    for (const auto& figure : figures) {
        const std::string line = "set \"" + figure.first + "=";
        const size_t at = script.find(line);
        if (at == std::string::npos) return "no " + figure.first;
        script.replace(at + line.size(), script.find('"', at + line.size()) - at - line.size(), figure.second);
    }
    TestSupport::writeFile(dir + "\\Qx_CheckInfo.bat", script);
    Base::runBatchInDir(dir, "Qx_CheckInfo.bat");
    wroteFindings = Base::pathExists(dir + "\\Qx_CheckInfo.txt");
    return TestSupport::readFile(dir + "\\Qx_CheckInfo.txt");
}

}  // namespace

TEST(SystemCheck, ReportsExactlyWhatFallsBelowTheRecommendation) {
    // This program carries the server builds' script as "BAT" 471.
    const bool fine = Base::runSystemCheck();
    const std::string findings = TestSupport::readFile(Base::tempDir() + "Qx_CheckInfo.txt");
    const std::vector<std::string> expected = expectedShortfalls();
    EXPECT_EQ(fine, expected.empty()) << findings;
    EXPECT_EQ(TestSupport::splitLines(findings).size(), expected.size()) << findings;
    for (const std::string& part : expected)
        EXPECT_NE(findings.find(part), std::string::npos) << part << "\n" << findings;

    // A machine above every figure leaves no findings file; one below every figure gets three lines.
    bool wrote = true;
    runCheckWith(
        {{"RECOMMENDED_PROCESSORS", "1"}, {"MINIMUM_VISIBLE_MEMORY_MB", "1"}, {"RECOMMENDED_FREE_DISK_GB", "0"}},
        wrote);
    EXPECT_FALSE(wrote);
    const std::string all = runCheckWith({{"RECOMMENDED_PROCESSORS", "4096"},
                                          {"MINIMUM_VISIBLE_MEMORY_MB", "2000000000"},
                                          {"RECOMMENDED_FREE_DISK_GB", "2000000000"}},
                                         wrote);
    EXPECT_TRUE(wrote);
    const std::vector<std::string> lines = TestSupport::splitLines(all);
    ASSERT_EQ(lines.size(), 3u) << all;
    EXPECT_EQ(lines[0].rfind("Processors: ", 0), 0u) << all;
    EXPECT_EQ(lines[1].rfind("Memory: ", 0), 0u) << all;
    EXPECT_EQ(lines[2].rfind("Free disk space on C: ", 0), 0u) << all;
}

// ---------------------------------------------------------------- configuration page

TEST_F(PagesTest, ConfigurationPageShowsTheRecommendationAndEndsOnlyByNextOrConfirmedCancel) {
    Page page("FULL_brand0", "--configuration", {IDC_CONFIG_RECOMMENDATION, IDC_CONFIG_NEXT});
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    EXPECT_EQ(E2E::controlText(page.window, IDC_CONFIG_HEADING), text("IDS__DialogId_12029_ControlId_50"));
    const std::wstring recommendation = E2E::controlText(page.window, IDC_CONFIG_RECOMMENDATION);
    EXPECT_EQ(recommendation.rfind(L"Processor: 8 logical processors", 0), 0u);
    EXPECT_NE(recommendation.find(L"Memory: 16 GB or more"), std::wstring::npos);

    E2E::pressKey(page.window, VK_ESCAPE);
    Sleep(500);
    EXPECT_TRUE(page.open());

    // Cancel and the close button ask first; refusing keeps the page.
    ASSERT_TRUE(E2E::clickControl(page.window, IDC_CONFIG_CANCEL));
    EXPECT_EQ(answer(page.process, IDCANCEL), text("cancelinstalltip"));
    ASSERT_TRUE(E2E::clickControl(page.window, IDC_CONFIG_CLOSE));
    EXPECT_EQ(answer(page.process, IDC_CLOSE_BUTTON), text("cancelinstalltip"));
    Sleep(300);
    EXPECT_TRUE(page.open());

    ASSERT_TRUE(E2E::clickControl(page.window, IDC_CONFIG_NEXT));
    EXPECT_EQ(page.process.waitForExit(10000), static_cast<DWORD>(IDOK));

    Page again("FULL_brand0", "--configuration", {IDC_CONFIG_CANCEL});
    ASSERT_NE(again.window, nullptr);
    ASSERT_TRUE(E2E::clickControl(again.window, IDC_CONFIG_CANCEL));
    EXPECT_EQ(answer(again.process, IDOK), text("cancelinstalltip"));
    EXPECT_EQ(again.process.waitForExit(10000), 1602u);
}

TEST(ConfigurationText, ReadAsUtf16WithoutItsByteOrderMark) {
    const std::string dir = makeScratchDir("recommendation");
    EXPECT_EQ(CConfigurationDlg::readUtf16File(dir + "\\missing.txt"), L"");
    const std::wstring written = L"\xFEFFMemory: 16 GB\r\nDisk: \x00E9t\x00E9";
    TestSupport::writeFile(dir + "\\config.txt", std::string(reinterpret_cast<const char*>(written.data()),
                                                             written.size() * sizeof(wchar_t)));
    EXPECT_EQ(CConfigurationDlg::readUtf16File(dir + "\\config.txt"), written.substr(1));
    TestSupport::writeFile(dir + "\\empty.txt", "");
    EXPECT_EQ(CConfigurationDlg::readUtf16File(dir + "\\empty.txt"), L"");
}

TEST_F(PagesTest, ConfigurationPageWithAnEmptyRecommendationStillOpens) {
    Page page("FULL_brand0", "--configuration", {IDC_CONFIG_RECOMMENDATION}, false);
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    EXPECT_EQ(E2E::controlText(page.window, IDC_CONFIG_RECOMMENDATION), L"");
    EXPECT_EQ(E2E::controlText(page.window, IDC_CONFIG_RECOMMENDED_TITLE), text("IDS__DialogId_12029_ControlId_711"));
    ASSERT_TRUE(E2E::clickControl(page.window, IDC_CONFIG_NEXT));
    EXPECT_EQ(page.process.waitForExit(10000), static_cast<DWORD>(IDOK));
}

// ---------------------------------------------------------------- maintenance page

namespace {
const std::vector<int> kMaintenanceControls = {IDC_MAINT_MODIFY_RADIO, IDC_MAINT_REPAIR_RADIO, IDC_MAINT_REMOVE_RADIO};

bool checked(HWND page, int id) { return E2E::checkState(page, id) == BST_CHECKED; }

// Clicks a control and waits until `condition` holds.
bool clickUntil(HWND page, int id, const std::function<bool()>& condition) {
    E2E::clickControl(page, id);
    return E2E::waitUntil(condition, 5000);
}
}  // namespace

TEST_F(PagesTest, MaintenanceChoicesAndFeatureBoxesLockEachOther) {
    // The platform with only its client installed.
    recordInstalled(SetUp::PT_Client, installedFolder("maint_boxes"), "1.7.0");
    Page page("FULL_brand0", "--maintenance", kMaintenanceControls);
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    HWND w = page.window;
    EXPECT_EQ(E2E::controlText(w, IDC_MAINT_WELCOME),
              Base::formatWide(text("secondinstallguide").c_str(), L"Zelvanthor Professional", L"1.7.0"));
    EXPECT_TRUE(checked(w, IDC_MAINT_MODIFY_RADIO));
    EXPECT_FALSE(checked(w, IDC_MAINT_REPAIR_RADIO) || checked(w, IDC_MAINT_REMOVE_RADIO));
    // The installed features are ticked; the database row waits for a server still to come.
    EXPECT_TRUE(checked(w, IDC_MAINT_CLIENT_CHECK));
    EXPECT_FALSE(checked(w, IDC_MAINT_SERVER_CHECK) || checked(w, IDC_MAINT_STREAM_CHECK));
    for (int id : {IDC_MAINT_SERVER_CHECK, IDC_MAINT_CLIENT_CHECK, IDC_MAINT_STREAM_CHECK})
        EXPECT_TRUE(E2E::controlEnabled(w, id)) << id;
    EXPECT_FALSE(E2E::controlEnabled(w, IDC_MAINT_DATABASE_BROWSE));
    EXPECT_FALSE(E2E::controlEnabled(w, IDC_MAINT_DATABASE_EDIT));
    EXPECT_NE(E2E::controlText(w, IDC_MAINT_DATABASE_EDIT).find(L"\\ZOR Servers\\PGData"), std::wstring::npos);
    E2E::saveScreenshot(w, language() + "/maintenance_modify");

    // Server ticked: stream locked, the database row opens (the server is not installed yet).
    EXPECT_TRUE(clickUntil(w, IDC_MAINT_SERVER_CHECK, [&] { return checked(w, IDC_MAINT_SERVER_CHECK); }));
    EXPECT_TRUE(E2E::waitUntil([&] { return !E2E::controlEnabled(w, IDC_MAINT_STREAM_CHECK); }));
    EXPECT_TRUE(E2E::controlEnabled(w, IDC_MAINT_DATABASE_BROWSE));
    EXPECT_TRUE(E2E::controlEnabled(w, IDC_MAINT_DATABASE_EDIT));
    E2E::saveScreenshot(w, language() + "/maintenance_server");
    EXPECT_TRUE(clickUntil(w, IDC_MAINT_SERVER_CHECK, [&] { return !checked(w, IDC_MAINT_SERVER_CHECK); }));
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::controlEnabled(w, IDC_MAINT_STREAM_CHECK); }));
    EXPECT_FALSE(E2E::controlEnabled(w, IDC_MAINT_DATABASE_BROWSE));

    // Stream ticked: server locked.
    EXPECT_TRUE(clickUntil(w, IDC_MAINT_STREAM_CHECK, [&] { return checked(w, IDC_MAINT_STREAM_CHECK); }));
    EXPECT_TRUE(E2E::waitUntil([&] { return !E2E::controlEnabled(w, IDC_MAINT_SERVER_CHECK); }));
    EXPECT_FALSE(E2E::controlEnabled(w, IDC_MAINT_DATABASE_BROWSE));
    EXPECT_TRUE(clickUntil(w, IDC_MAINT_STREAM_CHECK, [&] { return !checked(w, IDC_MAINT_STREAM_CHECK); }));
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::controlEnabled(w, IDC_MAINT_SERVER_CHECK); }));

    // Repair and Remove take the choice of features away; Modify gives it back.
    for (int radio : {IDC_MAINT_REPAIR_RADIO, IDC_MAINT_REMOVE_RADIO}) {
        EXPECT_TRUE(clickUntil(w, radio, [&] { return checked(w, radio); })) << radio;
        EXPECT_FALSE(checked(w, IDC_MAINT_MODIFY_RADIO));
        EXPECT_EQ(checked(w, IDC_MAINT_REPAIR_RADIO), radio == IDC_MAINT_REPAIR_RADIO);
        for (int id :
             {IDC_MAINT_SERVER_CHECK, IDC_MAINT_CLIENT_CHECK, IDC_MAINT_STREAM_CHECK, IDC_MAINT_DATABASE_BROWSE})
            EXPECT_FALSE(E2E::controlEnabled(w, id)) << radio << " " << id;
        EXPECT_TRUE(checked(w, IDC_MAINT_CLIENT_CHECK)) << "the ticks stay as they were";
    }
    E2E::saveScreenshot(w, language() + "/maintenance_remove");
    EXPECT_TRUE(clickUntil(w, IDC_MAINT_MODIFY_RADIO, [&] { return checked(w, IDC_MAINT_MODIFY_RADIO); }));
    EXPECT_FALSE(checked(w, IDC_MAINT_REMOVE_RADIO));
    for (int id : {IDC_MAINT_SERVER_CHECK, IDC_MAINT_CLIENT_CHECK, IDC_MAINT_STREAM_CHECK})
        EXPECT_TRUE(E2E::controlEnabled(w, id)) << id;
}

TEST_F(PagesTest, MaintenanceModifyRefusesAnEmptyOrUnchangedSelection) {
    recordInstalled(SetUp::PT_Client, installedFolder("maint_modify"), "1.7.0");
    Page page("FULL_brand0", "--maintenance", kMaintenanceControls);
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    HWND w = page.window;

    EXPECT_TRUE(clickUntil(w, IDC_MAINT_CLIENT_CHECK, [&] { return !checked(w, IDC_MAINT_CLIENT_CHECK); }));
    ASSERT_TRUE(E2E::clickControl(w, IDC_MAINT_NEXT));
    EXPECT_EQ(answer(page.process, IDCANCEL), text("checkcomponenttip"));

    // Exactly what is installed: the page points to Repair and stays.
    EXPECT_TRUE(clickUntil(w, IDC_MAINT_CLIENT_CHECK, [&] { return checked(w, IDC_MAINT_CLIENT_CHECK); }));
    ASSERT_TRUE(E2E::clickControl(w, IDC_MAINT_NEXT));
    EXPECT_EQ(answer(page.process, IDC_CLOSE_BUTTON), text("TheSelectedComponentbJeqLdbt"));
    Sleep(300);
    EXPECT_TRUE(page.open());
    EXPECT_TRUE(checked(w, IDC_MAINT_MODIFY_RADIO));

    // Cancel and the close button ask first; only OK ends the installer.
    ASSERT_TRUE(E2E::clickControl(w, IDC_MAINT_CANCEL));
    EXPECT_EQ(answer(page.process, IDCANCEL), text("cancelinstalltip"));
    E2E::pressKey(w, VK_ESCAPE);
    Sleep(300);
    EXPECT_TRUE(page.open());
    ASSERT_TRUE(E2E::clickControl(w, IDC_CLOSE_BUTTON));
    EXPECT_EQ(answer(page.process, IDOK), text("cancelinstalltip"));
    EXPECT_EQ(page.process.waitForExit(10000), 1602u);
}

TEST_F(PagesTest, MaintenanceStopsWhileProductProgramsRun) {
    const std::string root = installedFolder("maint_running");
    recordInstalled(SetUp::PT_Client, root, "1.7.0");
    Page page("FULL_brand0", "--maintenance", kMaintenanceControls);
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    HWND w = page.window;
    EXPECT_TRUE(clickUntil(w, IDC_MAINT_REMOVE_RADIO, [&] { return checked(w, IDC_MAINT_REMOVE_RADIO); }));

    {
        // Remove with the client running stops before any confirmation.
        RunningProgram client(makeScratchDir("client_exe"), "ZelvanthorControlClient.exe");
        ASSERT_TRUE(client.started());
        ASSERT_TRUE(E2E::clickControl(w, IDC_MAINT_NEXT));
        EXPECT_EQ(answer(page.process, IDCANCEL), text("closeprocesstip", L"Zelvanthor Professional"));
    }
    {
        // The agent's window of this brand: Repair stops at the service manager's tip.
        RunningProgram agent(root + "\\TendAgent", "TendAgentGUI.exe");
        ASSERT_TRUE(agent.started());
        EXPECT_TRUE(clickUntil(w, IDC_MAINT_REPAIR_RADIO, [&] { return checked(w, IDC_MAINT_REPAIR_RADIO); }));
        ASSERT_TRUE(E2E::clickControl(w, IDC_MAINT_NEXT));
        EXPECT_EQ(answer(page.process, IDCANCEL), text("PleaseCloseTheGuardDiXSGVost"));
    }
    // Nothing runs any more: Remove asks for confirmation, and refusing keeps the page.
    EXPECT_TRUE(clickUntil(w, IDC_MAINT_REMOVE_RADIO, [&] { return checked(w, IDC_MAINT_REMOVE_RADIO); }));
    ASSERT_TRUE(E2E::clickControl(w, IDC_MAINT_NEXT));
    EXPECT_EQ(answer(page.process, IDCANCEL), text("uninstalltip"));
    Sleep(300);
    EXPECT_TRUE(page.open());
    EXPECT_TRUE(recordExists(SetUp::PT_Client));
}

TEST_F(PagesTest, MaintenanceRepairHandsOverToTheInstallingPage) {
    recordInstalled(SetUp::PT_Client, installedFolder("maint_repair"), "1.7.0");
    Page page("FULL_brand0", "--maintenance", kMaintenanceControls);
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    EXPECT_TRUE(
        clickUntil(page.window, IDC_MAINT_REPAIR_RADIO, [&] { return checked(page.window, IDC_MAINT_REPAIR_RADIO); }));
    ASSERT_TRUE(E2E::clickControl(page.window, IDC_MAINT_NEXT));
    HWND installing = page.process.waitForPage(kFullPage, {IDC_INSTALLING_LABEL, IDC_INSTALLING_PROGRESS}, 20000);
    ASSERT_NE(installing, nullptr);
    EXPECT_FALSE(IsWindowVisible(page.window));
}

TEST_F(PagesTest, MaintenanceRemoveUninstallsAndFinishes) {
    const std::string root = installedFolder("maint_remove");
    recordInstalled(SetUp::PT_Client, root, "1.7.0");
    Page page("FULL_brand0", "--maintenance", kMaintenanceControls);
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    EXPECT_TRUE(
        clickUntil(page.window, IDC_MAINT_REMOVE_RADIO, [&] { return checked(page.window, IDC_MAINT_REMOVE_RADIO); }));
    ASSERT_TRUE(E2E::clickControl(page.window, IDC_MAINT_NEXT));
    EXPECT_EQ(answer(page.process, IDOK), text("uninstalltip"));

    HWND finish = page.process.waitForPage(kFullPage, {IDC_UNINSTALL_FINISH_BUTTON, IDC_UNINSTALL_FINISH_MARK}, 60000);
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(E2E::controlText(finish, IDC_MESSAGE_TEXT), text("uninstallcomplete"));
    EXPECT_FALSE(recordExists(SetUp::PT_Client));
    EXPECT_FALSE(Base::pathExists(root));
    ASSERT_TRUE(E2E::clickControl(finish, IDC_UNINSTALL_FINISH_BUTTON));
    EXPECT_EQ(page.process.waitForExit(20000), 0u);
}

TEST_F(PagesTest, MaintenanceOfAProductWithoutFeatureChoices) {
    recordInstalled(SetUp::PT_Client, installedFolder("maint_client"), "1.7.0");
    Page page("Client_brand0", "--maintenance", kMaintenanceControls);
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    for (int id : {IDC_MAINT_SERVER_CHECK, IDC_MAINT_CLIENT_CHECK, IDC_MAINT_STREAM_CHECK, IDC_MAINT_SERVER_TEXT,
                   IDC_MAINT_DATABASE_EDIT, IDC_MAINT_DATABASE_BROWSE})
        EXPECT_TRUE(E2E::waitUntil([&] { return !E2E::controlVisible(page.window, id); }, 3000)) << id;
    // Nothing to choose: Modify would keep what is there, so it points to Repair.
    ASSERT_TRUE(E2E::clickControl(page.window, IDC_MAINT_NEXT));
    EXPECT_EQ(answer(page.process, IDCANCEL), text("TheSelectedComponentbJeqLdbt"));
    Sleep(300);
    EXPECT_TRUE(page.open());
}

// ---------------------------------------------------------------- uninstall pages

TEST_F(PagesTest, UninstallThatCannotEmptyTheFolderEndsOnTheRestartPage) {
    const std::string root = lockableInstalledFolder("locked");
    recordInstalled(SetUp::PT_Client, root, "1.7.0");
    // A file of the installation still in use by some program.
    Base::UniqueHandle locked(CreateFileW(Base::toWide(root + "\\readme.txt").c_str(), GENERIC_READ, 0, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(locked);

    Page page("Client_brand0", "--uninstalling", {IDC_UNINSTALLING_STATUS, IDC_UNINSTALLING_PROGRESS});
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    EXPECT_TRUE(E2E::waitUntil([&] { return !E2E::controlVisible(page.window, IDC_CLOSE_BUTTON); }, 3000));
    HWND restart = page.process.waitForPage(kFullPage, {IDC_RESTART_NOW_RADIO, IDC_RESTART_FINISH}, 60000);
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(E2E::controlText(restart, IDC_RESTART_TITLE), text("uninstallcomplete"));
    EXPECT_EQ(E2E::controlText(restart, IDC_RESTART_NOTE_TEXT), text("uninstallfinishtip"));
    EXPECT_FALSE(recordExists(SetUp::PT_Client));
    EXPECT_TRUE(Base::pathExists(root + "\\readme.txt"));

    E2E::clickControl(restart, IDC_RESTART_LATER_RADIO);
    E2E::waitUntil([&] { return checked(restart, IDC_RESTART_LATER_RADIO); });
    ASSERT_TRUE(E2E::clickControl(restart, IDC_RESTART_FINISH));
    EXPECT_EQ(page.process.waitForExit(20000), 3010u) << "removed, the restart is still needed";
    locked.reset();
    (void)Base::deletePath(root.substr(0, root.rfind('\\')), false);
}

TEST_F(PagesTest, UninstallWithoutAnyRecordLetsTheUserLeave) {
    Page page("Client_brand0", "--uninstalling", {IDC_UNINSTALLING_STATUS});
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    EXPECT_EQ(E2E::controlText(page.window, IDC_UNINSTALLING_STATUS),
              text("uninstallsoft", L"Zelvanthor Professional"));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(page.window, IDC_CLOSE_BUTTON); }));
    ASSERT_TRUE(E2E::clickControl(page.window, IDC_CLOSE_BUTTON));
    EXPECT_EQ(page.process.waitForExit(10000), 1605u) << "nothing recorded to remove";
}

TEST_F(PagesTest, UninstallFinishEndsTheInstallerFromEitherButton) {
    for (int button : {IDC_UNINSTALL_FINISH_BUTTON, IDC_CLOSE_BUTTON}) {
        Page page("Client_brand0", "--uninstall-finish", {IDC_UNINSTALL_FINISH_BUTTON});
        ASSERT_NE(page.window, nullptr) << page.process.outcome();
        E2E::pressKey(page.window, VK_ESCAPE);
        Sleep(300);
        EXPECT_TRUE(page.open());
        ASSERT_TRUE(E2E::clickControl(page.window, button));
        EXPECT_EQ(page.process.waitForExit(10000), 0u) << button;
    }
}

// ---------------------------------------------------------------- upgrade page

TEST_F(PagesTest, UpgradePageNamesBothVersionsChecksTheAgentAndHandsOver) {
    recordInstalled(SetUp::PT_Client, installedFolder("upgrade"), "1.6.0");
    Page page("Client_brand0", "--upgrade", {IDC_UPDATA_UPGRADE, IDC_UPDATA_LATER});
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    HWND w = page.window;
    EXPECT_EQ(E2E::controlText(w, IDC_UPDATA_DETAILS),
              Base::formatWide(text("updatadetails").c_str(), L"1.6.0", L"1.7.0"));
    EXPECT_NE(E2E::controlText(w, IDC_UPDATA_WELCOME).find(L"1.7.0"), std::wstring::npos);

    // Later, then Cancel in the confirmation: the page stays.
    ASSERT_TRUE(E2E::clickControl(w, IDC_UPDATA_LATER));
    EXPECT_EQ(answer(page.process, IDCANCEL), text("cancelinstalltip"));
    E2E::pressKey(w, VK_ESCAPE);
    Sleep(500);
    EXPECT_TRUE(page.open());
    EXPECT_EQ(page.process.waitForExit(100), kStillRunning);

    {
        RunningProgram agent(makeScratchDir("agent") + "\\Zelvanthor\\TendAgent", "TendAgentGUI.exe");
        ASSERT_TRUE(agent.started());
        ASSERT_TRUE(E2E::clickControl(w, IDC_UPDATA_UPGRADE));
        EXPECT_EQ(answer(page.process, IDCANCEL), text("CCCHECK", L"TendAgentGUI.exe"));
        Sleep(300);
        EXPECT_TRUE(page.open());
    }
    ASSERT_TRUE(E2E::clickControl(w, IDC_UPDATA_UPGRADE));
    HWND installing = page.process.waitForPage(kFullPage, {IDC_INSTALLING_LABEL, IDC_INSTALLING_PROGRESS}, 20000);
    ASSERT_NE(installing, nullptr);
    EXPECT_FALSE(IsWindowVisible(w));
}

TEST_F(PagesTest, UpgradeLaterConfirmedEndsTheInstaller) {
    recordInstalled(SetUp::PT_Client, installedFolder("upgrade_later"), "1.6.0");
    Page page("Client_brand0", "--upgrade", {IDC_UPDATA_LATER});
    ASSERT_NE(page.window, nullptr) << page.process.outcome();
    ASSERT_TRUE(E2E::clickControl(page.window, IDC_UPDATA_LATER));
    EXPECT_EQ(answer(page.process, IDOK), text("cancelinstalltip"));
    EXPECT_EQ(page.process.waitForExit(10000), 1602u);
}

// ---------------------------------------------------------------- screenshots (run in English and Arabic)

// Each page shows its texts in their colours and exactly the controls of its product.
TEST_F(PagesTest, PageScreens) {
    struct Text {
        int control;
        uint32_t colour;
    };
    const uint32_t welcome = E2E::rgb(230, 230, 230), body = E2E::rgb(178, 178, 178);
    struct Shot {
        const char* document;
        const char* page;
        std::vector<int> controls;
        const char* name;
        const char* recordVersion;  // nullptr: nothing installed
        std::vector<Text> texts;    // shown, not empty, drawn in their colour
        std::vector<int> hidden;
    } shots[] = {
        {"FULL_brand0",
         "--configuration",
         {IDC_CONFIG_RECOMMENDATION},
         "configuration",
         nullptr,
         {{IDC_CONFIG_HEADING, E2E::rgb(179, 179, 179)}},
         {}},
        {"FULL_brand0",
         "--maintenance",
         kMaintenanceControls,
         "maintenance_full",
         "1.7.0",
         {{IDC_MAINT_WELCOME, welcome}, {IDC_MAINT_SERVER_TEXT, body}},
         {}},
        {"Client_brand0",
         "--maintenance",
         kMaintenanceControls,
         "maintenance_client",
         "1.7.0",
         {{IDC_MAINT_WELCOME, welcome}},
         {IDC_MAINT_SERVER_CHECK, IDC_MAINT_SERVER_TEXT, IDC_MAINT_DATABASE_EDIT}},
        {"Client_brand0",
         "--uninstalling",
         {IDC_UNINSTALLING_PROGRESS},
         "uninstalling",
         nullptr,
         {{IDC_UNINSTALLING_STATUS, body}},
         {}},
        {"Client_brand0",
         "--uninstall-finish",
         {IDC_UNINSTALL_FINISH_BUTTON},
         "uninstall_finish",
         nullptr,
         {{IDC_MESSAGE_TEXT, E2E::rgb(2, 191, 15)}},
         {}},
        {"Client_brand0",
         "--upgrade",
         {IDC_UPDATA_UPGRADE},
         "upgrade",
         "1.6.0",
         {{IDC_UPDATA_WELCOME, welcome}, {IDC_UPDATA_DETAILS, body}},
         {}},
    };
    for (const Shot& shot : shots) {
        RecordsTest::wipeRecords();
        if (shot.recordVersion) recordInstalled(SetUp::PT_Client, installedFolder("screens"), shot.recordVersion);
        Page page(shot.document, shot.page, shot.controls);
        ASSERT_NE(page.window, nullptr) << page.process.outcome() << shot.name;
        if (std::string(shot.page) == "--uninstalling")
            E2E::waitUntil([&] { return E2E::controlVisible(page.window, IDC_CLOSE_BUTTON); });
        SetCursorPos(1, 1);  // no hover look and no tooltip in the pictures
        Sleep(500);
        EXPECT_FALSE(E2E::saveScreenshot(page.window, language() + "/" + shot.name).empty()) << shot.name;
        const E2E::Image image = E2E::captureClient(page.window);
        ASSERT_FALSE(image.empty()) << shot.name;
        for (const Text& text : shot.texts) {
            EXPECT_TRUE(E2E::controlVisible(page.window, text.control)) << shot.name << " " << text.control;
            EXPECT_FALSE(E2E::controlText(page.window, text.control).empty()) << shot.name << " " << text.control;
            EXPECT_GE(E2E::pixelsNear(image, E2E::controlRect(page.window, text.control), text.colour), 15)
                << shot.name << " " << text.control << ": its text is not drawn";
        }
        for (int control : shot.hidden)
            EXPECT_FALSE(E2E::controlVisible(page.window, control)) << shot.name << " " << control;
        if (std::string(shot.name) == "maintenance_full") {
            E2E::clickControl(page.window, IDC_MAINT_SERVER_CHECK);
            EXPECT_TRUE(E2E::waitUntil([&] { return E2E::controlEnabled(page.window, IDC_MAINT_DATABASE_BROWSE); }))
                << "the database may be chosen for a server added";
            Sleep(300);
            E2E::saveScreenshot(page.window, language() + "/maintenance_full_server");
            E2E::clickControl(page.window, IDC_MAINT_REPAIR_RADIO);
            EXPECT_TRUE(E2E::waitUntil([&] { return checked(page.window, IDC_MAINT_REPAIR_RADIO); }));
            EXPECT_TRUE(E2E::waitUntil([&] { return !E2E::controlEnabled(page.window, IDC_MAINT_SERVER_CHECK); }))
                << "Repair locks the feature boxes";
            Sleep(300);
            E2E::saveScreenshot(page.window, language() + "/maintenance_full_repair");
        }
    }
}

// Every text of the licence, configuration, maintenance, upgrade and uninstall finish pages,
// measured in its control's font against its control, in each of the 25 languages, and the page's
// background under it: the host lists what does not fit and what lies over a drawing (the brand
// mark), and the list must be empty.
TEST_F(PagesTest, EveryTextFitsItsControlInEveryLanguage) {
    RecordsTest::wipeRecords();
    recordInstalled(SetUp::PT_Client, installedFolder("fit"), "1.6.0");
    std::string misfits, smaller;
    for (const SetUp::LanguagePackage& package : SetUp::kLanguagePackages) {
        const std::string host = hostAs("FULL_brand0", true, package.fileName);
        ASSERT_FALSE(host.empty()) << package.fileName;
        const std::string list = makeScratchDir(std::string("fit_") + package.fileName) + "\\misfits.txt";
        E2E::SetupProcess process("--fit \"" + list + "\"", host);
        EXPECT_EQ(0u, process.waitForExit(120000)) << package.fileName;
        const std::string found = TestSupport::readFile(list);
        EXPECT_NE(std::string::npos, found.find("done\n")) << package.fileName << ": the host did not open every page";
        std::istringstream lines(found);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("smaller|", 0) == 0) smaller += std::string(package.fileName) + "|" + line.substr(8) + "\n";
            else if (line != "done") misfits += std::string(package.fileName) + "|" + line + "\n";
    }
    // Not a fault, but what the fitting costs: shown so that a layout can take those texts in.
    if (!smaller.empty()) std::cout << "texts drawn in a smaller size of their font:\n" << smaller;
    EXPECT_TRUE(misfits.empty())
        << "texts that do not fit (table|page|control|needed|has|text) or lie over a drawing:\n"
        << misfits;
}
