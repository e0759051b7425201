// The core servers of the platform (ZOR 2, SYS 3, ADS 4, KPS 8) over an installation in the Wine
// prefix: per road (fresh, repair, upgrade from each threshold's neighbours) what is saved before
// the archive is unpacked, what is restored or created after it, what is deleted; settings
// patches, the time server, hot-spare start types, removal; and the test payloads of SYS, ADS and
// KPS unpacked and installed for real.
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
#include "engine/payload.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "foundation/uninstall_records.h"
#include "recipe_support.h"
#include "test_support.h"

using SetUp::CComponent;
using namespace RecipeTests;
using TestSupport::makeScratchDir;
using TestSupport::readFile;

namespace {

// A certificate made by this run's certificate scripts for that module name.
bool isNewCertificate(const std::string& path, const std::string& file, const std::string& module) {
    // Both markers must be present, so a file that still holds a seeded text such as "old
    // A-server" never counts as new, and neither does a certificate made for another module.
    const std::string text = readFile(path);
    return text.find("test certificate " + file) != std::string::npos &&
           text.find("OpensslCreateCert-" + module + "\\") != std::string::npos;
}

// Builds the smallest Storage document the tests read back: storageXml("old", "D:\\old data")
// gives a Path of D:\old data and a Marker of old. The marker shows which copy survived
// installed(), and the default dataPath leaves Path empty.
std::string storageXml(const std::string& marker, const std::string& dataPath = "") {
    return "<Storage><DatabaseData><Path>" + dataPath + "</Path></DatabaseData><Marker>" + marker +
           "</Marker></Storage>";
}

// Expected parameters of the install script call. For folder C:\r\SYS and an empty argument they
// read: /c cd /d "C:\r\SYS" && .\install.bat "". The argument is quoted even when empty.
std::string installScriptCall(const std::string& folder, const std::string& argument) {
    return "/c cd /d \"" + folder + "\" && .\\install.bat \"" + argument + "\"";
}

// One way into an installation. name only labels the trace. upgrade and repair are both false for
// a fresh install. previous is the version string passed to context with the two flags, and the
// version thresholds under test sit around it.
struct Road {
    const char* name;
    bool upgrade;
    bool repair;
    const char* previous;
};

class CoreServers : public testing::Test {
protected:
    // Runs once for the whole suite, before any test starts, stops or polls a service through the
    // server manager.
    static void SetUpTestSuite() { Base::CServerManager::instance().setPollingForTesting(100, 50); }
    // Runs before every test. The SYS expectations compare the patched Storage paths against this
    // exact string, so changing it means changing them too.
    void SetUp() override { SetUp::CInstallOptions::instance().setDatabasePath("D:\\PG Data new"); }
};

}  // namespace

