#include <gtest/gtest.h>

#include "base/file_utils.h"
#include "base/install_path.h"
#include "base/stopwatch.h"
#include "base/system_check.h"
#include "test_support.h"

using namespace TestSupport;

TEST(InstallPath, WholeTextMustMatchThePattern) {
    struct Case {
        const char* path;
        bool valid;
    };
    const Case cases[] = {
        {"D:\\Program Files (x86)\\Zelvanthor", true},
        {"C:\\a", true},
        {"c:\\Video_Server-2\\bin", true},
        {"Z:\\mixed/separators\\here", true},
        {"E:\\\\double", true},
        {"Dfolder", true},  // the colon and backslash are optional
        {"A:\\x", false},   // drives a and b are refused
        {"b:\\x", false},
        {"C:\\a;b", false},
        {"C:\\caf\xe9", false},      // accented letter in the ANSI code page
        {"C:\\caf\xc3\xa9", false},  // ... and as UTF-8 bytes
        {"C:\\a.b", false},          // a dot is not among the allowed characters
        {"", false},
        {"C", false},
        {"C:", false},
        {"C:\\", false},  // nothing after the drive
        {"C:/x", false},  // the colon only comes with a backslash
        {"1:\\x", false},
        {"C:\\a\nb", false},
        {" C:\\a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Base::isValidInstallPath(c.path), c.valid) << c.path;
}

TEST(Stopwatch, CountsWholeElapsedSeconds) {
    const ULONGLONG before = GetTickCount64();
    Base::Stopwatch watch;
    EXPECT_EQ(watch.elapsedSeconds(), 0);
    Sleep(1100);
    const long seconds = watch.elapsedSeconds();
    const ULONGLONG elapsedMs = GetTickCount64() - before;
    EXPECT_GE(seconds, 1);
    EXPECT_LE(seconds, static_cast<long>((elapsedMs + 50) / 1000)) << "whole seconds, rounded down";
    watch.restart();
    EXPECT_EQ(watch.elapsedSeconds(), 0);
}

// This program carries no "BAT" 471: nothing is written or run, and nothing counts as a finding,
// not even the findings file an earlier run left in the reused temporary directory.
TEST(SystemCheck, BuildWithoutTheScriptReportsNothing) {
    const std::string findings = Base::tempDir() + "Qx_CheckInfo.txt";
    writeFile(findings, "stale findings of an earlier run\r\n");
    EXPECT_TRUE(Base::runSystemCheck());
    EXPECT_FALSE(Base::pathExists(Base::tempDir() + "Qx_CheckInfo.bat"));
    EXPECT_GE(waitForProcessLogLines("find resource[id = 471] failed"), 1);
}
