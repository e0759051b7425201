// The watchdog agent against the real service control manager, with the stub service as
// "TendAgent": started and stopped through its scripts and through the service manager, the tip
// after three failed attempts, and the upgrade from the layout before 1.05.000.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "components/component.h"
#include "foundation/product_config.h"
#include "foundation/tip_presenter.h"
#include "test_support.h"

using Base::CServerManager;
using Base::UniqueServiceHandle;
using SetUp::CComponent;
using SetUp::CComponentImp;
using SetUp::ComponentContext;
using TestSupport::makeScratchDir;
using TestSupport::readFile;
using TestSupport::stubServicePath;
using TestSupport::writeFile;

namespace {

// Name of the service the suite registers with the stub binary and each test starts and stops.
constexpr const char* kAgent = "TendAgent";

// Registers a demand-start, own-process service under the given name, used as its display name
// too. A failed ASSERT here returns only from this helper, with the error code in the message.
void createService(const std::string& name, const std::string& binary) {
    UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    ASSERT_TRUE(manager);
    UniqueServiceHandle service(CreateServiceW(manager.get(), Base::toWide(name).c_str(), Base::toWide(name).c_str(),
                                               SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START,
                                               SERVICE_ERROR_NORMAL, Base::toWide(binary).c_str(), nullptr, nullptr,
                                               nullptr, nullptr, nullptr));
    ASSERT_TRUE(service) << "CreateService " << name << " failed: " << GetLastError();
}

// Changes only the binary path; SERVICE_NO_CHANGE keeps the type, start type and error control.
void setBinary(const std::string& name, const std::string& binary) {
    UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    UniqueServiceHandle service(OpenServiceW(manager.get(), Base::toWide(name).c_str(), SERVICE_CHANGE_CONFIG));
    ASSERT_TRUE(service);
    ASSERT_TRUE(ChangeServiceConfigW(service.get(), SERVICE_NO_CHANGE, SERVICE_NO_CHANGE, SERVICE_NO_CHANGE,
                                     Base::toWide(binary).c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr));
}

// Returns 0 when the query fails, a value no SERVICE_* state has. A missing service therefore does
// not compare equal to SERVICE_STOPPED.
DWORD state(const std::string& name) {
    SERVICE_STATUS status = {};
    if (!CServerManager::instance().queryServiceStatus(name, status)) return 0;
    return status.dwCurrentState;
}

// installMode defaults to 0, the mode in which the interface test expects the GUI to open for a
// selected server or stream.
ComponentContext context(bool upgrade, bool repair, const std::string& previous, int installMode = 0) {
    ComponentContext c;
    c.isUpgrade = upgrade;
    c.isRepair = repair;
    c.previousVersion = previous;
    c.installMode = installMode;
    return c;
}

std::string agentDir(const std::string& root) { return root + "\\ZOR Servers\\TendAgent\\TendAgent"; }

// Agent scripts that drive the service through sc.exe and note each run.
void writeAgentScripts(const std::string& root) {
    const std::string agent = agentDir(root);
    Base::createDirectories(agent);
    writeFile(agent + "\\start.bat", "@echo off\r\necho start>> \"%~dp0scripts.log\"\r\nsc start TendAgent >nul\r\n");
    writeFile(agent + "\\stop.bat", "@echo off\r\necho stop>> \"%~dp0scripts.log\"\r\nsc stop TendAgent >nul\r\n");
}

class WatchdogAgent : public testing::Test {
protected:
    // Runs once per suite, so the service is created a single time and shared by every test. The
    // service manager's polling is set to the testing values given.
    static void SetUpTestSuite() {
        ASSERT_FALSE(stubServicePath().empty());
        createService(kAgent, "\"" + stubServicePath() + "\"");
        CServerManager::instance().setPollingForTesting(100, 50);
    }
    // Each test collects tips in its own empty vector instead of showing them.
    void SetUp() override {
        tips_.clear();
        SetUp::setTipPresenter([this](const std::wstring& text) { tips_.push_back(text); });
    }
    // Stopping the agent after each test lets the next one start from a stopped service.
    void TearDown() override {
        SetUp::setTipPresenter(nullptr);
        CServerManager::instance().stopService(kAgent);
    }
    std::vector<std::wstring> tips_;
};

}  // namespace

