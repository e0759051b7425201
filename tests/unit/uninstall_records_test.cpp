/*
 * Tests CRegeditInfo against the registry. They cover where an uninstall record is written for
 * each product, architecture and scope, how its values are read back, and which record a lookup
 * falls back to. They also cover which products and modules it reports as installed, and how
 * records and keys are deleted. The RegeditInfo fixture wipes the records before and after each
 * test, and cases inside one test wipe again themselves. Each case sets architecture and scope
 * through NativeArch and Scope objects, the product through makeConfig, and the services present
 * through a predicate passed to the CRegeditInfo constructor.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/exit_codes.h"
#include "foundation/install_options.h"
#include "foundation/install_scope.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "records_support.h"
#include "test_support.h"

namespace {

using namespace RecordsTest;
using SetUp::CRegeditInfo;
using Names = SetUp::RegeditNames;

// The cases pair install types with products: 0 the platform, 1 the client, 2 ADS, 3 OpenAPI and 4
// SAC.
std::string guidOf(int installType) { return SetUp::productGuidByType(installType); }

// Services present on the simulated machine.
CRegeditInfo::ServiceExists services(std::set<std::string> names) {
    // The set is captured by copy, so the predicate stays valid after the argument is gone, and a
    // name counts as present only if it is in the set.
    return [names](const std::string& name) { return names.count(name) != 0; };
}

// Wiping after the test as well keeps a failed test's records from reaching the next one.
class RegeditInfo : public ::testing::Test {
protected:
    void SetUp() override { wipeRecords(); }
    void TearDown() override { wipeRecords(); }
};

struct LayoutCase {
    const char* label;
    WORD arch;
    const char* product;
    bool perMachine;
    Where expectedPlace;
    const char* expectedKeyPath;  // the base key of the root the record is written under
    bool hasDataDir;
};

// Where a written record lands as other programs see it, and that it is read back from there.
TEST_F(RegeditInfo, WriteUninstallRecordFollowsTheLayoutOfA32BitInstaller) {
    const std::string wow = Names::kUninstallBaseWow64;
    const std::string plain = Names::kUninstallBase;
    // On a 64-bit system every machine-wide record lands in the Wow6432Node view, as a 32-bit
    // installer's would, and on a 32-bit system under the plain key. Per-user records go under
    // HKEY_CURRENT_USER with the plain spelling. Only the platform, ADS and OpenAPI carry the data
    // directory.
    const LayoutCase cases[] = {
        {"64-bit, platform", kArch64, "FULL", true, Where::MachineWow, Names::kUninstallBaseWow64, true},
        {"64-bit, machine client", kArch64, "Client", true, Where::MachineWow, Names::kUninstallBaseWow64, false},
        {"64-bit, per-user client", kArch64, "Client", false, Where::User, Names::kUninstallBase, false},
        {"64-bit, ADS", kArch64, "ADS", true, Where::MachineWow, Names::kUninstallBaseWow64, true},
        {"64-bit, SAC", kArch64, "SAC", true, Where::MachineWow, Names::kUninstallBaseWow64, false},
        {"32-bit, platform", kArch32, "FULL", true, Where::MachinePlain, Names::kUninstallBase, true},
        {"32-bit, OpenAPI", kArch32, "OpenAPI", true, Where::MachinePlain, Names::kUninstallBase, true},
        {"32-bit, per-user client", kArch32, "Client", false, Where::User, Names::kUninstallBase, false},
    };
    // Set once for all cases, this becomes the data-directory value of the products that write
    // one.
    SetUp::CInstallOptions::instance().setDatabasePath("D:\\ZData");
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one test, so the fixture's wipe covers only the first of them.
        wipeRecords();
        NativeArch arch(c.arch);
        Scope scope(c.perMachine);
        SetUp::CProductConfig config = makeConfig(c.product, 0);
        ASSERT_TRUE(config.isLoaded());
        const std::string guid = guidOf(config.installType());
        // The machine has the streaming service named by StreamServiceName(0, false), so the
        // platform case is not skipped for lack of it.
        CRegeditInfo info(config, services({SetUp::StreamServiceName(0, false)}));
        int steps = 0;
        // The cancel check always answers no, and the step callback is counted: one step is
        // expected whatever the product.
        info.writeUninstallRecord(
            "D:\\Zel Install", [] { return false; }, [&steps] { ++steps; });
        EXPECT_EQ(1, steps);

        // Exactly one of the three places holds the record.
        for (Where other : {Where::MachineWow, Where::MachinePlain, Where::User})
            EXPECT_EQ(other == c.expectedPlace, recordAt(other, guid)) << "place " << static_cast<int>(other);
        EXPECT_EQ("1.7.0", rawValue(c.expectedPlace, guid, Names::kDisplayVersion).value_or("<none>"));
        EXPECT_EQ("D:\\Zel Install", rawValue(c.expectedPlace, guid, Names::kInstallLocation).value_or("<none>"));
        EXPECT_EQ(guid, rawValue(c.expectedPlace, guid, Names::kProductGuid).value_or("<none>"));
        EXPECT_EQ(config.displayName(), rawValue(c.expectedPlace, guid, Names::kDisplayName).value_or("<none>"));
        EXPECT_EQ("Zelvanthor Technologies Co., Ltd.",
                  rawValue(c.expectedPlace, guid, Names::kPublisher).value_or("<none>"));
        // The uninstall command is the quoted uninstall.exe in the product's GUID folder under the
        // public root. The icon is the same path unquoted, with icon index 0.
        EXPECT_EQ("\"" + SetUp::publicRootDir() + "Zelvanthor\\" + guid + "\\uninstall.exe\"",
                  rawValue(c.expectedPlace, guid, Names::kUninstallString).value_or("<none>"));
        EXPECT_EQ(SetUp::publicRootDir() + "Zelvanthor\\" + guid + "\\uninstall.exe,0",
                  rawValue(c.expectedPlace, guid, Names::kDisplayIcon).value_or("<none>"));
        if (c.hasDataDir)
            EXPECT_EQ("D:\\ZData", rawValue(c.expectedPlace, guid, Names::kDataInstallString).value_or("<none>"));
        else EXPECT_FALSE(rawValue(c.expectedPlace, guid, Names::kDataInstallString).has_value());

        HKEY root = c.expectedPlace == Where::User ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
        // keyPath gives the root's base key plus the GUID, for example the Wow6432Node spelling
        // for a 64-bit machine-wide record.
        EXPECT_EQ(std::string(c.expectedKeyPath) + guid, info.keyPath(config.productType(), root));
        // The current readers find the record just written, in whichever place it landed.
        EXPECT_EQ("D:\\Zel Install", info.currentInstallLocation());
        EXPECT_EQ("1.7.0", info.currentDisplayVersion());
        EXPECT_TRUE(info.hasProductGuid(config.productType()));
    }
}

// A 32-bit installer on 64-bit Windows reaches the same records through either spelling of the base
// key, so a machine-wide lookup made while the scope is per user still finds the Wow6432Node record.
TEST_F(RegeditInfo, BothBaseKeySpellingsReachThe32BitViewOnA64BitSystem) {
    NativeArch arch(kArch64);
    SetUp::CProductConfig config = makeConfig("FULL", 0);
    // Both views hold a record with a different location, so a lookup that reached the 64-bit view
    // would return E:\Native64.
    seedRecord(Where::MachineWow, guidOf(0), {{Names::kInstallLocation, "E:\\Platform"}});
    seedRecord(Where::MachinePlain, guidOf(0), {{Names::kInstallLocation, "E:\\Native64"}});
    CRegeditInfo info(config);
    for (bool perMachine : {true, false}) {
        Scope scope(perMachine);
        EXPECT_EQ("E:\\Platform", info.installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE)) << perMachine;
    }
    Scope perUser(false);
    // With the scope per user, keyPath names the plain spelling even for HKEY_LOCAL_MACHINE, yet
    // the lookups above still read the Wow6432Node record.
    EXPECT_EQ(Names::kUninstallBase + guidOf(0), info.keyPath(SetUp::PT_FULL, HKEY_LOCAL_MACHINE));
}

// A per-user record lands where the per-user readers look, whatever the scope says at the time.
TEST_F(RegeditInfo, PerUserRecordsUseThePlainBaseKeyInEveryScope) {
    NativeArch arch(kArch64);
    // The config is the language pack, but the productType and machineWide set below decide where
    // setValue writes: here under the client's GUID in HKEY_CURRENT_USER.
    SetUp::CProductConfig config = makeConfig("Language", 0);
    for (bool perMachine : {true, false}) {
        SCOPED_TRACE(perMachine);
        wipeRecords();
        Scope scope(perMachine);
        CRegeditInfo info(config);
        info.productType = SetUp::PT_Client;
        info.machineWide = false;
        info.setValue(Names::kInstallLocation, "C:\\Users\\me\\Client");
        EXPECT_EQ("C:\\Users\\me\\Client",
                  rawValue(Where::User, guidOf(1), Names::kInstallLocation).value_or("<none>"));
        EXPECT_EQ("C:\\Users\\me\\Client", info.installLocation(SetUp::PT_Client, HKEY_CURRENT_USER));
        // No machine-wide copy appears, even when the scope is per machine.
        EXPECT_FALSE(recordAt(Where::MachineWow, guidOf(1)));
    }
}

TEST_F(RegeditInfo, NothingIsWrittenWithoutAStreamingServiceOrForTheLanguagePackOrWhenCancelled) {
    struct Case {
        const char* label;
        const char* product;
        std::set<std::string> services;
        bool cancelled;
        bool written;
        int steps;
    };
    // The platform record needs the streaming service under the name the legacy case uses, so SYS
    // together with Zelvanthor STREAM still counts as without. The language pack still counts its
    // step but writes nothing. Only a cancelled run skips the step.
    const Case cases[] = {
        {"platform without streaming service", "FULL", {"SYS", "Zelvanthor STREAM"}, false, false, 1},
        {"platform with legacy streaming service", "FULL", {"Zelvanthor Professional STREAM"}, false, true, 1},
        {"language pack", "Language", {}, false, false, 1},
        {"cancelled", "Client", {}, true, false, 0},
        {"client", "Client", {}, false, true, 1},
    };
    NativeArch arch(kArch64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        wipeRecords();
        SetUp::CProductConfig config = makeConfig(c.product, 0);
        CRegeditInfo info(config, services(c.services));
        int steps = 0;
        bool cancelled = c.cancelled;
        info.writeUninstallRecord(
            "C:\\P", [cancelled] { return cancelled; }, [&steps] { ++steps; });
        EXPECT_EQ(c.steps, steps);
        bool anyRecord = false;
        // Checks the platform and client GUIDs in all three places, so any stray record fails the
        // case.
        for (Where where : {Where::MachineWow, Where::MachinePlain, Where::User})
            for (int type : {0, 1}) anyRecord = anyRecord || recordAt(where, guidOf(type));
        EXPECT_EQ(c.written, anyRecord);
    }
    SetUp::CProductConfig language = makeConfig("Language", 0);
    CRegeditInfo info(language);
    // The language pack has no record at all: no key path, no location, and deleteRecord reports
    // false.
    EXPECT_EQ("", info.keyPath(SetUp::PT_Language, HKEY_LOCAL_MACHINE));
    EXPECT_EQ("", info.currentInstallLocation());
    EXPECT_FALSE(info.deleteRecord());
}

TEST_F(RegeditInfo, ReadersTakeAtMost1023CharactersWithOrWithoutATerminator) {
    NativeArch arch(kArch64);
    SetUp::CProductConfig config = makeConfig("FULL", 0);
    CRegeditInfo info(config);
    const std::string guid = guidOf(0);
    seedRecord(Where::MachineWow, guid);
    HKEY key = nullptr;
    const std::wstring path = L"SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" +
                              std::wstring(guid.begin(), guid.end());
    // The literal Wow6432Node path, opened in the 64-bit view, is the key of the record seeded
    // above, so the values below are written straight into it.
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_SET_VALUE | KEY_WOW64_64KEY, &key));
    auto set = [key](const wchar_t* name, const std::wstring& text, bool terminator) {
        // The size is in bytes: text.size() characters, plus one for the terminator when asked
        // for, times sizeof(wchar_t).
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + (terminator ? 1 : 0)) * sizeof(wchar_t)));
    };
    set(L"InstallLocation", std::wstring(1023, L'x'), true);
    set(L"DisplayVersion", L"1.6.9", false);
    set(L"Publisher", std::wstring(1024, L'y'), true);
    DWORD number = 7;
    RegSetValueExW(key, L"DisplayName", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
    RegCloseKey(key);

    // 1023 characters with a terminator are read whole, and a value stored without its terminator
    // (1.6.9) still reads correctly. 1024 characters, a REG_DWORD or a missing name all read as
    // empty rather than cut short.
    EXPECT_EQ(std::string(1023, 'x'), info.readValue(Names::kInstallLocation, SetUp::PT_FULL, HKEY_LOCAL_MACHINE));
    EXPECT_EQ("1.6.9", info.displayVersion(SetUp::PT_FULL, HKEY_LOCAL_MACHINE));
    EXPECT_EQ("", info.readValue(Names::kPublisher, SetUp::PT_FULL, HKEY_LOCAL_MACHINE));
    EXPECT_EQ("", info.readValue(Names::kDisplayName, SetUp::PT_FULL, HKEY_LOCAL_MACHINE));
    EXPECT_EQ("", info.readValue("Missing", SetUp::PT_FULL, HKEY_LOCAL_MACHINE));
}

// Each seeded record stores version v and location D:\v, so one string in the expectations
// identifies which record a reader picked: 1.6 means D:\v1.6.
struct LookupCase {
    const char* label;
    const char* product;
    bool perMachine;
    std::vector<std::pair<Where, std::pair<int, std::string>>> records;  // place, (install type, version = location)
    std::string location;
    std::string version;
};

TEST_F(RegeditInfo, CurrentLocationAndVersionFallBackAsTheProductRequires) {
    // A client reads its machine record first and, in the machine scope, falls back to the user
    // record. The per-user scope reads only the user record. The platform reads its own record,
    // then the machine client record, but not a user client. ADS ignores the platform record and
    // reads its own type-2 record.
    const LookupCase cases[] = {
        {"machine client wins over user client",
         "Client",
         true,
         {{Where::MachineWow, {1, "1.1"}}, {Where::User, {1, "2.2"}}},
         "1.1",
         "1.1"},
        {"per-user scope reads the user client",
         "Client",
         false,
         {{Where::MachineWow, {1, "1.1"}}, {Where::User, {1, "2.2"}}},
         "2.2",
         "2.2"},
        {"machine scope falls back to the user client", "Client", true, {{Where::User, {1, "2.2"}}}, "2.2", "2.2"},
        {"per-user scope ignores the machine client", "Client", false, {{Where::MachineWow, {1, "1.1"}}}, "", ""},
        {"platform falls back to its client", "FULL", true, {{Where::MachineWow, {1, "1.5"}}}, "1.5", "1.5"},
        {"platform's own record first",
         "FULL",
         true,
         {{Where::MachineWow, {0, "1.6"}}, {Where::MachineWow, {1, "1.5"}}},
         "1.6",
         "1.6"},
        {"platform ignores a per-user client", "FULL", true, {{Where::User, {1, "1.5"}}}, "", ""},
        {"ADS reads only its own record", "ADS", true, {{Where::MachineWow, {0, "1.6"}}}, "", ""},
        {"ADS", "ADS", true, {{Where::MachineWow, {2, "1.4"}}}, "1.4", "1.4"},
    };
    NativeArch arch(kArch64);
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.label);
        wipeRecords();
        for (const auto& record : c.records)
            seedRecord(record.first, guidOf(record.second.first),
                       {{Names::kDisplayVersion, record.second.second},
                        {Names::kInstallLocation, "D:\\v" + record.second.second}});
        Scope scope(c.perMachine);
        SetUp::CProductConfig config = makeConfig(c.product, 0);
        CRegeditInfo info(config);
        // An empty expected location stands for no record, so it is compared as empty rather than
        // as D:\v.
        EXPECT_EQ(c.location.empty() ? "" : "D:\\v" + c.location, info.currentInstallLocation());
        EXPECT_EQ(c.version, info.currentDisplayVersion());
    }
}

TEST_F(RegeditInfo, InstalledProductsListsRecordsWithAProductGuidValue) {
    struct Case {
        const char* label;
        bool perMachine;
        std::vector<std::pair<Where, int>> withGuid;
        std::vector<std::pair<Where, int>> withoutGuid;
        std::vector<int> expected;
    };
    // Results come in ascending order of install type: records seeded as 0, 13, 2 give 0, 2, 13.
    // From the machine scope a user client record (type 1) is listed but a user platform record is
    // not. The per-user scope ignores machine records.
    const Case cases[] = {
        {"machine records",
         true,
         {{Where::MachineWow, 0}, {Where::MachineWow, 13}, {Where::MachineWow, 2}},
         {},
         {0, 2, 13}},
        {"a record without the value does not count", true, {{Where::MachineWow, 3}}, {{Where::MachineWow, 0}}, {3}},
        {"a user client is found from the machine scope", true, {{Where::User, 1}, {Where::User, 0}}, {}, {1}},
        {"per-user scope reads only the user's records", false, {{Where::User, 1}, {Where::MachineWow, 0}}, {}, {1}},
    };
    NativeArch arch(kArch64);
    SetUp::CProductConfig config = makeConfig("Client", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        wipeRecords();
        for (const auto& r : c.withGuid)
            seedRecord(r.first, guidOf(r.second), {{Names::kProductGuid, guidOf(r.second)}});
        for (const auto& r : c.withoutGuid) seedRecord(r.first, guidOf(r.second), {{Names::kDisplayVersion, "1.0"}});
        Scope scope(c.perMachine);
        CRegeditInfo info(config);
        EXPECT_EQ(c.expected, info.installedProducts());
    }
}

TEST_F(RegeditInfo, DeleteRegByKeyLogsEachFailedNameAndGoesOn) {
    const std::string base = "SOFTWARE\\ZelTest";
    const std::wstring wideBase = L"SOFTWARE\\ZelTest";
    HKEY key = nullptr;
    // Only the second of the two named subkeys exists, so the first deletion fails and the second
    // succeeds.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, (wideBase + L"\\second").c_str(), 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, &key, nullptr));
    RegCloseKey(key);
    // Each name is deleted as base\name. A failure is logged as base-name, and the next name is
    // still tried.
    EXPECT_TRUE(CRegeditInfo::DeleteRegByKey(base, {"first", "second"}, HKEY_CURRENT_USER));
    // This run's process log lives in a fresh scratch directory made in test_main, so a count of 1
    // means this call logged the line once.
    EXPECT_EQ(1, TestSupport::waitForProcessLogLines("[SetUp::CRegeditInfo::DeleteRegByKey]"));
    EXPECT_EQ(1, TestSupport::waitForProcessLogLines("delete reg SOFTWARE\\ZelTest-first failed"));
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, (wideBase + L"\\second").c_str(), 0, KEY_READ, &key));

    // The last deletion decides the result.
    EXPECT_FALSE(CRegeditInfo::DeleteRegByKey(base, {"third"}, HKEY_CURRENT_USER));
    EXPECT_EQ(1, TestSupport::waitForProcessLogLines("delete reg SOFTWARE\\ZelTest-third failed"));
    // A missing base key fails just as a missing subkey does. An empty list deletes nothing and
    // reports success.
    EXPECT_FALSE(CRegeditInfo::DeleteRegByKey("SOFTWARE\\ZelMissing", {"a"}, HKEY_CURRENT_USER));
    EXPECT_EQ(1, TestSupport::waitForProcessLogLines("delete reg SOFTWARE\\ZelMissing-a failed"));
    EXPECT_TRUE(CRegeditInfo::DeleteRegByKey(base, {}, HKEY_CURRENT_USER));
}

TEST_F(RegeditInfo, DeleteRecordRemovesTheRecordOfTheScope) {
    struct Case {
        const char* label;
        WORD arch;
        const char* product;
        bool perMachine;
        Where place;
    };
    // Only the record in the place that the architecture and scope select is removed. On 64-bit
    // the platform's is the Wow6432Node one even when the scope is per user, and a 32-bit client's
    // is under the plain machine key.
    const Case cases[] = {
        {"64-bit platform", kArch64, "FULL", true, Where::MachineWow},
        {"64-bit per-user client", kArch64, "Client", false, Where::User},
        {"64-bit platform, scope per user", kArch64, "FULL", false, Where::MachineWow},
        {"32-bit client", kArch32, "Client", true, Where::MachinePlain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        wipeRecords();
        NativeArch arch(c.arch);
        Scope scope(c.perMachine);
        SetUp::CProductConfig config = makeConfig(c.product, 0);
        const std::string guid = guidOf(config.installType());
        // Seeding a record in every place shows that the other places are left alone.
        for (Where where : {Where::MachineWow, Where::MachinePlain, Where::User}) seedRecord(where, guid);
        CRegeditInfo info(config);
        EXPECT_TRUE(info.deleteRecord());
        for (Where where : {Where::MachineWow, Where::MachinePlain, Where::User})
            EXPECT_EQ(where != c.place, recordAt(where, guid)) << static_cast<int>(where);
    }
}

TEST_F(RegeditInfo, InstalledModulesByProductRecordsAndServices) {
    struct Case {
        const char* label;
        const char* product;
        std::vector<int> machineRecords;  // install types
        std::set<std::string> services;
        std::vector<int> expected;
    };
    const std::string legacyStream = "Zelvanthor Professional STREAM";
    const std::string currentStream = "Zelvanthor STREAM";
    // The ids returned depend on the product, the machine records of other install types and the
    // services present. 103 drops out for OpenAPI beside SAC or beside a platform record with SYS
    // (0 and 5 as well in the latter case). It also drops out for SAC beside OpenAPI or beside a
    // platform record with the streaming service. The language pack reports nothing.
    const Case cases[] = {
        {"platform with servers and client", "FULL", {1}, {"SYS"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 103}},
        {"platform with ZOR only", "FULL", {}, {"ZOR"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 103}},
        {"streaming-only platform", "FULL", {}, {currentStream}, {102, 103}},
        {"streaming-only platform, legacy name", "FULL", {1}, {legacyStream}, {101, 102, 103}},
        {"platform with nothing", "FULL", {}, {}, {}},
        {"client", "Client", {}, {}, {101}},
        {"ADS, whatever is there", "ADS", {0, 1}, {"SYS"}, {0, 1, 4, 103}},
        {"OpenAPI alone", "OpenAPI", {}, {}, {0, 5, 103, 200, 201, 202, 203, 204, 205, 206, 207}},
        {"OpenAPI beside SAC", "OpenAPI", {4}, {}, {0, 5, 200, 201, 202, 203, 204, 205, 206, 207}},
        {"OpenAPI beside a platform server", "OpenAPI", {0}, {"SYS"}, {200, 201, 202, 203, 204, 205, 206, 207}},
        {"OpenAPI beside a platform without SYS",
         "OpenAPI",
         {0},
         {},
         {0, 5, 103, 200, 201, 202, 203, 204, 205, 206, 207}},
        {"SAC alone", "SAC", {}, {}, {103, 300, 301}},
        {"SAC beside OpenAPI", "SAC", {3}, {}, {300, 301}},
        {"SAC beside a streaming platform", "SAC", {0}, {legacyStream}, {300, 301}},
        {"SAC beside a platform without streaming", "SAC", {0}, {}, {103, 300, 301}},
        {"language pack", "Language", {0, 1}, {"SYS"}, {}},
    };
    NativeArch arch(kArch64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        wipeRecords();
        // Records are seeded only in the Wow6432Node view, where a 64-bit system keeps
        // machine-wide ones.
        for (int type : c.machineRecords) seedRecord(Where::MachineWow, guidOf(type));
        SetUp::CProductConfig config = makeConfig(c.product, 0);
        CRegeditInfo info(config, services(c.services));
        std::vector<int> modules = {999};  // whatever the list held is replaced
        info.installedModules(modules);
        EXPECT_EQ(c.expected, modules);
    }
}

}  // namespace

// Any user may write a record under HKEY_CURRENT_USER: a location that would break out of its
// quotes ends the run with the rejected-value code before anyone uses it.
TEST_F(RegeditInfo, AHostileLocationInAUserRecordEndsTheRun) {
    NativeArch arch(kArch64);
    SetUp::CProductConfig config = makeConfig("Client", 0);
    // The location closes its quote and appends a command.
    seedRecord(Where::User, guidOf(1), {{Names::kInstallLocation, "C:\\x\" & calc.exe & \""}});
    Scope scope(false);
    CRegeditInfo info(config);
    // EXPECT_EXIT runs the call in a death-test child, which test_main leaves out of its
    // early-exit guard, so the child's own exit code is what gets compared.
    EXPECT_EXIT(info.installLocation(SetUp::PT_Client, HKEY_CURRENT_USER),
                ::testing::ExitedWithCode(SetUp::kExitRejectedValue), "");
}
