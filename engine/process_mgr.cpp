/*
 * Runs installation, modify and language jobs on background threads. A start operation stores the
 * paths and sets the step budget through beginJob. A job thread then runs its steps in order and
 * ends with markFinished. Progress is reported as a percentage of steps under stepLock_, and
 * cancellation and failure share cancelLock_. A cancel or abort starts one watcher thread per job,
 * which waits on finishedSignal_ and calls onCancelFinished_ once markFinished runs. On the
 * platform product, module groups install in parallel threads, each with its own component, and
 * every module's result is added to the journal.
 */
#include "engine/process_mgr.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

#include "base/archiver.h"
#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/nested_image.h"
#include "base/port_checker.h"
#include "base/registry.h"
#include "base/service_control.h"
#include "base/single_instance.h"
#include "base/stopwatch.h"
#include "base/system_info.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "base/xml_settings.h"
#include "components/component.h"
#include "engine/ads_staging.h"
#include "engine/installed_state.h"
#include "engine/payload.h"
#include "foundation/agent_names.h"
#include "foundation/character_mgr.h"
#include "foundation/exit_codes.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/module_ids.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/shortcuts.h"
#include "foundation/tip_presenter.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

namespace {

// Checked only when a server job includes the database module, and before anything is changed.
constexpr uint16_t kDatabasePort = 5432;
constexpr const char* kKeyUnpackFailed = "moduleunpackfailed";
constexpr const char* kKeyExtracting = "IsDecompressedsuNCfHTuG";  // "Extracting %s..."

// The server platform's parallel groups (the database group is modules 0 and 1).
const std::vector<int> kDatabaseGroup = {0, 1};
// Groups 1 and 2 run in their own threads beside the database group's thread during a platform
// installation.
const std::vector<int> kServerGroup1 = {2, 5, 6, 7, 8};
const std::vector<int> kServerGroup2 = {3, 9, 10, 4, 103};

// Archives the nested ADS installer stages in the temporary folder instead of the module unpack.
bool isStagedModule(int moduleId) {
    // Listing a module here is not enough for it to unpack from the temporary folder:
    // installModule also needs the platform product, a successful staging and the archive's
    // presence.
    return moduleId == kDatabaseModule || moduleId == kDbUpgradeModule || moduleId == kAdsModule ||
           moduleId == kAgentModule;
}

// startServerInstall uses these to delete only a subkey under the pending-rename name before its
// job starts.
constexpr const char* kSessionManagerKey = "\\SYSTEM\\CurrentControlSet\\Control\\Session Manager";
constexpr const char* kPendingRenames = "PendingFileRenameOperations";

// The nested installers of a platform installation: the client's, given the installation root,
// and the ADS product's, which stages the ADS family's archives in the temporary folder when given
// "u" and is waited for at most two minutes.
constexpr int kClientSetupResource = 388;
constexpr const char* kClientSetupFile = "setup.exe";
constexpr int kAdsSetupResource = 423;
constexpr const char* kAdsSetupFile = "ADS.exe";
constexpr const char* kAdsStagingArgument = "u";
constexpr unsigned long kAdsStagingTimeoutMs = 120000;
// When set, unzipAdsResource calls this instead of running the nested ADS installer, and its
// result becomes adsStaged_.
std::function<bool()> g_adsStager;  // set by test programs only, before their first job

// Port settings files (relative to the installation path) and their elements.

// Log names of the group threads (the names the installation log has always carried).
constexpr const char* kDatabaseThreadLog =
    "SetUp::CProcessMgr::installComponents::<lambda_e19839f4d2feb70c45aec2bac6ed069a>::operator ()";
constexpr const char* kGroup1ThreadLog =
    "SetUp::CProcessMgr::installComponents::<lambda_48b007256d4b55104432bcd9f1637334>::operator ()";
constexpr const char* kGroup2ThreadLog =
    "SetUp::CProcessMgr::installComponents::<lambda_d84fef5080ef89051b4b14d9653061fe>::operator ()";
constexpr const char* kClientThreadLog =
    "SetUp::CProcessMgr::installComponents::<lambda_866b41b6edab1c5bc8b02bd7060104d7>::operator ()";

// The registry view that holds a runtime's uninstall key. The x64 runtimes record themselves in
// the 64-bit view; on 64-bit Windows a 32-bit process that asks without KEY_WOW64_64KEY is
// redirected to the 32-bit view (WOW64 registry redirection) and never finds them. The x86
// runtimes are in the 32-bit view, which KEY_WOW64_32KEY names from either build. 32-bit Windows
// ignores both flags.
REGSAM runtimeRegistryView(const RuntimeKey& key) { return key.second == 1 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY; }

// A linear search, used on feature and module lists of a few entries.
bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Built on first use. The job_control functions and the pages all reach the same manager through
// this.
CProcessMgr& CProcessMgr::instance() {
    static SingleInstance<CProcessMgr> single;
    return single.get([] { return new CProcessMgr(); });
}

// Progress and all-done start as no-ops so they can be called without checks. The status,
// cancel-finished and abort callbacks may be empty, and each call site tests them first.
CProcessMgr::CProcessMgr()
    : onProgress_([](int) {}), onAllDone_([] {}), regeditInfo_(std::make_shared<CRegeditInfo>()) {}

void CProcessMgr::setOnProgress(ProgressCallback callback) { onProgress_ = std::move(callback); }
void CProcessMgr::setOnStatusText(StatusCallback callback) { onStatusText_ = std::move(callback); }
void CProcessMgr::setOnAllDone(Callback callback) { onAllDone_ = std::move(callback); }
void CProcessMgr::setOnCancelFinished(Callback callback) { onCancelFinished_ = std::move(callback); }
void CProcessMgr::setOnAbort(Callback callback) { onAbort_ = std::move(callback); }

// Only the first failure text is kept. An empty text is stored as a single blank so that
// jobFailed, which tests for non-empty, still reports the failure. Setting cancelRequested_ makes
// every later step and group stop at its next check.
void CProcessMgr::abortJob(const std::wstring& failureText) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::abortJob");
    SLOG_TEXT("fatal failure: " + Base::toNarrow(failureText));
    {
        std::lock_guard<std::mutex> lock(cancelLock_);
        cancelRequested_ = true;
        if (failureText_.empty()) failureText_ = failureText.empty() ? L" " : failureText;
    }
    startCancelWatcher();
    if (onAbort_) onAbort_();
}

