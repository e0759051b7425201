#include "engine/process_mgr.h"

#include "engine/regedit_info.h"
#include "foundation/single_instance.h"

namespace SetUp {

CProcessMgr& CProcessMgr::instance() {
    static SingleInstance<CProcessMgr> single;
    return single.get([] { return new CProcessMgr(); });
}

CProcessMgr::CProcessMgr()
    : onProgress_([](int) {}), onAllDone_([] {}), regeditInfo_(std::make_shared<CRegeditInfo>()) {}

void CProcessMgr::setOnProgress(ProgressCallback callback) { onProgress_ = std::move(callback); }
void CProcessMgr::setOnStatusText(StatusCallback callback) { onStatusText_ = std::move(callback); }
void CProcessMgr::setOnAllDone(Callback callback) { onAllDone_ = std::move(callback); }
void CProcessMgr::setOnCancelFinished(Callback callback) { onCancelFinished_ = std::move(callback); }
void CProcessMgr::setOnAbort(Callback callback) { onAbort_ = std::move(callback); }

void CProcessMgr::beginJob(int totalSteps) {
    std::lock_guard<std::mutex> lock(stepLock_);
    currentStep_ = 0;
    totalSteps_ = totalSteps;
}

void CProcessMgr::startLanguageInstall() {
    beginJob(5);
    std::thread(&CProcessMgr::installLanguagePack, this).detach();
}

bool CProcessMgr::isCancelled() const {
    std::lock_guard<std::mutex> lock(cancelLock_);
    return cancelRequested_;
}

bool CProcessMgr::isFinished() const {
    std::lock_guard<std::mutex> lock(finishedLock_);
    return finished_;
}

void CProcessMgr::markFinished() {
    {
        std::lock_guard<std::mutex> lock(finishedLock_);
        finished_ = true;
    }
    finishedSignal_.notify_all();
}

void CProcessMgr::requestCancel() {
    {
        std::lock_guard<std::mutex> lock(cancelLock_);
        cancelRequested_ = true;
    }
    std::thread([this] {
        std::unique_lock<std::mutex> wait(waitLock_);
        finishedSignal_.wait(wait, [this] {
            std::lock_guard<std::mutex> lock(finishedLock_);
            if (finished_ && onCancelFinished_) onCancelFinished_();
            return finished_;
        });
    }).detach();
}

void CProcessMgr::progressStep() {
    if (isCancelled() && !isFinished()) return;
    // Reported under the lock: group threads stepping at once never report a smaller percentage
    // after a larger one.
    std::lock_guard<std::mutex> lock(stepLock_);
    if (++currentStep_ > totalSteps_) currentStep_ = totalSteps_;
    onProgress_(totalSteps_ > 0 ? currentStep_ * 100 / totalSteps_ : 100);
}

void CProcessMgr::setStatusText(const std::wstring& text) {
    if (!isCancelled() && onStatusText_) onStatusText_(text);
}

}  // namespace SetUp
