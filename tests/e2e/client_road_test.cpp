// The control client's installer, end to end: a copy of setup.exe that installs the client,
// walked through every road on one machine — fresh installation through the custom view, repair,
// removal through the uninstaller the installation leaves behind, upgrade of an older version,
// refusal of a newer one and the quiet installation. The machine's records, files and shortcuts
// are checked after each road.
#include <gtest/gtest.h>

#include "base/file_utils.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "install_road.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

constexpr const char* kVersion = "1.7.0";  // of the client build's configuration document
constexpr const char* kPayloadFile = "\\Client\\ClientVersion.txt";

void screenshot(HWND page, const std::string& name) {
    Sleep(400);
    E2E::saveScreenshot(page, "client_" + name);
}

const std::string& clientSetup() {
    static const std::string exe = E2E::setupAsProduct("Client_brand0");
    return exe;
}

// Where the record of the client says it is installed (machine-wide first), and its version.
std::string recordedLocation() {
    const std::string machine = SetUp::clientRecordLocation(true);
    return machine.empty() ? SetUp::clientRecordLocation(false) : machine;
}

std::string recordedVersion() {
    SetUp::CRegeditInfo records;
    std::string version = records.displayVersion(SetUp::PT_Client, HKEY_LOCAL_MACHINE);
    return version.empty() ? records.displayVersion(SetUp::PT_Client, HKEY_CURRENT_USER) : version;
}

// Tries Enter, Alt+F4, WM_CLOSE and the taskbar's close on a page that a job moves on by itself:
// it stays until the job's next page shows.
void expectJobPageOutlastsEndings(const E2E::SetupProcess& setup, HWND page, int nextPageControl,
                                  const std::string& name) {
    E2E::tryToEnd(page);
    Sleep(1000);
    EXPECT_TRUE(setup.running()) << name;
    // A job that ended meanwhile hands over to its next page, which takes a moment to show.
    EXPECT_TRUE(IsWindowVisible(page) || setup.waitForControls({nextPageControl}, 30000))
        << name << ": the page went before its job ended";
}

// Waits for the installing page, then the finish page, and finishes; the user's attempts to end
// either page by other means than their buttons change nothing.
void runToFinish(E2E::SetupProcess& setup, const std::string& name) {
    HWND installing = setup.waitForControls({Installing::kProgress}, 20000);
    if (installing) {
        screenshot(installing, name + "_installing");
        expectJobPageOutlastsEndings(setup, installing, Finish::kButton, name + " installing");
    }
    HWND finish = setup.waitForControls({Finish::kButton}, 180000);
    ASSERT_NE(finish, nullptr) << name << ": the job ends on the finish page";
    screenshot(finish, name + "_finish");
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, finish)) << name << ": the finish page ends only by its buttons";
    E2E::click(GetDlgItem(finish, Finish::kButton));
    EXPECT_EQ(setup.waitForExit(120000), 0u);
}

std::string messageOf(const E2E::SetupProcess& setup) { return Base::toNarrow(E2E::answerMessageBox(setup, IDCANCEL)); }

}  // namespace

TEST(ClientRoad, FreshInstallationThroughTheCustomView) {
    ASSERT_FALSE(clientSetup().empty()) << "a copy of setup.exe that installs the client";
    const std::string target = "C:\\Client Target (1)\\Zelvanthor";
    E2E::SetupProcess setup("", clientSetup());
    HWND start = setup.waitForControls({Start::kInstallNow, Start::kCustomToggle});
    ASSERT_NE(start, nullptr) << "the start page opens";
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, start)) << "the start page ends only by its buttons";

    // The licence's picture check box takes Space as a real check box does: ticked, the licence opens.
    ASSERT_TRUE(E2E::tabTo(start, Start::kLicenceBox));
    ASSERT_TRUE(E2E::pressKeyOnFocus(start, VK_SPACE));
    HWND licence = setup.waitForControls({Licence::kPrint});
    ASSERT_NE(licence, nullptr) << "Space ticks the box and the first tick opens the licence";
    EXPECT_EQ(E2E::checkState(licence, Licence::kAcceptBox), BST_CHECKED);
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, licence)) << "the licence page ends only by its close button";
    E2E::click(GetDlgItem(licence, kCloseButton));
    ASSERT_TRUE(E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, Start::kInstallNow)) != FALSE; }));

    E2E::click(GetDlgItem(start, Start::kCustomToggle));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(start, Start::kProgramEdit); }))
        << "the custom view opens";
    screenshot(start, "custom_view");
    EXPECT_FALSE(E2E::controlVisible(start, Start::kInstallNow)) << "Install Now hides behind the custom view";
    // The edit only takes what the folder picker chose; the picker's result is put in directly.
    SendMessageW(GetDlgItem(start, Start::kProgramEdit), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(Base::toWide(target).c_str()));
    E2E::click(GetDlgItem(start, Start::kCustomToggle));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(start, Start::kInstallNow); }));
    E2E::click(GetDlgItem(start, Start::kInstallNow));
    runToFinish(setup, "fresh");

    EXPECT_EQ(recordedLocation(), target);
    EXPECT_EQ(recordedVersion(), kVersion);
    EXPECT_TRUE(Base::pathExists(target + kPayloadFile)) << "the client module is unpacked";
    // The stand-in player installer of the client's archive records the folder its response file named.
    const std::string player = readFile(target + "\\Client\\3rdTools\\player_install.txt");
    EXPECT_NE(player.find("szDir=" + target + "\\Client\\QvPlayer\r\n"), std::string::npos) << player;
    EXPECT_NE(player.find("response=" + Base::tempDir() + "setup.iss\r\n"), std::string::npos) << player;
    EXPECT_TRUE(Base::pathExists(target + "\\Client\\QvPlayer")) << "the player went where it was told";
}