// True from the first abortJob until clearFailureForTesting.
bool CProcessMgr::jobFailed() const {
    std::lock_guard<std::mutex> lock(cancelLock_);
    return !failureText_.empty();
}

std::wstring CProcessMgr::failureText() const {
    std::lock_guard<std::mutex> lock(cancelLock_);
    return failureText_;
}

void CProcessMgr::clearFailureForTesting() {
    std::lock_guard<std::mutex> lock(cancelLock_);
    failureText_.clear();
    cancelRequested_ = false;
}

// Only a fresh installation rolls back: not a repair (restoreMode_), not a modify, and only when
// the records showed no installed product at start.
bool CProcessMgr::rollsBackOnFailure() const {
    return !restoreMode_ && !modifyMode_ && CInstallState::instance().state() == CInstallState::kNotInstalled;
}

// Called after a waited job's thread has joined. Both branches end the process with
// kExitFailedRolledBack. The rollback branch blocks until the uninstall it starts reports done.
void CProcessMgr::endWaitedJobIfFailed() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::endWaitedJobIfFailed");
    if (!jobFailed()) return;
    if (rollsBackOnFailure()) {
        resumeAfterCancel();
        waitForRollback();
        SLOG("installation failed and rolled back");
    } else {
        SLOG("installation failed");
    }
    SLOG_TEXT(Base::toNarrow(failureText()));
    std::exit(kExitFailedRolledBack);
}

// Clearing watcherStarted_ lets a cancel in this new job start its own watcher, even when an
// earlier job already had one.
void CProcessMgr::beginJob(int totalSteps) {
    // The steps read and run what lies in the temporary directory.
    Base::awaitTempCopies();
    {
        std::lock_guard<std::mutex> lock(stepLock_);
        currentStep_ = 0;
        totalSteps_ = totalSteps;
    }
    std::lock_guard<std::mutex> lock(cancelLock_);
    watcherStarted_ = false;
}

// Five steps: one after unpacking, one each for the platform and ADS products, and one per
// registry hive for the client.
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

// Also wakes waitForRollback's peers? No: only finishedSignal_ waiters, which are the cancel
// watchers.
void CProcessMgr::markFinished() {
    // Set and signalled under the watcher's lock: a watcher that has just found the job running
    // is waiting by the time the signal comes, so it cannot miss the end.
    std::lock_guard<std::mutex> lock(finishedLock_);
    finished_ = true;
    finishedSignal_.notify_all();
}

