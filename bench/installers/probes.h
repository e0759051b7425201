// What the benchmark watches of an installer process from the outside: its windows, whether its
// page is on the screen, and its peak working set.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "base/unique_handle.h"

namespace Bench {

// A program started with CreateProcess (the same call for every installer measured); ended if
// it still runs when this goes away.
class Launched {
public:
    explicit Launched(const std::wstring& commandLine);
    ~Launched();
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    bool started() const { return static_cast<bool>(process_); }
    DWORD pid() const { return pid_; }
    HANDLE handle() const { return process_.get(); }
    bool running() const;
    // True when it ended within the time; its exit code then goes to *exitCode.
    bool waitForExit(DWORD timeoutMs, DWORD* exitCode = nullptr) const;

private:
    Base::UniqueHandle process_;
    DWORD pid_ = 0;
};

// Reads PeakWorkingSetSize (GetProcessMemoryInfo) of a process every 10 ms on its own thread.
// Sampled rather than read once at the end: an ended process no longer answers under Wine.
class PeakMemorySampler {
public:
    explicit PeakMemorySampler(HANDLE process);
    ~PeakMemorySampler();
    PeakMemorySampler(const PeakMemorySampler&) = delete;
    PeakMemorySampler& operator=(const PeakMemorySampler&) = delete;

    // Takes one more reading, stops sampling and returns the highest peak seen (bytes; 0: none).
    size_t stop();
    // The highest peak seen so far.
    size_t peak() const { return peak_.load(); }

private:
    void sample();

    HANDLE process_;
    std::atomic<size_t> peak_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// A child (at any depth) with this control id.
HWND findDescendant(HWND window, int controlId);
// Waits for a visible top-level window of the process holding control `controlId` somewhere
// below it; nullptr on time-out or when the process ended. A time-out of 0 looks once.
HWND waitForWindowWith(const Launched& process, int controlId, DWORD timeoutMs);
// Whether the window's client area as the screen shows it holds a drawn page: at least
// `minColours` distinct colours (a window that is mapped but not yet painted shows one or two).
bool showsPaintedPage(HWND window, int minColours = 8);
// Polls showsPaintedPage every 10 ms; false on time-out.
bool waitPainted(HWND window, DWORD timeoutMs);

}  // namespace Bench
