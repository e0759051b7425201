// The install road of the wizard as a user walks it: start page, licence, Install Now, finish.
#pragma once

#include <windows.h>

#include "driver.h"

namespace InstallRoad {

// The page of the process that holds a visible control of this id, polled closely (every 50 ms);
// nullptr on time-out or exit.
HWND waitForPage(const E2E::SetupProcess& setup, int controlId, DWORD timeoutMs = 30000);
// The start page with the licence accepted (ticked, then closed) and Install Now enabled; nullptr
// (and a test failure) when the page does not get there.
HWND acceptTheLicence(const E2E::SetupProcess& setup);
// From the start page through the licence to Install Now.
void startInstalling(const E2E::SetupProcess& setup);
// Waits for the finish page of the job, presses Finish and expects the run to end with 0.
void finishTheRoad(E2E::SetupProcess& setup);

}  // namespace InstallRoad