// Only the flag is set here. The job thread sees it at its next check, and the watcher reports
// once the job calls markFinished.
void CProcessMgr::requestCancel() {
    {
        std::lock_guard<std::mutex> lock(cancelLock_);
        cancelRequested_ = true;
    }
    startCancelWatcher();
}

// watcherStarted_ makes repeated cancels or aborts share one watcher. When set, watcherPause_ runs
// each time the wait predicate finds the job still running. The watcher then runs
// onCancelFinished_ on its own thread.
void CProcessMgr::startCancelWatcher() {
    {
        std::lock_guard<std::mutex> lock(cancelLock_);
        if (watcherStarted_) return;
        watcherStarted_ = true;
    }
    std::thread([this] {
        {
            std::unique_lock<std::mutex> lock(finishedLock_);
            finishedSignal_.wait(lock, [this] {
                const bool done = finished_;
                if (!done && watcherPause_) watcherPause_();
                return done;
            });
        }
        if (onCancelFinished_) onCancelFinished_();
    }).detach();
}

// The const_cast lets these const getters take stepLock_.
int CProcessMgr::currentStep() const {
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(stepLock_));
    return currentStep_;
}

int CProcessMgr::totalSteps() const {
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(stepLock_));
    return totalSteps_;
}

// After a cancel, steps are dropped until the job is finished, so the bar does not move while work
// winds down. The count is capped at the total and divided as integers. Example: 4 of 13 steps
// reports 4*100/13 = 30. A total of 0 reports 100.
void CProcessMgr::progressStep() {
    if (isCancelled() && !isFinished()) return;
    // Reported under the lock: group threads stepping at once never report a smaller percentage
    // after a larger one.
    std::lock_guard<std::mutex> lock(stepLock_);
    if (++currentStep_ > totalSteps_) currentStep_ = totalSteps_;
    onProgress_(totalSteps_ > 0 ? currentStep_ * 100 / totalSteps_ : 100);
}

// Status text stops changing once a cancel or abort has been requested.
void CProcessMgr::setStatusText(const std::wstring& text) {
    if (!isCancelled() && onStatusText_) onStatusText_(text);
}

// Builds the machine facts from the uninstall records and the existing services, then delegates to
// the table-driven expansion.
std::vector<int> CProcessMgr::expandFeatures(const std::vector<int>& features) const {
    const CProductConfig& config = CProductConfig::instance();
    Base::CServerManager& services = Base::CServerManager::instance();
    const bool platform = isProductInstalled(PT_FULL);
    const bool streamService = services.serviceExists(StreamServiceName(config.brandType(), false));
    FeatureFacts facts;
    facts.platformWithSys = platform && services.serviceExists(RegeditNames::kServiceSYS);
    facts.sacInstalled = isProductInstalled(PT_SAC);
    facts.streamServiceBesideHost = (platform || isProductInstalled(PT_OpenAPI)) && streamService;
    return SetUp::expandFeatures(features, facts);
}

std::vector<int> CProcessMgr::installedFeatures(const std::vector<int>& modules) const {
    return SetUp::installedFeatures(CProductConfig::instance().productType(), modules);
}

// componentFactory_, when set, supplies every component. Otherwise the ADS product gets
// CADSComponent and all other products get CComponent.
std::shared_ptr<CComponentImp> CProcessMgr::makeComponent(const std::string& path) const {
    if (componentFactory_) return componentFactory_(0, path);
    if (CProductConfig::instance().productType() == PT_ADS) return std::make_shared<CADSComponent>(0, path);
    return std::make_shared<CComponent>(0, path);
}

// ---- start operations ----

void CProcessMgr::startClientInstall(const std::string& path, bool wait) {
    beginJob(5);
    waitForEnd_ = wait;
    installPath_ = path;
    std::thread job(&CProcessMgr::installClientProcess, this, path);
    // A waited job blocks the caller. If the job failed, endWaitedJobIfFailed then ends the
    // process.
    if (wait) {
        job.join();
        endWaitedJobIfFailed();
    } else {
        job.detach();
    }
}

