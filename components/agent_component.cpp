// The watchdog agent (component 103): its recipes for both component classes, the move of the
// layout of versions before 1.05.000, and starting and stopping the agent service.
#include <windows.h>

#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/processes.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "components/agent_services.h"
#include "components/component.h"
#include "foundation/agent_names.h"
#include "foundation/character_mgr.h"
#include "foundation/install_choices.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/shortcuts.h"
#include "foundation/tip_presenter.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

namespace {

// The old agent folder's path converted by Layout::withSlashes; it is used only to delete that
// folder on uninstall.
constexpr Layout::Path<char> kOldAgentDirForDeletion = Layout::withSlashes(Layout::kOldAgent);
constexpr const char* kOldServerSubDir = "\\WatchDogServer";
constexpr Layout::Path<char> kGuiProgramPath = Layout::withSlashes(Layout::kAgentGuiProgram);
constexpr const char* kCertDir = "\\maintain\\DefaultCert";
constexpr const char* kCertFile = "\\maintain\\DefaultCert\\A-server";
constexpr const char* kCertBackup = "\\maintain\\DefaultCert\\A-server_bak";
constexpr const char* kNewCertFile = "\\A-server";
constexpr const char* kDetailFile = "\\ComponentDetail.config";
constexpr const char* kDetailBackup = "\\ComponentDetail_bak.config";
constexpr const char* kGuiSettings = "\\Setup.xml";
constexpr const char* kGuiSettingsBackup = "\\Setup_bak.xml";
constexpr Layout::Path<char> kOldGuiSettingsCopy = Layout::join(Layout::kOldAgent, "\\Setup.xml");
constexpr const char* kOldBase64Dll = "\\TendBase64.dll";
constexpr const char* kOldNet64Dll = "\\TendNet64.dll";
constexpr const char* kServicesDir = "\\Services\\";
constexpr const char* kOldServicesDir = "\\Services_Pro\\";
constexpr const char* kWebServiceDir = Layout::kNginx;

// The service the old layout ran under; it is uninstalled before the old folders are moved.
constexpr const char* kOldAgentService = "wds";
// The quoted image name KillProcessByName is given, next to the agent's full program path.
constexpr const char* kAgentImage = "\"TendAgent.exe\"";
constexpr const char* kAgentProgram = "\\TendAgent.exe";
constexpr const char* kGuardImage = "TendGuard.exe";
// How many lookup rounds endProcesses makes for guard processes before it gives up.
constexpr int kGuardAttempts = 30;
constexpr const char* kInstallScript = "install.bat";
constexpr const char* kUninstallScript = "uninstall.bat";
constexpr const char* kGuiUninstallScript = "unins000.bat";
constexpr const char* kStartScript = "start.bat";
constexpr const char* kStopScript = "stop.bat";
constexpr const char* kCertName = "WatchDog";
constexpr const char* kAdsServerType = "ADS";

constexpr const char* kKeyServiceManager = "ZelServerManger";
constexpr const char* kKeyUninstallProduct = "uninstallzelpro";
constexpr const char* kKeyStartFailed = "STARTWDSFAIL";

// These version strings are compared with versionBefore and versionAtLeast against the previous
// installation's version.
constexpr const char* kOldLayoutBefore = "1.05.000";  // agent kept as "Watchdog" with service "wds"
constexpr const char* kDetailKeptSince = "1.04.000";  // "ComponentDetail.config" worth keeping
constexpr const char* kGuiSettingsKeptSince = "1.05.000";

// The per-service files the agent's layout before 1.05.000 wrote under their old names.
constexpr const char* kOldServiceFiles[] = {
    "Nginx.config",
    "ZOR.config",
    "ADS.config",
    "SYS.config",
    "iQVS Streaming Gateway.config",
    "SWMS.config",
    "KPS.config",
    "External Device Server.config",
    "PostgreSQL.config",
    "iQVS STREAM.config",
};

constexpr DWORD kServiceRunning = SERVICE_RUNNING;
constexpr DWORD kServiceStopped = SERVICE_STOPPED;

std::string quoted(const std::string& text) { return Base::quoteArgument(text); }

// Paths derived once from the installation root. cert and certBackup are built from agent, which
// is declared before them and is therefore initialised first; reordering the members would break
// them.
struct AgentPaths {
    explicit AgentPaths(const std::string& root)
        : agent(root + Layout::kAgent),
          gui(root + Layout::kAgentGui),
          cert(agent + kCertFile),
          certBackup(agent + kCertBackup) {}
    std::string agent;
    std::string gui;
    std::string cert;
    std::string certBackup;
};

// Steps that touch the same file must happen in order: each command here is waited for.
void save(const std::string& file, const std::string& backup) {
    // Moves the file aside as a backup, so the new archive's copy lands with no old file in the
    // way; restore brings the backup back afterwards.
    CComponentImp::CopyFileAndWait(file, backup);
    CComponentImp::DeleteFileAndWait(file);
}

void restore(const std::string& file, const std::string& backup) {
    if (!Base::pathExists(backup)) return;  // nothing was saved: keep what the archive brought
    CComponentImp::CopyFileAndWait(backup, file);
    CComponentImp::DeleteFileAndWait(backup);
}

void moveAndWait(const std::string& source, const std::string& destination) {
    // cmd's move with /Y replaces an existing destination without asking.
    CComponentImp::RunCommand("move /Y " + quoted(source) + " " + quoted(destination), "");
}

// Versions before 1.05.000 kept the interface as "Watchdog" and the agent in its "WatchDogServer".
void moveOldLayout(const std::string& root, const AgentPaths& paths) {
    // Windows does not move a folder while a program in it runs: the old service goes first.
    CComponentImp::UninstallService(kOldAgentService);
    Base::createDirectories(root + Layout::kAgentParent);  // a folder cannot be moved into a missing parent
    // The whole old folder becomes the GUI folder first, and then its server subfolder is moved
    // out to the agent's place. The second source path exists only after the first move.
    moveAndWait(root + Layout::kOldAgent, paths.gui);
    moveAndWait(paths.gui + kOldServerSubDir, paths.agent);
}

void stopAgentProcesses(const CComponentImp& component, const AgentPaths& paths) {
    // The service is removed before any remaining process of the agent image at that path is
    // killed.
    CComponentImp::UninstallService(kAgentServiceName);
    component.KillProcessByName(kAgentImage, paths.agent + kAgentProgram);
}

// Which settings files of the agent this installation keeps over the new archive.
struct KeptSettings {
    bool detail = false;
    bool guiSettings = false;
};

// For the two products that share the agent, both files are kept on upgrade or repair, or when the
// other product's install-type record exists. For any other product they are kept only on upgrade,
// judged by the previous version. From 1.04.002 only the detail file is kept; from 1.05.000 both
// are. Fresh installs and repairs of other products keep nothing.
KeptSettings keptSettings(const CComponentImp& component) {
    const CProductConfig& config = CProductConfig::instance();
    const int productType = config.productType();
    KeptSettings kept;
    if (productType == PT_SAC || productType == PT_OpenAPI) {
        // The agent is shared with the other of the two products: its settings survive even a
        // fresh installation when that product is there.
        const int other = productType == PT_SAC ? PT_OpenAPI : PT_SAC;
        const bool keep =
            component.isUpgrade() || component.isRepair() || installTypeRecordExists(config.installType(other));
        kept.detail = kept.guiSettings = keep;
    } else if (component.isUpgrade()) {
        kept.detail = versionAtLeast(component.previousVersion(), kDetailKeptSince);
        kept.guiSettings = versionAtLeast(component.previousVersion(), kGuiSettingsKeptSince);
    }
    return kept;
}

// Uses the same version rules for the ADS component, but only on upgrade, so a repair keeps
// neither file.
KeptSettings adsKeptSettings(const CComponentImp& component) {
    KeptSettings kept;
    if (component.isUpgrade()) {
        kept.detail = versionAtLeast(component.previousVersion(), kDetailKeptSince);
        kept.guiSettings = versionAtLeast(component.previousVersion(), kGuiSettingsKeptSince);
    }
    return kept;
}

void saveSettings(const AgentPaths& paths, const KeptSettings& kept) {
    if (kept.detail) save(paths.agent + kDetailFile, paths.agent + kDetailBackup);
    if (kept.guiSettings) save(paths.gui + kGuiSettings, paths.gui + kGuiSettingsBackup);
}

void restoreSettings(const AgentPaths& paths, const KeptSettings& kept) {
    if (kept.detail) restore(paths.agent + kDetailFile, paths.agent + kDetailBackup);
    if (kept.guiSettings) restore(paths.gui + kGuiSettings, paths.gui + kGuiSettingsBackup);
}

void createCertificate(const AgentPaths& paths) {
    // CreateServer returns the folder holding the new certificate. The DefaultCert folder is
    // created before the certificate is copied into it.
    const std::string folder = CComponentImp::CreateServer(kCertName, false);
    Base::createDirectories(paths.agent + kCertDir);
    CComponentImp::CopyFileAndWait(folder + kNewCertFile, paths.cert);
}

void removeOldShortcuts(const std::string& root) {
    const CProductConfig& config = CProductConfig::instance();
    CMenuAndDesk menu(root);
    const std::wstring manager = formatTranslated(kKeyServiceManager, config.productName(PT_FULL, false));
    menu.DelStartMenuShortcutIcon(manager, false, L"");
    menu.deleteDesktopShortcut(manager);
    const std::wstring plainManager = formatTranslated(kKeyServiceManager, config.productName(PT_FULL, true));
    menu.deleteDesktopShortcut(plainManager);
    menu.DelStartMenuShortcutIcon(plainManager, true, L"");
    menu.DelStartMenuShortcutIcon(formatTranslated(kKeyUninstallProduct, config.productName(PT_FULL, true)), true, L"");
}

// Ends every process of that image name; looked up anew on each attempt.
void endProcesses(const char* image, int attempts) {
    // Returns as soon as no process of that name is found. After the given number of rounds it
    // stops even if some remain.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::vector<DWORD> ids = Base::processIdsNamed(image);
        if (ids.empty()) return;
        for (DWORD id : ids) Base::endProcess(id);
        Sleep(1);
    }
}