TEST(ClientRoad, RepairPutsBackWhatWasDeleted) {
    const std::string location = recordedLocation();
    ASSERT_FALSE(location.empty()) << "needs the installation of the first test";
    ASSERT_TRUE(DeleteFileW(Base::toWide(location + kPayloadFile).c_str()));

    E2E::SetupProcess setup("", clientSetup());
    HWND maintenance = setup.waitForControls({Maintenance::kModify, Maintenance::kRepair, Maintenance::kRemove});
    ASSERT_NE(maintenance, nullptr) << "the same version installed opens the maintenance page";
    screenshot(maintenance, "maintenance");
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, maintenance)) << "the maintenance page ends only by its buttons";
    E2E::click(GetDlgItem(maintenance, Maintenance::kRepair));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(maintenance, Maintenance::kRepair) == BST_CHECKED; }));
    // Next from the keyboard: Tab to it, Space.
    ASSERT_TRUE(E2E::tabTo(maintenance, Maintenance::kNext));
    ASSERT_TRUE(E2E::pressKeyOnFocus(maintenance, VK_SPACE));
    runToFinish(setup, "repair");
    EXPECT_TRUE(Base::pathExists(location + kPayloadFile)) << "the repair unpacked the module again";
    EXPECT_EQ(recordedLocation(), location);
}

TEST(ClientRoad, TheUninstallerLeftBehindRemovesEverything) {
    const std::string location = recordedLocation();
    ASSERT_FALSE(location.empty());
    const std::string uninstaller = SetUp::productDataDir(SetUp::PT_Client) + "\\uninstall.exe";
    ASSERT_TRUE(Base::pathExists(uninstaller)) << uninstaller;

    // The uninstaller cannot remove the folder it runs from: it hands over to a copy of itself
    // under the temporary folder and ends.
    E2E::SetupProcess original("", uninstaller);
    E2E::SetupProcess setup = original.child();
    ASSERT_TRUE(setup.started()) << "the uninstaller starts its copy";
    EXPECT_EQ(original.waitForExit(30000), 0u) << "the original ends at once";
    HWND maintenance = setup.waitForControls({Maintenance::kModify, Maintenance::kRepair, Maintenance::kRemove});
    ASSERT_NE(maintenance, nullptr) << "the uninstaller opens the maintenance road";
    E2E::click(GetDlgItem(maintenance, Maintenance::kRemove));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(maintenance, Maintenance::kRemove) == BST_CHECKED; }));
    // Next from the keyboard: Tab to it, Enter.
    ASSERT_TRUE(E2E::tabTo(maintenance, Maintenance::kNext));
    ASSERT_TRUE(E2E::pressKeyOnFocus(maintenance, VK_RETURN));
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDOK)),
              "Confirm to completely remove the program and all of its components?");
    HWND uninstalling = setup.waitForControls({Uninstalling::kProgress}, 20000);
    if (uninstalling) {
        screenshot(uninstalling, "uninstalling");
        expectJobPageOutlastsEndings(setup, uninstalling, Finish::kButton, "uninstalling");
    }
    HWND finish = setup.waitForControls({Finish::kButton}, 180000);
    ASSERT_NE(finish, nullptr) << "the removal ends on its finish page";
    screenshot(finish, "uninstall_finish");
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, finish)) << "the removal's finish page ends only by its buttons";
    E2E::click(GetDlgItem(finish, Finish::kButton));
    EXPECT_EQ(setup.waitForExit(120000), 0u);

    EXPECT_EQ(recordedLocation(), "") << "no record is left";
    EXPECT_FALSE(Base::pathExists(location + "\\Client")) << "the client's folder is gone";
    EXPECT_FALSE(Base::pathExists(uninstaller.substr(0, uninstaller.rfind('\\')))) << "the product data folder is gone";
}