TEST_F(CoreServers, ZorKeepsWhatEachVersionCanKeep) {
    // certKept means the A-server backup exists after installing() and the old text is back after
    // installed(). sslGone and directXGone mean those files are deleted before unpacking.
    // storageSaved means Storage_bak.xml is made. The version rows show the thresholds: 1.00.005
    // loses the certificate, 1.01.000 still drops OpenSSL, 1.02.000 keeps it, and only 1.03.000
    // also saves Storage.
    struct Row {
        Road road;
        bool certKept;
        bool sslGone;
        bool storageSaved;
        bool directXGone;
    } rows[] = {
        {{"fresh", false, false, "1.7.0"}, false, false, false, false},
        {{"repair", false, true, "1.7.0"}, true, false, true, false},
        {{"upgrade from 1.00.005", true, false, "1.00.005"}, false, true, false, true},
        {{"upgrade from 1.01.000", true, false, "1.01.000"}, true, true, false, true},
        {{"upgrade from 1.02.000", true, false, "1.02.000"}, true, false, false, true},
        {{"upgrade from 1.03.000", true, false, "1.03.000"}, true, false, true, true},
    };
    // Each row gets its own scratch root, so files that one road leaves behind cannot satisfy the
    // next road's expectations.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.road.name);
        const std::string root = makeScratchDir("zor root");
        const std::string zor = root + "\\ZOR Servers\\ZOR";
        const std::string cert = zor + "\\maintain\\DefaultCert\\";
        put(cert + "A-server", "old A-server");
        put(zor + "\\maintain\\Storage.xml", storageXml("old"));
        for (const char* file :
             {"\\QxNetSDKCom\\libeay32.dll", "\\QxNetSDKCom\\ssleay32.dll", "\\D3DCompiler_43.dll", "\\d3dx9_43.dll"})
            put(zor + file, "x");
        // The runner records the commands run while it lives, and matching filters them by
        // substring. It is built before the component so that the install and kill scripts are
        // captured.
        CommandRunner runner;
        CComponent component(2, root, context(row.road.upgrade, row.road.repair, row.road.previous));

        // installing() is the step before the archive is unpacked. Only backups and deletions can
        // be observed at this point.
        component.installing();
        EXPECT_EQ(exists(cert + "A-server_bak"), row.certKept);
        EXPECT_EQ(exists(zor + "\\maintain\\Storage_bak.xml"), row.storageSaved);
        EXPECT_EQ(exists(zor + "\\QxNetSDKCom\\libeay32.dll"), !row.sslGone);
        EXPECT_EQ(exists(zor + "\\QxNetSDKCom\\ssleay32.dll"), !row.sslGone);
        EXPECT_EQ(exists(zor + "\\D3DCompiler_43.dll"), !row.directXGone);
        EXPECT_EQ(exists(zor + "\\d3dx9_43.dll"), !row.directXGone);

        // Stands in for the unpacked archive overwriting the settings, so a restored copy would
        // show as "old" instead of "archive".
        put(zor + "\\maintain\\Storage.xml", storageXml("archive"));  // what an unpack would bring
        component.installed();
        // When the certificate is kept, the saved copy replaces whatever is there. Otherwise the
        // certificate scripts must have made a fresh one for module ZOR.
        if (row.certKept) {
            EXPECT_EQ(readFile(cert + "A-server"), "old A-server");
        } else {
            EXPECT_TRUE(isNewCertificate(cert + "A-server", "A-server", "ZOR")) << readFile(cert + "A-server");
        }
        // The backup is consumed on every road, whether it was restored or never made.
        EXPECT_FALSE(exists(cert + "A-server_bak"));
        // Only a repair puts the saved settings back.
        EXPECT_EQ(xmlText(zor + "\\maintain\\Storage.xml", {"Marker"}), row.road.repair ? "old" : "archive");
        // The repair road restores and removes the backup. On the upgrade from 1.03.000 the backup
        // is made but the marker stays "archive", and what happens to the backup there is not
        // asserted.
        if (row.road.repair) {
            EXPECT_FALSE(exists(zor + "\\maintain\\Storage_bak.xml"));
        }
        // Exactly one install script call, with an empty argument, run from the ZOR folder.
        EXPECT_EQ(runner.matching("install.bat"), std::vector<std::string>{installScriptCall(zor, "")});
        const std::vector<std::string> kills = runner.matching("killprocess.bat");
        // Exactly two kills, in this order: the server first, then the crash daemon. Each call
        // carries the image name followed by its full quoted path.
        ASSERT_EQ(kills.size(), 2u);
        EXPECT_NE(kills[0].find("\"ZOR.exe\" \"" + zor + "\\ZOR.exe\""), std::string::npos) << kills[0];
        EXPECT_NE(kills[1].find("\"CrashServerDamon.exe\" \"" + zor + "\\CrashServerDamon.exe\""), std::string::npos);
    }
}

