// Entry point of the Windows-side test programs.
//   --sleep-ms=N   act as a child process that sleeps and exits (for the time-out tests)
// Otherwise runs GoogleTest with the process log writing into a scratch directory.
#include <gtest/gtest.h>

#include <cstring>
#include <cstdlib>

#include "foundation/install_log.h"
#include "test_support.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--sleep-ms=", 11) == 0) {
            Sleep(static_cast<DWORD>(std::atol(argv[i] + 11)));
            return 0;
        }
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    log.setDirectory(TestSupport::makeScratchDir("process_log"));
    log.startWriter();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
