// The streaming and device-access servers (6, 7, 9, 10, 102) over their test payloads: each
// registers, starts and removes its service under its name; the streaming servers keep their
// settings over an upgrade and get HTTPS enabled there; SWMS keeps its files over a repair or an
// upgrade; ZDSPServer unpacks and runs its capture-driver installer.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/archiver.h"
#include "base/child_process.h"
#include "base/file_utils.h"
#include "base/service_control.h"
#include "components/component.h"
#include "engine/payload.h"
#include "recipe_support.h"
#include "test_support.h"

using namespace RecipeTests;
using SetUp::CComponent;
using SetUp::CComponentImp;
using TestSupport::makeScratchDir;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Ids 6 and 102 register under this same name. The loop below removes each service before the next
// install, so the two never meet.
constexpr const char* kStreamService = "Zelvanthor Professional STREAM";  // brand 0, the name the engine looks for
// The SWMS files a user may change. Their contents must survive a repair and an upgrade, and no
// "_bak" copy may remain.
const std::vector<std::string> kSwmsFiles = {"cert\\server.pem", "conf.xml", "tvms_conf.xml", "script\\conf.lua",
                                             "tvms_path.xml"};

class StreamServers : public testing::Test {
protected:
    void SetUp() override {
        Base::CServerManager::instance().setPollingForTesting(100, 100);
        // The root's name contains a space, so the quoted "cd /d" commands checked at the end are
        // exercised with it.
        root_ = makeScratchDir("stream root");
    }
    // A component with id 0 at this root is handed to installModule together with the real module
    // id.
    void install(int id, const SetUp::ComponentContext& c) {
        CComponent component(0, root_, c);
        installModule(component, id, root_);
    }
    std::string root_;
};

}  // namespace

