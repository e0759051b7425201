// Silent runs of the server platform's installer ("s" on the command line), on a small drive C: of
// its own (see tools/wine-run.sh, SETUP_WINE_C_FREE_KB) filled to the MB asked for: the free-space
// refusal at its boundary, the installation that follows above it, and the parameter error.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/disk_space.h"
#include "base/file_utils.h"
#include "base/service_control.h"
#include "driver.h"
#include "foundation/install_log.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

constexpr const char* kProgramDir = "C:\\Program Files (x86)\\Zelvanthor";

const std::string& platformSetup() {
    static const std::string exe = E2E::setupAsProduct("FULL_brand0");
    return exe;
}

std::string todaysLog() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return readFile("C:\\users\\Public\\Zelvanthor\\install_log\\" + SetUp::CInstallLog::fileNameFor(now));
}

// "enough" or "short": which side of the boundary this run's drive C: is on.
std::string expectedSide() {
    const char* side = std::getenv("EXPECT_SPACE");
    return side ? side : "";
}

}  // namespace

TEST(ServerSilent, TheFreeSpaceOfTheSystemDriveDecides) {
    ASSERT_FALSE(platformSetup().empty());
    const bool enough = expectedSide() == "enough";
    ASSERT_TRUE(E2E::leaveFreeOnDriveC(enough ? 3072 : 3071));
    ASSERT_EQ(Base::freeSpaceMB("C:\\"), enough ? 3072 : 3071) << "drive C: is on this side of the boundary";

    E2E::SetupProcess setup("s", platformSetup());
    ASSERT_TRUE(setup.started());
    EXPECT_EQ(setup.waitForExit(900000), enough ? 0u : 112u) << "a silent run ends by itself";
    const std::string log = todaysLog();
    if (enough) {
        EXPECT_EQ(log.find("Disk space not enough!"), std::string::npos);
        EXPECT_TRUE(Base::pathExists(std::string(kProgramDir) + "\\ZOR Servers")) << "the platform is installed";
        EXPECT_TRUE(Base::CServerManager().serviceExists("SYS"));
    } else {
        EXPECT_NE(log.find("] \tDisk space not enough!"), std::string::npos) << log;
        EXPECT_FALSE(Base::pathExists(std::string(kProgramDir) + "\\ZOR Servers")) << "nothing is installed";
    }
}

TEST(ServerSilent, AnUpperCaseSIsAParameterError) {
    E2E::SetupProcess setup("S", platformSetup());
    EXPECT_EQ(setup.waitForExit(120000), 87u);
    EXPECT_NE(todaysLog().find("] Slient install param error!"), std::string::npos);
    EXPECT_FALSE(Base::pathExists(kProgramDir));
}
