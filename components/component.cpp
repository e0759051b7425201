#include "components/component.h"

#include "base/file_utils.h"
#include "base/versions.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

constexpr int kClientId = 101;
constexpr int kAgentId = 103;
constexpr int kServerPlatformFeature = 9;  // its group directory ("ZOR Servers") holds every module

}  // namespace

bool versionBefore(const std::string& previous, const std::string& threshold) {
    return Base::compareVersions(threshold, previous) == Base::kVersionNewer;
}

bool versionAtLeast(const std::string& previous, const std::string& threshold) {
    return Base::versionMatches(previous, threshold, Base::kVersionEqual | Base::kVersionNewer);
}

CComponent::CComponent(int id, std::string root, ComponentContext context)
    : CComponentImp(id, std::move(root), std::move(context)),
      buildVersion_(CProductConfig::instance().version()),
      streamSelected_(context_.streamSelected),
      serverSelected_(context_.serverSelected) {}

void CComponent::installing() {
    switch (id_) {
        case kClientId: clientInstalling(); break;
        case kAgentId: agentInstalling(); break;
        default: break;
    }
}

void CComponent::installed() {
    switch (id_) {
        case kClientId: clientInstalled(); break;
        case kAgentId: agentInstalled(); break;
        default: break;
    }
}

void CComponent::unistall() {
    SETUP_LOG_NAME("SetUp::CComponent::unistall");
    SLOG("uninstall component %d", id_);
    switch (id_) {
        case kClientId: clientUninstall(); break;
        case kAgentId: agentUninstall(); break;
        default: break;
    }
    // Common tail for every id: the module's folder goes, whatever its own steps did.
    const std::string folder = root_ + "\\" + componentGroupDirById(kServerPlatformFeature) + "\\" + ComponentSubDir();
    DeleteDirAndWait(folder);
    if (Base::pathExists(folder)) SLOG("delete dir '%s' failed.", folder.c_str());
}

CADSComponent::CADSComponent(int id, std::string root, ComponentContext context)
    : CComponentImp(id, std::move(root), std::move(context)) {}

}  // namespace SetUp
