#include <gtest/gtest.h>

#include "base/file_utils.h"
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