// The budget is the expanded module count plus 8 for the fixed steps of installAllProcess and its
// helpers. The port check exits before any registry value or file is touched.
void CProcessMgr::startServerInstall(const std::vector<int>& features, const std::string& path, bool wait) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::startServerInstall");
    waitForEnd_ = wait;
    installPath_ = path;
    dataPath_ = CInstallOptions::instance().databasePath();
    const std::vector<int> modules = expandFeatures(features);
    beginJob(static_cast<int>(modules.size()) + 8);
    if (contains(modules, kDatabaseModule) &&
        Base::CPortChecker::instance().isPortOccupied(kDatabasePort, Base::kProtocolTcp)) {
        // Nothing has changed yet: there is nothing to roll back.
        SLOG("port %d is occupied", kDatabasePort);
        presentTip(translate("DATAPORTUSE"));
        std::exit(kExitFailedRolledBack);  // nothing has changed yet
    }
    // The value of that name holds other software's pending renames as well: only a subkey of the
    // name is asked for, which leaves the value alone.
    CRegeditInfo::DeleteRegByKey(kSessionManagerKey, {kPendingRenames}, HKEY_LOCAL_MACHINE);
    std::thread job(&CProcessMgr::installAllProcess, this, features, path);
    if (wait) {
        if (job.joinable()) job.join();
        endWaitedJobIfFailed();
    } else {
        job.detach();
    }
}

// Both lists are sorted and the selection is deduplicated, so set_difference gives the features to
// add and to drop. Example: installed {9,13} and wanted {9,12} give add {12} and remove {13}.
// beginJob runs before the path test, so a false result still leaves a job begun.
bool CProcessMgr::startModify(const std::vector<int>& features) {
    modifyMode_ = true;
    // A path already set by this process wins; otherwise the path comes from the records.
    if (installPath_.empty()) installPath_ = regeditInfo_->currentInstallLocation();
    CInstallOptions::instance().setDatabasePath(dataPath());
    std::vector<int> installed;
    regeditInfo_->installedModules(installed);
    std::vector<int> have = installedFeatures(installed);
    std::vector<int> want = features;
    std::sort(have.begin(), have.end());
    std::sort(want.begin(), want.end());
    want.erase(std::unique(want.begin(), want.end()), want.end());
    toAdd_.clear();
    toRemove_.clear();
    std::set_difference(want.begin(), want.end(), have.begin(), have.end(), std::back_inserter(toAdd_));
    std::set_difference(have.begin(), have.end(), want.begin(), want.end(), std::back_inserter(toRemove_));
    const bool newRecord = writesRecordOnModify(toAdd_);
    beginJob(static_cast<int>(expandFeatures(toAdd_).size() + expandFeatures(toRemove_).size()) + 6 +
             (newRecord ? 1 : 0));
    if (installPath_.empty()) return false;
    CInstallState::instance().installMode = readInstallKind();
    std::thread(&CProcessMgr::modifyJob, this, toAdd_, toRemove_, installPath_).detach();
    return true;
}

// A record is only written when the platform is not yet installed and the added features include
// the platform or the stream servers.
bool CProcessMgr::writesRecordOnModify(const std::vector<int>& toAdd) const {
    return !isProductInstalled(PT_FULL) && (contains(toAdd, kFeaturePlatform) || contains(toAdd, kFeatureStream));
}

// The cancel flag is cleared so the uninstall's steps and status are not dropped. rollbackRunning_
// is set before startUninstall, so waitForRollback cannot return before the rollback has begun.
void CProcessMgr::resumeAfterCancel() {
    {
        std::lock_guard<std::mutex> lock(stepLock_);
        currentStep_ = 0;
    }
    onProgress_(0);
    {
        std::lock_guard<std::mutex> lock(cancelLock_);
        cancelRequested_ = false;
    }
    {
        std::lock_guard<std::mutex> lock(rollbackLock_);
        rollbackRunning_ = true;
        rollbackDone_ = false;
    }
    startUninstall();
}

// Returns when the rollback reports done, or when it is no longer marked running.
void CProcessMgr::waitForRollback() {
    std::unique_lock<std::mutex> lock(rollbackLock_);
    rollbackSignal_.wait(lock, [this] { return rollbackDone_ || !rollbackRunning_; });
}

// ---- jobs ----