// With working scripts, start.bat gets the service running and stop.bat stops it. Each run appears
// in scripts.log and in the process log, and no tip or failure line follows.
TEST_F(WatchdogAgent, StartsAndStopsThroughItsScripts) {
    const std::string root = makeScratchDir("agent scripts");
    writeAgentScripts(root);
    CComponent agent(103, root, context(false, false, "1.7.0"));
    EXPECT_TRUE(agent.StartWatchDog());
    EXPECT_EQ(state(kAgent), static_cast<DWORD>(SERVICE_RUNNING));
    EXPECT_NE(readFile(agentDir(root) + "\\scripts.log").find("start"), std::string::npos);
    EXPECT_GE(TestSupport::waitForProcessLogLines("start execute TendAgent start.bat ..."), 1);

    agent.StopWatchDog();
    EXPECT_EQ(state(kAgent), static_cast<DWORD>(SERVICE_STOPPED));
    EXPECT_NE(readFile(agentDir(root) + "\\scripts.log").find("stop"), std::string::npos);
    EXPECT_GE(TestSupport::waitForProcessLogLines("start execute TendAgent stop.bat ..."), 1);
    EXPECT_TRUE(tips_.empty());
    // Zero here means the failure line was not found in the process log.
    EXPECT_EQ(TestSupport::waitForProcessLogLines("TendAgent Service failed...", 1, 200), 0);
}

// Both script attempts fail, so the service manager starts and stops the service, as its own log
// line shows.
TEST_F(WatchdogAgent, TheServiceManagerIsTheThirdAttempt) {
    const std::string root = makeScratchDir("agent without scripts");  // no scripts: both script runs fail
    CComponent agent(103, root, context(false, false, "1.7.0"));
    EXPECT_TRUE(agent.StartWatchDog());
    EXPECT_EQ(state(kAgent), static_cast<DWORD>(SERVICE_RUNNING));
    EXPECT_GE(TestSupport::waitForProcessLogLines("start TendAgent Service once again again..."), 1);
    agent.StopWatchDog();
    EXPECT_EQ(state(kAgent), static_cast<DWORD>(SERVICE_STOPPED));
    EXPECT_GE(TestSupport::waitForProcessLogLines("stop TendAgent Service once again again..."), 1);
    EXPECT_TRUE(tips_.empty());
}

TEST_F(WatchdogAgent, TellsTheUserAfterThreeFailedAttempts) {
    const std::string root = makeScratchDir("agent broken");
    writeAgentScripts(root);
    // A binary path that does not exist makes every start attempt fail, whether through the
    // scripts or the service manager.
    setBinary(kAgent, "C:\\nowhere\\TendAgent.exe");
    CComponent agent(103, root, context(false, false, "1.7.0"));
    const bool started = agent.StartWatchDog();
    // The binary is set back before any assertion. A failing ASSERT would leave the test early and
    // keep the shared service broken for later tests.
    setBinary(kAgent, "\"" + stubServicePath() + "\"");
    EXPECT_FALSE(started);
    // Exactly one tip, raised after the third failed attempt.
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0], L"Fail to start TendAgent Service. Start it manually.");
    EXPECT_GE(TestSupport::waitForProcessLogLines("start TendAgent Service once again."), 1);
    EXPECT_GE(TestSupport::waitForProcessLogLines("start TendAgent Service failed..."), 1);
}

