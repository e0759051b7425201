// Entry point of the Windows-side test programs.
//   --sleep-ms=N   act as a child process that sleeps and exits (for the time-out tests); with
//                  --pid-file=PATH first written before it: its process id, to find it afterwards
//   --crash        act as a crashing child: arm the crash-dump handler, then fault (exit codes below)
//   --crash-overflow  the same with a stack overflow
// Otherwise runs GoogleTest with the process log writing into a scratch directory; a run in which
// no test ran (a filter that matches nothing) fails. With SETUP_TEST_VERDICT naming a file, the
// exit code is also written there once the tests have finished (see tools/wine-run.sh).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/crash_handler.h"
#include "foundation/install_log.h"
#include "test_support.h"

namespace {

constexpr int kCrashHandlerNotInstalled = 3;  // the guard over SetUnhandledExceptionFilter failed
constexpr int kCrashFilterReplaced = 4;       // a later registration took over from the dump writer
constexpr int kEndedBeforeTheTests = 5;
constexpr int kNoTestRan = 6;  // a filter that matches nothing must not read as a pass

// Code under test ends the process on some failures (pages and recipes call exit). A test that
// reaches such an end by mistake would leave the program with exit code 0 and its remaining tests
// unrun, which reads as a pass: such an exit is turned into a failure. The child processes of
// death tests end that way on purpose.
bool g_testsFinished = false;

void guardAgainstEarlyExit() {
    if (std::wstring(GetCommandLineW()).find(L"gtest_internal_run_death_test") != std::wstring::npos) return;
    std::atexit([] {
        if (g_testsFinished) return;
        std::fprintf(stderr, "the process ended before its tests finished\n");
        std::fflush(stderr);
        _exit(kEndedBeforeTheTests);
    });
}

// Wine may kill a process that is slow to leave after it has ended, and the runner then sees a
// signal instead of the exit code: the code is kept where the runner finds it.
// The variable is removed at once so that child processes never write it.
class Verdict {
public:
    Verdict() {
        wchar_t path[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"SETUP_TEST_VERDICT", path, MAX_PATH);
        if (length > 0 && length < MAX_PATH) path_ = path;
        SetEnvironmentVariableW(L"SETUP_TEST_VERDICT", nullptr);
    }
    int record(int exitCode) const {
        if (path_.empty()) return exitCode;
        if (FILE* file = _wfopen(path_.c_str(), L"w")) {
            std::fprintf(file, "%d\n", exitCode);
            std::fclose(file);
        }
        return exitCode;
    }

private:
    std::wstring path_;
};

LONG WINAPI replacingFilter(EXCEPTION_POINTERS*) { ExitProcess(kCrashFilterReplaced); }

using SetFilterFn = LPTOP_LEVEL_EXCEPTION_FILTER(WINAPI*)(LPTOP_LEVEL_EXCEPTION_FILTER);

// Registers the replacing filter through every entry a library might call.
void tryToReplaceTheFilter() {
    SetUnhandledExceptionFilter(replacingFilter);
    for (const wchar_t* module : {L"kernel32.dll", L"kernelbase.dll"}) {
        HMODULE loaded = GetModuleHandleW(module);
        auto set = loaded ? reinterpret_cast<SetFilterFn>(
                                reinterpret_cast<void*>(GetProcAddress(loaded, "SetUnhandledExceptionFilter")))
                          : nullptr;
        if (set) set(replacingFilter);
    }
}

// Called through a pointer the compiler cannot see through, so the recursion stays.
int (*volatile g_recurse)(int);
int recurse(int depth) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    return g_recurse(depth + 1) + frame[0];
}

// Ends with the fault's own code when the dump filter ran and let default handling follow.
// `overflow`: the fault is a stack overflow, which leaves the faulting thread almost no stack.
int crashChild(bool overflow) {
    Base::CCrashHandler& handler = Base::CCrashHandler::instance();
    if (!handler.installCrashHandler()) return kCrashHandlerNotInstalled;
    handler.enableCrashDumps(true);
    tryToReplaceTheFilter();
    if (overflow) {
        g_recurse = recurse;
        return g_recurse(0);
    }
    static volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pid-file=", 11) == 0) {
            if (FILE* file = std::fopen(argv[i] + 11, "w")) {
                std::fprintf(file, "%lu", static_cast<unsigned long>(GetCurrentProcessId()));
                std::fclose(file);
            }
            continue;
        }
        if (std::strncmp(argv[i], "--sleep-ms=", 11) == 0) {
            Sleep(static_cast<DWORD>(std::atol(argv[i] + 11)));
            return 0;
        }
        if (std::strcmp(argv[i], "--crash") == 0) return crashChild(false);
        if (std::strcmp(argv[i], "--crash-overflow") == 0) return crashChild(true);
    }
    const Verdict verdict;
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    log.setDirectory(TestSupport::makeScratchDir("process_log"));
    log.startWriter();
    testing::InitGoogleTest(&argc, argv);
    guardAgainstEarlyExit();
    const int result = RUN_ALL_TESTS();
    g_testsFinished = true;
    if (result == 0 && !GTEST_FLAG_GET(list_tests) && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "no test matched the filter: nothing was tested\n");
        return verdict.record(kNoTestRan);
    }
    return verdict.record(result);
}