TEST(ClientRoad, AnOlderVersionIsUpgradedInPlace) {
    const std::string location = makeScratchDir("OldClient");
    Base::createDirectories(location + "\\Client");
    writeFile(location + "\\Client\\old.txt", "kept");
    seedProductRecord(SetUp::PT_Client, true, location, "1.0.0");

    E2E::SetupProcess setup("", clientSetup());
    HWND upgrade = setup.waitForControls({Upgrade::kUpgrade, Upgrade::kLater});
    ASSERT_NE(upgrade, nullptr) << "an older version installed opens the upgrade page";
    screenshot(upgrade, "upgrade");
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, upgrade)) << "the upgrade page ends only by its buttons";
    // Both buttons from the keyboard: Later by Space, Upgrade by Enter.
    ASSERT_TRUE(E2E::tabTo(upgrade, Upgrade::kLater));
    ASSERT_TRUE(E2E::pressKeyOnFocus(upgrade, VK_SPACE));
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDCANCEL)), "Confirm to cancel installation?");
    ASSERT_TRUE(E2E::waitUntil([&] { return IsWindowVisible(upgrade) != FALSE; })) << "Later, then Cancel: still here";
    ASSERT_TRUE(E2E::tabTo(upgrade, Upgrade::kUpgrade));
    ASSERT_TRUE(E2E::pressKeyOnFocus(upgrade, VK_RETURN));
    runToFinish(setup, "upgrade");

    EXPECT_EQ(recordedVersion(), kVersion);
    EXPECT_EQ(recordedLocation(), location) << "upgraded where it was";
    EXPECT_TRUE(Base::pathExists(location + kPayloadFile));
    EXPECT_EQ(readFile(location + "\\Client\\old.txt"), "kept");
}

TEST(ClientRoad, ANewerVersionIsRefused) {
    const std::string location = recordedLocation();
    seedProductRecord(SetUp::PT_Client, true, location, "9.0.0");
    E2E::SetupProcess setup("", clientSetup());
    EXPECT_EQ(messageOf(setup), "The version of the software installed is higher than the installation package.");
    EXPECT_EQ(setup.waitForExit(), 1638u);
    EXPECT_EQ(recordedVersion(), "9.0.0") << "nothing changed";
}

// Quiet runs, each on a machine without the client (run in a fresh prefix of their own).
TEST(ClientQuiet, AnAdministratorInstallsIntoTheDefaultFolder) {
    E2E::SetupProcess setup("/q", clientSetup());
    ASSERT_TRUE(setup.started());
    EXPECT_EQ(setup.waitForExit(300000), 0u) << "ends without any page";
    const std::string location = recordedLocation();
    EXPECT_EQ(location, "C:\\Program Files (x86)\\Zelvanthor");
    EXPECT_TRUE(Base::pathExists(location + kPayloadFile));
    EXPECT_EQ(recordedVersion(), kVersion);
}

// An administrator's quiet run over a client installed for this user only repairs it where its
// record says, not in the machine-wide default folder.
TEST(ClientQuiet, APerUserClientIsRepairedWhereItLies) {
    const std::string location = makeScratchDir("PerUserClient") + "\\Zelvanthor";
    Base::createDirectories(location);
    seedProductRecord(SetUp::PT_Client, false, location, kVersion);
    E2E::SetupProcess setup("/q", clientSetup());
    ASSERT_TRUE(setup.started());
    EXPECT_EQ(setup.waitForExit(300000), 0u) << "ends without any page";
    EXPECT_TRUE(Base::pathExists(location + kPayloadFile)) << "the repair unpacked the module where the client lies";
    EXPECT_FALSE(Base::pathExists("C:\\Program Files (x86)\\Client")) << "nothing went to the default root";
    EXPECT_EQ(SetUp::clientRecordLocation(false), location);
    EXPECT_EQ(SetUp::clientRecordLocation(true), "") << "no machine-wide client appeared";
}