// The GUI opens when the server or the stream is selected in install mode 0. It does not open when
// neither is selected, nor in modes 1 or 2 even with a selection.
TEST_F(WatchdogAgent, InterfaceOpensOnlyWhereProductAndDeploymentCallForIt) {
    struct Row {
        bool serverSelected;
        bool streamSelected;
        int installMode;
        bool opens;
    } rows[] = {
        {true, false, 0, true}, {false, true, 0, true},  {false, false, 0, false},
        {true, true, 1, false}, {true, false, 2, false},
    };
    for (const Row& row : rows) {
        std::vector<CComponentImp::Command> commands;
        // The command seam records commands instead of running them. It is cleared right after
        // each call so later tests run real commands.
        CComponentImp::setCommandRunnerForTesting([&](const CComponentImp::Command& c) { commands.push_back(c); });
        ComponentContext c = context(false, false, "1.7.0", row.installMode);
        c.serverSelected = row.serverSelected;
        c.streamSelected = row.streamSelected;
        CComponent(103, "C:\\Zel", c).ShowAgentGui();
        CComponentImp::setCommandRunnerForTesting(nullptr);
        ASSERT_EQ(commands.size(), row.opens ? 1u : 0u) << row.serverSelected << row.streamSelected << row.installMode;
        if (row.opens) {
            // The GUI is started without waiting, through cmd /c with the whole path quoted twice.
            // The path joins the root's backslashes with forward slashes.
            EXPECT_FALSE(commands[0].waits);
            EXPECT_EQ(commands[0].parameters,
                      "\"" + Base::systemProgram("cmd") +
                          "\" /c \"\"C:\\Zel/ZOR Servers/TendAgent/TendAgentGUI/TendAgentGUI.exe\"\"");
        }
    }
}

TEST_F(WatchdogAgent, ServiceStepReplacesOnlyTheOldLayoutsServiceFiles) {
    struct Row {
        bool upgrade;
        const char* previous;
        bool oldFilesGo;
    } rows[] = {{true, "1.04.003", true}, {true, "1.05.000", false}, {false, "1.7.0", false}};
    for (const Row& row : rows) {
        const std::string root = makeScratchDir("agent service step");
        writeAgentScripts(root);
        const std::string services = agentDir(root) + "\\Services\\";
        Base::createDirectories(services);
        Base::createDirectories(agentDir(root) + "\\Services_Pro");
        writeFile(services + "External Device Server.config", "old");
        writeFile(services + "iQVS STREAM.config", "old");
        writeFile(services + "Custom.config", "kept");
        CComponent(103, root, context(row.upgrade, false, row.previous)).StartWatchDogService();
        EXPECT_EQ(state(kAgent), static_cast<DWORD>(SERVICE_RUNNING)) << row.previous;
        EXPECT_EQ(Base::pathExists(services + "External Device Server.config"), !row.oldFilesGo) << row.previous;
        EXPECT_EQ(Base::pathExists(services + "iQVS STREAM.config"), !row.oldFilesGo) << row.previous;
        EXPECT_TRUE(Base::pathExists(services + "Custom.config"));
        // The test gives Services_Pro up to 5 seconds, in 50 ms steps, to disappear before
        // checking.
        for (int waited = 0; waited < 5000 && Base::pathExists(agentDir(root) + "\\Services_Pro"); waited += 50)
            Sleep(50);
        EXPECT_FALSE(Base::pathExists(agentDir(root) + "\\Services_Pro"));
        // Stops the agent so the next row starts from a stopped service.
        CServerManager::instance().stopService(kAgent);
    }
    EXPECT_GE(TestSupport::waitForProcessLogLines("start TendAgent service..."), 1);
}