void CProcessMgr::installClientProcess(const std::string& path) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::installClientProcess");
    Base::Stopwatch clock;
    const std::vector<int> features = {kFeatureClient};
    // The journal begins before anything is written, so whatever the root holds now counts as the
    // user's.
    beginJournal(path, true);
    installRuntimes();
    installComponents(features, path);
    installVideoPlayer(path);
    writeUninstallRecord(path);
    createShortcuts(path);
    journal_.record();
    SLOG("product [%d] install time = [%d]", CProductConfig::instance().productType(), clock.elapsedMilliseconds());
    markFinished();
}

// Running processes are stopped before anything unpacks over them. Staging comes before
// installComponents because installModule reads adsStaged_. onAllDone_ is called here only for a
// waited job.
void CProcessMgr::installAllProcess(const std::vector<int>& features, const std::string& path) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::installAllProcess");
    Base::Stopwatch clock;
    beginJournal(path, true);
    stopRunningProcesses(path);
    unzipAdsResource(features);
    installRuntimes();
    progressStep();
    installComponents(features, path);
    writeUninstallRecord(path);
    progressStep();
    startAgentService(path);
    createShortcuts(path);
    restartStoppedWebService();
    journal_.record();
    SLOG("product [%d] install time = [%d]", CProductConfig::instance().productType(), clock.elapsedMilliseconds());
    markFinished();
    if (waitForEnd_) onAllDone_();
}

// Products other than the platform install their modules one after another on one component, then
// initialise the database. The platform product starts thread groups per feature and joins them
// all before returning.
void CProcessMgr::installComponents(const std::vector<int>& features, const std::string& path) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::installComponents");
    if (isCancelled()) return;
    if (CProductConfig::instance().productType() != PT_FULL) {
        std::shared_ptr<CComponentImp> component = makeComponent(path);
        for (int module : expandFeatures(features)) {
            if (isCancelled()) return;
            installModule(module, path, component);
        }
        initDatabaseStep(path);
        return;
    }

    // One group of modules on its own component, stopping at a cancel.
    auto runGroup = [this, path](const std::vector<int>& modules) {
        std::shared_ptr<CComponentImp> component = makeComponent(path);
        for (int module : modules) {
            if (isCancelled()) return;
            installModule(module, path, component);
        }
    };
    // Every earlier thread was joined at the end of the previous call, so clearing drops only
    // finished threads.
    workerThreads_.clear();
    for (int feature : features) {
        if (feature == kFeaturePlatform) {
            if (CInstallState::instance().state() == CInstallState::kOlderInstalled) {
                SLOG("Perform database upgrade......");
                // For an upgrade, the database group runs on this thread before the other groups
                // start, and no initDatabaseStep follows.
                runGroup(kDatabaseGroup);
            } else {
                workerThreads_.emplace_back([this, path, runGroup] {
                    SETUP_LOG_NAME(kDatabaseThreadLog);
                    Base::Stopwatch clock;
                    runGroup(kDatabaseGroup);
                    initDatabaseStep(path);
                    SLOG("install and initialize database time: %d", clock.elapsedMilliseconds());
                });
            }
            workerThreads_.emplace_back([runGroup] {
                SETUP_LOG_NAME(kGroup1ThreadLog);
                Base::Stopwatch clock;
                runGroup(kServerGroup1);
                SLOG("Other server1 install time: %d", clock.elapsedMilliseconds());
            });
            workerThreads_.emplace_back([runGroup] {
                SETUP_LOG_NAME(kGroup2ThreadLog);
                Base::Stopwatch clock;
                runGroup(kServerGroup2);
                SLOG("Other server2 install time: %d", clock.elapsedMilliseconds());
            });
        } else if (feature == kFeatureStream) {
            // The stream servers install on this thread while any platform groups already started
            // keep running.
            runGroup(expandFeatures({kFeatureStream}));
        } else if (feature == kFeatureClient) {
            workerThreads_.emplace_back([this, path] {
                SETUP_LOG_NAME(kClientThreadLog);
                Base::Stopwatch clock;
                if (!isCancelled()) {
                    setStatusText(translate("startInstall") + Base::toWide(componentNameById(kClientModule)));
                    // The installation path is one argument however many blanks it holds.
                    Base::runNestedImage(kClientSetupFile, kClientSetupResource, Base::quoteArgument(path), INFINITE);
                    // Recorded after the nested setup, so what it wrote counts as created by this
                    // installation.
                    journal_.record();
                    progressStep();
                }
                SLOG("Client install time: %d", clock.elapsedMilliseconds());
            });
        }
    }
    for (std::thread& thread : workerThreads_)
        if (thread.joinable()) thread.join();
}

