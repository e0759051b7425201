// The server platform's installer, end to end with the test payloads: a copy of setup.exe turned
// into the platform build, walked through the fresh installation (custom view), repair, modify,
// upgrade of an older recorded version, refusal of a newer one and removal. Services, records and
// folders are checked after each road.
#include <gtest/gtest.h>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

// The version the fresh and upgrade runs must record. ANewerVersionIsRefused also writes it back
// into the record afterwards, so the removal test meets the current version again.
constexpr const char* kVersion = "1.7.0";  // of the platform build's configuration document
// The root typed into the custom view's program edit. Later tests check or seed the record with
// this path, so they depend on gtest running this file's tests in the order they are declared.
const std::string kRoot = "C:\\Platform Test\\Zelvanthor";
// The SYS module folder under the root. After removal it is checked through its ZOR Servers
// parent.
const std::string kSysFolder = kRoot + "\\ZOR Servers\\SYS";

void screenshot(HWND page, const std::string& name) {
    // A 400 ms pause so the page has finished painting before it is captured.
    Sleep(400);
    E2E::saveScreenshot(page, "platform_" + name);
}

const std::string& platformSetup() {
    // A function-local static, so the branded copy is made once per test process and shared by
    // every test. An empty path means no copy could be made, which the first test asserts.
    static const std::string exe = E2E::setupAsProduct("FULL_brand0");
    return exe;
}

// Reads the machine-wide uninstall record of PT_FULL. After removal, an empty location is taken as
// the sign that no record is left.
std::string recordedLocation() { return SetUp::CRegeditInfo().installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE); }
std::string recordedVersion() { return SetUp::CRegeditInfo().displayVersion(SetUp::PT_FULL, HKEY_LOCAL_MACHINE); }

bool serviceExists(const char* name) { return Base::CServerManager().serviceExists(name); }

// The recommended-configuration page comes first on a machine below the recommendation: go on.
// It shows only after the system check script, which takes long on a loaded machine: the first
// of it and the start or upgrade page is waited for.
void passConfigurationPage(const E2E::SetupProcess& setup) {
    // Set only when the configuration page is seen. The wait also ends on the start page, the
    // upgrade page or a process that has exited, so a machine above the recommendation goes
    // through without a click.
    HWND configuration = nullptr;
    E2E::waitUntil(
        [&] {
            // Each probe waits 200 ms, so one round can take up to 600 ms before waitUntil checks
            // its timeout again.
            configuration = setup.waitForControls({Configuration::kHeading, Configuration::kNext}, 200);
            return configuration || setup.waitForControls({Start::kInstallNow, Start::kCustomToggle}, 200) ||
                   setup.waitForControls({Upgrade::kUpgrade, Upgrade::kLater}, 200) || !setup.running();
        },
        E2E::scaledTimeout(60000));
    // If no page appeared in time, nothing is clicked; the caller's own wait for the next page
    // reports the failure.
    if (configuration) {
        screenshot(configuration, "configuration");
        E2E::click(GetDlgItem(configuration, Configuration::kNext));
    }
}

// Installing page, then the finish page: the web client is not opened (no browser here).
void runToFinish(E2E::SetupProcess& setup, const std::string& name) {
    // The installing page is optional: a null result only skips its screenshot. Only the finish
    // page below is required.
    HWND installing = setup.waitForControls({Installing::kProgress}, 30000);
    if (installing) screenshot(installing, name + "_installing");
    // Up to ten minutes for the installation job itself.
    HWND finish = setup.waitForControls({Finish::kButton}, 600000);
    ASSERT_NE(finish, nullptr) << name << ": the job ends on the finish page";
    screenshot(finish, name + "_finish");
    // The web-client box is cleared first, and Finish is clicked only once the box reads
    // unchecked.
    if (E2E::checkState(finish, Finish::kWebBox) == BST_CHECKED) {
        E2E::click(GetDlgItem(finish, Finish::kWebBox));
        ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(finish, Finish::kWebBox) == BST_UNCHECKED; }));
    }
    E2E::click(GetDlgItem(finish, Finish::kButton));
    EXPECT_EQ(setup.waitForExit(120000), 0u);
}

