// The crash-dump writer armed at start-up: an unhandled exception leaves a minidump of the
// installer under the public install_log folder, then the system's default handling follows.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

namespace Base {

class CCrashHandler {
public:
    static CCrashHandler& instance();

    // Registers the dump filter and redirects kernel32's SetUnhandledExceptionFilter to a function
    // that ignores the call, so that nothing loaded later replaces the filter.
    // Result: whether that redirection was written.
    bool installCrashHandler();
    void enableCrashDumps(bool enabled);

    // Where a crash now would write its dump (creating the folders): empty when dumps are disabled,
    // the Windows directory cannot be read or no "homepath" variable exists (whatever its case).
    std::string dumpPath() const;

    // The unhandled-exception filter: writes the dump and lets the search go on (returns 0).
    static LONG WINAPI filter(EXCEPTION_POINTERS* exception);

private:
    std::atomic<bool> enabled_{false};
};

}  // namespace Base
