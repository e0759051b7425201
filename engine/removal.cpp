// The removal side of the engine: the uninstall job (also the rollback of a cancelled
// installation), what an uninstall leaves behind, the repair road and the product's processes.
#include <windows.h>

#include <tinyxml2.h>

#include <algorithm>

#include "base/archiver.h"
#include "base/child_process.h"
#include "base/file_utils.h"
#include "base/processes.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "base/versions.h"
#include "base/xml_settings.h"
#include "components/component.h"
#include "components/server_steps.h"
#include "engine/installed_state.h"
#include "engine/process_mgr.h"
#include "engine/protected_folders.h"
#include "foundation/agent_names.h"
#include "foundation/character_mgr.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/module_ids.h"
#include "foundation/outside_value.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/shortcuts.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

namespace {

constexpr const char* kInstallationLogFolder = "/installation log";

// Where the database data directory and the install kind are kept.
constexpr Layout::Path<char> kZorStorageXml = Layout::join(Layout::kZor, "\\maintain\\Storage.xml");
constexpr Layout::Path<char> kSysStorageXml = Layout::join(Layout::kSys, "\\maintain\\Storage.xml");
constexpr Layout::Path<char> kAdsStorageXml = Layout::join(Layout::kAds, "\\maintain\\Storage.xml");
constexpr Layout::Path<char> kOpenApiStorageXml = Layout::join(Layout::kOpenDataServer, "\\maintain\\Storage.xml");
constexpr Layout::Path<char> kZorConfigXml = Layout::join(Layout::kZor, "\\maintain\\Config.xml");
constexpr Layout::Path<char> kSysConfigXml = Layout::join(Layout::kSys, "\\maintain\\Config.xml");
constexpr const char* kSacConfigXml = "\\Config.xml";
// With the SYS service present, a full product older than 1.03.000 keeps its data in the legacy
// folder, one from 1.03.000 up to 1.04.000 reads the Zor storage file, and later ones read the Sys
// storage file; readInstallKind picks the Zor config only below 1.03.000.
constexpr const char* kLegacyFolderBefore = "1.03.000";
constexpr const char* kSysStorageSince = "1.04.000";

constexpr const char* kWebService = "nginx";  // the platform's web server
constexpr const char* kNginxConf = "\\conf\\nginx.conf";
constexpr const char* kQvPlayerCache = "C:\\Users\\Public\\EXQvPlayer";
// isWatchdogRunning checks these images and stopWatchdogProcesses kills them; two entries differ
// only in case.
constexpr const char* kWatchdogNames[] = {"TendAgentGUI.exe", "WatchDog.exe", "Watchdog.exe"};
constexpr const wchar_t* kPlayerGroup = L"QvPlayer";
// Up to five attempts with 100 ms pauses, so at most about 400 ms of waiting per folder.
constexpr int kDeleteTries = 5;
constexpr DWORD kDeleteRetryMs = 100;

std::string readXmlText(const std::string& file, std::initializer_list<const char*> names) {
    std::string text;
    // text stays empty unless readXmlFile calls back with a root, so a missing or unreadable file
    // yields "".
    readXmlFile(file, [&](const tinyxml2::XMLElement& root) { text = textAt(root, names); });
    return text;
}

bool olderThan(const std::string& installed, const char* version) {
    // Only kVersionOlder counts: olderThan("1.03.000", "1.03.000") is false.
    return Base::compareVersions(installed, version) == Base::kVersionOlder;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(::tolower(c)); });
    return text;
}

}  // namespace

// ---- what is installed and where ----

bool CProcessMgr::isProductInstalled(int productType) const {
    if (regeditInfo_->recordExists(regeditInfo_->keyPath(productType, HKEY_LOCAL_MACHINE), HKEY_LOCAL_MACHINE))
        return true;
    // A per-user record under HKEY_CURRENT_USER counts only for the client; every other product is
    // looked up under HKEY_LOCAL_MACHINE alone.
    return productType == PT_Client &&
           regeditInfo_->recordExists(regeditInfo_->keyPath(productType, HKEY_CURRENT_USER), HKEY_CURRENT_USER);
}