TEST_F(StreamServers, EachServerInstallsAndRemovesItsService) {
    struct Case {
        int id;
        const char* folder;
        const char* service;
        // Passed as the fourth argument of context. The cases use 0, 1 and 2.
        int installMode;
        DWORD startType;
    } cases[] = {
        {6, "\\ZOR Servers\\Streaming Gateway", kStreamService, 0, SERVICE_AUTO_START},
        {7, "\\ZOR Servers\\SWMS", "SWMS", 2, SERVICE_DEMAND_START},
        {9, "\\ZOR Servers\\ThirdPluginServer", "3rd Party Device Access Gateway", 0, SERVICE_AUTO_START},
        {10, "\\ZOR Servers\\ZDSPServer", "ZDSPServer", 1, SERVICE_DEMAND_START},
        {102, "\\Stream Media Server", kStreamService, 0, SERVICE_AUTO_START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string folder = root_ + c.folder;
        // context takes upgrade, repair, version and mode in that order. A fresh install here is
        // neither upgrade nor repair.
        install(c.id, context(false, false, "1.7.0", c.installMode));
        EXPECT_EQ(serviceState(c.service), static_cast<DWORD>(SERVICE_RUNNING));
        EXPECT_EQ(serviceStartType(c.service), c.startType);
        // The registered binary must be the stub inside this module's own folder.
        EXPECT_NE(serviceBinary(c.service).find(folder + "\\stub_service.exe"), std::string::npos)
            << serviceBinary(c.service);
        if (c.id == 6 || c.id == 102) {
            EXPECT_EQ(xmlAttribute(folder + "\\stream.xml", {"web"}, "https_enable"), "0")
                << "only an upgrade enables it";
        }
        if (c.id == 7) {
            EXPECT_NE(readFile(folder + "\\cert\\server.pem").find("test certificate A-server"), std::string::npos);
        }

        // A separate component object with the same id removes the service and the whole folder,
        // checked on the next two lines.
        CComponent(c.id, root_, context(false, false)).unistall();
        EXPECT_FALSE(serviceExists(c.service));
        EXPECT_FALSE(Base::pathExists(folder));
    }
    // The ZDSPServer case (id 10) looks for the driver installer. Its payload carries no Npf.7z,
    // so that lookup must log the miss at least once.
    EXPECT_GE(TestSupport::waitForProcessLogLines("npf_Install.exe not exist..."), 1) << "the payload has no Npf.7z";
}

TEST_F(StreamServers, UpgradeKeepsTheStreamSettingsAndEnablesHttps) {
    for (const char* folderName : {"\\ZOR Servers\\Streaming Gateway", "\\Stream Media Server"}) {
        SCOPED_TRACE(folderName);
        // The folder name picks the module: "\Stream Media Server" is 102 and the gateway is 6.
        const int id = std::string(folderName) == "\\Stream Media Server" ? 102 : 6;
        const std::string folder = root_ + folderName;
        install(id, context(false, false));
        // The user's settings are written over the installed ones, so the upgrade must carry them
        // forward.
        writeFile(folder + "\\stream.xml", "<config>\n    <web port=\"9999\" https_enable=\"0\"/>\n</config>\n");
        writeFile(folder + "\\stream.data", "<config>\n    <web port=\"9999\"/>\n    <media>kept</media>\n</config>\n");

        // The first context flag marks an upgrade. The expectations below require the port and
        // media text kept, https_enable set to "1" in both files, and the backups deleted.
        install(id, context(true, false, "1.05.000"));

        EXPECT_EQ(xmlAttribute(folder + "\\stream.xml", {"web"}, "port"), "9999");
        EXPECT_EQ(xmlAttribute(folder + "\\stream.xml", {"web"}, "https_enable"), "1");
        EXPECT_EQ(xmlText(folder + "\\stream.data", {"media"}), "kept");
        EXPECT_EQ(xmlAttribute(folder + "\\stream.data", {"web"}, "https_enable"), "1");
        EXPECT_FALSE(Base::pathExists(folder + "\\stream_bak.xml"));
        EXPECT_FALSE(Base::pathExists(folder + "\\stream_bak.data"));
        EXPECT_EQ(serviceState(kStreamService), static_cast<DWORD>(SERVICE_RUNNING));
    }
}

TEST_F(StreamServers, SwmsKeepsItsFilesOverARepairAndAnUpgrade) {
    const std::string folder = root_ + "\\ZOR Servers\\SWMS";
    struct Case {
        const char* what;
        bool upgrade;
        bool repair;
    } cases[] = {{"repair", false, true}, {"upgrade", true, false}};
    // A single installation then takes a repair and then an upgrade in turn, each starting from
    // freshly written user contents.
    install(7, context(false, false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& file : kSwmsFiles) writeFile(folder + "\\" + file, "mine " + file);
        install(7, context(c.upgrade, c.repair, "1.05.000"));
        for (const std::string& file : kSwmsFiles) EXPECT_EQ(readFile(folder + "\\" + file), "mine " + file) << file;
        EXPECT_FALSE(Base::pathExists(folder + "\\cert\\server_bak.pem"));
        EXPECT_FALSE(Base::pathExists(folder + "\\script\\conf_bak.lua"));
        EXPECT_EQ(serviceState("SWMS"), static_cast<DWORD>(SERVICE_RUNNING));
    }
}

TEST_F(StreamServers, ZdspServerUnpacksAndRunsItsCaptureDriverInstaller) {
    const std::string folder = root_ + "\\ZOR Servers\\ZDSPServer";
    CComponent component(10, root_, context(false, false));
    // installing() and the unpack run first, so the module folder exists before the archive is
    // placed in it.
    component.installing();
    SetUp::unpackModule(root_, 10, true, false, 1);
    // The driver's archive as a module would carry it (the installer itself is never started here).
    const std::string source = makeScratchDir("npf source");
    writeFile(source + "\\npf_Install.exe", "stand-in");
    Base::prepareArchiver();
    ASSERT_TRUE(Base::runChild(Base::programLine(Base::tempDir() + "7za.exe",
                                                 {"a", folder + "\\Npf.7z", source + "\\npf_Install.exe"}),
                               60000)
                    .succeeded());
    ASSERT_TRUE(Base::pathExists(folder + "\\Npf.7z"));

    std::vector<CComponentImp::Command> commands;
    // The runner records each command instead of starting it. It is cleared right after
    // installed() so the recording does not reach later calls.
    CComponentImp::setCommandRunnerForTesting([&](const CComponentImp::Command& c) { commands.push_back(c); });
    component.installed();
    CComponentImp::setCommandRunnerForTesting(nullptr);

    EXPECT_TRUE(Base::pathExists(folder + "\\Npf\\npf_Install.exe"));
    // The order is: the unpacked driver installer, waited for, then install.bat with the service
    // name, then start.bat. Each runs from the quoted module folder.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].program, folder + "\\Npf\\npf_Install.exe");
    EXPECT_TRUE(commands[0].waits);
    EXPECT_EQ(commands[1].parameters, "/c cd /d \"" + folder + "\" && .\\install.bat \"ZDSPServer\"");
    EXPECT_EQ(commands[2].parameters, "/c cd /d \"" + folder + "\" && \".\\start.bat\"");
    CComponent(10, root_, context(false, false)).unistall();
}
