/*
 * Runs the installer's conflict checks in CInstallProbes against a faked machine and compares what
 * they return, show and log. For each case, prepare wipes and seeds uninstall records, NativeArch
 * sets the architecture the checks see, makeConfig builds the product configuration with a brand,
 * and hooksFor replaces service lookups and process control with lambdas that read and write the
 * fixture's fields. The fixture sends every message the checks would present into shown, so the
 * tests can compare texts exactly. logLines counts tagged lines in the process log before and
 * after each call, which shows how many log words a check writes.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/file_utils.h"
#include "engine/install_checks.h"
#include "foundation/install_log.h"
#include "foundation/product_tables.h"
#include "foundation/tip_presenter.h"
#include "foundation/uninstall_records.h"
#include "records_support.h"
#include "test_support.h"

namespace {

using namespace RecordsTest;
using Names = SetUp::RegeditNames;

// Product GUID seeded for the small-server product; prepare always writes it to the plain machine
// view, whatever the architecture.
constexpr const char* kSmallServerGuid = "{47E18D35-3B57-497E-B6FB-F7DC682DCCE9}";
// Service names for the OpenAPI cases: either name, with the platform installed, counts as a
// streaming-only platform unless a "SYS" service also exists.
const std::string kCurrentStream = "Zelvanthor STREAM";
const std::string kLegacyStream = "Zelvanthor Professional STREAM";

// Lines of today's process log that carry `name` and end with `word`, once everything queued is written.
int logLines(const std::string& name, const std::string& word) {
    // The counter gives every call its own flush marker, so the wait below cannot be satisfied by
    // a marker line left by an earlier call.
    static int marker = 0;
    std::string text = "records-test-flush-" + std::to_string(++marker);
    // Writes a fresh marker and waits until it appears in the file, so lines queued before it have
    // been written when the file is read.
    SetUp::CInstallLog::instance().writeText("Test", 0, text);
    TestSupport::waitForProcessLogLines(text);
    // The file is chosen by today's local date, so a run that crosses midnight would count in a
    // different file from the earlier lines.
    SYSTEMTIME now;
    GetLocalTime(&now);
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    int count = 0;
    for (const std::string& line :
         TestSupport::splitLines(TestSupport::readFile(log.directory() + "/" + SetUp::CInstallLog::fileNameFor(now)))) {
        // A line ends with word when its last word.size()+2 characters are "] " plus word; for
        // example, "ADS installed" has 13 characters, so the tail compared starts at size()-15 and
        // the line needs at least 15 characters.
        bool ends = line.size() >= word.size() + 2 &&
                    line.compare(line.size() - word.size() - 2, std::string::npos, "] " + word) == 0;
        // An empty word counts every line tagged [name]; the tests use this as the total number of
        // lines a check wrote.
        if (line.find("[" + name + "]") != std::string::npos && (word.empty() || ends)) ++count;
    }
    return count;
}

// The machine a case runs on: records of install types under HKEY_LOCAL_MACHINE (where a 32-bit
// installer of that system keeps them), the small-server product and services.
struct Machine {
    // Defaults to a 64-bit system, so Machine{} means no records, no small server and no services.
    WORD arch = kArch64;
    // Install types; prepare turns each one into a GUID with productGuidByType and seeds a record
    // for it.
    std::vector<int> installed;
    bool smallServer = false;
    // The only names the serviceExists hook reports as existing.
    std::set<std::string> services;
};

// Resets the registry records to exactly what m describes.
void prepare(const Machine& m) {
    // Each case starts with no records, so records seeded by an earlier case cannot cause a
    // conflict in this one.
    wipeRecords();
    // On a 64-bit system the records go to the WOW view; on a 32-bit system the plain machine view
    // is the same place.
    Where place = m.arch == kArch64 ? Where::MachineWow : Where::MachinePlain;
    for (int type : m.installed) seedRecord(place, SetUp::productGuidByType(type));
    if (m.smallServer) seedRecord(Where::MachinePlain, kSmallServerGuid);
}

// Fixture that captures presented messages and the process-control calls made through the hooks.
class InstallChecks : public ::testing::Test {
protected:
    // Each message the probes present is appended to shown instead of being displayed.
    void SetUp() override {
        shown.clear();
        SetUp::setTipPresenter([this](const std::wstring& text) { shown.push_back(text); });
    }
    // Wipes the records and removes the presenter, so later tests neither see seeded products nor
    // call a lambda that points at this destroyed fixture.
    void TearDown() override {
        wipeRecords();
        SetUp::setTipPresenter(nullptr);
    }
    // Builds hooks that answer from the machine and record what the probes do.
    CInstallProbes::Hooks hooksFor(const Machine& m) {
        CInstallProbes::Hooks hooks;
        // The services are copied into the lambda, so they are fixed when the hooks are built;
        // running, killed and watchdogStops are reached through this, so changes to them are seen
        // at call time.
        std::set<std::string> services = m.services;
        hooks.serviceExists = [services](const std::string& name) { return services.count(name) != 0; };
        hooks.isProcessRunning = [this](const std::string& exe) { return running.count(exe) != 0; };
        hooks.killProcess = [this](const std::string& exe) { killed.push_back(exe); };
        hooks.stopWatchdogProcesses = [this] { ++watchdogStops; };
        return hooks;
    }

    // Texts the presenter received, in order.
    std::vector<std::wstring> shown;
    // Executable names that isProcessRunning reports as running; each case sets them.
    std::set<std::string> running;
    // Executable names passed to killProcess, in call order.
    std::vector<std::string> killed;
    // Number of calls to stopWatchdogProcesses.
    int watchdogStops = 0;
};

// The check a case runs; logNameOf and run map each value to its log tag and its probe method.
enum class Check { FULL, ADS, SAC, OpenAPI, Client };

// One row of the ordered product-check table.
struct CheckCase {
    const char* label;
    Check check;
    const char* product;  // configuration word
    // Brand passed to makeConfig; the rows show that it changes which installed families count as
    // conflicts.
    int brand;
    Machine machine;
    const char* logWord;  // nullptr: no conflict
    // Text expected exactly once from the non-silent run; unused when logWord is nullptr.
    const wchar_t* message;
};

// Tag each check writes in brackets on its log lines; logLines counts lines by this tag.
const char* logNameOf(Check check) {
    switch (check) {
        case Check::FULL: return "CsetupApp::CheckFULL";
        case Check::ADS: return "CsetupApp::CheckADS";
        case Check::SAC: return "CsetupApp::CheckSAC";
        case Check::OpenAPI: return "CsetupApp::CheckOpenAPI";
        case Check::Client: return "CsetupApp::CheckClient";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// Calls the probe method for check; silent is passed through unchanged.
bool run(const CInstallProbes& probes, Check check, bool silent) {
    switch (check) {
        case Check::FULL: return probes.CheckFULL(silent);
        case Check::ADS: return probes.CheckADS(silent);
        case Check::SAC: return probes.CheckSAC(silent);
        case Check::OpenAPI: return probes.CheckOpenAPI(silent);
        case Check::Client: return probes.CheckClient(silent);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

// Texts compared exactly with what the presenter receives; several are shared by checks of
// different products, so changing one wording breaks many rows.
const wchar_t* kExpress =
    L"You cannot install current version and Talvex Express on the same PC (server). Uninstall the Talvex Express and then install this version.";
const wchar_t* kInstallSys = L"You cannot install Zelvanthor Professional Product on the 32-bit OS.";
const wchar_t* kAdsSys = L"You cannot install Zelvanthor Professional ADS Service on the 32-bit OS.";
const wchar_t* kClient64 = L"You cannot install the 64-bit client on the 32-bit OS.";
const wchar_t* kZel =
    L"Zelvanthor Professional ADS product and Zelvanthor Professional product cannot be installed on the same PC (server).";
const wchar_t* kOpenApi =
    L"Zelvanthor Professional ADS product and Zelvanthor Professional OpenAPI product cannot be installed on the same PC (server).";
const wchar_t* kSac =
    L"Zelvanthor Professional ADS product and Zelvanthor Professional SAC product cannot be installed on the same PC (server).";
const wchar_t* kQuillon =
    L"Zelvanthor Professional product and Quillon Professional product cannot be installed on the same PC (server).";
const wchar_t* kVud =
    L"Zelvanthor Professional product and VUD Ovuvevoz product cannot be installed on the same PC (server).";
const wchar_t* kNormal = L"It cannot be installed on the same server with Zelvanthor Professional.";

// In many rows several conflicts hold at once, and the expected word and message come from the
// check tested first.
TEST_F(InstallChecks, ProductChecksStopAtTheFirstConflictInTheirOrder) {
    // For example, {3, 2} under FULL expects the ADS conflict and not the OpenAPI one, and {4, 3}
    // under ADS expects OpenAPI before SAC.
    const CheckCase cases[] = {
        // The server platform.
        {"small server before 32-bit", Check::FULL, "FULL", 0, {kArch32, {}, true, {}}, "Talvex installed", kExpress},
        {"32-bit system", Check::FULL, "FULL", 0, {kArch32, {2}, false, {}}, "It's not X64 system", kInstallSys},
        {"ADS before OpenAPI", Check::FULL, "FULL", 0, {kArch64, {3, 2}, false, {}}, "ADS installed", kZel},
        {"OpenAPI",
         Check::FULL,
         "FULL",
         0,
         {kArch64, {3, 4}, false, {}},
         "OpenAPI installed",
         L"Please install Zelvanthor Professional first and then install Zelvanthor Professional OpenAPI."},
        {"SAC",
         Check::FULL,
         "FULL",
         0,
         {kArch64, {4}, false, {}},
         "SAC installed",
         L"Please install Zelvanthor Professional first and then install Zelvanthor Professional SAC."},
        {"brand-2 product under brand 0",
         Check::FULL,
         "FULL",
         0,
         {kArch64, {7}, false, {}},
         "IsQuillonInstalled",
         kQuillon},
        {"own family under brand 2", Check::FULL, "FULL", 2, {kArch64, {7, 6}, false, {}}, nullptr, nullptr},
        {"platform family under brand 0",
         Check::FULL,
         "FULL",
         0,
         {kArch64, {11}, false, {}},
         "VUDOvuvevozInstalled",
         kVud},
        {"platform family under brand 1", Check::FULL, "FULL", 1, {kArch64, {10}, false, {}}, nullptr, nullptr},
        {"normal family under brand 1",
         Check::FULL,
         "FULL",
         1,
         {kArch64, {5}, false, {}},
         "IsNormalInstalled",
         kNormal},
        {"brand 1 looks for its own ADS",
         Check::FULL,
         "FULL",
         1,
         {kArch64, {2}, false, {}},
         "IsNormalInstalled",
         kNormal},
        {"brand-1 ADS", Check::FULL, "FULL", 1, {kArch64, {12}, false, {}}, "ADS installed", kZel},
        {"own products under brand 0", Check::FULL, "FULL", 0, {kArch64, {0, 1}, false, {}}, nullptr, nullptr},
        // ADS.
        {"ADS on 32-bit", Check::ADS, "ADS", 0, {kArch32, {7}, false, {}}, "It's not X64 system", kAdsSys},
        {"brand-2 family under any brand",
         Check::ADS,
         "ADS",
         2,
         {kArch64, {8}, false, {}},
         "IsQuillonInstalled",
         kQuillon},
        {"OpenAPI before SAC", Check::ADS, "ADS", 0, {kArch64, {4, 3}, false, {}}, "OpenAPI installed", kOpenApi},
        {"SAC", Check::ADS, "ADS", 0, {kArch64, {4, 0}, false, {}}, "SAC installed", kSac},
        {"platform", Check::ADS, "ADS", 0, {kArch64, {0}, false, {}}, "FULL installed", kZel},
        {"brand-1 platform", Check::ADS, "ADS", 1, {kArch64, {11}, false, {}}, "FULL installed", kZel},
        {"platform family", Check::ADS, "ADS", 0, {kArch64, {12}, false, {}}, "VUDOvuvevozInstalled", kVud},
        {"normal family under brand 1", Check::ADS, "ADS", 1, {kArch64, {1}, false, {}}, "IsNormalInstalled", kNormal},
        {"ADS alone", Check::ADS, "ADS", 0, {kArch64, {2}, false, {}}, nullptr, nullptr},
        // SAC.
        {"SAC on 32-bit",
         Check::SAC,
         "SAC",
         0,
         {kArch32, {3, 2}, false, {}},
         "It's not X64 system",
         L"The Zelvanthor Professional SAC cannot be installed on 32-bit operating system."},
        {"brand-2 family", Check::SAC, "SAC", 0, {kArch64, {6, 2}, false, {}}, "IsQuillonInstalled", kQuillon},
        {"ADS", Check::SAC, "SAC", 0, {kArch64, {2}, false, {}}, "ADS installed", kSac},
        {"platform family", Check::SAC, "SAC", 0, {kArch64, {13}, false, {}}, "VUDOvuvevozInstalled", kVud},
        {"normal family under brand 1", Check::SAC, "SAC", 1, {kArch64, {3}, false, {}}, "IsNormalInstalled", kNormal},
        {"beside OpenAPI and the platform", Check::SAC, "SAC", 0, {kArch64, {3, 0}, false, {}}, nullptr, nullptr},
        // OpenAPI.
        {"OpenAPI on 32-bit",
         Check::OpenAPI,
         "OpenAPI",
         0,
         {kArch32, {}, false, {}},
         "It's not X64 system",
         L"The Zelvanthor Professional OpenAPI cannot be installed on 32-bit operating system."},
        {"brand-2 family under brand 0",
         Check::OpenAPI,
         "OpenAPI",
         0,
         {kArch64, {8}, false, {}},
         "IsQuillonInstalled",
         kQuillon},
        {"brand 2 reaches its own ADS",
         Check::OpenAPI,
         "OpenAPI",
         2,
         {kArch64, {8}, false, {}},
         "ADS installed",
         kOpenApi},
        {"ADS", Check::OpenAPI, "OpenAPI", 0, {kArch64, {2}, false, {}}, "ADS installed", kOpenApi},
        {"streaming-only platform",
         Check::OpenAPI,
         "OpenAPI",
         0,
         {kArch64, {0}, false, {kCurrentStream}},
         "SMS installed",
         L"Zelvanthor Professional OpenAPI service cannot be installed on the same server with Streaming Service."},
        {"streaming-only platform, legacy name",
         Check::OpenAPI,
         "OpenAPI",
         0,
         {kArch64, {0}, false, {kLegacyStream}},
         "SMS installed",
         L"Zelvanthor Professional OpenAPI service cannot be installed on the same server with Streaming Service."},
        {"platform with its system server",
         Check::OpenAPI,
         "OpenAPI",
         0,
         {kArch64, {0}, false, {kCurrentStream, "SYS"}},
         nullptr,
         nullptr},
        {"platform without streaming", Check::OpenAPI, "OpenAPI", 0, {kArch64, {0}, false, {}}, nullptr, nullptr},
        {"streaming service without platform",
         Check::OpenAPI,
         "OpenAPI",
         0,
         {kArch64, {}, false, {kCurrentStream}},
         nullptr,
         nullptr},
        {"platform family", Check::OpenAPI, "OpenAPI", 0, {kArch64, {10}, false, {}}, "VUDOvuvevozInstalled", kVud},
        {"normal family under brand 1",
         Check::OpenAPI,
         "OpenAPI",
         1,
         {kArch64, {0}, false, {}},
         "IsNormalInstalled",
         kNormal},
        // Client.
        {"64-bit client on 32-bit",
         Check::Client,
         "Client_x64",
         0,
         {kArch32, {7}, false, {}},
         "It's not X64 system",
         kClient64},
        {"32-bit client on 32-bit", Check::Client, "Client_x86", 0, {kArch32, {}, false, {}}, nullptr, nullptr},
        {"brand-2 family", Check::Client, "Client", 0, {kArch64, {6}, false, {}}, "IsQuillonInstalled", kQuillon},
        {"platform family", Check::Client, "Client", 0, {kArch64, {10}, false, {}}, "VUDOvuvevozInstalled", kVud},
        {"normal family under brand 1",
         Check::Client,
         "Client",
         1,
         {kArch64, {1}, false, {}},
         "IsNormalInstalled",
         kNormal},
        {"64-bit client on 64-bit beside the platform",
         Check::Client,
         "Client_x64",
         0,
         {kArch64, {0}, false, {}},
         nullptr,
         nullptr},
    };
    // Each case rebuilds the records, architecture, config and probes, so no state carries over
    // except the log file.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.label);
        prepare(c.machine);
        // Kept alive for the whole iteration, so every call below sees c.machine.arch as the
        // system architecture.
        NativeArch arch(c.machine.arch);
        SetUp::CProductConfig config = makeConfig(c.product, c.brand);
        ASSERT_TRUE(config.isLoaded());
        CInstallProbes probes(config, hooksFor(c.machine));
        const char* name = logNameOf(c.check);
        // Counts are taken first because the day's log already holds lines from earlier cases and
        // earlier tests.
        const int linesBefore = logLines(name, "");
        const int wordBefore = c.logWord ? logLines(name, c.logWord) : 0;
        // A row with a log word is a conflict row; a nullptr word means the check must pass.
        const bool conflict = c.logWord != nullptr;

        shown.clear();
        // A silent run gives the same verdict as a loud one but presents nothing.
        EXPECT_EQ(conflict, run(probes, c.check, true));
        EXPECT_TRUE(shown.empty());
        // Both runs write the conflict's log word, which is why a conflict adds 2 lines, and only
        // the loud run presents the message, once.
        EXPECT_EQ(conflict, run(probes, c.check, false));
        if (conflict) {
            ASSERT_EQ(1u, shown.size());
            EXPECT_EQ(std::wstring(c.message), shown[0]);
            EXPECT_EQ(wordBefore + 2, logLines(name, c.logWord));
        } else {
            EXPECT_TRUE(shown.empty());
        }
        // One log word per run that found a conflict, none otherwise.
        EXPECT_EQ(linesBefore + (conflict ? 2 : 0), logLines(name, ""));
    }
}

// On a 32-bit machine with a type-8 record, each product's dispatched check fails on its own
// 32-bit message, so the text shows which check ran; Language and ClientMSI return false and
// present nothing.
TEST_F(InstallChecks, CheckBeforeInstallDispatchesOnTheProductType) {
    struct Case {
        const char* product;
        bool conflict;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"SAC", true, L"The Zelvanthor Professional SAC cannot be installed on 32-bit operating system."},
        {"ADS", true, kAdsSys},
        {"FULL", true, kInstallSys},
        {"Client_x64", true, kClient64},
        {"OpenAPI", true, L"The Zelvanthor Professional OpenAPI cannot be installed on 32-bit operating system."},
        {"Language", false, nullptr},
        {"ClientMSI", false, nullptr},
    };
    // One machine serves all rows, so the records are prepared only once.
    Machine machine{kArch32, {8}, false, {}};
    prepare(machine);
    NativeArch arch(kArch32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        SetUp::CProductConfig config = makeConfig(c.product, 0);
        CInstallProbes probes(config, hooksFor(machine));
        // The start line is written once per call for every product, including those with no
        // conflict.
        const int starts = logLines("CsetupApp::CheckBeforeInstall", "start check before install....");
        shown.clear();
        EXPECT_EQ(c.conflict, probes.CheckBeforeInstall());
        EXPECT_EQ(starts + 1, logLines("CsetupApp::CheckBeforeInstall", "start check before install...."));
        if (c.conflict) {
            ASSERT_EQ(1u, shown.size());
            EXPECT_EQ(std::wstring(c.message), shown[0]);
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// Every condition is tested and the last one that holds gives the message.
TEST_F(InstallChecks, CheckClientUpdataKeepsTheLastConflict) {
    // Here an empty message means no conflict; a message with a nullptr logWord means that
    // condition writes no log line.
    struct Case {
        const char* label;
        int brand;
        Machine machine;
        const wchar_t* message;
        const char* logWord;
    };
    // For example, "platform family last" on 32-bit with {7, 10] matches three conditions and
    // returns kVud; the 32-bit and brand-2 conditions write no line, so the log grows by one.
    const Case cases[] = {
        {"brand-2 product on 32-bit",
         0,
         {kArch32, {7}, false, {}},
         L"It cannot be installed on the same server with Quillon Professional.",
         nullptr},
        {"32-bit alone", 0, {kArch32, {}, false, {}}, kInstallSys, nullptr},
        {"platform family last", 0, {kArch32, {7, 10}, false, {}}, kVud, "VUDOvuvevozInstalled"},
        {"normal family under brand 1", 1, {kArch64, {0}, false, {}}, kNormal, "IsNormalInstalled"},
        {"own family under brand 2", 2, {kArch64, {6}, false, {}}, L"", nullptr},
        {"nothing", 0, {kArch64, {1}, false, {}}, L"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prepare(c.machine);
        NativeArch arch(c.machine.arch);
        SetUp::CProductConfig config = makeConfig("Client", c.brand);
        CInstallProbes probes(config, hooksFor(c.machine));
        const char* name = "CsetupApp::CheckClientUpdata";
        const int linesBefore = logLines(name, "");
        const int wordBefore = c.logWord ? logLines(name, c.logWord) : 0;
        // The message is returned instead of presented, so shown stays empty in every row.
        EXPECT_EQ(std::wstring(c.message), probes.CheckClientUpdata());
        // Only the last condition that holds writes its word, one line per call.
        EXPECT_EQ(linesBefore + (c.logWord ? 1 : 0), logLines(name, ""));
        if (c.logWord) {
            EXPECT_EQ(wordBefore + 1, logLines(name, c.logWord));
        }
        EXPECT_TRUE(shown.empty());
    }
}

// CheckBeforeUpdate presents its message and returns true only when the update must stop.
TEST_F(InstallChecks, CheckBeforeUpdateShowsItsMessage) {
    struct Case {
        const char* label;
        const char* product;
        Machine machine;
        const wchar_t* message;  // nullptr: the upgrade may go on
    };
    // For the platform only a 32-bit system blocks the update, whatever families are installed;
    // the client is blocked by a brand-2 product; ADS passes even on a 32-bit system.
    const Case cases[] = {
        {"platform on 32-bit", "FULL", {kArch32, {}, false, {}}, kInstallSys},
        {"platform: only the system counts", "FULL", {kArch64, {7, 10}, false, {}}, nullptr},
        {"client beside a brand-2 product",
         "Client",
         {kArch64, {6}, false, {}},
         L"It cannot be installed on the same server with Quillon Professional."},
        {"client alone", "Client", {kArch64, {1}, false, {}}, nullptr},
        {"ADS on 32-bit", "ADS", {kArch32, {}, false, {}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prepare(c.machine);
        NativeArch arch(c.machine.arch);
        SetUp::CProductConfig config = makeConfig(c.product, 0);
        CInstallProbes probes(config, hooksFor(c.machine));
        shown.clear();
        EXPECT_EQ(c.message != nullptr, probes.CheckBeforeUpdate());
        if (c.message) {
            ASSERT_EQ(1u, shown.size());
            EXPECT_EQ(std::wstring(c.message), shown[0]);
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// CheckBeforeSlient presents nothing, and it ends processes only when the run may go on.
TEST_F(InstallChecks, CheckBeforeSlientEndsProcessesOnlyWhenTheRunMayGoOn) {
    struct Case {
        const char* label;
        const char* product;
        Machine machine;
        std::set<std::string> running;
        bool goOn;
        std::vector<std::string> killed;
        int watchdogStops;
    };
    const std::string current = "ZelvanthorControlClient.exe";
    const std::string legacy = "ZelvanthorProfessionalClient.exe";
    // The platform kills whichever client executables are running and stops watchdogs once; the
    // client kills the current executable; OpenAPI and SAC only stop watchdogs; ADS and the
    // language pack do neither; a refused run does nothing.
    const Case cases[] = {
        {"platform conflict", "FULL", {kArch64, {2}, false, {}}, {current, legacy}, false, {}, 0},
        {"platform", "FULL", {kArch64, {}, false, {}}, {current, legacy}, true, {current, legacy}, 1},
        {"platform, legacy client running", "FULL", {kArch64, {}, false, {}}, {legacy}, true, {legacy}, 1},
        {"client", "Client", {kArch64, {}, false, {}}, {current}, true, {current}, 0},
        {"client conflict", "Client", {kArch64, {6}, false, {}}, {current}, false, {}, 0},
        {"ADS conflict", "ADS", {kArch64, {0}, false, {}}, {current}, false, {}, 0},
        {"ADS", "ADS", {kArch64, {}, false, {}}, {current}, true, {}, 0},
        {"OpenAPI", "OpenAPI", {kArch64, {}, false, {}}, {current}, true, {}, 1},
        {"OpenAPI conflict", "OpenAPI", {kArch32, {}, false, {}}, {current}, false, {}, 0},
        {"SAC", "SAC", {kArch64, {}, false, {}}, {current}, true, {}, 1},
        {"SAC conflict", "SAC", {kArch64, {2}, false, {}}, {current}, false, {}, 0},
        {"language pack", "Language", {kArch32, {7}, false, {}}, {current}, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prepare(c.machine);
        NativeArch arch(c.machine.arch);
        SetUp::CProductConfig config = makeConfig(c.product, 0);
        // The recordings are reset for every row, because the fixture outlives the loop.
        running = c.running;
        killed.clear();
        watchdogStops = 0;
        shown.clear();
        CInstallProbes probes(config, hooksFor(c.machine));
        // Even a refused run presents no message.
        EXPECT_EQ(c.goOn, probes.CheckBeforeSlient());
        EXPECT_EQ(c.killed, killed);
        EXPECT_EQ(c.watchdogStops, watchdogStops);
        EXPECT_TRUE(shown.empty());
    }
}

// Only platformDir gets a Client subfolder; bareDir stays empty, so it acts as a platform with no
// client folder.
TEST_F(InstallChecks, ClientInPlatformNeedsTheClientFolderAndTheClientRecord) {
    const std::string platformDir = TestSupport::makeScratchDir("platform");
    const std::string bareDir = TestSupport::makeScratchDir("bare");
    Base::createDirectories(platformDir + "\\Client");
    ASSERT_TRUE(Base::pathExists(platformDir + "\\Client"));
    struct Case {
        const char* label;
        std::string platformLocation;  // empty: no platform record
        Where clientPlace;
        bool clientRecord;
        bool expected;
    };
    // True only when the platform's recorded location holds a Client folder and a client record is
    // in the machine WOW view; a per-user client record does not count.
    const Case cases[] = {
        {"client of the platform", platformDir, Where::MachineWow, true, true},
        {"no client folder", bareDir, Where::MachineWow, true, false},
        {"no client record", platformDir, Where::MachineWow, false, false},
        {"per-user client only", platformDir, Where::User, true, false},
        {"no platform", "", Where::MachineWow, true, false},
    };
    // The architecture and the config are shared by all rows; only the records change.
    NativeArch arch(kArch64);
    SetUp::CProductConfig config = makeConfig("Client", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        wipeRecords();
        if (!c.platformLocation.empty())
            seedRecord(Where::MachineWow, SetUp::productGuidByType(0), {{Names::kInstallLocation, c.platformLocation}});
        if (c.clientRecord) seedRecord(c.clientPlace, SetUp::productGuidByType(1));
        // Machine{} adds no services and no running processes; the records come from the seeding
        // above, because prepare is not called.
        CInstallProbes probes(config, hooksFor(Machine{}));
        EXPECT_EQ(c.expected, probes.isClientInPlatform());
    }
}

// hasBaseProduct depends only on which record exists, where it is, and whether it has an install
// location.
TEST_F(InstallChecks, LanguagePackNeedsAnInstallationDirectoryOfABaseProduct) {
    struct Case {
        const char* label;
        Where place;
        int installType;
        bool withLocation;
        bool expected;
    };
    // Platform, ADS and client records count when they have an install location, and the client
    // counts in either the machine or the user view; OpenAPI never counts, and a platform record
    // counts only in the machine view.
    const Case cases[] = {
        {"platform", Where::MachineWow, 0, true, true},
        {"ADS", Where::MachineWow, 2, true, true},
        {"machine client", Where::MachineWow, 1, true, true},
        {"user client", Where::User, 1, true, true},
        {"record without location", Where::MachineWow, 0, false, false},
        {"OpenAPI is no base product", Where::MachineWow, 3, true, false},
        {"user platform does not count", Where::User, 0, true, false},
    };
    NativeArch arch(kArch64);
    SetUp::CProductConfig config = makeConfig("Language", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        wipeRecords();
        std::map<std::string, std::string> values;
        // Without this value the record alone is not enough, as the "record without location" row
        // shows.
        if (c.withLocation) values[Names::kInstallLocation] = "D:\\Zel";
        seedRecord(c.place, SetUp::productGuidByType(c.installType), values);
        CInstallProbes probes(config, hooksFor(Machine{}));
        EXPECT_EQ(c.expected, probes.hasBaseProduct());
    }
}

}  // namespace