// Only a repair saves A-server and Storage. Distributed-Server is also saved on the upgrade from
// 1.04.001, yet that road still ends with a new certificate and no backup, because only repair
// restores.
TEST_F(CoreServers, SysKeepsItsCertificatesOnlyOnRepairAndTakesOverFromZorOnUpgrade) {
    struct Row {
        Road road;
        bool distributedSaved;
    } rows[] = {
        {{"fresh", false, false, "1.7.0"}, false},
        {{"repair", false, true, "1.7.0"}, true},
        {{"upgrade from 1.03.009", true, false, "1.03.009"}, false},
        {{"upgrade from 1.04.000", true, false, "1.04.000"}, false},
        {{"upgrade from 1.04.001", true, false, "1.04.001"}, true},
    };
    // Files seeded in the ZOR folder. On an upgrade they must appear in SYS with their ZOR text,
    // e.g. SYS\Config.xml reads "zor Config.xml".
    const char* zorFiles[] = {"Config.xml", "DSetup", "Setup.xml", "A-Server"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.road.name);
        const std::string root = makeScratchDir("sys root");
        const std::string sys = root + "\\ZOR Servers\\SYS";
        const std::string zor = root + "\\ZOR Servers\\ZOR";
        const std::string cert = sys + "\\maintain\\DefaultCert\\";
        put(cert + "A-server", "old A-server");
        put(cert + "Distributed-Server", "old Distributed-Server");
        put(sys + "\\maintain\\Storage.xml", storageXml("old", "D:\\old data"));
        for (const char* file : zorFiles) put(zor + "\\" + file, std::string("zor ") + file);
        // ZOR's Storage carries marker "zor" and path D:\zor data, so the test can tell whether it
        // was copied and whether its path was then patched.
        put(zor + "\\Storage.xml", storageXml("zor", "D:\\zor data"));
        CommandRunner runner;
        CComponent component(3, root, context(row.road.upgrade, row.road.repair, row.road.previous));

        component.installing();
        EXPECT_EQ(exists(cert + "A-server_bak"), row.road.repair);
        EXPECT_EQ(exists(cert + "Distributed-Server_bak"), row.distributedSaved);
        EXPECT_EQ(exists(sys + "\\maintain\\Storage_bak.xml"), row.road.repair);

        // Archive copies at both Storage locations, and a Config whose PostgreSQLPath value is
        // empty, so that the patch in installed() is visible.
        put(sys + "\\maintain\\Storage.xml", storageXml("archive"));
        put(sys + "\\Storage.xml", storageXml("archive"));
        put(sys + "\\maintain\\Config.xml", "<Config><PostgreSQLPath><Value></Value></PostgreSQLPath></Config>");
        component.installed();

        if (row.road.repair) {
            EXPECT_EQ(readFile(cert + "A-server"), "old A-server");
            EXPECT_EQ(readFile(cert + "Distributed-Server"), "old Distributed-Server");
            EXPECT_FALSE(exists(cert + "Distributed-Server_bak"));
            EXPECT_EQ(xmlText(sys + "\\maintain\\Storage.xml", {"Marker"}), "old");
            // A repair puts back the old database path as well, instead of the path set in the
            // install options.
            EXPECT_EQ(xmlText(sys + "\\maintain\\Storage.xml", {"DatabaseData", "Path"}), "D:\\old data");
            EXPECT_FALSE(exists(sys + "\\maintain\\Storage_bak.xml"));
        } else {
            EXPECT_TRUE(isNewCertificate(cert + "A-server", "A-server", "SYS"));
            EXPECT_TRUE(isNewCertificate(cert + "Distributed-Server", "Distributed-Server", "SYS"));
            EXPECT_EQ(xmlText(sys + "\\maintain\\Storage.xml", {"Marker"}), "archive");
            // Off the repair road both Storage copies get the options' path. On an upgrade the
            // root copy is ZOR's (marker "zor"), yet its D:\zor data is still replaced with D:\PG
            // Data new.
            EXPECT_EQ(xmlText(sys + "\\maintain\\Storage.xml", {"DatabaseData", "Path"}), "D:\\PG Data new");
            EXPECT_EQ(xmlText(sys + "\\Storage.xml", {"DatabaseData", "Path"}), "D:\\PG Data new");
        }
        EXPECT_FALSE(exists(cert + "A-server_bak"));
        EXPECT_FALSE(exists(cert + "Distributed-Server_bak")) << "no saved copy is left behind";
        // On an upgrade every ZOR file replaces the SYS one. On the other roads none of them
        // carries ZOR's text.
        for (const char* file : zorFiles)
            EXPECT_EQ(readFile(sys + "\\" + file) == std::string("zor ") + file, row.road.upgrade) << file;
        EXPECT_EQ(xmlText(sys + "\\Storage.xml", {"Marker"}), row.road.upgrade ? "zor" : "archive");
        // Patched on every road to the PostgreSQL folder under the install root, with a trailing
        // backslash.
        EXPECT_EQ(xmlText(sys + "\\maintain\\Config.xml", {"PostgreSQLPath", "Value"}),
                  root + "\\ZOR Servers\\PostgreSQL9.6.13\\");
        EXPECT_EQ(runner.matching("install.bat"), std::vector<std::string>{installScriptCall(sys, "")});
    }
}

