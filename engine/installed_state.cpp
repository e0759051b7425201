#include "engine/installed_state.h"

#include <algorithm>

#include "base/single_instance.h"
#include "base/versions.h"

CInstallState& CInstallState::instance() {
    static SetUp::SingleInstance<CInstallState> single;
    return single.get([] {
        const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
        return new CInstallState(std::make_shared<SetUp::CRegeditInfo>(config), config);
    });
}

int CInstallState::readNow() {
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    return CInstallState(std::make_shared<SetUp::CRegeditInfo>(config), config).state();
}

CInstallState::CInstallState(std::shared_ptr<SetUp::CRegeditInfo> reader, const SetUp::CProductConfig& config)
    : reader_(std::move(reader)), installedVersion_(config.version()) {
    std::vector<int> installed = reader_->installedProducts();
    auto listed = [&installed](int installType) {
        return std::find(installed.begin(), installed.end(), installType) != installed.end();
    };
    // The records are keyed by install type, which differs from the product type under brands 1
    // and 2: the configured product is looked for by its own install type, so that those brands
    // find their installations too. A platform counts as installed when its client is.
    bool isInstalled = listed(config.installType());
    if (config.productType() == SetUp::PT_FULL && listed(config.installType(SetUp::PT_Client))) isInstalled = true;
    if (!isInstalled) return;

    installedVersion_ = reader_->currentDisplayVersion();
    switch (Base::compareVersions(config.version(), installedVersion_)) {
        case Base::kVersionEqual: state_ = kSameVersion; break;
        case Base::kVersionNewer: state_ = kOlderInstalled; break;
        default: state_ = kNewerInstalled; break;
    }
}
