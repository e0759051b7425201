// Entry point of the Windows-side test programs.
//   --sleep-ms=N   act as a child process that sleeps and exits (for the time-out tests)
//   --crash        act as a crashing child: arm the crash-dump handler, then fault (exit codes below)
// Otherwise runs GoogleTest with the process log writing into a scratch directory.
#include <gtest/gtest.h>

#include <cstring>
#include <cstdlib>

#include "base/crash_handler.h"
#include "foundation/install_log.h"
#include "test_support.h"

namespace {

constexpr int kCrashHandlerNotInstalled = 3;  // the guard over SetUnhandledExceptionFilter failed
constexpr int kCrashFilterReplaced = 4;       // a later registration took over from the dump writer

LONG WINAPI replacingFilter(EXCEPTION_POINTERS*) { ExitProcess(kCrashFilterReplaced); }

// Ends with the access violation's code when the dump filter ran and let default handling follow.
int crashChild() {
    Base::CCrashHandler& handler = Base::CCrashHandler::instance();
    if (!handler.installCrashHandler()) return kCrashHandlerNotInstalled;
    handler.enableCrashDumps(true);
    SetUnhandledExceptionFilter(replacingFilter);
    static volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--sleep-ms=", 11) == 0) {
            Sleep(static_cast<DWORD>(std::atol(argv[i] + 11)));
            return 0;
        }
        if (std::strcmp(argv[i], "--crash") == 0) return crashChild();
    }
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    log.setDirectory(TestSupport::makeScratchDir("process_log"));
    log.startWriter();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
