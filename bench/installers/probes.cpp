/*
 * Watches another process from outside. Launched starts a program with CreateProcessW and keeps
 * its process handle. PeakMemorySampler polls that handle's peak working set on a background
 * thread. The window helpers find a visible top-level window of the process that holds a given
 * control id, and test whether its client area shows drawn pixels on the screen. The sampler does
 * not own the handle it reads, so the Launched has to stay alive until stop() returns.
 */
#include "probes.h"

#include <psapi.h>

#include <chrono>
#include <unordered_set>
#include <vector>

namespace Bench {

Launched::Launched(const std::wstring& commandLine) {
    // CreateProcessW may write into its command-line buffer, so it gets a mutable copy rather than
    // the caller's const string.
    std::wstring line = commandLine;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        process_.reset(info.hProcess);
        CloseHandle(info.hThread);
        pid_ = info.dwProcessId;
    }
}

Launched::~Launched() {
    // Only a still-running process is terminated, and the wait of up to 5 s lets it finish ending
    // before the owned handle is released.
    if (running()) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), 5000);
    }
}

// A zero-timeout wait tests without blocking; an empty handle counts as not running.
bool Launched::running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

bool Launched::waitForExit(DWORD timeoutMs, DWORD* exitCode) const {
    if (!process_ || WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) return false;
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    if (exitCode) *exitCode = code;
    return true;
}

PeakMemorySampler::PeakMemorySampler(HANDLE process) : process_(process) {
    // Polls about every 10 ms. The wait on the process handle doubles as the sleep and ends the
    // loop as soon as the process exits.
    thread_ = std::thread([this] {
        while (!stopping_.load()) {
            sample();
            if (WaitForSingleObject(process_, 10) == WAIT_OBJECT_0) break;
        }
    });
}

PeakMemorySampler::~PeakMemorySampler() { stop(); }

void PeakMemorySampler::sample() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(process_, &counters, sizeof(counters))) return;
    // This is a lock-free maximum, because stop() may sample on the caller's thread. A failed
    // compare_exchange_weak reloads seen, and the loop retries until the store succeeds or the
    // stored peak is already as high.
    size_t seen = peak_.load();
    while (counters.PeakWorkingSetSize > seen && !peak_.compare_exchange_weak(seen, counters.PeakWorkingSetSize)) {
    }
}

size_t PeakMemorySampler::stop() {
    if (thread_.joinable()) {
        // One last reading catches a peak reached since the previous poll. A second call finds the
        // thread joined and just returns the stored peak.
        sample();
        stopping_ = true;
        thread_.join();
    }
    return peak_.load();
}

namespace {

struct DescendantSearch {
    int controlId;
    HWND found;
};

BOOL CALLBACK matchDescendant(HWND child, LPARAM context) {
    auto* search = reinterpret_cast<DescendantSearch*>(context);
    if (GetDlgCtrlID(child) == search->controlId) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

struct TopSearch {
    DWORD pid;
    int controlId;
    HWND found;
};

BOOL CALLBACK matchTop(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<TopSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // The first window in EnumWindows order that is owned by the pid, is visible and holds the
    // control somewhere below it wins.
    if (owner == search->pid && IsWindowVisible(window) && findDescendant(window, search->controlId)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND findDescendant(HWND window, int controlId) {
    DescendantSearch search = {controlId, nullptr};
    EnumChildWindows(window, matchDescendant, reinterpret_cast<LPARAM>(&search));  // walks every depth
    return search.found;
}

HWND waitForWindowWith(const Launched& process, int controlId, DWORD timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {  // looks at least once, also with no time to wait
        TopSearch search = {process.pid(), controlId, nullptr};
        EnumWindows(matchTop, reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        if (!process.running() || std::chrono::steady_clock::now() >= deadline) return nullptr;
        Sleep(5);
    }
}

// Reads the screen, not the window's own drawing, so whatever covers the client area is what gets
// counted.
bool showsPaintedPage(HWND window, int minColours) {
    RECT client;
    if (!GetClientRect(window, &client)) return false;
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return false;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so pixel (x, y) sits at y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool painted = false;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
        // Makes sure the BitBlt has written the DIB before its bits are read directly.
        GdiFlush();
        const auto* pixels = static_cast<const uint32_t*>(bits);
        std::unordered_set<uint32_t> colours;
        // Every third row and column is plenty to tell a drawn page from an empty frame.
        for (int y = 0; y < height && !painted; y += 3)
            for (int x = 0; x < width; x += 3) {
                // The mask drops the unused top byte. A 300 x 120 client samples at most 100 x 40
                // = 4000 pixels.
                colours.insert(pixels[static_cast<size_t>(y) * width + x] & 0x00FFFFFF);
                if (static_cast<int>(colours.size()) >= minColours) {
                    painted = true;
                    break;
                }
            }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return painted;
}

// Unlike waitForWindowWith, a time-out of 0 checks nothing and returns false. A destroyed window
// ends the wait early.
bool waitPainted(HWND window, DWORD timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (showsPaintedPage(window)) return true;
        if (!IsWindow(window)) return false;
        Sleep(10);
    }
    return false;
}

}  // namespace Bench
