// The engine behind every road: runs a job on worker threads, counts its progress steps and
// reports through callbacks; cancel is cooperative.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/install_journal.h"
#include "engine/install_plan.h"

namespace SetUp {

class CRegeditInfo;
class CComponentImp;
class CMenuAndDesk;

// The text of an element of a settings file that names a folder (the database folder, deleted on
// removal), passed through the check of outside paths: a refused value ends the run.
std::string readSettingsPath(const std::string& file, std::initializer_list<const char*> names);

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
    // A recipe met a fatal condition: the job stops as a cancel stops it (no later module or step
    // runs), `failureText` is kept for the end of the run (the first failure's), the cancel watcher
    // reports the job's end through onCancelFinished, and onAbort tells the page at once. The
    // failure is shown only after the rollback: a box on the wizard, a log line on silent roads.
    void abortJob(const std::wstring& failureText);
    // Whether the current job met a fatal failure, and its text; kept until the process ends.
    bool jobFailed() const;
    std::wstring failureText() const;
    // Only for tests that fail recipes on the process's engine one after another: forgets the
    // failure and the cancel it implied.
    void clearFailureForTesting();
    // Whether a failed job is rolled back: a fresh installation is; repair, upgrade and modify
    // change an installation in place, and rolling them back would remove the product the user had.
    bool rollsBackOnFailure() const;

    // The language pack job (five steps) on a detached thread.
    void startLanguageInstall();
    // Client installation; joined when `wait`, else detached.
    void startClientInstall(const std::string& path, bool wait);
    // Server-side products. Ends the process (after telling the user) when the database port is
    // taken and the selection holds the database.
    void startServerInstall(const std::vector<int>& features, const std::string& path, bool wait);
    // Maintenance "modify": installs what is newly selected and removes what was deselected.
    // False (and no job runs) when no record says where the product lies.
    bool startModify(const std::vector<int>& features);
    // Repair of what is installed. False (and no job runs) when no record says where it lies.
    bool restore(bool wait);
    // The uninstall job, also the rollback of a cancelled installation.
    void startUninstall();
    // Asks the running job to stop; a watcher thread reports onCancelFinished once it has.
    void requestCancel();
    // Test seam: runs on the cancel watcher each time it has found the job still running, just
    // before it waits for the job's end (with the watcher's lock held).
    void setWatcherPauseForTesting(Callback pause) { watcherPause_ = std::move(pause); }
    // After the cancel watcher reported: rolls the cancelled installation back.
    void resumeAfterCancel();
    // Waits until the rollback started by resumeAfterCancel has run to its end (silent road, tests).
    void waitForRollback();

    // Expansion with the facts of this machine.
    std::vector<int> expandFeatures(const std::vector<int>& features) const;
    std::vector<int> installedFeatures(const std::vector<int>& modules) const;

    // Job bodies; public for the silent road and for tests.
    void installClientProcess(const std::string& path);
    void installAllProcess(const std::vector<int>& features, const std::string& path);
    void installComponents(const std::vector<int>& features, const std::string& path);
    void installModule(int moduleId, const std::string& path, const std::shared_ptr<CComponentImp>& component);
    void installRuntimes();
    void installVideoPlayer(const std::string& path);
    void initDatabaseStep(const std::string& path);
    void startAgentService(const std::string& path);
    void writeUninstallRecord(const std::string& path);
    void createShortcuts(const std::string& path);
    // The shortcut maker, created on first use.
    CMenuAndDesk& menuAndDesk();
    void unzipAdsResource(const std::vector<int>& features);
    void uninstallJob();
    void modifyJob(const std::vector<int>& toAdd, const std::vector<int>& toRemove, const std::string& path);
    // Whether a modify adding `toAdd` writes the uninstall record (there is none of the platform yet).
    bool writesRecordOnModify(const std::vector<int>& toAdd) const;
    // Group threads the last full-platform installComponents started (all joined by then).
    size_t groupThreadsStarted() const { return workerThreads_.size(); }