// The list names the services of the modules installed under the root (folder there and service
// registered), written before the agent's restart; after a removal it is written again and a
// running agent restarted to read it. Files of other names in "Services" are the agent's own.
TEST_F(WatchdogAgent, SupervisedListFollowsTheInstalledModules) {
    const std::string root = makeScratchDir("agent list");
    writeAgentScripts(root);
    const std::string agent = agentDir(root);
    const std::string services = agent + "\\Services\\";
    // A previous list holding component 8 must be replaced, not extended.
    writeFile(agent + "\\ComponentDetail.config",
              "<ComponentDetail><ServerType>SYS</ServerType><Components><Component Id=\"8\"/></Components>"
              "</ComponentDetail>");
    Base::createDirectories(root + "\\ZOR Servers\\SYS");
    Base::createDirectories(root + "\\ZOR Servers\\KPS");  // unpacked, but its service is not there
    createService("SYS", "\"" + stubServicePath() + "\"");
    createService("SWMS", "\"" + stubServicePath() + "\"");  // a service without its folder here
    Base::createDirectories(services);
    writeFile(services + "KPS.config", "stale");
    writeFile(services + "Custom.config", "kept");

    // SYS has both its folder and its service, so it is listed. KPS lacks its service and SWMS its
    // folder, so neither is listed, and the stale KPS.config goes.
    CComponent(103, root, context(false, false, "1.7.0")).StartWatchDogService();
    const std::string detail = readFile(agent + "\\ComponentDetail.config");
    EXPECT_NE(detail.find("<ServerType>SYS</ServerType>"), std::string::npos) << detail;
    EXPECT_NE(detail.find("<Component Id=\"3\" Name=\"SYS\" Path=\"" + root + "\\ZOR Servers\\SYS\">"),
              std::string::npos)
        << detail;
    EXPECT_NE(detail.find("<Service>SYS</Service>"), std::string::npos) << detail;
    EXPECT_EQ(detail.find("Id=\"8\""), std::string::npos) << "the old list is replaced: " << detail;
    EXPECT_EQ(detail.find("SWMS"), std::string::npos) << detail;
    EXPECT_NE(readFile(services + "SYS.config").find("<Name>SYS</Name>"), std::string::npos);
    EXPECT_FALSE(Base::pathExists(services + "KPS.config"));
    EXPECT_FALSE(Base::pathExists(services + "SWMS.config"));
    EXPECT_EQ(readFile(services + "Custom.config"), "kept");
    EXPECT_EQ(state(kAgent), static_cast<DWORD>(SERVICE_RUNNING));

    // SYS removed by another product's uninstall: the running agent gets the shorter list.
    Base::CServerManager::instance().deleteService("SYS");
    Base::CServerManager::instance().deleteService("SWMS");
    // Only the script runs logged after this point are compared, to see that the refresh stopped
    // the agent before starting it again.
    const std::string before = readFile(agent + "\\scripts.log");
    CComponent(103, root, context(false, false, "1.7.0")).RefreshSupervisedServices();
    EXPECT_EQ(readFile(agent + "\\ComponentDetail.config").find("<Component "), std::string::npos);
    EXPECT_FALSE(Base::pathExists(services + "SYS.config"));
    const std::string runs = readFile(agent + "\\scripts.log").substr(before.size());
    // Had start not been logged, find would return npos and the stop-before-start check would pass
    // anyway, hence the separate check.
    EXPECT_LT(runs.find("stop"), runs.find("start")) << "restarted: " << runs;
    EXPECT_NE(runs.find("start"), std::string::npos) << runs;
    EXPECT_EQ(state(kAgent), static_cast<DWORD>(SERVICE_RUNNING));
}

