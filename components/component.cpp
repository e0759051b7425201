#include "components/component.h"

#include "base/file_utils.h"
#include "base/versions.h"
#include "components/job_control.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

constexpr int kDatabaseId = 0;
constexpr int kDbUpgradeId = 1;
constexpr int kZorId = 2;
constexpr int kSysId = 3;
constexpr int kAdsId = 4;
constexpr int kKpsId = 8;
constexpr int kClientId = 101;
constexpr int kAgentId = 103;
constexpr int kWebServiceId = 5;
constexpr int kStreamingGatewayId = 6;
constexpr int kSwmsId = 7;
constexpr int kThirdPluginId = 9;
constexpr int kZdspServerId = 10;
constexpr int kStreamMediaId = 102;
constexpr int kSacId = 300;
constexpr int kMdbId = 301;
constexpr int kServerPlatformFeature = 9;  // its group directory ("ZOR Servers") holds every module

}  // namespace

bool versionBefore(const std::string& previous, const std::string& threshold) {
    return Base::compareVersions(threshold, previous) == Base::kVersionNewer;
}

bool versionAtLeast(const std::string& previous, const std::string& threshold) {
    return Base::versionMatches(previous, threshold, Base::kVersionEqual | Base::kVersionNewer);
}

bool versionAfter(const std::string& previous, const std::string& threshold) {
    return Base::compareVersions(previous, threshold) == Base::kVersionNewer;
}

CComponent::CComponent(int id, std::string root, ComponentContext context)
    : CComponentImp(id, std::move(root), std::move(context)),
      buildVersion_(CProductConfig::instance().version()),
      streamSelected_(context_.streamSelected),
      serverSelected_(context_.serverSelected) {}

void CComponent::installing() {
    switch (id_) {
        case kZorId: zorInstalling(); break;
        case kSysId: sysInstalling(); break;
        case kAdsId: adsInstalling(); break;
        case kKpsId: kpsInstalling(); break;
        case kWebServiceId: nginxInstalling(); break;
        case kStreamingGatewayId:
        case kSwmsId:
        case kThirdPluginId:
        case kZdspServerId:
        case kStreamMediaId: serverInstalling(); break;
        case 200: case 201: case 202: case 203: case 204: case 205: case 206: case 207: openApiInstalling(); break;
        case kSacId:
        case kMdbId: sacInstalling(); break;
        case kClientId: clientInstalling(); break;
        case kAgentId: agentInstalling(); break;
        default: break;
    }
}

void CComponent::installed() {
    switch (id_) {
        case kDatabaseId: DatabaseInstalled(); break;
        case kDbUpgradeId: DBUpgradeInstalled(); break;
        case kZorId: zorInstalled(); break;
        case kSysId: sysInstalled(); break;
        case kAdsId: adsInstalled(); break;
        case kKpsId: kpsInstalled(); break;
        case kWebServiceId:
            NginxInstalled();  // ends early on a repair or a registry failure; these two always run
            nginxDownloads();
            nginxCertificate();
            break;
        case kStreamingGatewayId:
        case kSwmsId:
        case kThirdPluginId:
        case kStreamMediaId: serverInstalled(); break;
        case kZdspServerId: ZDSPServerInstalled(); break;
        case 200: case 201: case 202: case 203: case 204: case 205: case 206: case 207: openApiInstalled(); break;
        case kSacId: sacInstalled(); break;
        case kMdbId: mdbInstalled(); break;
        case kClientId: clientInstalled(); break;
        case kAgentId: agentInstalled(); break;
        default: break;
    }
}

void CComponent::unistall() {
    SETUP_LOG_NAME("SetUp::CComponent::unistall");
    SLOG("uninstall component %d", id_);
    switch (id_) {
        case kDatabaseId: databaseUninstall(); break;
        case kZorId: zorUninstall(); break;
        case kSysId: sysUninstall(); break;
        case kAdsId: adsUninstall(); break;
        case kKpsId: kpsUninstall(); break;
        case kWebServiceId: nginxUninstall(); break;
        case kStreamingGatewayId:
        case kSwmsId:
        case kThirdPluginId:
        case kZdspServerId:
        case kStreamMediaId: serverUninstall(); break;
        case 200: case 201: case 202: case 203: case 204: case 205: case 206: case 207: openApiUninstall(); break;
        case kSacId: sacUninstall(); break;
        case kMdbId: mdbUninstall(); break;
        case kClientId: clientUninstall(); break;
        case kAgentId: agentUninstall(); break;
        default: break;
    }
    // Common tail for every id: the module's folder goes, whatever its own steps did.
    // In a folder that held the user's files before, only what the installation created goes.
    const std::string folder = root_ + "\\" + componentGroupDirById(kServerPlatformFeature) + "\\" + ComponentSubDir();
    if (Job::removeCreatedIn(folder)) return;
    DeleteDirAndWait(folder);
    if (Base::pathExists(folder)) SLOG("delete dir '%s' failed.", folder.c_str());
}

CADSComponent::CADSComponent(int id, std::string root, ComponentContext context)
    : CComponentImp(id, std::move(root), std::move(context)) {}

void CADSComponent::installing() {
    SETUP_LOG_NAME("SetUp::CADSComponent::installing");
    SLOG("start installing component[%d]", id_);
    switch (id_) {
        case kDatabaseId: databaseInstalling(); break;
        case kAdsId: adsInstalling(); break;
        case kAgentId: agentInstalling(); break;
        default: break;
    }
}

void CADSComponent::installed() {
    SETUP_LOG_NAME("SetUp::CADSComponent::installed");
    SLOG("start installed component[%d]", id_);
    switch (id_) {
        case kDatabaseId: databaseInstalled(); break;
        case kDbUpgradeId: DBUpgradeInstalled(); break;
        case kAdsId: adsInstalled(); break;
        case kAgentId: agentInstalled(); break;
        default: break;
    }
}

}  // namespace SetUp
