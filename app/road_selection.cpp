// The second half of the start-up: from the installed state, the product and the command line,
// exactly one road runs — a modal page chain, an engine run without pages, or one message.
#include <windows.h>

#include <cstdlib>

#include "app/openapi_scenario.h"
#include "app/setup_app.h"
#include "base/disk_space.h"
#include "base/file_utils.h"
#include "base/install_path.h"
#include "base/system_check.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "engine/install_checks.h"
#include "engine/installed_state.h"
#include "engine/payload.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/exit_codes.h"
#include "foundation/install_choices.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/install_scope.h"
#include "foundation/outside_value.h"
#include "foundation/product_config.h"
#include "foundation/uninstall_records.h"
#include "ui/configuration_dlg.h"
#include "ui/second_install_dlg.h"
#include "ui/start_dlg.h"
#include "ui/start_paths.h"
#include "ui/updata_dlg.h"

namespace {

constexpr int kRequiredSilentMB = 3072;
// Held by the quiet run whose job is under way (see runQuietClient).
constexpr const wchar_t* kQuietJobMutex = L"{A9509690-CCEA-4AB4-8727-1D7b0F8EB90C}.QuietJob";

// Start page mode of each product (the OpenAPI page takes its own).
struct ScenarioRow {
    int productType;
    int installScenario;
};
constexpr ScenarioRow kStartScenarios[] = {{SetUp::PT_FULL, SetUp::kScenarioPlatform},
                                           {SetUp::PT_ADS, SetUp::kScenarioAds},
                                           {SetUp::PT_SAC, SetUp::kScenarioSac},
                                           {SetUp::PT_Client, SetUp::kScenarioClient}};

// The one feature a silent server installation selects.
struct SilentFeatureRow {
    int productType;
    int feature;
};
constexpr SilentFeatureRow kSilentFeatures[] = {
    {SetUp::PT_FULL, SetUp::kFeaturePlatform},
    {SetUp::PT_ADS, SetUp::kFeatureAds},
    {SetUp::PT_OpenAPI, SetUp::kFeatureOpenApi},
    {SetUp::PT_SAC, SetUp::kFeatureSac},
};

bool isServerProduct(int productType) {
    return productType == SetUp::PT_FULL || productType == SetUp::PT_ADS || productType == SetUp::PT_OpenAPI ||
           productType == SetUp::PT_SAC;
}

// Products whose installation mode (normal or hot spare) an existing installation keeps.
bool keepsInstallMode(int productType) {
    return productType == SetUp::PT_FULL || productType == SetUp::PT_OpenAPI || productType == SetUp::PT_SAC;
}

std::string systemDrive() {
    wchar_t windows[MAX_PATH] = {};
    if (GetWindowsDirectoryW(windows, MAX_PATH) == 0) return "C";
    return std::string(1, static_cast<char>(windows[0]));
}

std::string defaultProgramDir() {
    return systemDrive() + ":\\Program Files (x86)\\" + SetUp::CProductConfig::instance().brandName();
}

// The pages end the process with the exit code of their ending; a page chain that returns here
// ended without installing anything.
int runStartPage(int productType) {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    if (productType == SetUp::PT_OpenAPI) {
        // The OpenAPI page takes its view from the installation options: what of the platform is here.
        const int scenario = SetUp::openApiScenario(SetUp::openApiFactsOfThisMachine());
        SetUp::CInstallOptions::instance().setOpenApiScenario(scenario);
        SLOG("OpenAPI install scenario %d", scenario);
    }
    CStartDlg start;
    for (const auto& row : kStartScenarios)
        if (row.productType == productType) start.setInstallScenario(row.installScenario);
    start.DoModal();
    return SetUp::kExitUserCancelled;
}

// The exit code of an engine job a silent or quiet run waited for: nothing cancels those runs, so
// a job that stopped early stopped on a fatal failure. OpenAPI is complete only after a restart,
// which the wizard's restart page asks for.
int silentJobResult() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    if (SetUp::CProcessMgr::instance().isCancelled()) {
        SLOG("silent job failed");
        return SetUp::kExitFailedRolledBack;
    }
    if (SetUp::CProductConfig::instance().productType() == SetUp::PT_OpenAPI) return SetUp::kExitRestartRequired;
    return SetUp::kExitSuccess;
}

// A client directory a quiet run was given or derived passes the start page's checks: a valid
// path, inside the user's profile unless the run is elevated, on a drive with room for it.
int checkClientDirectory(const std::string& directory) {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    if (!Base::isValidInstallPath(directory)) {
        SLOG_TEXT("illegal install path: " + directory);
        showTipKey("illegalpathtip");
        return SetUp::kExitInvalidParameter;
    }
    SetUp::acceptOutsidePath(directory, "command line");
    const char* profile = std::getenv("USERPROFILE");
    if (!isElevated() && (!profile || directory.find(profile) == std::string::npos)) {
        SLOG_TEXT("no permission for install path: " + directory);
        showTipKey("NonadministratorInstIMpUgfsM");
        return SetUp::kExitNotAdministrator;
    }
    if (!hasRequiredSpace(driveFreeMegabytes(Base::toWide(directory)))) {
        SLOG("\tDisk space not enough!");
        showTipKey("spacelacktip");
        return SetUp::kExitDiskFull;
    }
    return SetUp::kExitSuccess;
}