DWORD agentState() {
    SERVICE_STATUS status = {};
    // A failed query yields 0, which matches neither running nor stopped, so callers carry on with
    // their next attempt.
    if (!Base::CServerManager::instance().queryServiceStatus(kAgentServiceName, status)) return 0;
    return status.dwCurrentState;
}

ServiceProbe serviceProbe() {
    // The lambda holds no state and only asks the service manager whether the named service
    // exists.
    return [](const std::string& name) { return Base::CServerManager::instance().serviceExists(name); };
}

}  // namespace

void CComponent::agentInstalling() {
    const AgentPaths paths(root_);
    // The old layout is moved first, so stopping processes and making backups work on the new
    // paths.
    if (isUpgrade() && versionBefore(previousVersion(), kOldLayoutBefore)) moveOldLayout(root_, paths);
    stopAgentProcesses(*this, paths);
    // On repair the current certificate is copied aside, and agentInstalled restores it instead of
    // creating a new one.
    if (isRepair()) CopyFileAndWait(paths.cert, paths.certBackup);
    const int productType = CProductConfig::instance().productType();
    // Only products other than the two that share the agent, and only on upgrade, remove the old
    // shortcuts and the two old DLLs.
    if (productType != PT_SAC && productType != PT_OpenAPI && isUpgrade()) {
        removeOldShortcuts(root_);
        DeleteFileAndWait(paths.gui + kOldBase64Dll);
        DeleteFileAndWait(paths.gui + kOldNet64Dll);
    }
    // The chosen settings files are moved aside here; agentInstalled computes the same choice
    // again to put them back.
    saveSettings(paths, keptSettings(*this));
}

