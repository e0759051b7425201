/*
 * Drives the wizard of a running setup process page by page. Each page is found by polling for a
 * window of that process that holds a given control id. Then its buttons are clicked and the next
 * page is awaited. acceptLicence is the shared first step, and startInstalling builds on it.
 * Failures are reported through gtest, so a helper that returns nullptr has already recorded why.
 */
#include "install_road.h"

#include <gtest/gtest.h>

#include "base/file_utils.h"
#include "base/text.h"
#include "control_ids.h"
#include "foundation/product_tables.h"
#include "test_support.h"

namespace InstallRoad {

namespace {
// The settings file that seedTranslatableClient writes beside the seeded per-user client record.
constexpr const char* kClientSettings = "C:\\Users\\Public\\ZelvanthorClient\\Setup.xml";

void screenshot(HWND page, const std::string& name) {
    Sleep(400);  // let the page finish painting
    E2E::saveScreenshot(page, name);
}
}  // namespace

std::string seedTranslatableClient() {
    const std::string client = TestSupport::makeScratchDir("UserClient");
    TestSupport::seedProductRecord(SetUp::PT_Client, false, client, "1.7.0");
    Base::createDirectories("C:\\Users\\Public\\ZelvanthorClient");
    TestSupport::writeFile(kClientSettings,
                           "<?xml version=\"1.0\"?>\r\n<Setup>\r\n    <Translator>\r\n"
                           "        <Value>99</Value>\r\n    </Translator>\r\n</Setup>\r\n");
    return client;
}

HWND waitForPage(const E2E::SetupProcess& setup, int controlId, DWORD timeoutMs) {
    // The window itself must be visible, not just hold the control, so a hidden page that keeps
    // the id does not match.
    return setup.waitForWindow(
        [controlId](HWND window) { return GetDlgItem(window, controlId) && IsWindowVisible(window); }, timeoutMs);
}

HWND acceptLicence(const E2E::SetupProcess& setup) {
    HWND start = waitForPage(setup, Start::kInstallNow);
    EXPECT_NE(start, nullptr) << "the start page opens";
    // Returns rather than asserting, so callers get nullptr to test and the failure is already
    // recorded.
    if (!start) return nullptr;
    E2E::click(GetDlgItem(start, Start::kLicenceBox));
    HWND licence = waitForPage(setup, Licence::kPrint);
    EXPECT_NE(licence, nullptr) << "the licence opens";
    if (!licence) return nullptr;
    // Closing the licence window after ticking the box is what enables Install Now, which is
    // awaited below.
    E2E::click(GetDlgItem(licence, kCloseButton));
    const bool enabled =
        E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, Start::kInstallNow)) != FALSE; });
    EXPECT_TRUE(enabled) << "the accepted licence enables Install Now";
    return enabled ? start : nullptr;
}

void startInstalling(const E2E::SetupProcess& setup) {
    HWND start = acceptLicence(setup);
    // An ASSERT here returns only from this helper; a caller must check HasFatalFailure to stop
    // too.
    ASSERT_NE(start, nullptr);
    E2E::click(GetDlgItem(start, Start::kInstallNow));
}

void finishTheRoad(E2E::SetupProcess& setup) {
    HWND finish = waitForPage(setup, Finish::kButton, 120000);
    ASSERT_NE(finish, nullptr) << "the job ends on the finish page";
    E2E::click(GetDlgItem(finish, Finish::kButton));
    EXPECT_EQ(setup.waitForExit(), 0u);
}

void removeThroughTheMaintenancePage(E2E::SetupProcess& setup, const std::string& screenshotPrefix) {
    HWND maintenance = setup.waitForControls({Maintenance::kModify, Maintenance::kRepair, Maintenance::kRemove});
    ASSERT_NE(maintenance, nullptr) << "the maintenance page opens";
    E2E::click(GetDlgItem(maintenance, Maintenance::kRemove));
    // Next is pressed only once Remove is shown checked.
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(maintenance, Maintenance::kRemove) == BST_CHECKED; }));
    E2E::click(GetDlgItem(maintenance, Maintenance::kNext));
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDOK)),
              "Confirm to completely remove the program and all of its components?");
    HWND uninstalling = setup.waitForControls({Uninstalling::kProgress}, 20000);
    // Not seeing the progress page within 20 s is no failure; only its screenshot is skipped.
    if (uninstalling) screenshot(uninstalling, screenshotPrefix + "uninstalling");
    // Allows ten minutes (600000 ms) for the removal itself.
    HWND finish = setup.waitForControls({Finish::kButton}, 600000);
    ASSERT_NE(finish, nullptr) << "the removal ends on its finish page";
    screenshot(finish, screenshotPrefix + "uninstall_finish");
    E2E::click(GetDlgItem(finish, Finish::kButton));
    EXPECT_EQ(setup.waitForExit(120000), 0u);
}

}  // namespace InstallRoad