std::string readSettingsPath(const std::string& file, std::initializer_list<const char*> names) {
    std::string element;
    // The names are joined only to label the value in the message, so {"DatabaseData", "Path"}
    // gives "DatabaseData/Path".
    for (const char* name : names) element += std::string(element.empty() ? "" : "/") + name;
    return acceptOutsidePath(readXmlText(file, names), "settings file " + file + " " + element);
}

// A product that shares the root with others of the suite removes only its own folder under it.
std::string CProcessMgr::removalFolder(const std::string& installPath) const {
    // For example, a client with ADS installed beside it removes only installPath +
    // Layout::kClient, and a client alone on the machine removes the whole installPath.
    switch (CProductConfig::instance().productType()) {
        case PT_Client:
            if (isProductInstalled(PT_FULL) || isProductInstalled(PT_SAC) || isProductInstalled(PT_OpenAPI) ||
                isProductInstalled(PT_ADS))
                return installPath + Layout::kClient;
            break;
        case PT_ADS:
            if (isProductInstalled(PT_Client)) return installPath + Layout::kServers;
            break;
        case PT_OpenAPI:
            if (isProductInstalled(PT_FULL) || isProductInstalled(PT_Client) || isProductInstalled(PT_SAC))
                return installPath + Layout::kOpenApi;
            break;
        case PT_SAC:
            if (isProductInstalled(PT_FULL) || isProductInstalled(PT_Client) || isProductInstalled(PT_OpenAPI))
                return installPath + Layout::kStorageAccess;
            break;
        default: break;
    }
    return installPath;
}

std::string CProcessMgr::dataPath() {
    // Once dataPath_ is filled it never changes; an empty result is worked out again on the next
    // call.
    if (!dataPath_.empty()) return dataPath_;
    if (installPath_.empty()) installPath_ = regeditInfo_->currentInstallLocation();
    const std::string& root = installPath_;
    const std::string installed = CInstallState::instance().installedVersion();
    switch (CProductConfig::instance().productType()) {
        case PT_FULL:
            // Without the SYS service the path is fixed under the root; otherwise it follows the
            // installed version.
            if (!Base::CServerManager::instance().serviceExists(RegeditNames::kServiceSYS))
                dataPath_ = root + Layout::kDatabaseData;
            else if (olderThan(installed, kLegacyFolderBefore)) dataPath_ = root + Layout::kLegacyDatabaseData;
            else if (olderThan(installed, kSysStorageSince))
                dataPath_ = readSettingsPath(root + kZorStorageXml, {"DatabaseData", "Path"});
            else dataPath_ = readSettingsPath(root + kSysStorageXml, {"DatabaseData", "Path"});
            break;
        case PT_ADS: dataPath_ = readSettingsPath(root + kAdsStorageXml, {"DatabaseData", "Path"}); break;
        case PT_OpenAPI:
            dataPath_ = readSettingsPath(root + kOpenApiStorageXml, {"PostgresSQL", "DatabaseDataPath"});
            break;
        // Other products leave dataPath_ empty, and delDBPath then deletes nothing.
        default: break;
    }
    return dataPath_;
}

// installPath_ must already be set, since it is not read from the registry here. Only "1" and "2"
// are recognised; a missing file, a missing element or any other text gives 0.
int CProcessMgr::readInstallKind() const {
    const std::string installed = CInstallState::instance().installedVersion();
    std::string text;
    switch (CProductConfig::instance().productType()) {
        case PT_FULL:
            text =
                readXmlText(installPath_ + (olderThan(installed, kLegacyFolderBefore) ? kZorConfigXml : kSysConfigXml),
                            {"InstallType"});
            break;
        case PT_OpenAPI: text = readXmlText(installPath_ + kOpenApiStorageXml, {"HotSpareInstallType"}); break;
        // The SAC config sits in the product data directory, not under the install root.
        case PT_SAC: text = readXmlText(productDataDir() + kSacConfigXml, {"InstallType"}); break;
        default: break;
    }
    if (text == "1") return 1;
    if (text == "2") return 2;
    return 0;
}

