// The streaming and device-access servers in the common server shape: the two streaming servers
// (Streaming Gateway 6 of the platform, Stream Media Server 102 of a streaming-only server), SWMS (7),
// ThirdPluginServer (9) and ZDSPServer (10). The two streaming servers are the same program ("stream.exe",
// one archive) and register the one streaming service that the engine and the records look for.
#include <string>
#include <vector>

#include "base/archiver.h"
#include "base/file_utils.h"
#include "components/component.h"
#include "components/server_steps.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

struct ServerModule {
    int id;
    const char* folder;                  // relative to the installation root
    const char* image;                   // the server executable in the folder
    const char* service;                 // null: the streaming service of the configured brand
    std::vector<const char*> keptFiles;  // saved over a repair or an upgrade, relative to the folder
    const char* certificate;             // made anew on a fresh installation (null: none), relative to the folder
    const char* certificateName;
};

const ServerModule kServers[] = {
    {6, Layout::kStreamingGateway, "stream.exe", nullptr, {"stream.data", "stream.xml"}, nullptr, nullptr},
    {7,
     Layout::kSwms,
     "tvms.exe",
     "SWMS",
     {"cert\\server.pem", "conf.xml", "tvms_conf.xml", "script\\conf.lua", "tvms_path.xml"},
     "cert\\server.pem",
     "SWMS"},
    {9, Layout::kThirdPlugin, "ThirdPluginServer.exe", "3rd Party Device Access Gateway", {}, nullptr, nullptr},
    {10, Layout::kZdsp, "ZDSPServer.exe", "ZDSPServer", {}, nullptr, nullptr},
    {102, Layout::kStreamMedia, "stream.exe", nullptr, {"stream.data", "stream.xml"}, nullptr, nullptr},
};

constexpr const char* kInstallScript = "install.bat";
constexpr const char* kStartScript = "start.bat";
constexpr const char* kNewCertificate = "\\A-server";
constexpr const char* kStreamSettings[] = {"\\stream.data", "\\stream.xml"};
constexpr const char* kHttpsElementPath = "//config//web";
constexpr const char* kHttpsAttribute = "https_enable";
constexpr const char* kNpfArchive = "\\Npf.7z";
constexpr const char* kNpfDir = "\\Npf";
constexpr const char* kNpfInstaller = "\\Npf\\npf_Install.exe";

const ServerModule* serverModule(int id) {
    for (const ServerModule& server : kServers)
        if (server.id == id) return &server;
    return nullptr;
}

bool isStreamingServer(const ServerModule& server) { return server.service == nullptr; }

// The service the module's script registers: the streaming servers take the name under which the
// engine and the uninstall records find the streaming service.
std::string serviceName(const ServerModule& server) {
    if (server.service) return server.service;
    return StreamServiceName(CProductConfig::instance().brandType(), false);
}

// Every name the module's service may carry on this machine (older streaming installations used
// the brand's other name).
std::vector<std::string> serviceNames(const ServerModule& server) {
    std::vector<std::string> names{serviceName(server)};
    if (isStreamingServer(server)) {
        const std::string other = StreamServiceName(CProductConfig::instance().brandType(), true);
        if (other != names.front()) names.push_back(other);
    }
    return names;
}

}  // namespace

void CComponent::serverInstalling() {
    const ServerModule* server = serverModule(id_);
    if (!server) return;
    const std::string folder = root_ + server->folder;
    for (const std::string& name : serviceNames(*server)) UninstallService(name);
    ServerSteps::killServerImages(*this, folder, server->image);
    if (!isRepair() && !isUpgrade()) return;
    // Saved before the archive is unpacked over them.
    for (const char* kept : server->keptFiles) {
        const std::string file = folder + "\\" + kept;
        if (Base::pathExists(file)) ServerSteps::saveCopy(file);
    }
}

void CComponent::serverInstalled() {
    const ServerModule* server = serverModule(id_);
    if (!server) return;
    const std::string folder = root_ + server->folder;
    if (isRepair() || isUpgrade()) {
        for (const char* kept : server->keptFiles) ServerSteps::restoreCopy(folder + "\\" + kept, true);
    } else if (server->certificate) {
        const std::string made = CreateServer(server->certificateName, true);
        const std::string certificate = folder + "\\" + server->certificate;
        Base::createDirectories(certificate.substr(0, certificate.find_last_of('\\')));
        CopyFileAndWait(made + kNewCertificate, certificate);
    }
    if (isStreamingServer(*server) && isUpgrade())
        SetXmlAttribute(folder + kStreamSettings[0], folder + kStreamSettings[1], kHttpsElementPath, kHttpsAttribute);
    const std::string service = serviceName(*server);
    RunScriptInDir(kInstallScript, "", folder, service);
    ServerSteps::manualStartWhenHotSpare(installMode(), service);
}

void CComponent::ZDSPServerInstalled() {
    SETUP_LOG_NAME("SetUp::CComponent::ZDSPServerInstalled");
    const ServerModule* server = serverModule(10);
    const std::string folder = root_ + server->folder;
    if (Base::pathExists(folder + kNpfArchive)) {
        if (!Base::unpackArchive(folder + kNpfDir, folder + kNpfArchive)) SLOG_TEXT("unpack Npf.7z failed");
    }
    if (Base::pathExists(folder + kNpfInstaller)) RunProgramAndWait(folder + kNpfInstaller, "");
    else SLOG_TEXT("npf_Install.exe not exist...");
    RunScriptInDir(kInstallScript, "", folder, server->service);
    RunScript(folder, kStartScript);
    ServerSteps::manualStartWhenHotSpare(installMode(), server->service);
}

void CComponent::serverUninstall() {
    const ServerModule* server = serverModule(id_);
    if (!server) return;
    const std::string folder = root_ + server->folder;
    for (const std::string& name : serviceNames(*server)) UninstallService(name);
    ServerSteps::killServerImages(*this, folder, server->image);
}

}  // namespace SetUp
