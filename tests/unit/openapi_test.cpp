// The OpenAPI bundle (200-207) over its test payloads, with the OpenAPI product's configuration:
// which scripts run when, the services in the ordinary and hot-spare deployments, the data
// service's settings over a repair, the web platform over an upgrade, the removal, and the web
// service of this product (no web client clean-up, no downloads).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "components/component.h"
#include "components/port_prompt.h"
#include "engine/process_mgr.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "recipe_support.h"
#include "test_support.h"

using namespace RecipeTests;
using SetUp::CComponent;
using TestSupport::makeScratchDir;
using TestSupport::readFile;
using TestSupport::splitLines;
using TestSupport::writeFile;

namespace {

// These are the services the whole bundle installs. Every one must be running after a fresh
// installation and gone after removal.
const std::vector<std::string> kServices = {"redis",       "minio",          "belvane",
                                            "belvane-web", "belvane-portal", "OpenDataServer"};
// The machine-wide environment key, and the variable in it that the nodejs module sets to its
// runtime folder.
constexpr const char* kEnvironmentKey = "System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr const char* kNodeVariable = "nodejs840win64_nodejs_PATH";

// This is the bundle folder under a test root; every module unpacks below it.
std::string bundle(const std::string& root) { return root + "\\ZOR Servers\\OpenAPI"; }
std::string storage(const std::string& root) { return bundle(root) + "\\OpenDataServer\\maintain\\Storage.xml"; }

// Deletes the variable so each test starts without it. If the key cannot be opened for writing,
// nothing is deleted.
void removeNodeVariable() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Base::toWide(kEnvironmentKey).c_str(), 0, KEY_SET_VALUE, &key) !=
        ERROR_SUCCESS)
        return;
    RegDeleteValueW(key, Base::toWide(kNodeVariable).c_str());
    RegCloseKey(key);
}

// The engine's order of the bundle's modules, 200 to 207.
const std::vector<int> kWholeBundle = {200, 201, 202, 203, 204, 205, 206, 207};

// Modules of the bundle in the engine's order, on one component as the engine does.
void installBundle(const std::string& root, const SetUp::ComponentContext& c,
                   const std::vector<int>& modules = kWholeBundle) {
    // All modules run on one component with id 0, so state kept on the component carries from
    // module to module.
    CComponent component(0, root, c);
    for (int id : modules) installModule(component, id, root);
}

// The lines a payload script noted (cmd writes CR LF).
std::vector<std::string> scriptRuns(const std::string& log) {
    std::vector<std::string> lines = splitLines(readFile(log));
    // For example, a log line "preinstall.bat \r" becomes "preinstall.bat ", which keeps the blank
    // that the script wrote after its name.
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
}

// A target of 1 << 30 lines is never reached, so this returns the number of matching lines found
// so far.
int logCount(const std::string& text) { return TestSupport::waitForProcessLogLines(text, 1 << 30, 0); }

class OpenApiBundle : public testing::Test {
protected:
    void SetUp() override {
        Base::CServerManager::instance().setPollingForTesting(100, 100);
        // Parentheses as in "Program Files (x86)": every script runs from there.
        root_ = makeScratchDir("openapi root (x86)");
        // The database path that the fresh installation must write into Storage.xml.
        SetUp::CInstallOptions::instance().setDatabasePath("D:\\PGData First");
        // Starting without the node variable lets the tests tell whether the installer or the
        // module's script set it.
        removeNodeVariable();
    }
    std::string root_;
};

}  // namespace

