// The platform's database upgrade (component 1) with the test payload of the upgrade tool (the
// stand-in DBUpgradeTool.exe run for real) and the stub service as "PostgreSQL": the request, the
// servers stopped and killed, every result code (each failure tells the user and ends the run),
// a missing result, a database that does not start, the earlier attempt, role and user failures.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "components/component.h"
#include "engine/payload.h"
#include "engine/process_mgr.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "foundation/tip_presenter.h"
#include "recipe_support.h"
#include "test_support.h"

using SetUp::CComponent;
using namespace RecipeTests;
using TestSupport::makeScratchDir;
using TestSupport::readFile;

namespace {

// Every test here works on this one service name. Tests that change it remove it again before the
// next row or test.
constexpr const char* kService = kDatabaseService;

// The same folder for every process that asks: a run that ends the process does so in a child
// process of the death test, which must work on the folder its parent then looks at.
std::string sharedDir(const std::string& name) {
    // GetTempPathW returns a path ending in a backslash, so the name is appended directly. Equal
    // names give the same folder in a parent process and its child.
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    return Base::toNarrow(temp) + name;
}

// An installation being upgraded: the tool's archive unpacked, the database program's data
// template beside it, and the database service (stopped) registered.
struct Site {
    // By default each Site gets a new scratch folder. Tests whose run may end the process pass a
    // sharedDir folder instead.
    explicit Site(const std::string& folder = makeScratchDir("upgrade root")) : root(folder) {
        SetUp::unpackModule(root, 1, true, false, 3);
        put(home + "data\\PG_VERSION", "9.6");
        Base::createDirectories(root + "\\installation log");
        // The service is created stopped. The upgrade must start it before the tool runs, as the
        // failure test with a broken service shows.
        createStubService(kService);
    }
    // root must stay the first member. The paths below are built from it in declaration order, and
    // the constructor body already uses home.
    std::string root;
    std::string tool = root + "\\ZOR Servers\\DBUpgradeTool\\";
    std::string setup = tool + "UpgradeSetup.xml";
    std::string saved = tool + "UpgradeSetup_bak.xml";
    std::string result = tool + "UpgradeResult.xml";
    std::string home = root + "\\ZOR Servers\\PostgreSQL9.6.13\\";
};

bool isToolRun(const CommandRunner::Command& command) {
    return command.program.find("DBUpgradeTool.exe") != std::string::npos;
}

// Skipping the tool as well as the kills means no UpgradeResult.xml is ever written, which is the
// case AMissingResultStopsTheJob needs.
bool skipKillsAndTool(const CommandRunner::Command& command) {
    return CommandRunner::skipKills(command) || isToolRun(command);
}

// A request an earlier attempt saved, aimed at `version`.
std::string request(const std::string& version, const std::string& marker) {
    // Marker lets a test see afterwards whether this saved request became UpgradeSetup.xml.
    // DstDataPath gives a fixed folder that turns up as the database path when the request is
    // taken up.
    return "<UpgradeSetup><UpgradeFrom><Version>1.04.000</Version></UpgradeFrom><UpgradeTo><Version>" + version +
           "</Version></UpgradeTo><DataBaseVersion><DstVer>9.6.13</DstVer></DataBaseVersion><UpgradeInfo>"
           "<DstDBMSPath></DstDBMSPath><DstDataPath>D:\\earlier data</DstDataPath></UpgradeInfo><ZORPath></ZORPath>"
           "<HotStandy>0</HotStandy><Marker>" +
           marker + "</Marker></UpgradeSetup>";
}

// Tips go to stderr too, where the end of a run that the upgrade ended can be read.
class DatabaseUpgrade : public DatabaseServiceTest {
protected:
    DatabaseUpgrade() : DatabaseServiceTest(true) {}
    void SetUp() override {
        DatabaseServiceTest::SetUp();
        // A known chosen path, so a test can tell whether the upgrade replaced it or left it
        // alone.
        SetUp::CInstallOptions::instance().setDatabasePath("D:\\PG Data chosen");
    }
};

}  // namespace

