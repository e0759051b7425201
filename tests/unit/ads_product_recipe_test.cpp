// The ADS product's component class: the database of a hot-standby node kept across a repair, the
// copy of a new database, the ADS server's certificates and settings, and the database upgrade
// that tells the user of every failure at the end and goes on.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "components/component.h"
#include "engine/payload.h"
#include "foundation/install_options.h"
#include "foundation/tip_presenter.h"
#include "recipe_support.h"
#include "test_support.h"

using SetUp::CADSComponent;
using SetUp::CComponent;
using namespace RecipeTests;
using TestSupport::makeScratchDir;
using TestSupport::readFile;

namespace {

// Short name for kDatabaseService, the service these tests create, break, query and remove.
constexpr const char* kService = kDatabaseService;
// Component list in the TendAgent layout. The standby rows show that a repair from 1.05.000 reads
// the node's role here, while a repair from 1.04.003 finds it only at the Watchdog path of
// kOldDetail.
constexpr const char* kDetail = "\\ZOR Servers\\TendAgent\\TendAgent\\ComponentDetail.config";
constexpr const char* kOldDetail = "\\ZOR Servers\\Watchdog\\WatchDogServer\\ComponentDetail.config";

// Minimal component list holding the two fields the ADS component reads. componentDetail("ADS",
// "standy") gives ServerType ADS and ADSNodeType standy, the role string the rows treat as a
// standby node. An empty nodeType leaves ADSNodeType empty.
std::string componentDetail(const std::string& serverType, const std::string& nodeType) {
    return "<ComponentDetail><ServerType>" + serverType + "</ServerType><ADSNodeType>" + nodeType +
           "</ADSNodeType></ComponentDetail>";
}

// Returns true for every command skipKillsAndModuleScripts accepts, and also for any command whose
// parameters name InstallService.bat, the registration script the standby rows look for.
bool skipKillsAndServiceScript(const CommandRunner::Command& command) {
    return CommandRunner::skipKillsAndModuleScripts(command) ||
           command.parameters.find("InstallService.bat") != std::string::npos;
}

// Runs the database service fixture's setup first, then points the install options at a fresh
// scratch PGData folder. Each test therefore has its own target for the moved database and sees no
// other test's data.
class AdsProduct : public DatabaseServiceTest {
protected:
    void SetUp() override {
        DatabaseServiceTest::SetUp();
        SetUp::CInstallOptions::instance().setDatabasePath(makeScratchDir("ads data") + "\\PGData");
    }
};

}  // namespace

