// What the job pages share: the engine's progress and status reports shown on a page.
#pragma once

#include <windows.h>

#include <atomic>

// The bar follows the percentage (then the reporting engine thread waits 100 ms, which paces the
// job), the status control the current step, and the first 100 % posts WM_INSTALL_DONE to the
// page once: `doneNotices` starts at 1 and must outlive the job.
void connectJobProgress(HWND page, HWND bar, HWND status, std::atomic<int>& doneNotices);