TEST_F(DatabaseUpgrade, ASuccessfulUpgradeStopsTheServersRunsTheToolAndTakesItsDataFolder) {
    struct Row {
        const char* previous;
        const char* mainServer;
        const char* agentService;
    } rows[] = {
        {"1.03.009", "ZOR", "wds"},
        {"1.04.000", "SYS", "wds"},
        {"1.05.002", "SYS", "TendAgent"},
    };
    const std::string version = SetUp::CProductConfig::instance().version();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.previous);
        Site site;
        // The tool reports this folder back, and the run makes it the installation's database
        // path, as checked below.
        ScopedEnvironment dataPath("DB_UPGRADE_TOOL_DATA_PATH", "D:\\PG Data upgraded");
        CommandRunner runner(CommandRunner::skipKills);
        flushLog();
        // Stop messages logged before this row are counted, so the comparison below sees only this
        // row's stops, in order.
        const size_t stopsBefore = logMessages("Base::CServerManager::stopService", "").size();
        CComponent(1, site.root, context(true, false, row.previous)).installed();

        // The request as the tool saw it.
        EXPECT_EQ(xmlText(site.result, {"ErrorCode"}), "0");
        EXPECT_EQ(xmlText(site.result, {"Request", "From"}), row.previous);
        EXPECT_EQ(xmlText(site.result, {"Request", "To"}), version);
        EXPECT_EQ(xmlText(site.result, {"Request", "DstVer"}), "9.6.13");
        EXPECT_EQ(xmlText(site.result, {"Request", "DstDBMSPath"}), site.home);
        EXPECT_EQ(xmlText(site.result, {"Request", "DstDataPath"}), site.home + "data");
        EXPECT_EQ(xmlText(site.result, {"Request", "ZORPath"}), site.root + "\\ZOR Servers\\" + row.mainServer);
        EXPECT_EQ(xmlText(site.result, {"Request", "HotStandy"}), "0");
        EXPECT_EQ(runner.matching("DBUpgradeTool.exe"),
                  std::vector<std::string>{">>\"\\installation log\\InSDBUpgradeToolInstall.log\""});
        EXPECT_NE(readFile(site.tool + "UpgradeTool.log").find("InSDBUpgradeToolInstall.log"), std::string::npos);

        EXPECT_EQ(serviceState(kService), static_cast<DWORD>(SERVICE_RUNNING));
        EXPECT_TRUE(tips_.empty());
        // A successful run deletes the saved copy of the request, so a later run has no earlier
        // attempt to take up.
        EXPECT_FALSE(exists(site.saved));
        EXPECT_EQ(SetUp::CInstallOptions::instance().databasePath(), "D:\\PG Data upgraded");
        EXPECT_FALSE(exists(site.home + "data")) << "the template of the new database program is not needed";

        const std::vector<std::string> stops = logMessages("Base::CServerManager::stopService", "stop ADS service");
        const std::vector<std::string> expected = {std::string("stop ") + row.agentService + " service",
                                                   "stop ZOR service",
                                                   "stop nginx service",
                                                   "stop Zelvanthor Professional STREAM service",
                                                   "stop Zelvanthor STREAM service",
                                                   "stop 3rd Party Device Access Gateway service",
                                                   "stop KPS service",
                                                   "stop SWMS service",
                                                   "stop ZDSPServer service",
                                                   "stop SYS service",
                                                   "stop ADS service"};
        EXPECT_EQ(std::vector<std::string>(stops.begin() + static_cast<long>(stopsBefore), stops.end()), expected);
        const std::vector<std::string> kills = runner.matching("killprocess.bat");
        // Each server's program is followed by its CrashServerDamon.exe, except the two agents at
        // the front. That makes eight kills in this order.
        const char* images[] = {"TendAgent.exe", "wds.exe",
                                "SYS.exe",       "CrashServerDamon.exe",
                                "ADS.exe",       "CrashServerDamon.exe",
                                "ZOR.exe",       "CrashServerDamon.exe"};
        ASSERT_EQ(kills.size(), 8u);
        for (size_t i = 0; i < 8; ++i)
            EXPECT_NE(kills[i].find(std::string("\"") + images[i] + "\""), std::string::npos) << i;
        // The third kill names SYS.exe by its full path under the installation root.
        EXPECT_NE(kills[2].find(site.root + "\\ZOR Servers\\SYS\\SYS.exe"), std::string::npos);
        // Removed so the next row's Site creates a fresh stopped service.
        removeService(kService);
    }
}

TEST_F(DatabaseUpgrade, TheDataFolderTheToolHandsBackBecomesTheInstallations) {
    for (bool mainServerNamesIt : {true, false}) {
        SCOPED_TRACE(mainServerNamesIt);
        Site site;
        // The stand-in tool hands back the folder the main server's settings name, if any.
        const std::string data = "C:\\Data of SYS\\PGData";
        if (mainServerNamesIt)
            put(site.root + "\\ZOR Servers\\SYS\\maintain\\Storage.xml",
                "<Storage><DatabaseData><Path>" + data + "</Path></DatabaseData></Storage>");
        CommandRunner runner(CommandRunner::skipKills);
        CComponent(1, site.root, context(true, false, "1.05.000")).installed();
        EXPECT_EQ(xmlText(site.result, {"ErrorCode"}), "0");
        // Data left in the new program's folder stays there and is used.
        EXPECT_EQ(SetUp::CInstallOptions::instance().databasePath(), mainServerNamesIt ? data : site.home + "data");
        EXPECT_EQ(exists(site.home + "data\\PG_VERSION"), !mainServerNamesIt);
        removeService(kService);
    }
}

