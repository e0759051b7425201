// The agent of the ADS product (CADSComponent): a fresh installation gets a new certificate, its
// interface and agent scripts run, and the component list is marked as an ADS node.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/file_utils.h"
#include "components/component.h"
#include "test_support.h"

using TestSupport::readFile;
using TestSupport::writeFile;

// A context with only previousVersion set is neither an upgrade nor a repair, so component 103
// takes the fresh-install path.
TEST(AdsAgent, FreshInstallationMarksTheAgentAsAdsNode) {
    const std::string root = TestSupport::makeScratchDir("ads agent");
    const std::string agent = root + "\\ZOR Servers\\TendAgent\\TendAgent";
    const std::string gui = root + "\\ZOR Servers\\TendAgent\\TendAgentGUI";
    SetUp::ComponentContext fresh;
    fresh.previousVersion = "1.7.0";
    SetUp::CADSComponent component(103, root, fresh);
    component.installing();
    // The log line confirms installing() started for component 103 before the archive's files are
    // put in place.
    EXPECT_GE(TestSupport::waitForProcessLogLines("start installing component[103]"), 1);

    // What the agent's archive brings.
    Base::createDirectories(agent);
    Base::createDirectories(gui);
    // The archive's list says ServerType SYS. installed() must change it to ADS and leave
    // ADSNodeType 1 as it is.
    writeFile(
        agent + "\\ComponentDetail.config",
        "<ComponentDetail>\n    <ADSNodeType>1</ADSNodeType>\n    <ServerType>SYS</ServerType>\n</ComponentDetail>\n");
    writeFile(gui + "\\Setup.xml", "<Setup><LanguageActive><Value>0</Value></LanguageActive></Setup>");
    // Each script writes ran.txt into its own folder through %~dp0, so the two files show that
    // both scripts ran.
    writeFile(agent + "\\install.bat", "@echo off\r\necho agent> \"%~dp0ran.txt\"\r\n");
    writeFile(gui + "\\install.bat", "@echo off\r\necho gui> \"%~dp0ran.txt\"\r\n");
    component.installed();
    EXPECT_GE(TestSupport::waitForProcessLogLines("start installed component[103]"), 1);

    const std::string detail = readFile(agent + "\\ComponentDetail.config");
    EXPECT_NE(detail.find("<ServerType>ADS</ServerType>"), std::string::npos) << detail;
    EXPECT_NE(detail.find("<ADSNodeType>1</ADSNodeType>"), std::string::npos) << detail;
    // LanguageActive's Value must go from 0 to 1.
    EXPECT_NE(readFile(gui + "\\Setup.xml").find("<Value>1</Value>"), std::string::npos);
    EXPECT_TRUE(Base::pathExists(agent + "\\ran.txt"));
    EXPECT_TRUE(Base::pathExists(gui + "\\ran.txt"));
    // A fresh install gets a new A-server certificate.
    EXPECT_NE(readFile(agent + "\\maintain\\DefaultCert\\A-server").find("test certificate A-server"),
              std::string::npos);
}