TEST_F(CoreServers, AdsOfThePlatformKeepsItsCertificatesOnlyOnRepair) {
    const Road roads[] = {
        {"fresh", false, false, "1.7.0"},
        {"repair", false, true, "1.7.0"},
        {"upgrade", true, false, "1.05.000"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const std::string root = makeScratchDir("ads root");
        const std::string ads = root + "\\ZOR Servers\\ADS";
        const std::string cert = ads + "\\maintain\\DefaultCert\\";
        put(cert + "A-server", "old A-server");
        put(cert + "Distributed-Server", "old Distributed-Server");
        // ZOR's DSetup and A-Server (capital S) sit in a different folder from ADS's own
        // DefaultCert\A-server, so copying one does not touch the other.
        put(root + "\\ZOR Servers\\ZOR\\DSetup", "zor DSetup");
        put(root + "\\ZOR Servers\\ZOR\\A-Server", "zor A-Server");
        CommandRunner runner;
        CComponent component(4, root, context(road.upgrade, road.repair, road.previous));
        component.installing();
        EXPECT_EQ(exists(cert + "A-server_bak"), road.repair);
        EXPECT_EQ(exists(cert + "Distributed-Server_bak"), road.repair);
        component.installed();
        // The old text survives only on repair. Off the repair road only Distributed-Server is
        // checked to be a new ADS certificate.
        EXPECT_EQ(readFile(cert + "A-server") == "old A-server", road.repair);
        EXPECT_EQ(readFile(cert + "Distributed-Server") == "old Distributed-Server", road.repair);
        if (!road.repair) {
            EXPECT_TRUE(isNewCertificate(cert + "Distributed-Server", "Distributed-Server", "ADS"));
        }
        EXPECT_FALSE(exists(cert + "A-server_bak"));
        EXPECT_FALSE(exists(cert + "Distributed-Server_bak"));
        // Only the upgrade road copies these two files over from ZOR.
        EXPECT_EQ(readFile(ads + "\\DSetup") == "zor DSetup", road.upgrade);
        EXPECT_EQ(readFile(ads + "\\A-Server") == "zor A-Server", road.upgrade);
        EXPECT_EQ(runner.matching("install.bat"), std::vector<std::string>{installScriptCall(ads, "")});
    }
}

// The threshold sits between 1.01.000, which loses the files, and 1.01.001, which keeps them. A
// repair keeps them too.
TEST_F(CoreServers, KpsKeepsItsFilesAfter101) {
    struct Row {
        Road road;
        bool kept;
    } rows[] = {
        {{"fresh", false, false, "1.7.0"}, false},
        {{"repair", false, true, "1.7.0"}, true},
        {{"upgrade from 1.00.009", true, false, "1.00.009"}, false},
        {{"upgrade from 1.01.000", true, false, "1.01.000"}, false},
        {{"upgrade from 1.01.001", true, false, "1.01.001"}, true},
    };
    const char* settings[] = {"conf.xml", "kbp.xml", "kbp_def.xml"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.road.name);
        const std::string root = makeScratchDir("kps root");
        // This path ends with a backslash, so file names are appended without a separator. The
        // same holds for the install script folder below.
        const std::string kps = root + "\\ZOR Servers\\KPS\\";
        put(kps + "cert\\server.pem", "old pem");
        for (const char* file : settings) put(kps + file, std::string("old ") + file);
        CommandRunner runner;
        CComponent component(8, root, context(row.road.upgrade, row.road.repair, row.road.previous));

        component.installing();
        // A backup name inserts _bak before the extension: server.pem becomes server_bak.pem, and
        // kbp_def.xml becomes kbp_def_bak.xml.
        EXPECT_EQ(exists(kps + "cert\\server_bak.pem"), row.kept);
        EXPECT_EQ(exists(kps + "conf_bak.xml"), row.kept);
        EXPECT_EQ(exists(kps + "kbp_bak.xml"), row.kept);
        EXPECT_EQ(exists(kps + "kbp_def_bak.xml"), row.kept);

        for (const char* file : settings) put(kps + file, std::string("archive ") + file);
        component.installed();
        // Kept roads get all three old settings back over the archive's. Other roads leave the
        // archive copies in place.
        for (const char* file : settings)
            EXPECT_EQ(readFile(kps + file), std::string(row.kept ? "old " : "archive ") + file);
        if (row.kept) {
            EXPECT_EQ(readFile(kps + "cert\\server.pem"), "old pem");
        } else {
            // The new KPS certificate is written as server.pem, but its text names A-server and
            // the KPS module.
            EXPECT_TRUE(isNewCertificate(kps + "cert\\server.pem", "A-server", "KPS"))
                << readFile(kps + "cert\\server.pem");
        }
        EXPECT_FALSE(exists(kps + "cert\\server_bak.pem"));
        // KPS's install script is the only one here that gets an argument, "KPS".
        EXPECT_EQ(runner.matching("install.bat"), std::vector<std::string>{installScriptCall(kps, "KPS")});
        const std::vector<std::string> kills = runner.matching("killprocess.bat");
        // One kill only, for kps.exe with its full path.
        ASSERT_EQ(kills.size(), 1u);
        EXPECT_NE(kills[0].find("\"kps.exe\" \"" + kps + "kps.exe\""), std::string::npos) << kills[0];
    }
}

