// The platform's database (component 0) with its test payload and the stub service as
// "PostgreSQL": the data template moved and the service registered on a fresh installation only,
// a service left from an earlier installation replaced, the database created once it runs (and
// the tip and abort when it does not start), the deployment kind restored, the merge of a kept
// database folder, and removal.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "components/component.h"
#include "engine/payload.h"
#include "engine/process_mgr.h"
#include "foundation/install_options.h"
#include "foundation/tip_presenter.h"
#include "recipe_support.h"
#include "test_support.h"

using SetUp::CComponent;
using namespace RecipeTests;
using TestSupport::makeScratchDir;
using TestSupport::readFile;

namespace {

// Every test here creates, inspects and removes this one service name, so each test must leave it
// gone or in a known state for the next one.
constexpr const char* kService = kDatabaseService;

// Takes the context by value and returns it with the platform marked as selected, so it can wrap a
// context(...) call inline. Initialisation of the database only runs when this flag is set, as the
// table test below shows.
SetUp::ComponentContext selected(SetUp::ComponentContext c) {
    c.serverSelected = true;
    return c;
}

// Filter for CommandRunner that returns true for every command. The tests that pass it still find
// each requested command through matching(), so they check what was asked for.
bool skipEverything(const CommandRunner::Command&) { return true; }

// The module of a fresh installation as the engine runs it: its archive unpacked between the steps.
void installFresh(CComponent& database, const std::string& root) {
    // installed() works on the module's files, so the unpack must sit between the two calls. The 0
    // passed to unpackModule matches the component number the Database tests construct with.
    database.installing();
    SetUp::unpackModule(root, 0, true, false, 1);
    database.installed();
}

class Database : public DatabaseServiceTest {
protected:
    void SetUp() override {
        // Removing the service before the base setup means each test starts with no database
        // service, whatever an earlier test or an interrupted run left behind.
        removeService(kService);
        DatabaseServiceTest::SetUp();
        aborts_ = 0;
        // The lambda captures this. TearDown sets the callback back to nullptr before the fixture
        // is destroyed, so the engine never calls into a dead fixture.
        SetUp::CProcessMgr::instance().setOnAbort([this] { ++aborts_; });
    }
    void TearDown() override {
        SetUp::CProcessMgr::instance().setOnAbort(nullptr);
        DatabaseServiceTest::TearDown();
    }
    // The number of aborts the engine reported during the current test. SetUp resets it to 0.
    int aborts_ = 0;
};

}  // namespace