// ---- steps ----

void CProcessMgr::stopRunningProcesses(const std::string& path) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::stopRunningProcesses");
    // A cancelled job returns before its progress step as well.
    if (isCancelled()) return;
    const int type = CProductConfig::instance().productType();
    // Only server-side products stop the agent service; the client leaves it running.
    if (type == PT_FULL || type == PT_ADS || type == PT_OpenAPI || type == PT_SAC) {
        Base::CServerManager& services = Base::CServerManager::instance();
        if (services.serviceExists(kAgentServiceName)) services.stopService(kAgentServiceName);
    }
    // Checked before nginx is stopped below, so the flag records the state from before this job
    // touched it.
    if (type == PT_OpenAPI && ServerSteps::serviceRunning(kWebService)) {
        SLOG("web service %s is running: started again at the end of the job", kWebService);
        restartWebService_ = true;
    }
    if (type == PT_FULL || type == PT_OpenAPI) {
        const std::string nginx = path + Layout::kNginx;
        Base::startChild(Base::cmdLine("cd /d " + Base::quoteArgument(nginx) + " && nginx.exe -s stop -c " +
                                       Base::quoteArgument(nginx + kNginxConf)));
    }
    progressStep();
}

void CProcessMgr::restartStoppedWebService() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::restartStoppedWebService");
    if (!restartWebService_) return;
    // Cleared first, so a second call does nothing until stopRunningProcesses sets the flag again.
    restartWebService_ = false;
    Base::CServerManager& services = Base::CServerManager::instance();
    if (!services.serviceExists(kWebService)) {
        SLOG("web service %s is gone: not started again", kWebService);
        return;
    }
    // The service may still show running while the program it hosts was stopped: a restart
    // brings the program back either way.
    if (ServerSteps::serviceRunning(kWebService)) services.stopService(kWebService);
    // The log shows 1 when the start succeeded and 0 when it failed.
    SLOG("start web service %s again: %d", kWebService, services.startService(kWebService) ? 1 : 0);
}

void CProcessMgr::uninstallModules(const std::vector<int>& modules, const std::string& path) {
    for (int module : modules) {
        setStatusText(translate("Uninstall") + L" " + Base::toWide(componentNameById(module)));
        std::shared_ptr<CComponentImp> component =
            componentFactory_ ? componentFactory_(module, path) : std::make_shared<CComponent>(module, path);
        if (component) component->unistall();
        progressStep();
    }
}

void CProcessMgr::startUninstall() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::startUninstall");
    if (installPath_.empty()) installPath_ = regeditInfo_->currentInstallLocation();
    // With no location there is nothing to remove; a waiting rollback is released by clearing
    // rollbackRunning_ and notifying, without setting rollbackDone_.
    if (installPath_.empty()) {
        SLOG("install path is empty.");
        std::lock_guard<std::mutex> lock(rollbackLock_);
        rollbackRunning_ = false;
        rollbackSignal_.notify_all();
        return;
    }
    CInstallOptions::instance().setProgramPath(Base::toWide(installPath_));
    // Filled now, while the storage files still exist: the module recipes may remove them, and
    // delDBPath later uses the cached dataPath_.
    dataPath();
    bool rollback;
    {
        std::lock_guard<std::mutex> lock(rollbackLock_);
        rollback = rollbackRunning_;
    }
    // "Canceling installation" tells of a rollback; a removal the user asked for is no cancel.
    if (rollback) setStatusText(translate("cancelinstall"));
    // The job is detached, so this object must outlive it; only a rollback signals its end through
    // rollbackSignal_.
    std::thread(&CProcessMgr::uninstallJob, this).detach();
}