// Selects one maintenance choice and returns the page. It returns nullptr when the maintenance
// page never shows, for example when the recorded version differs from the package. The wait for
// the checked state is not asserted.
HWND openMaintenance(E2E::SetupProcess& setup, int choice) {
    HWND page = setup.waitForControls({Maintenance::kModify, Maintenance::kRepair, Maintenance::kRemove});
    if (!page) return nullptr;
    E2E::click(GetDlgItem(page, choice));
    E2E::waitUntil([&] { return E2E::checkState(page, choice) == BST_CHECKED; });
    return page;
}

}  // namespace

TEST(PlatformRoad, FreshInstallationThroughTheCustomView) {
    ASSERT_FALSE(platformSetup().empty()) << "a copy of setup.exe that installs the platform";
    E2E::SetupProcess setup("", platformSetup());
    passConfigurationPage(setup);
    HWND start = setup.waitForControls({Start::kInstallNow, Start::kCustomToggle});
    ASSERT_NE(start, nullptr) << "the start page opens";
    E2E::click(GetDlgItem(start, Start::kLicenceBox));
    HWND licence = setup.waitForControls({Licence::kPrint});
    ASSERT_NE(licence, nullptr);
    E2E::click(GetDlgItem(licence, kCloseButton));
    // Install now is only used after it is enabled, which is awaited once the licence view is
    // closed.
    ASSERT_TRUE(E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, Start::kInstallNow)) != FALSE; }));

    // The program edit becoming visible marks the custom view as open. The second toggle click
    // below closes it again, and Install now reappears.
    E2E::click(GetDlgItem(start, Start::kCustomToggle));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(start, Start::kProgramEdit); }));
    // The edits only take what the folder picker chose; the picker's results are put in directly.
    SendMessageW(GetDlgItem(start, Start::kProgramEdit), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(Base::toWide(kRoot).c_str()));
    // The database path sits under ZOR Servers, which the removal test expects to be deleted along
    // with it.
    const std::wstring database = Base::toWide(kRoot + "\\ZOR Servers\\PGData");
    SendMessageW(GetDlgItem(start, Start::kDatabaseEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(database.c_str()));
    screenshot(start, "custom_view");
    E2E::click(GetDlgItem(start, Start::kCustomToggle));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(start, Start::kInstallNow); }));
    E2E::click(GetDlgItem(start, Start::kInstallNow));
    runToFinish(setup, "fresh");

    EXPECT_EQ(recordedLocation(), kRoot);
    EXPECT_EQ(recordedVersion(), kVersion);
    // All three services must be registered; the streamed name tells which one is missing.
    for (const char* service : {"SYS", "nginx", "PostgreSQL"}) EXPECT_TRUE(serviceExists(service)) << service;
    EXPECT_TRUE(Base::pathExists(kSysFolder));
}

TEST(PlatformRoad, RepairPutsBackWhatWasDeleted) {
    // Relies on the fresh installation from the first test still being present.
    ASSERT_EQ(recordedLocation(), kRoot) << "needs the installation of the first test";
    const std::string probe = kSysFolder + "\\install.bat";
    ASSERT_TRUE(Base::pathExists(probe));
    // Deleted straight from disk. The record still names the same version, so the next run opens
    // maintenance rather than the start page.
    ASSERT_TRUE(DeleteFileW(Base::toWide(probe).c_str()));

    E2E::SetupProcess setup("", platformSetup());
    HWND maintenance = openMaintenance(setup, Maintenance::kRepair);
    ASSERT_NE(maintenance, nullptr) << "the same version opens the maintenance page";
    screenshot(maintenance, "maintenance");
    E2E::click(GetDlgItem(maintenance, Maintenance::kNext));
    runToFinish(setup, "repair");
    EXPECT_TRUE(Base::pathExists(probe)) << "the repair unpacked the module again";
    EXPECT_TRUE(serviceExists("SYS"));
}

