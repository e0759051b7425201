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

void startInstalling(const E2E::SetupProcess& setup) {
    HWND start = waitForPage(setup, kStartInstallNow);
    ASSERT_NE(start, nullptr) << "the start page opens";
    E2E::click(GetDlgItem(start, kStartLicenceBox));
    HWND licence = waitForPage(setup, kLicencePrint);
    ASSERT_NE(licence, nullptr);
    E2E::click(GetDlgItem(licence, kCloseButton));
    ASSERT_TRUE(E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, kStartInstallNow)) != FALSE; }));
    E2E::click(GetDlgItem(start, kStartInstallNow));
}

void finishTheRoad(E2E::SetupProcess& setup) {
    HWND finish = waitForPage(setup, kFinishButton, 120000);
    ASSERT_NE(finish, nullptr) << "the job ends on the finish page";
    E2E::click(GetDlgItem(finish, kFinishButton));
    EXPECT_EQ(setup.waitForExit(), 0u);
}

}  // namespace InstallRoad