TEST_F(CoreServers, ZorMakesWindowsTimeATimeServer) {
    const char* configKey = "SYSTEM\\CurrentControlSet\\services\\W32Time\\Config";
    const char* ntpKey = "SYSTEM\\CurrentControlSet\\services\\W32Time\\TimeProviders\\NtpServer";
    // Returns 0xFFFFFFFF when the value is missing or not a DWORD, which never equals the 5 or 1
    // expected below.
    auto readDword = [](const char* key, const char* name) -> DWORD {
        DWORD value = 0, size = sizeof(value);
        if (RegGetValueA(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
            return 0xFFFFFFFF;
        return value;
    };
    auto keyExists = [](const char* key) {
        Base::UniqueHKey handle;
        return RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, handle.put()) == ERROR_SUCCESS;
    };
    // The installer's own copy of the script, in its temporary folder: never a folder relative to
    // where setup.exe was started.
    const std::string ntpRoot = makeScratchDir("time root");
    // Expected command: cmd from the system folder runs the copy in the temp directory. The extra
    // outer quotes are the pair that cmd /c strips, leaving the quoted script path.
    const std::string enableNtp =
        "\"" + Base::systemProgram("cmd") + "\" /c \"\"" + Base::tempDir() + "enable_ntp.bat\"\"";
    // The script is not run but is still recorded, which is why matching finds it later with this
    // same runner.
    auto skipNtpScript = [](const CommandRunner::Command& c) {
        return CommandRunner::skipKillsAndModuleScripts(c) || c.parameters.find("enable_ntp.bat") != std::string::npos;
    };

    // Without the time service and its keys nothing of it is created.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\services\\W32Time");
    // Both the registry tree and the service are gone, so the first block checks that installing
    // creates neither key.
    removeService("w32time");
    {
        CommandRunner runner(skipNtpScript);
        // A separate scratch root from ntpRoot, so the later block starts in a fresh folder.
        CComponent component(2, makeScratchDir("time root"), context(false, false));
        component.installing();
        component.installed();
        EXPECT_FALSE(keyExists(configKey));
        EXPECT_FALSE(keyExists(ntpKey));
        EXPECT_TRUE(runner.matching("enable_ntp.bat").empty());
    }

    // A running time service is stopped, its keys get the server settings, and the script that
    // enables it runs once it is found stopped.
    for (const char* key : {configKey, ntpKey}) {
        // Keys must exist before the stub service is created and started, so the component finds a
        // running service with its keys present.
        Base::UniqueHKey handle;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, handle.put(), nullptr),
            ERROR_SUCCESS);
    }
    createStubService("w32time");
    ASSERT_TRUE(Base::CServerManager::instance().startService("w32time"));
    {
        CommandRunner runner(skipNtpScript);
        CComponent component(2, ntpRoot, context(false, false));
        component.installing();
        // installing() stops the running service before writing AnnounceFlags 5 and Enabled 1.
        EXPECT_EQ(serviceState("w32time"), static_cast<DWORD>(SERVICE_STOPPED));
        EXPECT_EQ(readDword(configKey, "AnnounceFlags"), 5u);
        EXPECT_EQ(readDword(ntpKey, "Enabled"), 1u);
        component.installed();
        // The service is still stopped when installed() runs, so the enabling script is called
        // exactly once.
        EXPECT_EQ(runner.matching("enable_ntp.bat"), std::vector<std::string>{enableNtp});
        EXPECT_NE(readFile(Base::tempDir() + "enable_ntp.bat").find("w32time"), std::string::npos)
            << "the script is the installer's resource";
    }

    // A time service that runs at the end needs no script.
    ASSERT_TRUE(Base::CServerManager::instance().startService("w32time"));
    {
        CommandRunner runner(skipNtpScript);
        // Only installed() runs here, and it finds the service running, so no script is recorded.
        CComponent(2, makeScratchDir("time root"), context(false, false)).installed();
        EXPECT_TRUE(runner.matching("enable_ntp.bat").empty());
    }
    // Leaves no stub time service behind for later tests.
    removeService("w32time");
}

