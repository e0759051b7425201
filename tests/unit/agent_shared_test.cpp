// The agent shared by the OpenAPI product and the storage access component: a fresh OpenAPI
// installation keeps the agent's settings when the storage product is installed, not otherwise.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/file_utils.h"
#include "components/component.h"
#include "foundation/product_config.h"
#include "foundation/uninstall_records.h"
#include "test_support.h"

using SetUp::CComponent;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Where installOver put the root and the agent's two folders.
struct Layout {
    std::string root, agent, gui;
};

// An installed agent, then an installation over it with the archive's files put in between.
Layout installOver(const std::string& stem) {
    Layout l;
    l.root = TestSupport::makeScratchDir(stem);
    l.agent = l.root + "\\ZOR Servers\\TendAgent\\TendAgent";
    l.gui = l.root + "\\ZOR Servers\\TendAgent\\TendAgentGUI";
    Base::createDirectories(l.agent);
    Base::createDirectories(l.gui);
    writeFile(l.agent + "\\ComponentDetail.config", "<ComponentDetail><Marker>old</Marker></ComponentDetail>");
    writeFile(l.gui + "\\Setup.xml", "<Setup><Marker>old</Marker></Setup>");

    // previousVersion set to the product's own version, with no upgrade or repair flag, is the
    // fresh installation the test's name refers to.
    SetUp::ComponentContext fresh;
    fresh.previousVersion = SetUp::CProductConfig::instance().version();
    CComponent agent(103, l.root, fresh);
    // Between installing() and installed() the archive's files replace the old ones. Whether
    // installed() brings the old ones back shows whether the settings were kept.
    agent.installing();
    writeFile(l.agent + "\\ComponentDetail.config", "<ComponentDetail><Marker>new</Marker></ComponentDetail>");
    writeFile(l.gui + "\\Setup.xml", "<Setup><Marker>new</Marker></Setup>");
    agent.installed();
    return l;
}

}  // namespace

// The expectations hold for the OpenAPI product only, so the test stops under any other
// configuration.
TEST(SharedAgent, FreshOpenApiInstallationKeepsSettingsOnlyBesideTheStorageProduct) {
    ASSERT_EQ(SetUp::CProductConfig::instance().productType(), SetUp::PT_OpenAPI);
    const Layout alone = installOver("openapi alone");
    // Installed alone, the archive's new settings stay.
    EXPECT_NE(readFile(alone.agent + "\\ComponentDetail.config").find("new"), std::string::npos);
    EXPECT_NE(readFile(alone.gui + "\\Setup.xml").find("new"), std::string::npos);

    // The record set up here must make installTypeRecordExists report the SAC install type as
    // present before the second installation.
    SetUp::CRegeditInfo records;
    records.productType = SetUp::PT_SAC;
    records.setValue(SetUp::RegeditNames::kDisplayVersion, "1.2.0");
    ASSERT_TRUE(SetUp::installTypeRecordExists(SetUp::CProductConfig::instance().installType(SetUp::PT_SAC)));

    const Layout shared = installOver("openapi beside sac");
    // Beside SAC the old settings come back, and no _bak file is left next to them.
    EXPECT_NE(readFile(shared.agent + "\\ComponentDetail.config").find("old"), std::string::npos);
    EXPECT_NE(readFile(shared.gui + "\\Setup.xml").find("old"), std::string::npos);
    EXPECT_FALSE(Base::pathExists(shared.agent + "\\ComponentDetail_bak.config"));
    EXPECT_FALSE(Base::pathExists(shared.gui + "\\Setup_bak.xml"));
}
