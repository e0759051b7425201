/*
 * Builds the current job's context for components from the installed state and the process
 * manager: an upgrade is when an older version is installed, and a repair needs restore mode
 * without an upgrade.
 */
#include "components/component_imp.h"
#include "engine/installed_state.h"
#include "engine/process_mgr.h"

namespace SetUp {

ComponentContext ComponentContext::current() {
    const CInstallState& state = CInstallState::instance();
    ComponentContext context;
    context.isUpgrade = state.state() == CInstallState::kOlderInstalled;
    context.isRepair = CProcessMgr::instance().restoreMode() && !context.isUpgrade;
    context.previousVersion = state.installedVersion();
    context.installMode = state.installMode;
    context.serverSelected = state.serverSelected;
    context.streamSelected = state.streamSelected;
    context.installedState = state.state();
    return context;
}

}  // namespace SetUp
