// The storage access component (300 "sac", 301 "mdb") over its test payloads: fresh installations
// in the ordinary and hot-spare deployments, the web port loop, repair and upgrade, the removal,
// and the refusal of a taken database port through the engine.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "components/component.h"
#include "components/port_prompt.h"
#include "engine/process_mgr.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "foundation/tip_presenter.h"
#include "recipe_support.h"
#include "test_support.h"

using namespace RecipeTests;
using SetUp::CComponent;
using TestSupport::makeScratchDir;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// The services the two modules register; every test that installs expects all four, and removal
// expects none of them.
const std::vector<std::string> kServices = {"tomcat8Sac", "common_server", "sam_server", "sac_mdb"};
// The same relative path is used under the sac module's directory and under the payload root, so
// the installed file can be compared with the payload's own.
constexpr const char* kServerXml = "\\bin\\web\\lib\\apache-tomcat-8.5.40\\conf\\server.xml";

std::string sacDir(const std::string& root) { return root + "\\ZOR Servers\\StorageAccessComponent\\sac"; }
std::string mdbDir(const std::string& root) { return root + "\\ZOR Servers\\StorageAccessComponent\\mdb"; }
// The settings file lives in the product data directory rather than under the scratch root, so it
// outlives a test unless it is deleted.
std::string settingsFile() { return SetUp::productDataDir() + "\\Config.xml"; }

// The payload's own server.xml (SETUP_SAC_PAYLOAD, a Unix path mapped through drive Z:).
std::string payloadServerXml() {
    const char* unixPath = std::getenv("SETUP_SAC_PAYLOAD");
    // Without the variable the result is empty, and the first test's assertion turns that into a
    // failure rather than an empty comparison.
    if (!unixPath) return std::string();
    // For a variable of /srv/p the path becomes Z:\srv\p\bin\web\... once the loop below turns
    // every slash into a backslash.
    std::string path = std::string("Z:") + unixPath + kServerXml;
    for (char& c : path)
        if (c == '/') c = '\\';
    return readFile(path);
}

// Both modules in the engine's order (301, then 300).
void installBoth(const std::string& root, const SetUp::ComponentContext& c) {
    // The component is built with id 0; installModule sets the real id before each run, so one
    // object serves both modules.
    CComponent component(0, root, c);
    installModule(component, 301, root);
    installModule(component, 300, root);
}

class StorageAccess : public testing::Test {
protected:
    void SetUp() override {
        // A 100 ms interval with a limit of 100 polls bounds each start or stop wait to about ten
        // seconds.
        Base::CServerManager::instance().setPollingForTesting(100, 100);
        root_ = makeScratchDir("sac root");
        SetUp::CProcessMgr::instance().setInstallPath(root_);
        (void)Base::deletePath(settingsFile(), false);
    }
    // The prompt hook captures locals of the finished test, so it is cleared before they go out of
    // scope.
    void TearDown() override { SetUp::setPortPromptForTesting(nullptr); }
    std::string root_;
};

}  // namespace

TEST_F(StorageAccess, FreshInstallationsRecordTheirDeployment) {
    ASSERT_FALSE(payloadServerXml().empty());
    // Install mode 0 gives automatically started services and InstallType 0; modes 1 and 2 both
    // give demand-started services and InstallType 2.
    struct Case {
        int installMode;
        DWORD startType;
        const char* installType;
    } cases[] = {{0, SERVICE_AUTO_START, "0"}, {1, SERVICE_DEMAND_START, "2"}, {2, SERVICE_DEMAND_START, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installMode);
        // A new root and a fresh settings file for each case keep one mode's installation from
        // answering for the next.
        root_ = makeScratchDir("sac root");
        SetUp::CProcessMgr::instance().setInstallPath(root_);
        (void)Base::deletePath(settingsFile(), false);
        std::vector<uint16_t> asked;
        // Any call to the hook is recorded and would answer 9013, which would also change
        // server.xml, so both later checks catch an unwanted prompt.
        SetUp::setPortPromptForTesting([&](uint16_t port) {
            asked.push_back(port);
            return std::optional<uint16_t>(9013);
        });
        installBoth(root_, context(false, false, "1.7.0", c.installMode));
        EXPECT_TRUE(asked.empty()) << "9012 is free";
        for (const std::string& service : kServices) {
            EXPECT_EQ(serviceState(service), static_cast<DWORD>(SERVICE_RUNNING)) << service;
            EXPECT_EQ(serviceStartType(service), c.startType) << service;
        }
        EXPECT_EQ(readFile(sacDir(root_) + kServerXml), payloadServerXml()) << "the web port's file is not touched";
        EXPECT_EQ(xmlText(settingsFile(), {"InstallType"}), c.installType);
    }
}

TEST_F(StorageAccess, TakenWebPortIsAskedForUntilAFreeOneIsGiven) {
    // Holds 9012 through a connecting socket, the kind the port checker counts as taken.
    HeldPort web(9012);
    ASSERT_TRUE(web.held());
    std::vector<uint16_t> asked;
    SetUp::setPortPromptForTesting([&](uint16_t port) {
        asked.push_back(port);
        // The first dialog is closed without a port: the loop asks again.
        return asked.size() == 1 ? std::optional<uint16_t>() : std::optional<uint16_t>(9013);
    });
    CComponent component(0, root_, context(false, false));
    installModule(component, 300, root_);
    // The empty first answer leaves 9012 in place and the loop asks about it again; the second
    // answer, 9013, is what ends up in the Connector's port attribute.
    EXPECT_EQ(asked, (std::vector<uint16_t>{9012, 9012}));
    EXPECT_EQ(xmlAttribute(sacDir(root_) + kServerXml, {"Service", "Connector"}, "port"), "9013");
    EXPECT_EQ(serviceState("tomcat8Sac"), static_cast<DWORD>(SERVICE_RUNNING));
}