void CComponent::agentInstalled() {
    const AgentPaths paths(root_);
    // A missing backup makes restore do nothing, so the new archive's certificate stays. Any
    // non-repair run creates a fresh certificate instead.
    if (isRepair()) restore(paths.cert, paths.certBackup);
    else createCertificate(paths);
    restoreSettings(paths, keptSettings(*this));
    // The GUI's install script is started without waiting, and then the agent's install script
    // runs in its own folder.
    RunNoWait(quoted(paths.gui + "\\" + kInstallScript));
    const int productType = CProductConfig::instance().productType();
    if (productType != PT_SAC && Base::pathExists(paths.gui + kGuiSettings))
        SetLanguageActive(paths.gui + kGuiSettings);
    RunScriptInDir(kInstallScript, "", paths.agent, "");
    // For a hot spare, the agent service's start type is changed through setStartType with false.
    if (isHotSpare(installMode())) Base::CServerManager::instance().setStartType(kAgentServiceName, false);
    // Products other than the two that share the agent also keep a copy of the GUI settings at the
    // old agent path.
    if (productType != PT_SAC && productType != PT_OpenAPI)
        CopyFileAndWait(paths.gui + kGuiSettings, root_ + kOldGuiSettingsCopy);
}

void CComponent::agentUninstall() {
    const AgentPaths paths(root_);
    // Processes and the service are stopped before the uninstall scripts run. The guard is then
    // ended over up to kGuardAttempts rounds before the old folder is deleted.
    stopAgentProcesses(*this, paths);
    RunScript(paths.gui, kGuiUninstallScript);
    Base::CServerManager::instance().stopService(kAgentServiceName);
    RunScriptInDir(kUninstallScript, "", paths.agent, "");
    endProcesses(kGuardImage, kGuardAttempts);
    (void)Base::deletePath(root_ + kOldAgentDirForDeletion, false);
    const CProductConfig& config = CProductConfig::instance();
    CMenuAndDesk menu(root_);
    const std::wstring manager = formatTranslated(kKeyServiceManager, config.productName());
    menu.deleteDesktopShortcut(manager);
    menu.DelStartMenuShortcutIcon(manager, false, L"");
    menu.DelStartMenuShortcutIcon(formatTranslated(kKeyUninstallProduct, config.productName()), false, L"");
    // Only the full product also deletes the product data folder.
    if (config.productType() == PT_FULL) (void)Base::deletePath(productDataDir(), false);
}