TEST(PlatformRoad, ModifyWithTheInstalledFeaturesPointsToRepair) {
    E2E::SetupProcess setup("", platformSetup());
    HWND maintenance = openMaintenance(setup, Maintenance::kModify);
    ASSERT_NE(maintenance, nullptr);
    // Next is pressed only once the client box is enabled. Keeping the installed feature set
    // unchanged draws a refusal that points to Repair, and the page stays open.
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlEnabled(maintenance, Maintenance::kClientBox); }));
    E2E::click(GetDlgItem(maintenance, Maintenance::kNext));
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDCANCEL)),
              "The selected features are same with the ones installed. Please select Repair mode.");
    EXPECT_TRUE(IsWindowVisible(maintenance)) << "the page stays";
}

TEST(PlatformRoad, AnOlderVersionIsUpgradedKeepingItsSettings) {
    ASSERT_EQ(recordedLocation(), kRoot);
    // Rewrites the record to 1.6.0 at the same root, so the same package meets an older version
    // and offers the upgrade page. The installed files stay as the earlier tests left them.
    seedProductRecord(SetUp::PT_FULL, true, kRoot, "1.6.0");
    E2E::SetupProcess setup("", platformSetup());
    passConfigurationPage(setup);
    HWND upgrade = setup.waitForControls({Upgrade::kUpgrade, Upgrade::kLater});
    ASSERT_NE(upgrade, nullptr) << "an older version opens the upgrade page";
    screenshot(upgrade, "upgrade");
    E2E::click(GetDlgItem(upgrade, Upgrade::kUpgrade));
    runToFinish(setup, "upgrade");
    EXPECT_EQ(recordedVersion(), kVersion);
    EXPECT_EQ(recordedLocation(), kRoot);
    for (const char* service : {"SYS", "nginx", "PostgreSQL"}) EXPECT_TRUE(serviceExists(service)) << service;
}

TEST(PlatformRoad, ANewerVersionIsRefused) {
    // A record newer than the package. The run refuses with a message before any wizard page, so
    // no page is awaited.
    seedProductRecord(SetUp::PT_FULL, true, kRoot, "9.0.0");
    E2E::SetupProcess setup("", platformSetup());
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDCANCEL)),
              "The version of the software installed is higher than the installation package.");
    EXPECT_EQ(setup.waitForExit(), 1638u);
    // Writes the record back to the package version so the removal test that follows opens
    // maintenance. EXPECT failures above do not abort the test, so this line still runs.
    seedProductRecord(SetUp::PT_FULL, true, kRoot, kVersion);
}

TEST(PlatformRoad, RemoveLeavesAMachineWithoutThePlatform) {
    ASSERT_EQ(recordedLocation(), kRoot);
    E2E::SetupProcess setup("", platformSetup());
    HWND maintenance = openMaintenance(setup, Maintenance::kRemove);
    ASSERT_NE(maintenance, nullptr);
    E2E::click(GetDlgItem(maintenance, Maintenance::kNext));
    // IDOK confirms the removal; any other answer would leave the job unstarted.
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDOK)),
              "Confirm to completely remove the program and all of its components?");
    // The finish page, or the restart page when a file of the folder stayed locked.
    HWND last = nullptr;
    // Each round tries the finish page and then the restart page for 500 ms each, for up to ten
    // minutes in all. Either page counts as the end of the removal.
    E2E::waitUntil(
        [&] {
            last = setup.waitForControls({Finish::kButton}, 500);
            if (!last) last = setup.waitForControls({Restart::kTitle}, 500);
            return last != nullptr;
        },
        600000);
    ASSERT_NE(last, nullptr) << "the removal ends on a page";
    screenshot(last, "removed");
    // Whichever page ended the run, the record, the three services and the ZOR Servers folder must
    // all be gone.
    EXPECT_EQ(recordedLocation(), "");
    for (const char* service : {"SYS", "nginx", "PostgreSQL"}) EXPECT_FALSE(serviceExists(service)) << service;
    EXPECT_FALSE(Base::pathExists(kRoot + "\\ZOR Servers"));
}