// The recommended configuration is shown when the machine falls below it; the run goes on either way.
void checkMachineConfiguration(int productType) {
    if (!isServerProduct(productType) || Base::runSystemCheck()) return;
    CConfigurationDlg configuration;
    configuration.DoModal();
}

void readInstallMode(int productType) {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    if (!keepsInstallMode(productType)) return;
    const int mode = SetUp::CProcessMgr::instance().readInstallKind();
    CInstallState::instance().installMode = mode;
    SLOG("InstallType = %d", mode);
}

int refuseClientOfPlatform() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    // The platform's own client is maintained with the platform.
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    if (SetUp::CProcessMgr::isClientRunning()) {
        SLOG("the client of the installed platform is running");
        const std::wstring brand = Base::toWide(config.brandName());
        showTip(Base::formatWide(SetUp::translate("closeprocesstip").c_str(), brand.c_str()));
    } else {
        SLOG("the client belongs to the installed platform");
        showTip(Base::formatWide(SetUp::translate("TheProductIsNotCompacFVClhb").c_str(),
                                 config.productName(SetUp::PT_FULL).c_str()));
    }
    return SetUp::kExitConflictingProduct;
}

}  // namespace

int CsetupApp::selectRoad() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const int state = CInstallState::instance().state();
    const int productType = SetUp::CProductConfig::instance().productType();
    SetUp::CInstallOptions::instance().setRoadKind(state);

    if (productType == SetUp::PT_ADS && !narrowCommandLine_.empty() && narrowCommandLine_[0] == 'u') {
        const bool complete = SetUp::unrarADSComponentsToTempDir();
        SLOG("ADS.exe unzip component finished");
        return complete ? SetUp::kExitSuccess : SetUp::kExitFailedRolledBack;
    }

    switch (state) {
        case CInstallState::kNotInstalled: return commandLine_.empty() ? runWizard() : runSilent();
        case CInstallState::kSameVersion: return runMaintenance();
        case CInstallState::kOlderInstalled: return runUpgrade();
        case CInstallState::kNewerInstalled:
            SLOG("a newer version is installed");
            showTipKey("installlowversiontip");
            return SetUp::kExitNewerVersion;
        default: return SetUp::kExitSuccess;
    }
}

int CsetupApp::runWizard() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const int productType = SetUp::CProductConfig::instance().productType();
    checkMachineConfiguration(productType);
    CInstallProbes probes;
    if (probes.CheckBeforeInstall()) return SetUp::kExitConflictingProduct;

    if (productType == SetUp::PT_Language) {
        if (!probes.hasBaseProduct()) {
            SLOG("no product to translate is installed");
            showTipKey("FNTbqIiaClcuKYyRh");
            return SetUp::kExitBaseProductMissing;
        }
        return runStartPage(productType);
    }
    if (isServerProduct(productType)) return runStartPage(productType);
    if (productType == SetUp::PT_Client) {
        if (!probes.isClientInPlatform()) return runStartPage(productType);
        return refuseClientOfPlatform();
    }
    return SetUp::kExitSuccess;
}

int CsetupApp::runSilent() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    if (!SetUp::CheckClientCachePath()) {
        SLOG("client cache folders remain");
        return SetUp::kExitFailedRolledBack;
    }
    if (!CInstallProbes().CheckBeforeSlient()) {
        SLOG("CheckBeforeSlient false");
        return SetUp::kExitConflictingProduct;
    }
    const int productType = SetUp::CProductConfig::instance().productType();
    if (productType == SetUp::PT_Client) return runQuietClient();
    if (narrowCommandLine_[0] != 's') {
        SLOG("Slient install param error!");
        return SetUp::kExitInvalidParameter;
    }
    return runSilentServerInstall(productType);
}

int CsetupApp::runQuietClient() {
    // A directory may come quoted (as the platform's installer passes it): the quotes are not part of it.
    std::string directory = narrowCommandLine_;
    if (directory.size() >= 2 && directory.front() == '"' && directory.back() == '"')
        directory = directory.substr(1, directory.size() - 2);
    if (quietClient()) {
        const char* profile = std::getenv("USERPROFILE");
        directory = SetUp::InstallScope::instance().perMachine()
                        ? defaultProgramDir()
                        : std::string(profile ? profile : "") + "\\AppData\\Roaming\\" +
                              SetUp::CProductConfig::instance().brandName();
    }
    const int refusal = checkClientDirectory(directory);
    if (refusal != SetUp::kExitSuccess) return refusal;
    // Quiet runs do not refuse one another, but two jobs at once would unpack from and write into
    // the same temporary folder, and the one that failed would roll back the other's installation:
    // each job waits until no other quiet job runs (an abandoned mutex is owned all the same).
    Base::UniqueHandle quietJob(CreateMutexW(nullptr, FALSE, kQuietJobMutex));
    if (quietJob) WaitForSingleObject(quietJob.get(), INFINITE);
    SetUp::CProcessMgr::instance().startClientInstall(directory, true);
    const int result = silentJobResult();
    if (quietJob) ReleaseMutex(quietJob.get());
    return result;
}

