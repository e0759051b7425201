// Drives the real setup.exe from the Windows side: starts it in this Wine prefix, finds its
// windows and controls, clicks and reads them, captures screenshots, and waits for its end.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/unique_handle.h"
#include "test_support.h"

namespace E2E {

// Path of the setup.exe under test (environment SETUP_EXE, a Unix path mapped through drive Z:).
std::string setupExePath();
// A Unix path from the environment variable, as a Windows path through drive Z: (empty when unset).
std::string windowsPathFromEnv(const char* variable);

// A time limit stretched by SETUP_E2E_TIME_SCALE (a whole number, default 1): an emulated machine
// runs the same programs several times slower, and every wait of the driver goes through this.
DWORD scaledTimeout(DWORD timeoutMs);

class SetupProcess {
public:
    // Starts setup.exe with the given argument text; empty for the wizard.
    explicit SetupProcess(const std::string& arguments = "", const std::string& exePath = setupExePath());
    SetupProcess(SetupProcess&&) = default;
    ~SetupProcess();  // ends the process if it still runs

    bool started() const { return static_cast<bool>(process_); }
    DWORD pid() const { return pid_; }
    // The process this one started, once it runs (not started() when none came within the time).
    SetupProcess child(DWORD timeoutMs = 30000) const;
    // Waits for the process to end; its exit code, or STILL_ACTIVE on time-out.
    DWORD waitForExit(DWORD timeoutMs = 60000);
    bool running() const;
    // For a failure message: "not started", "running" or "ended with <exit code>".
    std::string outcome() const;

    // Visible top-level windows of the process, optionally with the given window class ("#32770" dialogs).
    std::vector<HWND> topWindows(const wchar_t* windowClass = nullptr) const;
    // Waits until a visible top-level window whose text contains `title` (any when empty) exists.
    HWND waitForWindow(const std::wstring& title = L"", DWORD timeoutMs = 30000) const;
    // Waits for a visible top-level window for which `match` holds; nullptr on time-out or exit.
    HWND waitForWindow(const std::function<bool(HWND)>& match, DWORD timeoutMs = 30000) const;
    // Waits for a visible window of the process that holds every control id; nullptr on time-out or exit.
    HWND waitForControls(const std::vector<int>& controlIds, DWORD timeoutMs = 60000) const;
    // Waits for a visible page or message box of this client size that holds every control id.
    HWND waitForPage(SIZE clientSize, const std::vector<int>& controlIds = {}, DWORD timeoutMs = 30000) const;

private:
    SetupProcess(Base::UniqueHandle process, DWORD pid) : process_(std::move(process)), pid_(pid) {}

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

// Client size of a window.
SIZE clientSize(HWND window);
// Whether the window holds a child with every one of the control ids.
bool hasControls(HWND window, const std::vector<int>& controlIds);
// Posts a click to the control with this id (see click).
bool clickControl(HWND page, int controlId);
// BM_GETCHECK of a button (the picture buttons answer it too).
int checkState(HWND page, int controlId);
bool controlVisible(HWND page, int controlId);
bool controlEnabled(HWND page, int controlId);
std::wstring controlText(HWND page, int controlId);
// Posts a key press (down and up) to a window, as the keyboard would deliver it to its message queue.
void pressKey(HWND window, UINT virtualKey);
// The control that has the keyboard focus on the window's thread, or nullptr.
HWND focusedControl(HWND page);
// Presses a key on the control that has the focus, where the keyboard delivers it; false without focus.
bool pressKeyOnFocus(HWND page, UINT virtualKey);
// Moves the focus with Tab until the control with this id has it; false when it never gets it.
bool tabTo(HWND page, int controlId);
// Every way of ending a window that is not one of its buttons, each posted as the system delivers
// it: Enter, Alt+F4, WM_CLOSE and the taskbar's close (WM_SYSCOMMAND SC_CLOSE).
void tryToEnd(HWND window);
// Tries every such ending on the page; true when it is still shown and the process runs after them.
bool pageOutlastsEndings(const SetupProcess& process, HWND page);
// Waits until `condition` holds, polling every 50 ms; its last value.
bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000);

// The drawing surfaces Wine holds for the newest process of this prefix whose command line names
// `program` (such as "setup.exe"): every top-level window shown draws into a shared-memory segment
// of its own, which the Linux process's memory map lists (read through drive Z:). -1 when no such
// process runs.
int drawingSurfacesOf(const std::string& program);

// The lines of the installer's log of today (in its folder under the public profile).
std::vector<std::string> todaysLogLines();
// How many of lines[from...] were written by the operation `operation` and hold `text`.
size_t countLogLines(const std::vector<std::string>& lines, const std::string& operation, const std::string& text,
                     size_t from = 0);

// Waits for one of the installer's message boxes (360 x 200, message area -1, close button 1118),
// clicks the button with `buttonId` (IDOK, IDCANCEL, or 1118 for the close button) and returns the
// message it showed; empty when none came.
std::wstring answerMessageBox(const SetupProcess& process, int buttonId, DWORD timeoutMs = 30000);

// Pixels of a window as drawn on the screen, top row first, 0x00RRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool empty() const { return pixels.empty(); }
};
constexpr uint32_t rgb(int r, int g, int b) { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
// The window's client area as shown on the screen (the window is brought to the front first).
Image captureClient(HWND window);
// A part of an image: (x, y, width, height).
Image crop(const Image& image, int x, int y, int width, int height);
// A control's rectangle in its page's client coordinates.
RECT controlRect(HWND page, int controlId);
// How many pixels of `area` lie within `tolerance` of `colour` in every channel (text drawn in that colour).
int pixelsNear(const Image& image, const RECT& area, uint32_t colour, int tolerance = 24);
// Writes the image as a PNG file (directories are created).
bool savePng(const Image& image, const std::string& pngPath);
// Captures the window and writes it to <SETUP_SCREENSHOT_DIR>/<name>.png; returns the path or "".
std::string saveScreenshot(HWND window, const std::string& name);

// The bytes of resource (type, id) of an executable file; empty when it has none.
std::string resourceOf(const std::string& exe, const wchar_t* type, int id);
// A copy of setup.exe whose resource (type, id) holds `data`; an empty `data` removes it.
// Empty when the copy could not be made or does not hold what was asked.
std::string setupWith(const wchar_t* type, int id, const std::string& data);

// One resource of a copy of setup.exe: the bytes of `file` (Windows path); removed when `file` is empty.
struct ResourceChange {
    std::wstring type;
    int id;
    std::string file;
};
// A copy of setup.exe with every change applied in one update; empty on failure.
std::string setupWithResources(const std::vector<ResourceChange>& changes);
// A copy of the language pack's setup.exe that installs another product of the suite: the
// configuration document resources/config/<document>.xml (SETUP_CONFIG_DIR) in place of its own,
// plus what server and client builds carry (the kit listed in SETUP_SERVER_KIT), and `extra`.
std::string setupAsProduct(const std::string& document, const std::vector<ResourceChange>& extra = {});
// Fills drive C: with a file until `megabytes` MB and a half are free (for runs that give C: a
// small drive of its own); false when less is free already.
bool leaveFreeOnDriveC(int megabytes);
// Gives back what leaveFreeOnDriveC took; false when there was nothing to give back.
bool releaseDriveC();
// A Unix path as a Windows path through drive Z: (Windows paths are returned as they are).
std::string windowsPath(const std::string& unixPath);

// The folder test stand-ins leave their markers in (tools/test_marker.h).
using TestSupport::markerFolder;
// Names of the markers there now.
std::set<std::string> markers();
void clearMarkers();

}  // namespace E2E