// Windows refuses to move a folder while a program inside it runs (Wine moves it all the same):
// the old agent's service is stopped before its folder is moved. Seen through the command seam,
// which receives the moves.
TEST_F(WatchdogAgent, UpgradeFrom104StopsTheOldServiceBeforeMovingItsFolder) {
    const std::string root = makeScratchDir("agent old service");
    Base::createDirectories(root + "\\ZOR Servers\\Watchdog\\WatchDogServer");
    createService("wds", "\"" + stubServicePath() + "\"");
    ASSERT_TRUE(CServerManager::instance().startService("wds"));
    std::vector<DWORD> statesAtMoves;
    // The seam sees each move /Y command and records the state of wds at that moment. Two moves
    // are expected, and neither may find wds running.
    CComponentImp::setCommandRunnerForTesting([&](const CComponentImp::Command& command) {
        if (command.parameters.find("move /Y") != std::string::npos) statesAtMoves.push_back(state("wds"));
    });
    CComponent(103, root, context(true, false, "1.04.003")).installing();
    CComponentImp::setCommandRunnerForTesting(nullptr);
    ASSERT_EQ(statesAtMoves.size(), 2u);
    for (DWORD atMove : statesAtMoves) EXPECT_NE(atMove, static_cast<DWORD>(SERVICE_RUNNING));
    // installing() also deletes the old wds service.
    EXPECT_FALSE(CServerManager::instance().serviceExists("wds"));
}

// Last: it removes the agent service.
TEST_F(WatchdogAgent, UpgradeFrom104MovesTheOldLayoutAndKeepsTheComponentList) {
    // Parentheses as in "Program Files (x86)": cmd runs the GUI's script only from a wrapped "/c" line.
    const std::string root = makeScratchDir("agent upgrade (x86)");
    Base::createDirectories(root + "\\installation log");
    const std::string old = root + "\\ZOR Servers\\Watchdog";
    Base::createDirectories(old + "\\WatchDogServer\\Services");
    // Old-layout files carry an old marker, so the test can tell after installed() which copy
    // survived.
    writeFile(old + "\\Setup.xml", "<Setup><Marker>old</Marker></Setup>");
    writeFile(old + "\\WatchDogServer\\ComponentDetail.config",
              "<ComponentDetail><ServerType>SYS</ServerType><Marker>old</Marker></ComponentDetail>");
    createService("wds", "\"" + stubServicePath() + "\"");
    ASSERT_TRUE(CServerManager::instance().startService("wds"));

    // In an upgrade from 1.04.003, installing() moves the Watchdog folder into the TendAgent
    // layout and keeps the component list as ComponentDetail_bak.config. It also removes both the
    // old and the new agent service.
    CComponent agent(103, root, context(true, false, "1.04.003"));
    agent.installing();
    const std::string gui = root + "\\ZOR Servers\\TendAgent\\TendAgentGUI";
    const std::string agentFolder = agentDir(root);
    EXPECT_FALSE(Base::pathExists(old));
    EXPECT_TRUE(Base::pathExists(gui + "\\Setup.xml"));
    EXPECT_TRUE(Base::pathExists(agentFolder + "\\Services"));
    EXPECT_TRUE(Base::pathExists(agentFolder + "\\ComponentDetail_bak.config"));
    EXPECT_FALSE(Base::pathExists(agentFolder + "\\ComponentDetail.config"));
    EXPECT_FALSE(CServerManager::instance().serviceExists("wds"));
    EXPECT_FALSE(CServerManager::instance().serviceExists(kAgent));

    // What the agent's archive brings.
    writeFile(agentFolder + "\\ComponentDetail.config", "<ComponentDetail><Marker>new</Marker></ComponentDetail>");
    writeFile(gui + "\\Setup.xml",
              "<Setup><Marker>new</Marker><LanguageActive><Value>0</Value></LanguageActive>"
              "<Languages><Value>0</Value></Languages></Setup>");
    // echo [%1] records the first argument, so installed.txt shows the agent's script got "" as
    // its argument.
    writeFile(agentFolder + "\\install.bat", "@echo off\r\necho [%1]> \"%~dp0installed.txt\"\r\n");
    writeFile(gui + "\\install.bat", "@echo off\r\necho gui> \"%~dp0gui installed.txt\"\r\n");
    agent.installed();
    // The GUI's script is not waited for, so the test polls every 50 ms, for up to 10 seconds, for
    // its mark.
    for (int waited = 0; waited < 10000 && !Base::pathExists(gui + "\\gui installed.txt"); waited += 50) Sleep(50);
    EXPECT_TRUE(Base::pathExists(gui + "\\gui installed.txt")) << "the GUI's install.bat ran (it is not waited for)";

    const std::string detail = readFile(agentFolder + "\\ComponentDetail.config");
    // The old component list comes back over the archive's and its _bak is deleted. Setup.xml
    // keeps the archive's new content, with only the language settings changed.
    EXPECT_NE(detail.find("<Marker>old</Marker>"), std::string::npos) << detail;
    EXPECT_FALSE(Base::pathExists(agentFolder + "\\ComponentDetail_bak.config"));
    const std::string settings = readFile(gui + "\\Setup.xml");
    EXPECT_NE(settings.find("<Marker>new</Marker>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<Value>1</Value>"), std::string::npos) << settings;  // the language made active
    // Languages goes from 0 to 0,1.
    EXPECT_NE(settings.find("<Value>0,1</Value>"), std::string::npos) << settings;
    EXPECT_NE(readFile(agentFolder + "\\maintain\\DefaultCert\\A-server").find("test certificate A-server"),
              std::string::npos);
    EXPECT_NE(readFile(agentFolder + "\\installed.txt").find("[\"\"]"), std::string::npos);
}

