// Drives the real setup.exe from the Windows side: starts it in this Wine prefix, finds its
// windows and controls, clicks and reads them, captures screenshots, and waits for its end.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/unique_handle.h"

namespace E2E {

// Path of the setup.exe under test (environment SETUP_EXE, a Unix path mapped through drive Z:).
std::string setupExePath();

class SetupProcess {
public:
    // Starts setup.exe with the given argument text; empty for the wizard.
    explicit SetupProcess(const std::string& arguments = "", const std::string& exePath = setupExePath());
    ~SetupProcess();  // ends the process if it still runs

    bool started() const { return static_cast<bool>(process_); }
    DWORD pid() const { return pid_; }
    // Waits for the process to end; its exit code, or STILL_ACTIVE on time-out.
    DWORD waitForExit(DWORD timeoutMs = 60000);
    bool running() const;

    // Visible top-level windows of the process, optionally with the given window class ("#32770" dialogs).
    std::vector<HWND> topWindows(const wchar_t* windowClass = nullptr) const;
    // Waits until a visible top-level window whose text contains `title` (any when empty) exists.
    HWND waitForWindow(const std::wstring& title = L"", DWORD timeoutMs = 30000) const;

private:
    Base::UniqueHandle process_;
    DWORD pid_ = 0;
};

std::wstring windowText(HWND window);
// Texts of the window's child controls, in z-order.
std::vector<std::wstring> childTexts(HWND window);
// Posts a click to a button (posting, not sending: a handler that opens a nested modal dialog would block us).
void click(HWND button);
HWND child(HWND parent, int controlId);
// Writes a 24-bit BMP of the window's client area (for looking at pages).
bool captureWindow(HWND window, const std::string& bmpPath);

}  // namespace E2E
