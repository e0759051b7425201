// The install road of the wizard as a user walks it: start page, licence, Install Now, finish.
#pragma once

#include <windows.h>

#include <string>

#include "driver.h"

namespace InstallRoad {

// The page of the process that holds a visible control of this id, polled closely (every 50 ms);
// nullptr on time-out or exit.
HWND waitForPage(const E2E::SetupProcess& setup, int controlId, DWORD timeoutMs = 30000);
// From the start page through the licence (ticked, then closed) until Install Now is enabled;
// the start page, nullptr (and a failure) when a page did not come.
HWND acceptLicence(const E2E::SetupProcess& setup);
// A per-user client (1.7.0) with its settings file, so that the language pack has a product to
// translate; the client's folder.
std::string seedTranslatableClient();
// From the start page through the licence (ticked, then closed) to Install Now.
void startInstalling(const E2E::SetupProcess& setup);
// Waits for the finish page of the job, presses Finish and expects the run to end with 0.
void finishTheRoad(E2E::SetupProcess& setup);
// On the maintenance page (the installed version, or its uninstaller): Remove, Next, the
// confirmation accepted, then the removal's finish page; expects the run to end with 0. The
// pages are photographed as <screenshotPrefix>uninstalling and <screenshotPrefix>uninstall_finish.
void removeThroughTheMaintenancePage(E2E::SetupProcess& setup, const std::string& screenshotPrefix);

}  // namespace InstallRoad