TEST_F(CoreServers, DeploymentKindsStartServersOnDemandAndAreRecorded) {
    struct Server {
        int id;
        const char* service;
        // The settings hold InstallType twice, under Setup and at the top level. Mode 1 writes "1"
        // into the first, mode 2 writes "2" into the second, and mode 0 leaves both at 0.
        const char* config;  // maintenance settings that record the kind; empty: none
    } servers[] = {
        {2, "ZOR", "\\ZOR Servers\\ZOR\\maintain\\Config.xml"},
        {3, "SYS", "\\ZOR Servers\\SYS\\maintain\\Config.xml"},
        {4, "ADS", ""},
        {8, "KPS", ""},
    };
    for (const Server& server : servers) {
        for (int mode : {0, 1, 2}) {
            SCOPED_TRACE(std::string(server.service) + " mode " + std::to_string(mode));
            const std::string root = makeScratchDir("mode root");
            const std::string config =
                "<Config><Setup><InstallType>0</InstallType></Setup><InstallType>0</InstallType></Config>";
            // ADS and KPS have no config path, so only their start type is checked.
            if (*server.config) put(root + server.config, config);
            createStubService(server.service, SERVICE_AUTO_START);
            // The predicate skips every command, so no script touches the scratch root.
            CommandRunner runner([](const CommandRunner::Command&) { return true; });  // files are not the point
            CComponent(server.id, root, context(false, false, "1.7.0", mode)).installed();
            // Mode 0 keeps automatic start. Modes 1 and 2 both switch the service to on-demand
            // start.
            EXPECT_EQ(serviceStartType(server.service),
                      static_cast<DWORD>(mode == 0 ? SERVICE_AUTO_START : SERVICE_DEMAND_START));
            if (*server.config) {
                EXPECT_EQ(xmlText(root + server.config, {"Setup", "InstallType"}), mode == 1 ? "1" : "0");
                EXPECT_EQ(xmlText(root + server.config, {"InstallType"}), mode == 2 ? "2" : "0");
            }
            removeService(server.service);
        }
    }
}

