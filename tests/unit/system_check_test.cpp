#include <gtest/gtest.h>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/system_check.h"
#include "test_support.h"

using namespace TestSupport;

// This program carries a check script ("BAT" 471) that writes its findings when
// SETUP_TEST_FINDINGS is set (see tests/data/system_check).
TEST(SystemCheck, ScriptRunsInTheTemporaryDirectoryAndItsFindingsCount) {
    const std::string findings = Base::tempDir() + "Qx_CheckInfo.txt";

    SetEnvironmentVariableW(L"SETUP_TEST_FINDINGS", L"port 5432 taken");
    EXPECT_FALSE(Base::runSystemCheck());
    EXPECT_EQ(readFile(findings), "port 5432 taken\r\n");
    EXPECT_TRUE(Base::pathExists(Base::tempDir() + "Qx_CheckInfo.bat"));

    // A clean run: the findings of the run before do not count.
    SetEnvironmentVariableW(L"SETUP_TEST_FINDINGS", nullptr);
    EXPECT_TRUE(Base::runSystemCheck());
    EXPECT_FALSE(Base::pathExists(findings));
}

// A script this run could not write (one planted there and held open against writers by another
// program; read-only is no bar to a root-run Wine) is never run.
TEST(SystemCheck, AScriptThisRunDidNotWriteIsNotRun) {
    const std::string script = Base::tempDir() + "Qx_CheckInfo.bat";
    const std::string marker = makeScratchDir("planted check") + "\\ran";
    writeFile(script, "@echo off\r\necho planted> \"" + marker + "\"\r\n");
    const Base::UniqueHandle held(
        CreateFileW(Base::toWide(script).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    EXPECT_TRUE(Base::runSystemCheck()) << "no findings without a check of its own";
    EXPECT_FALSE(Base::pathExists(marker)) << "the planted script ran";
}