TEST_F(OpenApiBundle, FreshInstallationsRunTheScriptsAndSetTheDeployment) {
    struct Case {
        int installMode;
        DWORD startType;
        const char* hotSpare;
    } cases[] = {{0, SERVICE_AUTO_START, "0"}, {2, SERVICE_DEMAND_START, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installMode);
        // Each case gets a new root, so the second case is also a fresh installation rather than a
        // reinstall over the first.
        root_ = makeScratchDir("openapi root");
        installBundle(root_, context(false, false, "1.7.0", c.installMode));
        const std::string b = bundle(root_);
        for (const std::string& service : kServices) {
            EXPECT_EQ(serviceState(service), static_cast<DWORD>(SERVICE_RUNNING)) << service;
            EXPECT_EQ(serviceStartType(service), c.startType) << service;
        }
        // Before the first unpacking the removal scripts had no folder to run in.
        EXPECT_EQ(
            scriptRuns(b + "\\jre\\script_runs.log"),
            (std::vector<std::string>{"preinstall.bat ", "postinstall.bat ", "SetJREEnv.bat \"" + b + "\\jre\""}));
        EXPECT_EQ(scriptRuns(b + "\\nodejs\\script_runs.log"),
                  (std::vector<std::string>{"preinstall.bat ", "postinstall.bat ",
                                            "SetNodejsEnv.bat \"" + b + "\\nodejs\\node-v10.15.0-win-x64\""}));
        EXPECT_TRUE(Base::pathExists(b + "\\belvane\\conf\\application.yml")) << "conf made from conf-backup";
        EXPECT_TRUE(
            Base::pathExists(root_ + "\\ZOR Servers\\PostgreSQL9.6.13\\belvane_init\\x-createDB-Integration.bat"));
        EXPECT_EQ(xmlText(storage(root_), {"PostgresSQL", "DatabaseDataPath"}), "D:\\PGData First");
        EXPECT_EQ(xmlText(storage(root_), {"HotSpareInstallType"}), c.hotSpare);
        // The flag starts true, so the expectation below passes only if machineValue writes false
        // into it.
        bool variable = true;
        machineValue(kEnvironmentKey, kNodeVariable, &variable);
        EXPECT_FALSE(variable) << "a fresh installation leaves the variable to the module's script";
    }
}

TEST_F(OpenApiBundle, RepairKeepsTheDataServicesSettingsAndRenewsTheRuntime) {
    // Modules 200, 201 and 205 are enough for this test: their checks cover the runtime, the data
    // service and the node variable.
    const std::vector<int> modules = {200, 201, 205};
    installBundle(root_, context(false, false), modules);
    const std::string b = bundle(root_);
    // This file must be gone after the repair, which shows the runtime's folder was emptied.
    writeFile(b + "\\jre\\stale.txt", "left by the broken runtime");
    // The path is changed after installing, so the check below that Storage.xml still says "First"
    // shows the saved settings survived.
    SetUp::CInstallOptions::instance().setDatabasePath("D:\\PGData Second");
    // The runtime's removal scripts leave their markers here when they run (its folder goes).
    const std::string markers = makeScratchDir("jre markers");
    // The runtime's removal scripts write their markers into this folder. It is cleared right
    // after the repair so later tests do not inherit it.
    SetEnvironmentVariableW(L"SETUP_TEST_MARKERS", Base::toWide(markers).c_str());

    // The repair uses install mode 2. Storage.xml still keeps hot-spare "0" from the saved copy,
    // while the service's start type follows mode 2.
    installBundle(root_, context(false, true, "1.7.0", 2), modules);

    SetEnvironmentVariableW(L"SETUP_TEST_MARKERS", nullptr);
    for (const char* script : {"preuninstall.bat", "postuninstall.bat"})
        EXPECT_TRUE(Base::pathExists(markers + "\\" + TestSupport::markerOf(b + "\\jre\\script\\jdk\\" + script)))
            << script << " ran before its folder was emptied";
    EXPECT_FALSE(Base::pathExists(b + "\\jre\\stale.txt")) << "the runtime's folder is emptied first";
    EXPECT_TRUE(Base::pathExists(b + "\\jre\\bin\\README.txt"));
    EXPECT_EQ(xmlText(storage(root_), {"PostgresSQL", "DatabaseDataPath"}), "D:\\PGData First");
    EXPECT_EQ(xmlText(storage(root_), {"HotSpareInstallType"}), "0") << "the saved copy wins";
    // No backup copy of Storage.xml is left behind once it has been restored.
    EXPECT_FALSE(Base::pathExists(b + "\\OpenDataServer\\maintain\\Storage_bak.xml"));
    EXPECT_EQ(machineValue(kEnvironmentKey, kNodeVariable), b + "\\nodejs\\node-v10.15.0-win-x64");
    EXPECT_EQ(serviceState("OpenDataServer"), static_cast<DWORD>(SERVICE_RUNNING));
    EXPECT_EQ(serviceStartType("OpenDataServer"), static_cast<DWORD>(SERVICE_DEMAND_START));
}