TEST_F(StorageAccess, RepairAndUpgradeLeaveTheInstallationAsItIs) {
    installBoth(root_, context(false, false));
    // InstallType 1 is a value no fresh installation writes, so a rewrite during repair or upgrade
    // would show.
    SetUp::CComponentImp::SetXmlValue(settingsFile(), "InstallType", "1");
    // With both ports taken, any port check would reach the prompt or the tip presenter, and the
    // counters below would see it.
    HeldPort web(9012), database(3306);
    ASSERT_TRUE(web.held() && database.held());
    struct Case {
        const char* what;
        bool upgrade;
        bool repair;
    } cases[] = {{"repair", false, true}, {"upgrade", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int asked = 0, tips = 0;
        SetUp::setPortPromptForTesting([&](uint16_t) {
            ++asked;
            return std::optional<uint16_t>(9013);
        });
        SetUp::setTipPresenter([&](const std::wstring&) { ++tips; });
        installBoth(root_, context(c.upgrade, c.repair, "1.05.000"));
        SetUp::setTipPresenter(nullptr);
        EXPECT_EQ(asked, 0) << "no port is checked";
        EXPECT_EQ(tips, 0);
        EXPECT_EQ(xmlText(settingsFile(), {"InstallType"}), "1") << "the settings are not rewritten";
        for (const std::string& service : kServices) EXPECT_TRUE(serviceExists(service)) << service;
    }
}

TEST_F(StorageAccess, RemovalTakesBothModulesAndTheirShortcuts) {
    installBoth(root_, context(false, false));
    const std::wstring product = SetUp::CProductConfig::instance().productName();
    // The link names come from translated texts that carry the product name; placeholder files are
    // written there so removal has something to delete.
    const std::string startMenuLink = Base::toNarrow(SetUp::CMenuAndDesk::shortcutFolder(false, false, L"") + L"\\" +
                                                     SetUp::formatTranslated("uninstallzelpro", product) + L".lnk");
    const std::string desktopLink = Base::toNarrow(SetUp::CMenuAndDesk::shortcutFolder(true, false, L"") + L"\\" +
                                                   SetUp::formatTranslated("zelprowebcut", product) + L".lnk");
    writeFile(startMenuLink, "link");
    writeFile(desktopLink, "link");

    // Removal runs 301 before 300, the same order installBoth uses.
    CComponent(301, root_, context(false, false)).unistall();
    CComponent(300, root_, context(false, false)).unistall();

    for (const std::string& service : kServices) EXPECT_FALSE(serviceExists(service)) << service;
    EXPECT_FALSE(Base::pathExists(sacDir(root_)));
    EXPECT_FALSE(Base::pathExists(mdbDir(root_)));
    EXPECT_FALSE(Base::pathExists(startMenuLink));
    EXPECT_FALSE(Base::pathExists(desktopLink));
}

// Last: the aborted job leaves the process's engine cancelled.
TEST_F(StorageAccess, TakenDatabasePortAbortsBeforeAnyServiceIsRegistered) {
    // Services left by earlier tests are removed first, so the absence checks below show that this
    // run registered none.
    for (const std::string& service : kServices) removeService(service);
    HeldPort database(3306);
    ASSERT_TRUE(database.held());
    std::vector<std::wstring> tips;
    SetUp::setTipPresenter([&](const std::wstring& text) { tips.push_back(text); });
    int aborts = 0;
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    engine.setOnAbort([&] { ++aborts; });
    SetUp::setPortPromptForTesting([](uint16_t) { return std::optional<uint16_t>(9013); });

    // The whole feature goes through the engine, which unpacks mdb, meets the taken port 3306 and
    // aborts before sac starts.
    engine.installComponents({SetUp::kFeatureSac}, root_);
    SetUp::setTipPresenter(nullptr);
    engine.setOnAbort(nullptr);

    EXPECT_TRUE(tips.empty()) << "the text is shown after the rollback, not from the worker thread";
    // The failure text is kept on the engine for the caller to show after the rollback, and the
    // abort hook fires exactly once.
    EXPECT_EQ(engine.failureText(), L"The port 3306 is occupied. Installation will be cancelled.");
    EXPECT_EQ(aborts, 1);
    EXPECT_TRUE(engine.isCancelled()) << "no later module runs";
    for (const std::string& service : kServices) EXPECT_FALSE(serviceExists(service)) << service;
    EXPECT_FALSE(serviceExists("TendAgent"));
    EXPECT_TRUE(Base::pathExists(mdbDir(root_) + "\\install.bat")) << "the archive was unpacked before the check";
    EXPECT_FALSE(Base::pathExists(sacDir(root_))) << "the web application's module never started";
    EXPECT_FALSE(Base::pathExists(settingsFile()));
}