void CProcessMgr::uninstallJob() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::uninstallJob");
    std::vector<int> modules;
    // Read before deleteRecord removes the registry record.
    regeditInfo_->installedModules(modules);
    bool rollback;
    {
        std::lock_guard<std::mutex> lock(rollbackLock_);
        rollback = rollbackRunning_;
    }
    // Read before the module recipes run: one of them removes the folder the journal is kept in.
    // A rollback continues the journal its installation kept, with all it created until the cancel.
    if (rollback) journal_.record();
    else beginJournal(installPath_, false);
    if (rollback) {
        std::lock_guard<std::mutex> lock(touchedLock_);
        // The set merges, deduplicates and sorts: registry {3, 1} with touched {1, 5} gives {1, 3,
        // 5}, so no module is removed twice.
        std::set<int> all(modules.begin(), modules.end());
        all.insert(touchedModules_.begin(), touchedModules_.end());
        modules.assign(all.begin(), all.end());
    }
    // One step per module, plus one for stopRunningProcesses and one final step.
    beginJob(static_cast<int>(modules.size()) + 2);
    stopRunningProcesses(installPath_);
    uninstallModules(modules, installPath_);
    regeditInfo_->deleteRecord();
    // An agent another product keeps under this root stops watching what was removed.
    CComponent(kAgentModule, installPath_).RefreshSupervisedServices();
    SLOG("uninstalled %d modules", static_cast<int>(modules.size()));
    if (rollback) {
        // The rollback removes what is left only after the module recipes have run: removing it
        // beside them would leave whatever they write afterwards on the machine. The last step
        // (100 %, which lets the page end the process) comes after it.
        removeLeftovers();
    }
    restartStoppedWebService();
    // For a rollback this last step comes after removeLeftovers.
    progressStep();

    if (rollback) {
        std::lock_guard<std::mutex> lock(rollbackLock_);
        // Both flags change and waiters wake under rollbackLock_, so a waiter sees either the
        // running state or the finished one.
        rollbackDone_ = true;
        rollbackRunning_ = false;
        rollbackSignal_.notify_all();
    }
}

void CProcessMgr::removeLeftovers() {
    const CProductConfig& config = CProductConfig::instance();
    const int type = config.productType();
    // The client's root has no installation log folder removed.
    if (type != PT_Client) (void)Base::deletePath(installPath_ + kInstallationLogFolder, true);
    delDBPath();
    delInstallPath();
    // The client cache under the public profile and the player cache go only with the client and
    // the full product.
    if (type == PT_Client || type == PT_FULL) {
        for (const std::string& cache : {publicRootDir() + config.brandName() + "Client", std::string(kQvPlayerCache)})
            if (Base::pathExists(cache)) (void)Base::deletePath(cache, true);
    }
    const std::string dataDir = productDataDir();
    if (Base::pathExists(dataDir)) (void)Base::deletePath(dataDir, false);
    CMenuAndDesk& shortcuts = menuAndDesk();
    shortcuts.setInstallPath(installPath_);
    shortcuts.deleteProgramGroup(L"");
    // The player group belongs only to the full product and the client.
    if (type == PT_FULL || type == PT_Client) shortcuts.deleteProgramGroup(kPlayerGroup);
}

bool CProcessMgr::removeProductFolder() const {
    // After a journal removal the folder may still hold the user's files, so the answer is whether
    // the journal removal finished, not whether the folder is empty.
    if (journalRemoval_) return journalRemovalComplete_;  // the user's files stay in the folder
    const std::string folder = removalFolder(installPath_);
    // Otherwise true when the folder is gone or empty.
    return !Base::pathExists(folder) || Base::isDirectoryEmpty(folder);
}

std::string CProcessMgr::journalFile() {
    // The product data directory without creating it: only a journal that starts needs it.
    const CProductConfig& config = CProductConfig::instance();
    // Built from the brand and the GUID of the install type under the public root.
    return publicRootDir() + config.brandName() + "\\" + productGuidByType(config.installType()) +
           CInstallJournal::kFileName;
}

void CProcessMgr::beginJournal(const std::string& path, bool installing) {
    // Only an installation of a product not on the machine yet may start one: in a folder the
    // product already fills (repair, upgrade, modify, removal) its own files are not the user's.
    const bool mayStart = installing && !restoreMode_ &&
                          !isProductInstalled(CProductConfig::instance().productType()) &&
                          CInstallState::instance().state() == CInstallState::kNotInstalled;
    // Only an installation creates the root here, with protected rights where protectsInstallRoot
    // allows, before the journal is given the path.
    if (installing) createInstallRoot(path);
    journal_.begin(path, journalFile(), mayStart);
}