// Makes up to three attempts: start.bat twice, then the service manager, checking the state right
// after each. If all fail, it shows the translated tip and returns false.
bool CComponent::StartWatchDog() const {
    SETUP_LOG_NAME("SetUp::CComponent::StartWatchDog");
    const std::string agent = root_ + Layout::kAgent;
    SLOG_TEXT("start execute TendAgent start.bat ...");
    RunScript(agent, kStartScript);
    if (agentState() == kServiceRunning) return true;
    SLOG_TEXT("start TendAgent Service once again.");
    RunScript(agent, kStartScript);
    if (agentState() == kServiceRunning) return true;
    SLOG_TEXT("start TendAgent Service once again again...");
    Base::CServerManager::instance().startService(kAgentServiceName);
    if (agentState() == kServiceRunning) return true;
    SLOG_TEXT("start TendAgent Service failed...");
    presentTip(translate(kKeyStartFailed));
    return false;
}

void CComponent::StopWatchDog() const {
    SETUP_LOG_NAME("SetUp::CComponent::StopWatchDog");
    const std::string agent = root_ + Layout::kAgent;
    // Returns at once if the agent is already stopped. Otherwise it makes the same three attempts
    // as starting, and a failure is only logged.
    if (agentState() == kServiceStopped) return;
    SLOG_TEXT("start execute TendAgent stop.bat ...");
    RunScript(agent, kStopScript);
    if (agentState() == kServiceStopped) return;
    SLOG_TEXT("stop TendAgent Service once again.");
    RunScript(agent, kStopScript);
    if (agentState() == kServiceStopped) return;
    SLOG_TEXT("stop TendAgent Service once again again...");
    Base::CServerManager::instance().stopService(kAgentServiceName);
    if (agentState() == kServiceStopped) return;
    SLOG_TEXT("stop TendAgent Service failed...");
}

void CComponent::openAgentGui() const { RunNoWait(quoted(root_ + kGuiProgramPath)); }

void CComponent::ShowAgentGui() const {
    const bool spare = isHotSpare(installMode());
    // The full product opens the GUI only when a server or stream component is selected and this
    // is not a hot spare. ADS always opens it; OpenAPI and SAC open it unless this is a hot spare;
    // other types never do.
    switch (CProductConfig::instance().productType()) {
        case PT_FULL:
            if ((serverSelected_ || streamSelected_) && !spare) openAgentGui();
            break;
        case PT_ADS: openAgentGui(); break;
        case PT_OpenAPI:
        case PT_SAC:
            if (!spare) openAgentGui();
            break;
        default: break;
    }
}