// Removing component 103 runs the agent's uninstall.bat with "" and the GUI's unins000.bat, and
// ends a running TendGuard.exe within 5 seconds. It also deletes the Watchdog and TendAgent
// folders and uninstall.exe in the product data folder.
TEST_F(WatchdogAgent, RemovalRunsTheScriptsEndsTheGuardAndDeletesBothLayouts) {
    const std::string root = makeScratchDir("agent removal");
    const std::string agentFolder = agentDir(root);
    const std::string gui = root + "\\ZOR Servers\\TendAgent\\TendAgentGUI";
    const std::string marks = root + "\\marks.txt";
    Base::createDirectories(agentFolder);
    Base::createDirectories(gui);
    Base::createDirectories(root + "\\ZOR Servers\\Watchdog");
    writeFile(agentFolder + "\\uninstall.bat", "@echo off\r\necho uninstall [%1]>> \"" + marks + "\"\r\n");
    writeFile(gui + "\\unins000.bat", "@echo off\r\necho unins000>> \"" + marks + "\"\r\n");
    const std::string dataFile = SetUp::productDataDir() + "\\uninstall.exe";
    writeFile(dataFile, "x");

    // The guard is this test binary, copied under the name TendGuard.exe and started with
    // --sleep-ms=60000. Its end within the 5-second wait is what shows the removal stopped it.
    const std::string guard = root + "\\TendGuard.exe";
    ASSERT_TRUE(CopyFileW(Base::toWide(TestSupport::selfPath()).c_str(), Base::toWide(guard).c_str(), FALSE));
    std::wstring line = L"\"" + Base::toWide(guard) + L"\" --sleep-ms=60000";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    ASSERT_TRUE(CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    // UniqueHandle owns both handles, and the process handle is what the test waits on.
    Base::UniqueHandle process(info.hProcess), thread(info.hThread);

    CComponent(103, root, context(false, false, "1.7.0")).unistall();
    EXPECT_EQ(WaitForSingleObject(process.get(), 5000), static_cast<DWORD>(WAIT_OBJECT_0));
    const std::string text = readFile(marks);
    EXPECT_NE(text.find("unins000"), std::string::npos) << text;
    EXPECT_NE(text.find("uninstall [\"\"]"), std::string::npos) << text;
    EXPECT_FALSE(Base::pathExists(root + "\\ZOR Servers\\Watchdog"));
    EXPECT_FALSE(Base::pathExists(root + "\\ZOR Servers\\TendAgent"));
    EXPECT_FALSE(Base::pathExists(dataFile));
}