// Each row runs installing() and then installed() on component 0. installing() should copy the
// data folder to PostgreSQL9.6.13_bak only for a repair of a standby node whose role sits in the
// detail file that fits its previous version. installed() should bring that copy back over the
// archive's data, and the _bak folder must be gone in every row.
TEST_F(AdsProduct, AStandbyNodeKeepsItsDatabaseFolderAcrossARepair) {
    struct Row {
        const char* name;
        bool upgrade;
        bool repair;
        const char* previous;
        const char* detailFile;
        const char* nodeType;
        bool kept;
    } rows[] = {
        {"repair of a standby node", false, true, "1.05.000", kDetail, "standy", true},
        {"repair of a standby node before 1.05", false, true, "1.04.003", kOldDetail, "standy", true},
        {"repair that looks in the wrong agent folder", false, true, "1.04.003", kDetail, "standy", false},
        {"repair of an active node", false, true, "1.05.000", kDetail, "active", false},
        {"upgrade of a standby node", true, false, "1.05.000", kDetail, "standy", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh root per row keeps one row's _bak folder or detail file out of the next.
        const std::string root = makeScratchDir("ads db");
        const std::string home = root + "\\ZOR Servers\\PostgreSQL9.6.13";
        put(home + "\\data\\postgresql.conf", "mine");
        put(root + row.detailFile, componentDetail("ADS", row.nodeType));
        CommandRunner runner(skipKillsAndServiceScript);
        CADSComponent database(0, root, context(row.upgrade, row.repair, row.previous));
        database.installing();
        // Comparing with "mine" rather than testing existence lets a row that expects no backup
        // pass whether the copy is missing or holds something else.
        EXPECT_EQ(readFile(home + "_bak\\data\\postgresql.conf") == "mine", row.kept);
        // Stands in for the archive unpacking its own data over the live folder. A kept row must
        // end with "mine" again, and every other row with "archive".
        put(home + "\\data\\postgresql.conf", "archive");
        database.installed();
        EXPECT_EQ(readFile(home + "\\data\\postgresql.conf"), row.kept ? "mine" : "archive");
        EXPECT_FALSE(exists(home + "_bak"));
        // No InstallService.bat command may be recorded in any row, so the service already
        // registered for the existing database stays as it is.
        EXPECT_TRUE(runner.matching("InstallService.bat").empty()) << "the installed database stays registered";
    }
}

// A fresh install runs installing(), then the module archive is unpacked, then installed() runs.
// The test expects PG_VERSION in the configured PGData path, no data folder left in the PostgreSQL
// home, and the service's binary line naming that path.
TEST_F(AdsProduct, ANewDatabaseIsMovedToItsFolderAndCopiedAfterItsCreation) {
    const std::string root = makeScratchDir("ads fresh");
    const std::string data = SetUp::CInstallOptions::instance().databasePath();
    const std::string home = root + "\\ZOR Servers\\PostgreSQL9.6.13\\";
    CommandRunner runner(CommandRunner::skipKills);
    CADSComponent database(0, root, context(false, false));
    database.installing();
    SetUp::unpackModule(root, 0, true, false, 1);
    database.installed();
    EXPECT_TRUE(exists(data + "\\PG_VERSION"));
    EXPECT_FALSE(exists(home + "data"));
    EXPECT_NE(serviceBinary(kService).find(data + "\\postmaster.state"), std::string::npos) << serviceBinary(kService);

    // initDatabase() on a plain CComponent with id 0 creates the platform's databases in PGData
    // and copies the list to ZOR Servers\backup, raising no tip on success.
    CComponent(0, root, context(false, false)).initDatabase();
    EXPECT_NE(readFile(data + "\\databases.txt").find("zor"), std::string::npos) << "the platform's scripts";
    EXPECT_NE(readFile(root + "\\ZOR Servers\\backup\\databases.txt").find("zor"), std::string::npos);
    EXPECT_TRUE(tips_.empty());

    // An upgrade of the ADS product creates nothing and copies nothing.
    const size_t commands = runner.commands().size();
    // Counting commands before and after shows that the upgrade's initDatabase() issues none at
    // all, not merely none that fail.
    CComponent(0, root, context(true, false, "1.05.000")).initDatabase();
    EXPECT_EQ(runner.commands().size(), commands);
}

// Covers a fresh install, a repair and an upgrade of component 4. Both certificates survive
// exactly when repair or upgrade is set. Storage.xml's database path is restored only on repair
// and otherwise set to the configured PGData path. Config.xml gets the PostgreSQL home with its
// trailing backslash, and install.bat runs once.
TEST_F(AdsProduct, TheAdsServerKeepsCertificatesOnRepairAndUpgrade) {
    struct Row {
        const char* name;
        bool upgrade;
        bool repair;
    } rows[] = {{"fresh", false, false}, {"repair", false, true}, {"upgrade", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string root = makeScratchDir("ads server");
        const std::string ads = root + "\\ZOR Servers\\ADS";
        const std::string cert = ads + "\\maintain\\DefaultCert\\";
        put(cert + "A-server", "old A-server");
        put(cert + "Distributed-Server", "old Distributed-Server");
        put(ads + "\\maintain\\Storage.xml", "<Storage><DatabaseData><Path>D:\\old</Path></DatabaseData></Storage>");
        CommandRunner runner;
        CADSComponent server(4, root, context(row.upgrade, row.repair, "1.05.000"));
        server.installing();
        // installing() keeps Storage.xml as Storage_bak.xml only on repair. The upgrade row
        // expects no copy, so its path is later filled from the install options just as on a fresh
        // install.
        EXPECT_EQ(exists(ads + "\\maintain\\Storage_bak.xml"), row.repair);
        // Empty values, as the archive brings them, so it is installed() that must fill both
        // paths.
        put(ads + "\\maintain\\Storage.xml", "<Storage><DatabaseData><Path></Path></DatabaseData></Storage>");
        put(ads + "\\maintain\\Config.xml", "<Config><PostgreSQLPath><Value></Value></PostgreSQLPath></Config>");
        server.installed();
        const bool kept = row.repair || row.upgrade;
        EXPECT_EQ(readFile(cert + "A-server") == "old A-server", kept);
        EXPECT_EQ(readFile(cert + "Distributed-Server") == "old Distributed-Server", kept);
        if (!kept) {
            // On a fresh install the certificate is replaced, and the new content mentions the
            // OpensslCreateCert-ADS folder.
            EXPECT_NE(readFile(cert + "Distributed-Server").find("OpensslCreateCert-ADS\\"), std::string::npos);
        }
        // No _bak copy of either certificate may remain in any row.
        EXPECT_FALSE(exists(cert + "A-server_bak"));
        EXPECT_FALSE(exists(cert + "Distributed-Server_bak"));
        EXPECT_EQ(xmlText(ads + "\\maintain\\Storage.xml", {"DatabaseData", "Path"}),
                  row.repair ? "D:\\old" : SetUp::CInstallOptions::instance().databasePath());
        EXPECT_FALSE(exists(ads + "\\maintain\\Storage_bak.xml"));
        EXPECT_EQ(xmlText(ads + "\\maintain\\Config.xml", {"PostgreSQLPath", "Value"}),
                  root + "\\ZOR Servers\\PostgreSQL9.6.13\\");
        // Exactly one install.bat command, run through cmd with cd /d into the ADS folder and ""
        // as its only argument.
        EXPECT_EQ(runner.matching("install.bat"),
                  std::vector<std::string>{"/c cd /d \"" + ads + "\" && .\\install.bat \"\""});
    }
}

namespace {

// An ADS node being upgraded: the tool's archive, the agent's component list, the database service.
struct AdsSite {
    // root and tool are initialized before this body runs, in declaration order, which is why tool
    // can build on root. The body unpacks module 1, adds the installation log folder, writes the
    // component list with the given roles and creates the stub database service, which the SYS
    // test expects still stopped at the end.
    explicit AdsSite(const std::string& serverType, const std::string& nodeType) {
        SetUp::unpackModule(root, 1, true, false, 3);
        Base::createDirectories(root + "\\installation log");
        put(root + kDetail, componentDetail(serverType, nodeType));
        createStubService(kService);
    }
    std::string root = makeScratchDir("ads upgrade");
    std::string tool = root + "\\ZOR Servers\\DBUpgradeTool\\";
};

}  // namespace

// Upgrading an ADS standby node from 1.05.000 must write a request with HotStandy 1, the ADS
// folder as ZORPath and the previous version as From, and get error code 0. It must also stop
// TendAgent before ADS and kill four processes in the order checked.
TEST_F(AdsProduct, UpgradeOfAnAdsNodeAsksForItsOwnServerAndStandbyRole) {
    AdsSite site("ADS", "standy");
    CommandRunner runner(CommandRunner::skipKills);
    flushLog();
    // Counting the stopService messages already logged lets the slice below keep only those this
    // upgrade adds. flushLog() first makes sure earlier lines are in that count.
    const size_t stopsBefore = logMessages("Base::CServerManager::stopService", "").size();
    CADSComponent(1, site.root, context(true, false, "1.05.000")).installed();
    EXPECT_EQ(xmlText(site.tool + "UpgradeResult.xml", {"ErrorCode"}), "0");
    EXPECT_EQ(xmlText(site.tool + "UpgradeResult.xml", {"Request", "HotStandy"}), "1");
    EXPECT_EQ(xmlText(site.tool + "UpgradeResult.xml", {"Request", "ZORPath"}), site.root + "\\ZOR Servers\\ADS");
    EXPECT_EQ(xmlText(site.tool + "UpgradeResult.xml", {"Request", "From"}), "1.05.000");
    const std::vector<std::string> stops = logMessages("Base::CServerManager::stopService", "stop ADS service");
    // The cast turns the size_t count into a signed offset for the iterator arithmetic.
    EXPECT_EQ(std::vector<std::string>(stops.begin() + static_cast<long>(stopsBefore), stops.end()),
              (std::vector<std::string>{"stop TendAgent service", "stop ADS service"}));
    const std::vector<std::string> kills = runner.matching("killprocess.bat");
    // ASSERT ends the test if the count is wrong, so the indexing below cannot run past the
    // vector.
    ASSERT_EQ(kills.size(), 4u);
    EXPECT_NE(kills[0].find("\"TendAgent.exe\""), std::string::npos);
    EXPECT_NE(kills[1].find("\"wds.exe\""), std::string::npos);
    EXPECT_NE(kills[2].find("\"ADS.exe\" \"" + site.root + "\\ZOR Servers\\ADS\\ADS.exe\""), std::string::npos);
    EXPECT_NE(kills[3].find("\"CrashServerDamon.exe\" \"" + site.root + "\\ZOR Servers\\ADS\\"), std::string::npos);
    EXPECT_TRUE(tips_.empty());
}

// A node whose ServerType is SYS runs no command, writes no UpgradeResult.xml and leaves the
// database service stopped.
TEST_F(AdsProduct, UpgradeRunsOnlyOnANodeThatServesAds) {
    AdsSite site("SYS", "");
    CommandRunner runner(CommandRunner::skipKills);
    CADSComponent(1, site.root, context(true, false, "1.05.000")).installed();
    EXPECT_TRUE(runner.commands().empty());
    EXPECT_FALSE(exists(site.tool + "UpgradeResult.xml"));
    EXPECT_EQ(serviceState(kService), static_cast<DWORD>(SERVICE_STOPPED));
}

TEST_F(AdsProduct, UpgradeFailuresAreToldAndTheInstallationGoesOn) {
    {
        SCOPED_TRACE("code 4");
        AdsSite site("ADS", "");
        // The environment variable, set only for this block, gives error code 4 from the upgrade
        // step; the component must still return and go on.
        ScopedEnvironment code("DB_UPGRADE_TOOL_ERROR_CODE", "4");
        CommandRunner runner(CommandRunner::skipKills);
        CADSComponent(1, site.root, context(true, false, "1.05.000")).installed();  // returns: the run goes on
        // Code 4 is told with exactly this tip text, and UpgradeSetup_bak.xml stays in the tool
        // folder.
        EXPECT_EQ(tips_, std::vector<std::wstring>{L"This version is not supported to upgrade."});
        EXPECT_TRUE(exists(site.tool + "UpgradeSetup_bak.xml"));
        // The service is removed so the next block can create it afresh.
        removeService(kService);
    }
    {
        SCOPED_TRACE("database does not start");
        // tips_ still holds the first block's tip, so it is emptied before the second expectation.
        tips_.clear();
        AdsSite site("ADS", "");
        // Replaces the stub with a service that cannot start. The component must then report the
        // start failure and not call DBUpgradeTool.exe.
        createBrokenService(kService);
        CommandRunner runner(CommandRunner::skipKills);
        CADSComponent(1, site.root, context(true, false, "1.05.000")).installed();
        EXPECT_EQ(tips_,
                  std::vector<std::wstring>{L"Failed to start the database service. The data cannot be upgraded."});
        EXPECT_TRUE(runner.matching("DBUpgradeTool.exe").empty()) << "no tool against a stopped database";
    }
}