int CsetupApp::runSilentServerInstall(int productType) {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    {
        CStartDlg hidden;  // created for its checks, never shown
        if (!hidden.productPreChecks()) {
            SLOG("packageClearUp false");
            return SetUp::kExitFailedRolledBack;
        }
    }
    std::vector<int> features;
    for (const auto& row : kSilentFeatures)
        if (row.productType == productType) features.push_back(row.feature);
    if (features.empty()) {
        SLOG("Don't support slient install");
        return SetUp::kExitInvalidParameter;
    }
    CInstallState& installState = CInstallState::instance();
    if (productType == SetUp::PT_FULL) installState.serverSelected = true;
    installState.installMode = SetUp::kModeNormal;

    const std::string programDir = defaultProgramDir();
    const std::string databaseDir = programDir + SetUp::Layout::kDatabaseData;
    const std::string removal = engine.removalFolder(programDir);
    if (!Base::isDirectoryEmpty(removal) && !Base::deletePath(removal, false)) {
        SLOG("install path delete failed!");
        return SetUp::kExitFailedRolledBack;
    }
    const std::string userData = SetUp::siteDataDir();
    if (Base::pathExists(userData) && !Base::deletePath(userData, false)) {
        SLOG("user data delete failed!");
        return SetUp::kExitFailedRolledBack;
    }
    SetUp::CInstallOptions& options = SetUp::CInstallOptions::instance();
    options.setProgramPath(Base::toWide(programDir));
    options.setDatabasePath(databaseDir);
    options.setFeatures(features);

    if (Base::freeSpaceMB(programDir) < kRequiredSilentMB) {
        SLOG("\tDisk space not enough!");
        return SetUp::kExitDiskFull;
    }
    engine.setOnAllDone([] {});
    engine.startServerInstall(features, programDir, true);
    return silentJobResult();
}

int CsetupApp::runMaintenance() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    if (commandLine_.empty()) {
        CSecondInstallDlg maintenance;
        maintenance.DoModal();
        return SetUp::kExitUserCancelled;
    }
    if (!CInstallProbes().CheckBeforeSlient()) {
        SLOG("CheckBeforeSlient false");
        return SetUp::kExitConflictingProduct;
    }
    const int productType = SetUp::CProductConfig::instance().productType();
    SetUp::CInstallOptions& options = SetUp::CInstallOptions::instance();
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    if (productType == SetUp::PT_Client) {
        // A repair goes where the installation of this run's scope is recorded; a command-line
        // directory names where a quiet run would install, not where the client lies.
        const std::string directory = SetUp::clientRecordLocation(SetUp::InstallScope::instance().perMachine());
        if (directory.empty()) {
            SLOG("the client's record holds no location");
            return SetUp::kExitBaseProductMissing;
        }
        options.setMaintenanceAction(SetUp::kActionRepair);
        engine.startClientInstall(directory, true);
        return silentJobResult();
    }
    if (narrowCommandLine_[0] != 's') {
        SLOG("Slient install param error!");
        return SetUp::kExitInvalidParameter;
    }
    readInstallMode(productType);
    engine.setOnAllDone([] {});
    options.setMaintenanceAction(SetUp::kActionRepair);
    engine.restore(true);
    return silentJobResult();
}

int CsetupApp::runUpgrade() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const int productType = SetUp::CProductConfig::instance().productType();
    if (commandLine_.empty()) {
        checkMachineConfiguration(productType);
        if (CInstallProbes().CheckBeforeUpdate()) return SetUp::kExitConflictingProduct;
        readInstallMode(productType);
        CUpdataDlg upgrade;
        upgrade.DoModal();
        return SetUp::kExitUserCancelled;
    }
    if (productType != SetUp::PT_Client) {
        // Only the client upgrades without pages; a server upgrade asks its questions on pages.
        SLOG("Slient install param error!");
        return SetUp::kExitInvalidParameter;
    }
    if (!CInstallProbes().CheckBeforeSlient()) {
        SLOG("CheckBeforeSlient false");
        return SetUp::kExitConflictingProduct;
    }
    SetUp::CProcessMgr::instance().startClientInstall(
        SetUp::clientRecordLocation(SetUp::InstallScope::instance().perMachine()), true);
    return silentJobResult();
}