    // Removal side.
    std::string removalFolder(const std::string& installPath) const;
    bool isProductInstalled(int productType) const;
    std::string dataPath();
    int readInstallKind() const;
    void stopRunningProcesses(const std::string& path);
    // Starts the platform's web service again when the job stopped it (see restartWebService_).
    void restartStoppedWebService();
    void uninstallModules(const std::vector<int>& modules, const std::string& path);
    void removeLeftovers();
    bool removeProductFolder() const;
    void delInstallPath();
    void delDBPath();
    // Test seam: answers whether an uninstall key exists under HKEY_LOCAL_MACHINE in a registry
    // view (KEY_WOW64_32KEY or KEY_WOW64_64KEY); null: the registry itself.
    using RegistryProbe = std::function<bool(const std::string& keyPath, REGSAM view)>;
    void setRuntimeProbeForTesting(RegistryProbe probe) { runtimeProbe_ = std::move(probe); }
    // Where the journal of this product's installation is kept: beside its uninstall program.
    static std::string journalFile();
    // Continues the journal of the installation in `path` (see CInstallJournal::begin); when
    // `installing` a product that is not on the machine yet, a new one may start.
    void beginJournal(const std::string& path, bool installing);
    // With a journal, removes only what the installation created in `folder` and answers true;
    // false when there is none and the folder is the product's alone.
    bool removeCreatedIn(const std::string& folder);
    const CInstallJournal& journal() const { return journal_; }
    // Test seam: replaces the component a module recipe runs through (null: the product's own).
    using ComponentFactory = std::function<std::shared_ptr<CComponentImp>(int moduleId, const std::string& path)>;
    void setComponentFactoryForTesting(ComponentFactory factory) { componentFactory_ = std::move(factory); }
    std::shared_ptr<CComponentImp> makeComponent(const std::string& path) const;
    static bool isClientRunning();
    static bool isWatchdogRunning();
    static void stopWatchdogProcesses();

    void setInstallPath(const std::string& path) { installPath_ = path; }
    void setDataPath(const std::string& path) { dataPath_ = path; }
    int currentStep() const;
    int totalSteps() const;

    bool isCancelled() const;
    bool isFinished() const;
    bool restoreMode() const { return restoreMode_; }
    const std::string& installPath() const { return installPath_; }

    // The language pack job itself (thread body); public for the silent road and for tests.
    void installLanguagePack();
    // Target folders the last language job could not fill with every payload file; empty after a
    // complete deployment. Settled before the job reports 100 %.
    std::vector<std::string> undeployedTranslations() const;

    // Starts counting a job of `totalSteps` steps (what each start operation does first).
    void beginJob(int totalSteps);

    // Engine steps shared by the jobs.
    void progressStep();
    void setStatusText(const std::wstring& text);
    void markFinished();

    // After a waited job (the silent roads): when it failed, rolls it back (when it rolls back at
    // all), logs the failure text and ends the process with kExitFailedRolledBack.
    void endWaitedJobIfFailed();

    // Only for tests: a fresh engine that is not the process's one.
    CProcessMgr();

private:
    // Starts the thread that reports onCancelFinished once the job has run to its end; once per job.
    void startCancelWatcher();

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

    mutable std::mutex cancelLock_;    // guards cancelRequested_, watcherStarted_ and failureText_
    mutable std::mutex finishedLock_;  // guards finished_; the cancel watcher waits under it
    std::condition_variable finishedSignal_;
    bool cancelRequested_ = false;
    bool watcherStarted_ = false;  // one cancel watcher per job, whether a cancel or a failure started it
    std::wstring failureText_;     // set by the first fatal failure; never cleared
    bool finished_ = false;        // set when a job's thread has run to its end; never cleared
    Callback watcherPause_;

    bool restoreMode_ = false;  // true while a repair runs
    bool modifyMode_ = false;   // true once a modify has started
    bool waitForEnd_ = false;   // the job was started waited for (the silent roads): no page shows its end
    // OpenAPI beside the platform: the platform's web service ran when the job began and is
    // started again at the job's end (the job stops it to replace files under the same root).
    bool restartWebService_ = false;
    // The nested ADS installer staged the ADS family's archives for this job (set by
    // unzipAdsResource before any module thread starts, read by them): only then are the archives
    // in the temporary folder taken, never ones an earlier run left there.
    bool adsStaged_ = false;
    std::vector<std::thread> workerThreads_;

    std::mutex menuLock_;
    std::shared_ptr<CMenuAndDesk> menuAndDesk_;
    ComponentFactory componentFactory_;
    RegistryProbe runtimeProbe_;
    // Modules this process has started to install: a rollback removes them even when the machine
    // does not show them as installed yet (a cancel that came between their unpacking and the
    // service that marks them installed).
    std::mutex touchedLock_;
    std::set<int> touchedModules_;
    std::vector<int> toAdd_, toRemove_;

    // What the installation created in a folder that held the user's files; inactive when the
    // folder was the product's alone. Begun by the install, modify and uninstall jobs.
    CInstallJournal journal_;
    bool journalRemoval_ = false;          // delInstallPath went by the journal
    bool journalRemovalComplete_ = false;  // ...and left nothing the installation created

    mutable std::mutex undeployedLock_;  // guards undeployed_
    std::vector<std::string> undeployed_;

    // Set once the rollback of a cancelled installation has run to its end.
    std::mutex rollbackLock_;
    std::condition_variable rollbackSignal_;
    bool rollbackDone_ = false;
    bool rollbackRunning_ = false;
};

}  // namespace SetUp