// Each attempted module goes into touchedModules_ before it is unpacked. An unpack failure aborts
// the whole job, and the other groups stop at their next cancellation check.
void CProcessMgr::installModule(int moduleId, const std::string& path,
                                const std::shared_ptr<CComponentImp>& component) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::installComponents");
    if (isCancelled() || !component) return;
    // The platform's job stages the ADS family's archives beforehand (unzipAdsResource); other
    // jobs (the stream servers alone) write the module's own archive out.
    const std::optional<ModuleArchive> archive = moduleArchive(moduleId);
    // Example: on the platform product, kAdsModule with adsStaged_ set and ADS.7z present and not
    // marked failed unpacks from the temporary folder (extract false). Otherwise the module's own
    // resource is written out first.
    const bool staged = CProductConfig::instance().productType() == PT_FULL && isStagedModule(moduleId) && archive &&
                        adsStaged_ && stagedArchiveAvailable(archive->archiveName);
    const bool extract = !staged;
    const std::string name = componentNameById(moduleId);
    setStatusText(translate("startInstall") + Base::toWide(name));
    {
        std::lock_guard<std::mutex> lock(touchedLock_);
        touchedModules_.insert(moduleId);
    }
    Base::Stopwatch clock;
    component->setId(moduleId);
    component->installing();
    if (!unpackModule(path, moduleId, extract, restoreMode_, CInstallState::instance().state())) {
        // Setting the module up over a partial unpack would leave a broken product behind.
        SLOG_TEXT(name + " unpack failed, installation aborted");
        abortJob(Base::formatWide(translate(kKeyUnpackFailed).c_str(), Base::toWide(name).c_str()));
        return;
    }
    component->installed();
    journal_.record();
    SLOG_TEXT(name + Base::formatString(" install time: %d", clock.elapsedMilliseconds()));
    setStatusText(translate("installed") + Base::toWide(name));
    progressStep();
}

// On 32-bit Windows only entries whose second is 0 are considered. A runtime whose uninstall key
// exists in its view is skipped. runtimeProbe_, when set, replaces the registry lookup. A runtime
// with no carried installer is logged and skipped. All runtimes together count as one step.
void CProcessMgr::installRuntimes() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::installRuntimes");
    if (isCancelled()) return;
    const bool allArchitectures = Base::is64BitSystem();
    for (const RuntimeKey* key = runtimeKeysBegin(); key != runtimeKeysEnd(); ++key) {
        if (isCancelled()) return;
        if (!allArchitectures && key->second != 0) continue;
        const std::string file = runtimeFileNameByKey(*key);
        const std::string recordPath = std::string(RegeditNames::kUninstallBase) + runtimeProductCodeByKey(*key);
        const REGSAM view = runtimeRegistryView(*key);
        bool present;
        if (runtimeProbe_) {
            present = runtimeProbe_(recordPath, view);
        } else {
            present =
                Base::Registry::keyExists(HKEY_LOCAL_MACHINE, recordPath, static_cast<Base::Registry::View>(view));
        }
        if (present) {
            setStatusText(translate("installDone") + Base::toWide(file));
            continue;
        }
        setStatusText(translate("startInstall") + Base::toWide(file));
        const auto resource = runtimeResourceIdByKey(*key);
        if (!resource || !Base::prepareHelper(file, *resource, "EXE")) {
            SLOG_TEXT(file + " is not exist");
            continue;
        }
        // Runs with "/q" and waits without a limit. Its result is not checked.
        Base::runHidden(Base::tempDir() + file, "/q", INFINITE);
    }
    progressStep();
}

void CProcessMgr::installVideoPlayer(const std::string& path) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::installVideoPlayer");
    if (isCancelled()) return;
    setStatusText(translate("InstallVSP"));
    if (componentFactory_) {
        // Stand-in modules of a test job: their client carries no player.
        SLOG_TEXT("video player of " + path + " left to the substituted components");
    } else {
        CComponent(kClientModule, path).InstallPlayer();
    }
    progressStep();
}