void CComponent::StartAgentAfterSetup(bool launchGui) const {
    const CProductConfig& config = CProductConfig::instance();
    Base::CServerManager& services = Base::CServerManager::instance();
    const bool spare = isHotSpare(installMode());
    bool started = false;
    // For OpenAPI, a hot spare on a machine with the full product's install-type record and stream
    // service runs the web service's start script instead of starting the agent.
    if (config.productType() == PT_OpenAPI) {
        if (services.serviceExists(kAgentServiceName) && !spare) {
            started = StartWatchDog();
        } else if (installTypeRecordExists(config.installType(PT_FULL)) &&
                   services.serviceExists(StreamServiceName(config.brandType(), false)) && spare) {
            RunScript(root_ + kWebServiceDir, kStartScript);
        }
    } else if (config.productType() == PT_SAC) {
        if (services.serviceExists(kAgentServiceName) && !spare) started = StartWatchDog();
    }
    // The GUI opens only if StartWatchDog reported the agent running.
    if (launchGui && started) openAgentGui();
}

void CComponent::StartWatchDogService() const {
    SETUP_LOG_NAME("SetUp::CComponent::StartWatchDogService");
    SLOG_TEXT("start TendAgent service...");
    const std::string agent = root_ + Layout::kAgent;
    const std::string services = agent + kServicesDir;
    Base::createDirectories(services);
    // Only the layout before 1.05.000 wrote these files, under service names that no longer
    // exist; a later agent's files (also written by the OpenAPI and storage products that share
    // the agent) are kept.
    if (isUpgrade() && versionBefore(previousVersion(), kOldLayoutBefore)) {
        for (const char* file : kOldServiceFiles) DeleteFileAndWait(services + file);
    }
    // Written before the restart: the agent reads its list when it starts.
    writeSupervisedServices(root_, serviceProbe());
    // The stop and start make the agent read the list that was just written.
    StopWatchDog();
    StartWatchDog();
    // The old services folder is removed only after the agent has restarted on the new list.
    DeleteDirByCmd(agent + kOldServicesDir);
    openAgentGui();
}

void CComponent::RefreshSupervisedServices() const {
    SETUP_LOG_NAME("SetUp::CComponent::RefreshSupervisedServices");
    // Without an agent service there is nothing to refresh.
    if (!Base::CServerManager::instance().serviceExists(kAgentServiceName)) return;
    writeSupervisedServices(root_, serviceProbe());
    // A running agent would go on watching what was removed until it reads the list again.
    if (agentState() != kServiceRunning) return;
    SLOG_TEXT("restart TendAgent for its new list");
    StopWatchDog();
    StartWatchDog();
}

void CADSComponent::agentInstalling() {
    const AgentPaths paths(root_);
    if (isUpgrade() && versionBefore(previousVersion(), kOldLayoutBefore)) moveOldLayout(root_, paths);
    stopAgentProcesses(*this, paths);
    // Unlike CComponent, ADS keeps its certificate on upgrade as well as on repair.
    if (isRepair() || isUpgrade()) CopyFileAndWait(paths.cert, paths.certBackup);
    saveSettings(paths, adsKeptSettings(*this));
}

void CADSComponent::agentInstalled() {
    const AgentPaths paths(root_);
    if (isRepair() || isUpgrade()) restore(paths.cert, paths.certBackup);
    else createCertificate(paths);
    restoreSettings(paths, adsKeptSettings(*this));
    // Unlike CComponent, ADS always activates the language and runs both install scripts and waits
    // for the GUI script.
    SetLanguageActive(paths.gui + kGuiSettings);
    RunScript(paths.gui, kInstallScript);
    RunScriptInDir(kInstallScript, "", paths.agent, "");
    // The server type is written after the agent's install script, into the detail file that
    // restoreSettings may have put back.
    SetServerType(paths.agent + kDetailFile, kAdsServerType);
    // ADS always keeps the copy of the GUI settings at the old agent path.
    CopyFileAndWait(paths.gui + kGuiSettings, root_ + kOldGuiSettingsCopy);
}

}  // namespace SetUp