TEST_F(OpenApiBundle, UpgradeReplacesTheWebPlatformAndRebuildsItsConfiguration) {
    const std::vector<int> modules = {201, 204};
    installBundle(root_, context(false, false), modules);
    const std::string b = bundle(root_);
    // Neither this file nor custom.yml comes from the payload, so they survive only if the upgrade
    // keeps the old web platform's files.
    writeFile(b + "\\belvane\\old.txt", "old");
    writeFile(b + "\\belvane\\conf\\custom.yml", "old");

    // The upgrade runs from version "1.05.000" over the same two modules.
    installBundle(root_, context(true, false, "1.05.000"), modules);

    EXPECT_FALSE(Base::pathExists(b + "\\belvane\\old.txt"));
    EXPECT_FALSE(Base::pathExists(b + "\\belvane\\conf\\custom.yml"));
    EXPECT_TRUE(Base::pathExists(b + "\\belvane\\conf\\application.yml"));
    EXPECT_EQ(machineValue(kEnvironmentKey, kNodeVariable), b + "\\nodejs\\node-v10.15.0-win-x64");
    for (const char* service : {"belvane", "belvane-web", "belvane-portal"})
        EXPECT_EQ(serviceState(service), static_cast<DWORD>(SERVICE_RUNNING)) << service;
}

TEST_F(OpenApiBundle, AWebPartWithoutItsRemovalScriptIsRemovedThroughTheServiceManager) {
    // The pre-step deletes only belvane-web's postuninstall.bat. The portal keeps its script, so
    // only the web part falls back to the service manager.
    installBundle(root_, context(false, false), {204});
    (void)Base::deletePath(bundle(root_) + "\\belvane\\script\\belvane-web\\postuninstall.bat", false);
    // Counts taken before the run, because the process log keeps lines from earlier tests.
    const int webBefore = logCount("delete service 'belvane-web'");
    const int portalBefore = logCount("delete service 'belvane-portal'");

    CComponent(204, root_, context(false, false)).installing();

    for (const char* service : {"belvane", "belvane-web", "belvane-portal"})
        EXPECT_FALSE(serviceExists(service)) << service;
    EXPECT_EQ(TestSupport::waitForProcessLogLines("delete service 'belvane-web'", webBefore + 1), webBefore + 1);
    // The portal's count must stay the same after a short wait, which shows its removal used its
    // own script.
    EXPECT_EQ(TestSupport::waitForProcessLogLines("delete service 'belvane-portal'", portalBefore + 1, 500),
              portalBefore)
        << "the portal went through its own script";
    EXPECT_FALSE(Base::pathExists(bundle(root_) + "\\belvane\\conf"));
}

