// The engine behind every road: runs a job on worker threads, counts its progress steps and
// reports through callbacks; cancel is cooperative.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SetUp {

class CRegeditInfo;

// Private messages the driving page posts to itself (wParam and lParam 0).
constexpr UINT WM_INSTALL_DONE = WM_USER + 200;
constexpr UINT WM_CANCEL_FINISHED = WM_USER + 201;
constexpr UINT WM_INSTALL_ABORT = WM_USER + 202;

class CProcessMgr {
public:
    using ProgressCallback = std::function<void(int percent)>;
    using StatusCallback = std::function<void(const std::wstring& text)>;
    using Callback = std::function<void()>;

    // The one engine of the process, created on first use and never destroyed before exit.
    static CProcessMgr& instance();

    void setOnProgress(ProgressCallback callback);
    void setOnStatusText(StatusCallback callback);
    void setOnAllDone(Callback callback);
    void setOnCancelFinished(Callback callback);
    void setOnAbort(Callback callback);

    // The language pack job (five steps) on a detached thread.
    void startLanguageInstall();
    // Asks the running job to stop; a watcher thread reports onCancelFinished once it has.
    void requestCancel();

    bool isCancelled() const;
    bool isFinished() const;
    bool restoreMode() const { return restoreMode_; }
    const std::string& installPath() const { return installPath_; }

    // The language pack job itself (thread body); public for the silent road and for tests.
    void installLanguagePack();

    // Starts counting a job of `totalSteps` steps (what each start operation does first).
    void beginJob(int totalSteps);

    // Engine steps shared by the jobs.
    void progressStep();
    void setStatusText(const std::wstring& text);
    void markFinished();

    // Only for tests: a fresh engine that is not the process's one.
    CProcessMgr();

private:

    // Callbacks: set on the UI thread before a job starts, called on the job's threads.
    ProgressCallback onProgress_;
    StatusCallback onStatusText_;
    Callback onAllDone_;
    Callback onCancelFinished_;
    Callback onAbort_;

    std::string installPath_;  // installation root of the job
    std::string dataPath_;     // database data directory
    std::shared_ptr<CRegeditInfo> regeditInfo_;

    std::mutex stepLock_;  // keeps the step counter and its report consistent across group threads
    int currentStep_ = 0;
    int totalSteps_ = 0;

    mutable std::mutex cancelLock_;    // guards cancelRequested_
    mutable std::mutex finishedLock_;  // guards finished_
    std::mutex waitLock_;              // held by the cancel watcher while it waits
    std::condition_variable finishedSignal_;
    bool cancelRequested_ = false;
    bool finished_ = false;  // set when a job's thread has run to its end; never cleared

    bool restoreMode_ = false;  // true while a repair runs
    bool waitForEnd_ = false;
    std::vector<std::thread> workerThreads_;
};

}  // namespace SetUp
