/*
 * Dispatches each component's install, post-install and removal steps by component id to recipe
 * methods, and supplies the version tests those recipes use. CComponent has recipes for every
 * module id the product ships, while CADSComponent has them only for the database, database
 * upgrade, ADS and agent ids. CComponent's removal ends with a common tail for every id: it
 * removes the module's folder under the server platform's group directory unless
 * Job::removeCreatedIn reports that it has handled it.
 */
#include "components/component.h"

#include "base/file_utils.h"
#include "base/versions.h"
#include "components/job_control.h"
#include "foundation/install_log.h"
#include "foundation/module_ids.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

constexpr int kServerPlatformFeature = 9;  // its group directory ("ZOR Servers") holds every module

}  // namespace

// True only when the threshold is newer than previous: versionBefore("1.04.002", "1.05.000")
// holds, while an equal pair does not.
bool versionBefore(const std::string& previous, const std::string& threshold) {
    return Base::compareVersions(threshold, previous) == Base::kVersionNewer;
}

// The mask accepts equal as well as newer, so a previous version equal to the threshold passes
// here but fails versionAfter.
bool versionAtLeast(const std::string& previous, const std::string& threshold) {
    return Base::versionMatches(previous, threshold, Base::kVersionEqual | Base::kVersionNewer);
}

// Makes the same comparison as versionBefore with the arguments swapped, so versionAfter(a, b)
// equals versionBefore(b, a).
bool versionAfter(const std::string& previous, const std::string& threshold) {
    return Base::compareVersions(previous, threshold) == Base::kVersionNewer;
}

// The two flags are read from context_, the base's member, because the context parameter has
// already been moved into the base by then.
CComponent::CComponent(int id, std::string root, ComponentContext context)
    : CComponentImp(id, std::move(root), std::move(context)),
      buildVersion_(CProductConfig::instance().version()),
      streamSelected_(context_.streamSelected),
      serverSelected_(context_.serverSelected) {}

// Five server ids share serverInstalling and both storage access ids share sacInstalling; the
// database has no step here, and an unlisted id runs openApiInstalling only when isOpenApiModule
// accepts it.
void CComponent::installing() {
    switch (id_) {
        case kZorModule: zorInstalling(); break;
        case kSysModule: sysInstalling(); break;
        case kAdsModule: adsInstalling(); break;
        case kKpsModule: kpsInstalling(); break;
        case kWebServiceModule: nginxInstalling(); break;
        case kStreamingGatewayModule:
        case kSwmsModule:
        case kThirdPluginModule:
        case kZdspServerModule:
        case kStreamMediaModule: serverInstalling(); break;
        case kSacModule:
        case kMdbModule: sacInstalling(); break;
        case kClientModule: clientInstalling(); break;
        case kAgentModule: agentInstalling(); break;
        default:
            if (isOpenApiModule(id_)) openApiInstalling();
            break;
    }
}

void CComponent::installed() {
    switch (id_) {
        case kDatabaseModule: DatabaseInstalled(); break;
        case kDbUpgradeModule: DBUpgradeInstalled(); break;
        case kZorModule: zorInstalled(); break;
        case kSysModule: sysInstalled(); break;
        case kAdsModule: adsInstalled(); break;
        case kKpsModule: kpsInstalled(); break;
        case kWebServiceModule:
            NginxInstalled();  // ends early on a repair or a registry failure; these two always run
            nginxDownloads();
            nginxCertificate();
            break;
        case kStreamingGatewayModule:
        case kSwmsModule:
        case kThirdPluginModule:
        case kStreamMediaModule: serverInstalled(); break;
        // Unlike installing and unistall, where the ZDSP server shares the server recipe, here it
        // has a step of its own.
        case kZdspServerModule: ZDSPServerInstalled(); break;
        case kSacModule: sacInstalled(); break;
        case kMdbModule: mdbInstalled(); break;
        case kClientModule: clientInstalled(); break;
        case kAgentModule: agentInstalled(); break;
        default:
            if (isOpenApiModule(id_)) openApiInstalled();
            break;
    }
}

void CComponent::unistall() {
    SETUP_LOG_NAME("SetUp::CComponent::unistall");
    SLOG("uninstall component %d", id_);
    switch (id_) {
        case kDatabaseModule: databaseUninstall(); break;
        case kZorModule: zorUninstall(); break;
        case kSysModule: sysUninstall(); break;
        case kAdsModule: adsUninstall(); break;
        case kKpsModule: kpsUninstall(); break;
        case kWebServiceModule: nginxUninstall(); break;
        case kStreamingGatewayModule:
        case kSwmsModule:
        case kThirdPluginModule:
        case kZdspServerModule:
        case kStreamMediaModule: serverUninstall(); break;
        case kSacModule: sacUninstall(); break;
        case kMdbModule: mdbUninstall(); break;
        case kClientModule: clientUninstall(); break;
        case kAgentModule: agentUninstall(); break;
        default:
            if (isOpenApiModule(id_)) openApiUninstall();
            break;
    }
    // Common tail for every id: the module's folder goes, whatever its own steps did.
    // In a folder that held the user's files before, only what the installation created goes.
    const std::string folder = root_ + "\\" + componentGroupDirById(kServerPlatformFeature) + "\\" + ComponentSubDir();
    // When removeCreatedIn reports true, the folder is neither deleted nor checked here.
    if (Job::removeCreatedIn(folder)) return;
    DeleteDirAndWait(folder);
    // A folder still present after the delete is only logged; unistall reports nothing to its
    // caller.
    if (Base::pathExists(folder)) SLOG("delete dir '%s' failed.", folder.c_str());
}

CADSComponent::CADSComponent(int id, std::string root, ComponentContext context)
    : CComponentImp(id, std::move(root), std::move(context)) {}

// Only the database, ADS and agent ids have steps here, and this class overrides no unistall.
void CADSComponent::installing() {
    SETUP_LOG_NAME("SetUp::CADSComponent::installing");
    SLOG("start installing component[%d]", id_);
    switch (id_) {
        case kDatabaseModule: databaseInstalling(); break;
        case kAdsModule: adsInstalling(); break;
        case kAgentModule: agentInstalling(); break;
        default: break;
    }
}

// The database upgrade id has a step here but none in installing.
void CADSComponent::installed() {
    SETUP_LOG_NAME("SetUp::CADSComponent::installed");
    SLOG("start installed component[%d]", id_);
    switch (id_) {
        case kDatabaseModule: databaseInstalled(); break;
        case kDbUpgradeModule: DBUpgradeInstalled(); break;
        case kAdsModule: adsInstalled(); break;
        case kAgentModule: agentInstalled(); break;
        default: break;
    }
}

}  // namespace SetUp