TEST_F(OpenApiBundle, RemovalTakesEveryServiceAndTheBundle) {
    installBundle(root_, context(false, false));
    // This is the path of the uninstall shortcut that removal should delete. The placeholder file
    // written below must disappear.
    const std::string uninstallLink = Base::toNarrow(
        SetUp::CMenuAndDesk::shortcutFolder(false, false, L"") + L"\\" +
        SetUp::formatTranslated("uninstallzelpro", SetUp::CProductConfig::instance().productName()) + L".lnk");
    writeFile(uninstallLink, "link");

    const std::string markers = makeScratchDir("openapi markers");
    {
        // The environment variable is set only for this block, so it is cleared before the checks
        // run.
        ScopedEnvironment markerFolder("SETUP_TEST_MARKERS", markers);
        for (int id = 200; id <= 207; ++id) CComponent(id, root_, context(false, false)).unistall();
    }
    // The removal scripts that are given as quoted paths ran, not only the ones run from their folder.
    const std::set<std::string> ran = TestSupport::fileNames(markers);
    // Each listed script must have left exactly one marker.
    for (const char* script :
         {"\\jre\\script\\jdk\\preuninstall.bat", "\\jre\\script\\jdk\\postuninstall.bat",
          "\\nodejs\\script\\nodejs\\preuninstall.bat", "\\nodejs\\script\\nodejs\\postuninstall.bat",
          "\\minio\\script\\minio\\preuninstall.bat", "\\OpenDataServer\\uninstall.bat"})
        EXPECT_EQ(ran.count(TestSupport::markerOf(bundle(root_) + script)), 1u) << script;

    for (const std::string& service : kServices) EXPECT_FALSE(serviceExists(service)) << service;
    EXPECT_FALSE(Base::pathExists(bundle(root_)));
    EXPECT_FALSE(Base::pathExists(uninstallLink));
}

TEST_F(OpenApiBundle, TheWebServiceOfThisProductLeavesTheWebClientAlone) {
    // The engine's install path is set to the test root.
    SetUp::CProcessMgr::instance().setInstallPath(root_);
    // The port prompt always answers with an empty optional.
    SetUp::setPortPromptForTesting([](uint16_t) { return std::optional<uint16_t>(); });
    const std::string www = root_ + "\\ZOR Servers\\Web Service\\www";
    // Existing web content and a file in the download folder must survive this product's web
    // service installation.
    Base::createDirectories(www + "\\download");
    writeFile(www + "\\old.html", "old");
    writeFile(www + "\\download\\kept.txt", "old");

    CComponent component(0, root_, context(false, false));
    installModule(component, 5, root_);
    SetUp::setPortPromptForTesting(nullptr);

    EXPECT_TRUE(Base::pathExists(www + "\\old.html"));
    // The download folder holds the payload's README next to the kept file, so nothing was deleted
    // and no downloads were added.
    EXPECT_EQ(TestSupport::fileNames(www + "\\download"), (std::set<std::string>{"README.txt", "kept.txt"}));
    EXPECT_EQ(serviceState("nginx"), static_cast<DWORD>(SERVICE_RUNNING));
    // Removing module 5 must delete the nginx service.
    CComponent(5, root_, context(false, false)).unistall();
    EXPECT_FALSE(serviceExists("nginx"));
}

// Installing or rolling back OpenAPI beside the platform stops the platform's web server (its
// files lie under the same root): one that ran before runs again at the job's end, one that did
// not stays stopped.
TEST(OpenApiBesideThePlatform, TheWebServerThatRanBeforeRunsAgainAfterTheJob) {
    // Both cases run with a newly created stub service, which is removed at the end of each pass.
    for (bool ranBefore : {true, false}) {
        SCOPED_TRACE(ranBefore);
        createStubService("nginx");
        if (ranBefore) {
            ASSERT_TRUE(Base::CServerManager::instance().startService("nginx"));
        }
        // A new engine per pass, so what it records about stopped services belongs to this pass
        // only.
        auto* engine = new SetUp::CProcessMgr;  // an engine of this job alone
        engine->stopRunningProcesses(makeScratchDir("openapi web"));
        Base::CServerManager::instance().stopService("nginx");  // what "nginx -s stop" does to the hosted server
        // It restarts nginx only if it stopped a running nginx in stopRunningProcesses.
        engine->restartStoppedWebService();
        EXPECT_EQ(serviceState("nginx"), static_cast<DWORD>(ranBefore ? SERVICE_RUNNING : SERVICE_STOPPED));
        removeService("nginx");
    }
}