// The status text appears for every product, but only the platform, ADS and OpenAPI products
// initialise a database, and only the platform restores deployment settings. No progress step is
// taken here.
void CProcessMgr::initDatabaseStep(const std::string& path) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::initDatabaseStep");
    if (isCancelled()) return;
    setStatusText(translate("INITDATA"));
    const int type = CProductConfig::instance().productType();
    if (type != PT_FULL && type != PT_ADS && type != PT_OpenAPI) return;
    if (componentFactory_) {
        // Stand-in modules of a test job: there is no database of theirs to initialise.
        SLOG_TEXT("database initialisation of " + path + " left to the substituted components");
        return;
    }
    CComponent database(kDatabaseModule, path);
    database.initDatabase();
    if (type == PT_FULL) database.RestoreDeploymentSettings();
}

// The agent is started through a database-module component only when its service exists. The step
// is counted either way.
void CProcessMgr::startAgentService(const std::string& path) {
    if (isCancelled()) return;
    if (Base::CServerManager::instance().serviceExists(kAgentServiceName)) {
        setStatusText(
            Base::formatWide(translate("StartTheSServiceBamJzpDv").c_str(), Base::toWide(kAgentServiceName).c_str()));
        CComponent(kDatabaseModule, path).StartWatchDogService();
    }
    progressStep();
}

// The record writer checks for cancellation and steps progress itself through these callbacks.
void CProcessMgr::writeUninstallRecord(const std::string& path) {
    regeditInfo_->writeUninstallRecord(
        path, [this] { return isCancelled(); }, [this] { progressStep(); });
}

// Created once under menuLock_ with the install path current at that moment. createShortcuts then
// sets the path of the job.
CMenuAndDesk& CProcessMgr::menuAndDesk() {
    std::lock_guard<std::mutex> lock(menuLock_);
    if (!menuAndDesk_) menuAndDesk_ = std::make_shared<CMenuAndDesk>(installPath_);
    return *menuAndDesk_;
}

void CProcessMgr::createShortcuts(const std::string& path) {
    CMenuAndDesk& shortcuts = menuAndDesk();
    shortcuts.setInstallPath(path);
    SetUp::createShortcuts(
        shortcuts, path, [this] { return isCancelled(); }, [this](const std::wstring& text) { setStatusText(text); },
        [this] { progressStep(); });
}

void setAdsStagerForTesting(std::function<bool()> stager) { g_adsStager = std::move(stager); }

// adsStaged_ is reset first, so a job that stages nothing unpacks every module from its own
// resource. A cancel before staging returns without the step.
void CProcessMgr::unzipAdsResource(const std::vector<int>& features) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::UnzipAdsResource");
    adsStaged_ = false;
    if (isCancelled()) return;
    // The platform's servers and the stream servers alone both install modules of the ADS family
    // (the stream servers the agent): their archives are staged once, before the groups start.
    if (CProductConfig::instance().productType() == PT_FULL &&
        (contains(features, kFeaturePlatform) || contains(features, kFeatureStream))) {
        Base::Stopwatch clock;
        setStatusText(
            Base::formatWide(translate(kKeyExtracting).c_str(), Base::toWide(componentNameById(kAdsModule)).c_str()));
        // The nested ADS installer writes its archives into the temporary folder both share; the
        // modules it stages then unpack from there (installModule).
        adsStaged_ = g_adsStager ? g_adsStager()
                                 : Base::runNestedImage(kAdsSetupFile, kAdsSetupResource, kAdsStagingArgument,
                                                        kAdsStagingTimeoutMs)
                                       .succeeded();
        SLOG("unzip ads time is %d", clock.elapsedMilliseconds());
    }
    progressStep();
}

// beginJournal with false only continues a journal already kept for this root; it never starts
// one. Features are removed before new ones are added, and the removed modules are sorted before
// uninstallModules runs.
void CProcessMgr::modifyJob(const std::vector<int>& toAdd, const std::vector<int>& toRemove, const std::string& path) {
    beginJournal(path, false);
    stopRunningProcesses(path);
    unzipAdsResource(toAdd);
    installRuntimes();
    if (!toRemove.empty()) {
        std::vector<int> modules = expandFeatures(toRemove);
        std::sort(modules.begin(), modules.end());
        uninstallModules(modules, path);
    }
    // Decided before anything is added: the budget of startModify counted the record's step.
    const bool newRecord = writesRecordOnModify(toAdd);
    if (!toAdd.empty()) installComponents(toAdd, path);
    if (newRecord) writeUninstallRecord(path);
    progressStep();
    startAgentService(path);
    createShortcuts(path);
    journal_.record();
    markFinished();
}

// ---- ports ----

}  // namespace SetUp
