// The crash-dump writer armed at start-up: an unhandled exception leaves a minidump of the
// installer under the public install_log folder, then the system's default handling follows.
// The dump is written by a thread started with the handler; the faulting thread only hands its
// exception over and waits.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

namespace Base {

class CCrashHandler {
public:
    static CCrashHandler& instance();

    // Starts the writer thread, registers the dump filter and redirects SetUnhandledExceptionFilter
    // (kernel32's and kernelbase's entries) to a function that ignores the call, so that nothing
    // loaded later replaces the filter. Result: whether every redirection was written.
    bool installCrashHandler();
    void enableCrashDumps(bool enabled);

    // Where a crash now would write its dump (creating the folders): empty when dumps are disabled,
    // the Windows directory cannot be read or no "homepath" variable exists (whatever its case).
    std::string dumpPath() const;
    // The folder the dumps of every installer of the suite go to (made when missing); empty when
    // the machine has no public profile.
    static std::string dumpFolder();

    // The unhandled-exception filter: has the dump written and lets the search go on (returns 0).
    static LONG WINAPI filter(EXCEPTION_POINTERS* exception);

private:
    std::atomic<bool> enabled_{false};
};

}  // namespace Base