bool CProcessMgr::removeCreatedIn(const std::string& folder) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::removeCreatedIn");
    // false tells the caller to delete the folder whole; true means the journal handled it, even
    // when its removal stayed incomplete after five tries.
    if (!journal_.covers(folder)) return false;
    journal_.record();
    bool complete = false;
    for (int attempt = 0; attempt < kDeleteTries && !complete; ++attempt) {
        if (attempt > 0) Sleep(kDeleteRetryMs);
        complete = journal_.removeCreated(folder);
    }
    SLOG("remove what the installation created in [%s]: %s", folder.c_str(), complete ? "finished" : "incomplete");
    return true;
}

void CProcessMgr::delInstallPath() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::delInstallPath");
    const std::string folder = removalFolder(installPath_);
    // The outcome is kept in journalRemoval_ and journalRemovalComplete_ for removeProductFolder.
    if (journal_.covers(folder)) {
        // The folder held the user's files before the installation: only what it created goes.
        journal_.record();
        journalRemoval_ = true;
        journalRemovalComplete_ = false;
        for (int attempt = 0; attempt < kDeleteTries && !journalRemovalComplete_; ++attempt) {
            if (attempt > 0) Sleep(kDeleteRetryMs);
            journalRemovalComplete_ = journal_.removeCreated(folder);
        }
        SLOG("remove what the installation created in [%s]: %s", folder.c_str(),
             journalRemovalComplete_ ? "finished" : "incomplete");
        // An incomplete journal is kept; only a finished removal discards it.
        if (journalRemovalComplete_) journal_.discard();
        return;
    }
    // Each try deletes the whole folder and stops once the folder is gone or empty.
    for (int attempt = 0; attempt < kDeleteTries; ++attempt) {
        (void)Base::deletePath(folder, true);
        if (!Base::pathExists(folder) || Base::isDirectoryEmpty(folder)) {
            SLOG("delete install path finised.");
            break;
        }
        Sleep(kDeleteRetryMs);
    }
    // removalFolder may be a subfolder, so the shared root goes too once the last product has left
    // it empty.
    if (!installPath_.empty() && Base::pathExists(installPath_) && Base::isDirectoryEmpty(installPath_))
        (void)Base::deletePath(installPath_, false);
}

void CProcessMgr::delDBPath() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::delDBPath");
    const int type = CProductConfig::instance().productType();
    // OpenAPI and SAC own the database data only when no full product is installed; the client
    // never does.
    const bool owned =
        type == PT_FULL || type == PT_ADS || ((type == PT_OpenAPI || type == PT_SAC) && !isProductInstalled(PT_FULL));
    if (!owned) return;
    SLOG_TEXT("del pgdata path is " + dataPath_);
    // An empty path removes nothing, and a folder the journal covers keeps the user's files.
    if (dataPath_.empty() || removeCreatedIn(dataPath_)) return;
    (void)Base::deletePath(dataPath_, true);
}

// ---- running product processes ----

bool CProcessMgr::isClientRunning() {
    const BrandType brand = CProductConfig::instance().brandType();
    return ProcessKiller::isProcessRunning(ClientExeName(brand, true)) ||
           ProcessKiller::isProcessRunning(ClientExeName(brand, false));
}

bool CProcessMgr::isWatchdogRunning() {
    // Only a watchdog whose image path contains the brand name, in any case, counts as this
    // product's.
    const std::string folder = lower(CProductConfig::instance().brandName());
    for (const char* name : kWatchdogNames) {
        if (!ProcessKiller::isProcessRunning(name)) continue;
        if (lower(ProcessKiller::processImagePath(name)).find(folder) != std::string::npos) return true;
    }
    return false;
}

// Unlike isWatchdogRunning, this kills every running image of these names, whatever its path.
void CProcessMgr::stopWatchdogProcesses() {
    for (const char* name : kWatchdogNames)
        if (ProcessKiller::isProcessRunning(name)) ProcessKiller::killProcess(name);
}

}  // namespace SetUp
