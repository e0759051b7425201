/*
 * Tests how CInstallState derives the installation state and the installed version from seeded
 * uninstall records, for combinations of product, brand, native architecture and install scope.
 * Each case wipes the records, seeds its own, and holds NativeArch and Scope objects for its
 * values while a configuration and a state are built and compared. A second test checks that the
 * process-wide instance keeps its first result.
 */
#include <gtest/gtest.h>

#include "engine/installed_state.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "records_support.h"

namespace {

using namespace RecordsTest;
using Names = SetUp::RegeditNames;

// One seeded record: where it goes, the install type whose product GUID names it, and its
// DisplayVersion.
struct Record {
    Where place;
    int installType;
    const char* version;
};

// The cases expect state 1 when no record matches, 2 for the same version, 3 for an older one and
// 6 for a newer one. installedVersion is the matching record's version, or the configuration's
// "1.7.0" when none matches.
struct StateCase {
    const char* label;
    const char* product;
    int brand;
    WORD arch;
    bool perMachine;
    std::vector<Record> records;
    int state;
    const char* installedVersion;
};

// Complete records as the installer writes them (with "ProductGuid"); the configuration is 1.7.0.
TEST(InstalledState, DecidedFromTheRecordsAndTheVersions) {
    // Versions compare by number, not as text: "1.10.0" counts as newer than 1.7.0 and gives 6,
    // and "1.7" equals 1.7.0 and gives 2.
    const StateCase cases[] = {
        {"nothing installed", "FULL", 0, kArch64, true, {}, 1, "1.7.0"},
        {"same version", "FULL", 0, kArch64, true, {{Where::MachineWow, 0, "1.7"}}, 2, "1.7"},
        {"older version", "FULL", 0, kArch64, true, {{Where::MachineWow, 0, "1.6.9"}}, 3, "1.6.9"},
        {"newer version", "FULL", 0, kArch64, true, {{Where::MachineWow, 0, "1.10.0"}}, 6, "1.10.0"},
        {"platform counted by its client", "FULL", 0, kArch64, true, {{Where::MachineWow, 1, "1.6.0"}}, 3, "1.6.0"},
        {"other products do not count",
         "FULL",
         0,
         kArch64,
         true,
         {{Where::MachineWow, 2, "1.7.0"}, {Where::MachineWow, 3, "1.7.0"}},
         1,
         "1.7.0"},
        {"record in the 64-bit view only is not ours",
         "FULL",
         0,
         kArch64,
         true,
         {{Where::MachinePlain, 0, "1.7.0"}},
         1,
         "1.7.0"},
        {"32-bit system, plain record", "FULL", 0, kArch32, true, {{Where::MachinePlain, 0, "1.6"}}, 3, "1.6"},
        {"32-bit system ignores Wow6432Node", "ADS", 0, kArch32, true, {{Where::MachineWow, 2, "1.7.0"}}, 1, "1.7.0"},
        {"per-user client", "Client", 0, kArch64, false, {{Where::User, 1, "1.7.0"}}, 2, "1.7.0"},
        {"per-user scope ignores the machine client",
         "Client",
         0,
         kArch64,
         false,
         {{Where::MachineWow, 1, "1.7.0"}},
         1,
         "1.7.0"},
        {"machine scope finds a user client", "Client", 0, kArch64, true, {{Where::User, 1, "1.8"}}, 6, "1.8"},
        {"brand 1 platform by its install type", "FULL", 1, kArch64, true, {{Where::MachineWow, 11, "1.5"}}, 3, "1.5"},
        {"brand 1 platform ignores the brand-0 record",
         "FULL",
         1,
         kArch64,
         true,
         {{Where::MachineWow, 0, "1.5"}},
         1,
         "1.7.0"},
        {"brand 2 client", "Client", 2, kArch64, true, {{Where::MachineWow, 6, "1.7.0"}}, 2, "1.7.0"},
        {"language pack never",
         "Language",
         0,
         kArch64,
         true,
         {{Where::MachineWow, 0, "1.7.0"}, {Where::MachineWow, 1, "1.7.0"}},
         1,
         "1.7.0"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.label);
        wipeRecords();
        for (const Record& r : c.records) {
            // The same GUID serves as the record's key and as its ProductGuid value.
            std::string guid = SetUp::productGuidByType(r.installType);
            seedRecord(r.place, guid, {{Names::kProductGuid, guid}, {Names::kDisplayVersion, r.version}});
        }
        NativeArch arch(c.arch);
        Scope scope(c.perMachine);
        SetUp::CProductConfig config = makeConfig(c.product, c.brand);
        ASSERT_TRUE(config.isLoaded());
        // The reader is built from this case's configuration, so each case reads its own seeded
        // records.
        CInstallState record(std::make_shared<SetUp::CRegeditInfo>(config), config);
        EXPECT_EQ(c.state, record.state());
        EXPECT_EQ(c.installedVersion, record.installedVersion());
    }
    wipeRecords();
}

// The process-wide record is computed once: a record written afterwards does not change it.
TEST(InstalledState, ComputedOnceOnFirstUse) {
    wipeRecords();
    // The embedded configuration is the brand-0 platform, 1.7.0.
    EXPECT_EQ(1, CInstallState::instance().state());
    const std::string guid = SetUp::productGuidByType(0);
    seedRecord(Where::MachineWow, guid, {{Names::kProductGuid, guid}, {Names::kDisplayVersion, "1.7.0"}});
    SetUp::CRegeditInfo reader;
    // A fresh reader sees the new record, so the unchanged state below comes from the cached
    // instance.
    ASSERT_EQ("1.7.0", reader.currentDisplayVersion());  // a fresh computation would now say 2
    EXPECT_EQ(1, CInstallState::instance().state());
    // Wiped so that no record leaks into later tests.
    wipeRecords();
}

}  // namespace