TEST_F(Database, FreshInstallationRegistersTheServiceAndCreatesTheDatabasesInTheChosenFolder) {
    const std::string root = makeScratchDir("db root");
    // The space in the folder name checks that the paths handed to the scripts are quoted, as the
    // expected command lines below show.
    const std::string data = makeScratchDir("db data") + "\\PG Data";
    // home ends with a backslash, so "bin", "data" and "zor_init" are appended to it directly.
    const std::string home = root + "\\ZOR Servers\\PostgreSQL9.6.13\\";
    SetUp::CInstallOptions::instance().setDatabasePath(data);
    CommandRunner runner(CommandRunner::skipKills);
    CComponent database(0, root, selected(context(false, false)));
    installFresh(database, root);

    // The data template is moved to the chosen folder: PG_VERSION appears there, and the
    // template's own data folder under the program is gone.
    EXPECT_TRUE(exists(data + "\\PG_VERSION"));
    EXPECT_FALSE(exists(home + "data"));
    EXPECT_EQ(runner.matching("InstallService.bat"),
              std::vector<std::string>{"/c cd /d \"" + home + "bin\" && .\\InstallService.bat \"" + data + "\""});
    // The registered service's command line names the marker file in the chosen folder. This shows
    // InstallService.bat received that folder. The service stays stopped until initDatabase.
    EXPECT_NE(serviceBinary(kService).find(data + "\\postmaster.state"), std::string::npos) << serviceBinary(kService);
    EXPECT_EQ(serviceState(kService), static_cast<DWORD>(SERVICE_STOPPED));
    EXPECT_EQ(serviceStartType(kService), static_cast<DWORD>(SERVICE_AUTO_START));

    // initDatabase starts the service, which writes "running" into its marker. It then runs the
    // creation script with its output appended to createDB.log.
    database.initDatabase();
    EXPECT_EQ(serviceState(kService), static_cast<DWORD>(SERVICE_RUNNING));
    EXPECT_EQ(readFile(data + "\\postmaster.state"), "running");
    EXPECT_NE(readFile(data + "\\databases.txt").find("zor"), std::string::npos);
    const std::string created = readFile(root + "\\installation log\\createDB.log");
    EXPECT_NE(created.find("create zor databases in [" + data + "] with [" + home + "]"), std::string::npos) << created;
    EXPECT_EQ(runner.matching("x-createDB-Integration.bat"),
              std::vector<std::string>{"/c cd /d \"" + home + "zor_init\" && .\\x-createDB-Integration.bat \"" + home +
                                       "\" \"" + data + "\">>\"" + root + "\\installation log\\createDB.log\""});
    const std::vector<std::string> log = logMessages("SetUp::CComponent::initDatabase", "pgdata path is " + data);
    EXPECT_NE(std::find(log.begin(), log.end(), "start database server successful..."), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "dbinit path is " + home + "zor_init..."), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "pgsql home path is " + home + "..."), log.end());
    EXPECT_TRUE(tips_.empty());
    EXPECT_EQ(aborts_, 0);
    EXPECT_FALSE(exists(root + "\\ZOR Servers\\backup")) << "only the ADS product keeps a copy";

    // Removal takes the service and the program, and leaves the data.
    CComponent(0, root, context(false, false)).unistall();
    EXPECT_FALSE(serviceExists(kService));
    EXPECT_FALSE(exists(root + "\\ZOR Servers\\PostgreSQL9.6.13"));
    EXPECT_TRUE(exists(data + "\\databases.txt"));
    // Removal asks killprocess.bat for exactly three programs, in this order, each with its full
    // path under bin.
    const std::vector<std::string> kills = runner.matching("killprocess.bat");
    ASSERT_EQ(kills.size(), 3u);
    EXPECT_NE(kills[0].find("\"pg_ctl.exe\" \"" + home + "bin\\pg_ctl.exe\""), std::string::npos) << kills[0];
    EXPECT_NE(kills[1].find("\"postgres.exe\" \"" + home + "bin\\postgres.exe\""), std::string::npos);
    EXPECT_NE(kills[2].find("\"psql.exe\" \"" + home + "bin\\psql.exe\""), std::string::npos);
}

TEST_F(Database, AServiceLeftFromAnEarlierInstallationIsReplaced) {
    const std::string old = makeScratchDir("db old data");
    // The old service's marker lies in a folder of its own. Reading "stopped" there afterwards
    // shows the old service was stopped before it was replaced.
    createStubService(kService, SERVICE_AUTO_START, "--marker=\"" + old + "\\postmaster.state\"");
    ASSERT_TRUE(Base::CServerManager::instance().startService(kService));
    const std::string root = makeScratchDir("db root");
    const std::string data = makeScratchDir("db data") + "\\PGData";
    SetUp::CInstallOptions::instance().setDatabasePath(data);
    CommandRunner runner(CommandRunner::skipKills);
    CComponent database(0, root, context(false, false, "1.7.0", 2));
    // installing() is not called here. Only installed() runs, after the archive is unpacked.
    SetUp::unpackModule(root, 0, true, false, 1);
    database.installed();

    EXPECT_GE(TestSupport::waitForProcessLogLines("DATABASE_SERVICE exist before first install..."), 1);
    EXPECT_EQ(readFile(old + "\\postmaster.state"), "stopped");
    EXPECT_EQ(runner.matching("killprocess.bat").size(), 3u);
    // The new service points at the new data folder. Its start type follows deployment kind 2
    // instead of the old service's auto start.
    EXPECT_NE(serviceBinary(kService).find(data + "\\postmaster.state"), std::string::npos) << serviceBinary(kService);
    EXPECT_EQ(serviceStartType(kService), static_cast<DWORD>(SERVICE_DEMAND_START)) << "deployment kind 2";
}

