// The repair job: the installed features installed again over the recorded installation.
#include <thread>
#include <vector>

#include "engine/installed_state.h"
#include "engine/process_mgr.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

// Returns false only when no install location is known. true means the job started, or ran to its
// end when wait is set; it does not mean the repair succeeded.
bool CProcessMgr::restore(bool wait) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::restore");
    waitForEnd_ = wait;
    if (installPath_.empty()) installPath_ = regeditInfo_->currentInstallLocation();
    if (installPath_.empty()) {
        SLOG("install path is empty.");
        return false;
    }
    // Both reads need installPath_, which is set above.
    CInstallOptions::instance().setDatabasePath(dataPath());
    CInstallState::instance().installMode = readInstallKind();
    std::vector<int> modules;
    regeditInfo_->installedModules(modules);
    // Eight steps beyond one per module.
    beginJob(static_cast<int>(modules.size()) + 8);
    // Set before the thread starts, so beginJournal inside the job sees it and does not start a
    // new journal.
    restoreMode_ = true;
    // modules is copied into the lambda, so the detached job does not depend on this stack frame.
    std::thread job([this, modules] {
        const std::vector<int> features = installedFeatures(modules);
        CInstallState& state = CInstallState::instance();
        for (int feature : features) {
            if (feature == kFeaturePlatform) state.serverSelected = true;
            if (feature == kFeatureStream) state.streamSelected = true;
            if (feature == kFeatureClient) state.clientSelected = true;
        }
        installAllProcess(features, installPath_);
    });
    if (wait) {
        if (job.joinable()) job.join();
        endWaitedJobIfFailed();
    } else {
        job.detach();
    }
    return true;
}

}  // namespace SetUp