// Every code the tool reports for a failure, and one it does not document.
class UpgradeFailure : public DatabaseUpgrade,
                       public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The failure the engine keeps for the end of the run, after the recipe returned: a worker thread
// never ends the process (nor shows the text) itself.
std::wstring failureOf(CComponent& component) {
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    // The failure is cleared before and after the call, so no earlier failure is read and none
    // leaks out. A non-empty text must always come with the job cancelled.
    engine.clearFailureForTesting();
    component.installed();
    const std::wstring text = engine.failureText();
    EXPECT_TRUE(text.empty() || engine.isCancelled()) << "a failure stops the job";
    engine.clearFailureForTesting();
    return text;
}

TEST_P(UpgradeFailure, StopsTheJobWithItsMessageAndKeepsTheRequest) {
    const std::string code = GetParam().first;
    const std::string message = GetParam().second;
    // A shared folder per code: parameter runs never share a folder, and a child process works on
    // the same folder as its parent.
    Site site(sharedDir("upgrade failure " + code));
    ScopedEnvironment errorCode("DB_UPGRADE_TOOL_ERROR_CODE", code);
    CommandRunner runner(CommandRunner::skipKills);
    CComponent component(1, site.root, context(true, false, "1.05.000"));
    EXPECT_EQ(Base::toNarrow(failureOf(component)), message);
    EXPECT_TRUE(tips_.empty());
    EXPECT_EQ(xmlText(site.result, {"ErrorCode"}), code);
    // On failure the request is saved to UpgradeSetup_bak.xml with the earlier version, so a later
    // attempt can take it up.
    EXPECT_EQ(xmlText(site.saved, {"UpgradeFrom", "Version"}), "1.05.000") << "kept for the next attempt";
}

// Codes 1 to 7 each have their own text. 12, which the tool does not document, gets the general
// text that a missing result also gets.
INSTANTIATE_TEST_SUITE_P(
    Codes, UpgradeFailure,
    testing::Values(std::make_pair("1", "Configuration file error."), std::make_pair("2", "Database operation failed."),
                    std::make_pair("3", "Database connection exception."),
                    std::make_pair("4", "This version is not supported to upgrade."),
                    std::make_pair("5",
                                   "Database version verification failed. Please check the versions in the "
                                   "configuration file, including the current version and the version upgraded to."),
                    std::make_pair("6", "Database version upgrade failed, please reinstall "),
                    std::make_pair("7", "Insufficient disk space "),
                    std::make_pair("12", "Upgrading database failed.")));

TEST_F(DatabaseUpgrade, AMissingResultStopsTheJob) {
    Site site(sharedDir("upgrade without result"));
    CommandRunner runner(skipKillsAndTool);
    CComponent component(1, site.root, context(true, false, "1.05.000"));
    EXPECT_EQ(failureOf(component), L"Upgrading database failed.");
    // With the tool skipped, no result exists, and the request is not saved either.
    EXPECT_FALSE(exists(site.result));
    EXPECT_FALSE(exists(site.saved)) << "no result, no request kept";
}

TEST_F(DatabaseUpgrade, ADatabaseThatDoesNotStartStopsTheJobBeforeTheTool) {
    Site site(sharedDir("upgrade without database"));
    // A service that will not start ends the run before the tool is launched. Neither the tool's
    // log nor a result appears.
    createBrokenService(kService);
    CommandRunner runner(CommandRunner::skipKills);
    CComponent component(1, site.root, context(true, false, "1.05.000"));
    EXPECT_EQ(failureOf(component), L"Failed to start the database service. The data cannot be upgraded.");
    EXPECT_TRUE(tips_.empty());
    EXPECT_FALSE(exists(site.tool + "UpgradeTool.log"));
    EXPECT_FALSE(exists(site.result));
}

