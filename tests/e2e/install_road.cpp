#include "install_road.h"

#include <gtest/gtest.h>

namespace InstallRoad {

namespace {
constexpr int kStartInstallNow = 1120, kStartLicenceBox = 1011, kLicencePrint = 1044, kCloseButton = 1118,
              kFinishButton = 1123;
}  // namespace

HWND waitForPage(const E2E::SetupProcess& setup, int controlId, DWORD timeoutMs) {
    return setup.waitForWindow(
        [controlId](HWND window) { return GetDlgItem(window, controlId) && IsWindowVisible(window); }, timeoutMs);
}

HWND acceptTheLicence(const E2E::SetupProcess& setup) {
    HWND start = waitForPage(setup, kStartInstallNow);
    EXPECT_NE(start, nullptr) << "the start page opens";
    if (!start) return nullptr;
    E2E::click(GetDlgItem(start, kStartLicenceBox));
    HWND licence = waitForPage(setup, kLicencePrint);
    EXPECT_NE(licence, nullptr);
    if (!licence) return nullptr;
    E2E::click(GetDlgItem(licence, kCloseButton));
    const bool enabled = E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, kStartInstallNow)) != FALSE; });
    EXPECT_TRUE(enabled) << "Install Now is enabled";
    return enabled ? start : nullptr;
}

void startInstalling(const E2E::SetupProcess& setup) {
    HWND start = acceptTheLicence(setup);
    ASSERT_NE(start, nullptr);
    E2E::click(GetDlgItem(start, kStartInstallNow));
}

void finishTheRoad(E2E::SetupProcess& setup) {
    HWND finish = waitForPage(setup, kFinishButton, 120000);
    ASSERT_NE(finish, nullptr) << "the job ends on the finish page";
    E2E::click(GetDlgItem(finish, kFinishButton));
    EXPECT_EQ(setup.waitForExit(), 0u);
}

}  // namespace InstallRoad