TEST_F(Database, RepairAndUpgradeLeaveTheInstalledDatabaseAlone) {
    // upgrade and repair are always given opposite values, so the first pass is a repair and the
    // second an upgrade.
    for (bool upgrade : {false, true}) {
        const std::string root = makeScratchDir("db kept");
        // An existing data folder under the program folder is the installed database that both
        // runs must leave untouched.
        put(root + "\\ZOR Servers\\PostgreSQL9.6.13\\data\\PG_VERSION", "9.6");
        SetUp::CInstallOptions::instance().setDatabasePath(makeScratchDir("db data") + "\\PGData");
        CommandRunner runner;
        CComponent(0, root, selected(context(upgrade, !upgrade, "1.05.000"))).installed();
        // No command is requested at all: there is no template move, no service registration and
        // no creation script.
        EXPECT_TRUE(runner.commands().empty()) << upgrade;
        EXPECT_TRUE(exists(root + "\\ZOR Servers\\PostgreSQL9.6.13\\data\\PG_VERSION"));
        EXPECT_FALSE(serviceExists(kService));
    }
}

TEST_F(Database, InitialisationRunsOnlyForANewDatabaseOfTheSelectedPlatform) {
    struct Row {
        const char* name;
        bool upgrade;
        bool repair;
        bool serverSelected;
        bool runs;
    } rows[] = {
        {"fresh, platform selected", false, false, true, true},
        {"fresh, platform not selected", false, false, false, false},
        {"repair", false, true, true, false},
        {"upgrade", true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh, stopped service. The state afterwards then shows whether
        // initDatabase started it.
        createStubService(kService);
        CommandRunner runner(skipEverything);
        SetUp::ComponentContext c = context(row.upgrade, row.repair, "1.05.000");
        c.serverSelected = row.serverSelected;
        CComponent(0, makeScratchDir("db init"), c).initDatabase();
        EXPECT_EQ(serviceState(kService), static_cast<DWORD>(row.runs ? SERVICE_RUNNING : SERVICE_STOPPED));
        EXPECT_EQ(runner.matching("x-createDB-Integration.bat").size(), row.runs ? 1u : 0u);
        // Removed per row so that the next row's createStubService starts from nothing.
        removeService(kService);
    }
    EXPECT_TRUE(tips_.empty());
}

// A data folder chosen where the template already lies (however it is spelt) or inside it: copying
// the template onto itself and deleting "the template" would delete the data. It stays in place.
TEST_F(Database, ADataFolderThatIsTheTemplateKeepsItsFiles) {
    const std::string root = makeScratchDir("db self");
    const std::string home = root + "\\ZOR Servers\\PostgreSQL9.6.13\\";
    // The same folder spelt four ways: exactly, in upper case with a trailing backslash, with
    // forward slashes, and a folder inside the template.
    for (const std::string& data :
         {home + "data", home + "DATA\\", root + "/ZOR Servers/PostgreSQL9.6.13/data", home + "data\\inner"}) {
        SCOPED_TRACE(data);
        removeService(kService);
        SetUp::CInstallOptions::instance().setDatabasePath(data);
        CommandRunner runner(CommandRunner::skipKills);
        CComponent database(0, root, selected(context(false, false)));
        installFresh(database, root);
        EXPECT_TRUE(exists(home + "data\\PG_VERSION"));
        // In every spelling, no xcopy is requested, so nothing is copied onto the template or
        // deleted from it.
        EXPECT_TRUE(runner.matching("xcopy").empty());
        EXPECT_EQ(runner.matching("InstallService.bat").size(), 1u) << "the service is registered all the same";
    }
    // The path option lives in a singleton, so it is reset for the tests that follow.
    SetUp::CInstallOptions::instance().setDatabasePath("");
}

TEST_F(Database, ADatabaseThatDoesNotStartIsToldAndAbortsTheJob) {
    createBrokenService(kService);
    const std::string root = makeScratchDir("db broken");
    flushLog();
    // Start messages logged before this test are counted, so only this run's attempts are tallied
    // below.
    const size_t startsBefore = logMessages("Base::CServerManager::startService", "").size();
    CommandRunner runner(skipEverything);
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    CComponent(0, root, selected(context(false, false))).initDatabase();
    // tips_ stays empty because the failure text is kept by the engine instead of being shown
    // here.
    EXPECT_TRUE(tips_.empty()) << "the text is shown after the rollback, not from the worker thread";
    EXPECT_EQ(engine.failureText(), L"Failed to initialize the database.");
    EXPECT_TRUE(engine.isCancelled()) << "no later module runs";
    // The engine's failure is cleared so it does not carry into later tests. aborts_ was raised
    // once by the callback set in SetUp.
    engine.clearFailureForTesting();
    EXPECT_EQ(aborts_, 1);
    EXPECT_TRUE(runner.commands().empty()) << "no database to create";
    const std::vector<std::string> starts =
        logMessages("Base::CServerManager::startService", "start database server failed...");
    size_t attempts = 0;
    // The service start is tried ten times before initDatabase gives up.
    for (size_t i = startsBefore; i < starts.size(); ++i) attempts += starts[i] == "start PostgreSQL service";
    EXPECT_EQ(attempts, 10u);
}

TEST_F(Database, AMissingCreationScriptIsLoggedAndItsCommandStillRuns) {
    createStubService(kService);
    const std::string root = makeScratchDir("db no scripts");
    CommandRunner runner(skipEverything);
    CComponent(0, root, selected(context(false, false))).initDatabase();
    // The missing script is logged, yet its command is still requested once, as the next check
    // shows.
    EXPECT_GE(TestSupport::waitForProcessLogLines("x-createDB-Integration.bat not exist. init database failed..."), 1);
    EXPECT_EQ(runner.matching("x-createDB-Integration.bat").size(), 1u);
}

TEST_F(Database, DeploymentKindIsRestoredOnlyAfterASameVersionRunOfThePlatform) {
    struct Row {
        int installedState;
        bool serverSelected;
        int mode;
        const char* setupInstallType;
        const char* installType;
    } rows[] = {
        {2, true, 1, "1", "0"},  {2, true, 2, "0", "2"}, {2, true, 0, "0", "0"},
        {2, false, 1, "0", "0"}, {1, true, 1, "0", "0"}, {3, true, 2, "0", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.installedState) + " " + std::to_string(row.serverSelected) + " " +
                     std::to_string(row.mode));
        const std::string root = makeScratchDir("db kind");
        const std::string config = root + "\\ZOR Servers\\SYS\\maintain\\Config.xml";
        // Two InstallType elements at different depths, so each row shows which of the two, if
        // either, was rewritten.
        put(config, "<Config><Setup><InstallType>0</InstallType></Setup><InstallType>0</InstallType></Config>");
        SetUp::ComponentContext c = context(false, false, "1.7.0", row.mode);
        c.installedState = row.installedState;
        c.serverSelected = row.serverSelected;
        CComponent(0, root, c).RestoreDeploymentSettings();
        EXPECT_EQ(xmlText(config, {"Setup", "InstallType"}), row.setupInstallType);
        EXPECT_EQ(xmlText(config, {"InstallType"}), row.installType);
    }
}

TEST_F(Database, ARepairAddsMissingDatabaseFilesAndOverwritesNone) {
    const std::string root = makeScratchDir("db merge");
    const std::string home = root + "\\ZOR Servers\\PostgreSQL9.6.13";
    put(home + "\\data\\postgresql.conf", "mine");
    put(home + "\\zor_init\\x-createDB-Integration.bat", "mine");
    Base::liberateToTemp("PostgreSQL9.6.13.7z", 240, "ZIP");  // staged as the nested installer does
    SetUp::unpackModule(root, 0, true, true, 2);
    // Files already in the kept folder keep their content, "mine". Files that were missing from it
    // are added from the archive.
    EXPECT_EQ(readFile(home + "\\data\\postgresql.conf"), "mine");
    EXPECT_EQ(readFile(home + "\\zor_init\\x-createDB-Integration.bat"), "mine");
    EXPECT_TRUE(exists(home + "\\data\\PG_VERSION"));
    EXPECT_TRUE(exists(home + "\\data\\base\\README.txt"));
    EXPECT_TRUE(exists(home + "\\bin\\InstallService.bat"));
    EXPECT_TRUE(exists(home + "\\belvane_init\\x-createDB-Integration.bat"));
}