TEST_F(DatabaseUpgrade, AnEarlierAttemptThatAskedForAReinstallationOnlyStopsTheServers) {
    Site site;
    // Earlier result 6 means the servers are still stopped (eight kills) but the tool is not run.
    // The saved request replaces UpgradeSetup.xml, and its DstDataPath becomes the database path.
    removeService(kService);  // the earlier attempt may have left no database service
    put(site.result, "<UpgradeResult><ErrorCode>6</ErrorCode></UpgradeResult>");
    put(site.saved, request("", "earlier"));  // aimed at what the archive's request aims at
    CommandRunner runner(CommandRunner::skipKills);
    CComponent(1, site.root, context(true, false, "1.05.000")).installed();
    EXPECT_EQ(runner.matching("killprocess.bat").size(), 8u);
    EXPECT_TRUE(runner.matching("DBUpgradeTool.exe").empty());
    EXPECT_FALSE(exists(site.tool + "UpgradeTool.log"));
    EXPECT_EQ(xmlText(site.setup, {"Marker"}), "earlier") << "the earlier request is taken up";
    EXPECT_FALSE(exists(site.saved));
    EXPECT_EQ(SetUp::CInstallOptions::instance().databasePath(), "D:\\earlier data");
    EXPECT_TRUE(tips_.empty());
}

TEST_F(DatabaseUpgrade, AnEarlierFailedRequestIsTakenUpOnlyWhenItAimedAtTheSameVersion) {
    for (bool sameTarget : {true, false}) {
        SCOPED_TRACE(sameTarget);
        Site site;
        put(site.result, "<UpgradeResult><ErrorCode>2</ErrorCode></UpgradeResult>");
        // An empty target version counts as the same target. In that case the saved request
        // replaces the archive's one, and Marker reads "earlier". With 9.9.9 the archive's request
        // stays and Marker is empty.
        put(site.saved, request(sameTarget ? "" : "9.9.9", "earlier"));
        CommandRunner runner(CommandRunner::skipKills);
        CComponent(1, site.root, context(true, false, "1.05.000")).installed();
        // In both cases the tool runs again and reports 0. The saved copy is deleted and the
        // database is left running.
        EXPECT_EQ(xmlText(site.result, {"ErrorCode"}), "0") << "the tool ran again";
        EXPECT_EQ(xmlText(site.setup, {"Marker"}), sameTarget ? "earlier" : "");
        EXPECT_FALSE(exists(site.saved));
        EXPECT_EQ(serviceState(kService), static_cast<DWORD>(SERVICE_RUNNING));
        removeService(kService);
    }
}

TEST_F(DatabaseUpgrade, WithoutAnUpgradeOrADatabaseNothingIsStopped) {
    {
        SCOPED_TRACE("fresh installation");
        Site site;
        CommandRunner runner;
        CComponent(1, site.root, context(false, false)).installed();
        // On a fresh installation the tool's folder is removed, nothing is killed, the chosen path
        // stays as it was, and the service stays stopped.
        EXPECT_FALSE(exists(site.tool)) << "the tool's folder goes";
        EXPECT_TRUE(runner.matching("killprocess.bat").empty());
        EXPECT_EQ(SetUp::CInstallOptions::instance().databasePath(), "D:\\PG Data chosen");
        EXPECT_EQ(serviceState(kService), static_cast<DWORD>(SERVICE_STOPPED));
    }
    {
        SCOPED_TRACE("upgrade without a database service");
        Site site;
        // Without a database service an upgrade neither stops the servers nor runs the tool, and
        // shows nothing.
        removeService(kService);
        CommandRunner runner;
        CComponent(1, site.root, context(true, false, "1.05.000")).installed();
        EXPECT_TRUE(runner.matching("killprocess.bat").empty());
        EXPECT_TRUE(runner.matching("DBUpgradeTool.exe").empty());
        EXPECT_TRUE(tips_.empty());
    }
}

TEST_F(DatabaseUpgrade, RolesAndUsersThatFailedAreShownAfterTheUpgrade) {
    struct Row {
        const char* roles;
        const char* users;
        const wchar_t* message;
    } rows[] = {
        {"auditor,viewer", "",
         L"The following role(s) upgrading failed:\nauditor,viewer.\nUpgrading database completed."},
        {"", "alice", L"The following user(s) upgrading failed:\nalice.\nUpgrading database completed."},
        {"auditor", "alice,bob",
         L"The following role(s) upgrading failed:\nauditor.\nThe following user(s) upgrading failed:\nalice,bob.\n"
         L"Upgrading database completed."},
        {"", "", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.roles) + "|" + row.users);
        // tips_ is cleared for each row because the fixture keeps tips across the whole test.
        tips_.clear();
        Site site;
        ScopedEnvironment roles("DB_UPGRADE_TOOL_ROLES", row.roles);
        ScopedEnvironment users("DB_UPGRADE_TOOL_USERS", row.users);
        CommandRunner runner(CommandRunner::skipKills);
        CComponent(1, site.root, context(true, false, "1.05.000")).installed();
        if (row.message) {
            EXPECT_EQ(tips_, std::vector<std::wstring>{row.message});
        } else {
            EXPECT_TRUE(tips_.empty());
        }
        removeService(kService);
    }
}