TEST_F(CoreServers, RemovalStopsAndDeletesEachServer) {
    struct Row {
        int id;
        const char* service;
        const char* folder;
        const char* image;
    } rows[] = {
        {2, "ZOR", "\\ZOR Servers\\ZOR", "ZOR.exe"},
        {3, "SYS", "\\ZOR Servers\\SYS", "SYS.exe"},
        {4, "ADS", "\\ZOR Servers\\ADS", "ADS.exe"},
        {8, "KPS", "\\ZOR Servers\\KPS", "kps.exe"},
    };
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    const std::wstring menu = SetUp::CMenuAndDesk::shortcutFolder(false, false, L"");
    // The uninstall shortcut's name is built from the translated "uninstallzelpro" text with the
    // product name inserted. Each row seeds it anew.
    const std::string uninstallShortcut =
        Base::toNarrow(menu + L"\\" + SetUp::formatTranslated("uninstallzelpro", config.productName()) + L".lnk");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.service);
        const std::string root = makeScratchDir("removal root");
        const std::string folder = root + row.folder;
        put(folder + "\\bin\\module.dll", "x");
        put(uninstallShortcut, "lnk");
        // Every row seeds the platform record pointing at this root, because only SYS removes it.
        TestSupport::seedProductRecord(SetUp::PT_FULL, true, root, "1.7.0");
        const std::string dataFile = SetUp::productDataDir(SetUp::PT_FULL) + "\\uninstall.exe";
        put(dataFile, "x");
        // For KPS only, a stop script writes stop-ran.txt two levels above its own folder, i.e.
        // into root itself (root\ZOR Servers\KPS\..\..).
        if (row.id == 8) put(folder + "\\stop.bat", "@echo off\r\necho stopped> \"%~dp0..\\..\\stop-ran.txt\"\r\n");
        createStubService(row.service);
        ASSERT_TRUE(Base::CServerManager::instance().startService(row.service));

        // Kill commands are skipped but still recorded, so the quoted image name can be matched
        // below.
        CommandRunner runner(CommandRunner::skipKills);
        CComponent(row.id, root, context(false, false)).unistall();
        EXPECT_FALSE(serviceExists(row.service));
        EXPECT_FALSE(runner.matching(std::string("\"") + row.image + "\"").empty());
        // Module 2 too ("SMS" in the component table): the common tail deletes its own folder.
        EXPECT_FALSE(exists(folder));
        // SYS takes the platform's record and data directory with it; ADS its start-menu entry.
        EXPECT_EQ(SetUp::CRegeditInfo().installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE).empty(), row.id == 3);
        EXPECT_EQ(exists(dataFile), row.id != 3);
        EXPECT_EQ(exists(uninstallShortcut), row.id != 4);
        EXPECT_EQ(exists(root + "\\stop-ran.txt"), row.id == 8);
        // Clears the record so that the next row starts from its own seed.
        SetUp::CRegeditInfo().deleteRecord(SetUp::PT_FULL);
    }
}

TEST_F(CoreServers, TestPayloadsRegisterTheirServicesAndRemovalTakesThemAway) {
    struct Row {
        int id;
        const char* service;
        const char* folder;
    } rows[] = {
        {2, "ZOR", "\\ZOR Servers\\ZOR"},
        {3, "SYS", "\\ZOR Servers\\SYS"},
        {4, "ADS", "\\ZOR Servers\\ADS"},
        {8, "KPS", "\\ZOR Servers\\KPS"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.service);
        // Drops any service left from earlier tests, so the checks below see the one registered by
        // this payload.
        removeService(row.service);
        const std::string root = makeScratchDir("payload root");
        CommandRunner runner(CommandRunner::skipKills);
        CComponent component(row.id, root, context(false, false));
        component.installing();
        // The payload is unpacked between installing() and installed(), the same order as a real
        // install.
        SetUp::unpackModule(root, row.id, true, false, 1);
        component.installed();
        // The test payload registers a stub service in the module's own folder and starts it.
        EXPECT_EQ(serviceState(row.service), static_cast<DWORD>(SERVICE_RUNNING));
        EXPECT_NE(serviceBinary(row.service).find(root + row.folder + "\\stub_service.exe"), std::string::npos)
            << serviceBinary(row.service);
        if (row.id == 2 || row.id == 3) {
            // Each patches its own settings (ZOR's recipe wrote SYS's file before).
            EXPECT_EQ(xmlText(root + row.folder + "\\maintain\\Config.xml", {"PostgreSQLPath", "Value"}),
                      root + "\\ZOR Servers\\PostgreSQL9.6.13\\");
        }
        if (row.id == 3) {
            EXPECT_EQ(xmlText(root + row.folder + "\\maintain\\Storage.xml", {"DatabaseData", "Path"}),
                      "D:\\PG Data new");
            EXPECT_EQ(xmlText(root + row.folder + "\\Storage.xml", {"DatabaseData", "Path"}), "D:\\PG Data new");
        }
        if (row.id == 4) {
            EXPECT_TRUE(isNewCertificate(root + row.folder + "\\maintain\\DefaultCert\\A-server", "A-server", "ADS"));
        }

        // A fresh component removes both the service and the whole module folder.
        CComponent(row.id, root, context(false, false)).unistall();
        EXPECT_FALSE(serviceExists(row.service));
        EXPECT_FALSE(exists(root + row.folder));
    }
}
