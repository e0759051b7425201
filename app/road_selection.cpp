// The second half of the start-up: from the installed state, the product and the command line,
// exactly one road runs — a modal page chain, an engine run without pages, or one message.
#include <windows.h>

#include <cstdlib>

#include "app/install_checks.h"
#include "app/installed_state.h"
#include "app/setup_app.h"
#include "base/disk_space.h"
#include "base/file_utils.h"
#include "base/system_check.h"
#include "base/text.h"
#include "engine/install_options.h"
#include "engine/payload.h"
#include "engine/process_mgr.h"
#include "engine/regedit_info.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "ui/configuration_dlg.h"
#include "ui/second_install_dlg.h"
#include "ui/start_dlg.h"
#include "ui/updata_dlg.h"

namespace {

constexpr const char* kQuietClient = "/q";
constexpr int kRequiredSilentMB = 3072;
constexpr int kRepair = 1;

// Start page mode of each product (the OpenAPI page takes its own).
struct ScenarioRow {
    int productType;
    int installScenario;
};
constexpr ScenarioRow kStartScenarios[] = {
    {SetUp::PT_FULL, 0}, {SetUp::PT_ADS, 8}, {SetUp::PT_SAC, 5}, {SetUp::PT_Client, 6}};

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

int runStartPage(int productType) {
    CStartDlg start;
    for (const auto& row : kStartScenarios)
        if (row.productType == productType) start.setInstallScenario(row.installScenario);
    start.DoModal();
    return FALSE;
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

}  // namespace

int CsetupApp::selectRoad() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const int state = CInstallState::instance().state();
    const int productType = SetUp::CProductConfig::instance().productType();
    SetUp::CInstallOptions::instance().setRoadKind(state);

    if (productType == SetUp::PT_ADS && !narrowCommandLine_.empty() && narrowCommandLine_[0] == 'u') {
        SetUp::unrarADSComponentsToTempDir();
        SLOG("ADS.exe unzip component finished");
        return TRUE;
    }

    switch (state) {
    case CInstallState::kNotInstalled: return commandLine_.empty() ? runWizard() : runSilent();
    case CInstallState::kSameVersion: return runMaintenance();
    case CInstallState::kOlderInstalled: return runUpgrade();
    case CInstallState::kNewerInstalled: showTipKey("installlowversiontip"); return FALSE;
    default: return FALSE;
    }
}

int CsetupApp::runWizard() {
    const int productType = SetUp::CProductConfig::instance().productType();
    checkMachineConfiguration(productType);
    CInstallProbes probes;
    if (probes.CheckBeforeInstall()) return FALSE;

    if (productType == SetUp::PT_Language) {
        if (!probes.hasBaseProduct()) {
            showTipKey("FNTbqIiaClcuKYyRh");
            return FALSE;
        }
        CStartDlg start;
        start.DoModal();
        return FALSE;
    }
    if (isServerProduct(productType)) return runStartPage(productType);
    if (productType == SetUp::PT_Client) {
        if (!probes.isClientInPlatform()) return runStartPage(productType);
        // The platform's own client is maintained with the platform.
        if (SetUp::CProcessMgr::isClientRunning()) {
            const std::wstring brand = Base::toWide(SetUp::CProductConfig::instance().brandName());
            showTip(Base::formatWide(SetUp::translate("closeprocesstip").c_str(), brand.c_str()));
        }
    }
    return FALSE;
}

int CsetupApp::runSilent() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    if (!SetUp::CheckClientCachePath()) return TRUE;
    if (!CInstallProbes().CheckBeforeSlient()) {
        SLOG("CheckBeforeSlient false");
        return FALSE;
    }
    const int productType = SetUp::CProductConfig::instance().productType();
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    if (productType == SetUp::PT_Client) {
        std::string directory = narrowCommandLine_;
        if (narrowCommandLine_ == kQuietClient) {
            const char* profile = std::getenv("USERPROFILE");
            directory = SetUp::InstallScope::instance().perMachine()
                            ? defaultProgramDir()
                            : std::string(profile ? profile : "") + "\\AppData\\Roaming\\" +
                                  SetUp::CProductConfig::instance().brandName();
        }
        engine.startClientInstall(directory, true);
        return FALSE;
    }
    if (narrowCommandLine_[0] != 's') {
        SLOG("Slient install param error!");
        return FALSE;
    }
    return runSilentServerInstall(productType);
}

int CsetupApp::runSilentServerInstall(int productType) {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    {
        CStartDlg hidden;  // created for its checks, never shown
        if (!hidden.productPreChecks()) {
            SLOG("packageClearUp false");
            return FALSE;
        }
    }
    std::vector<int> features;
    for (const auto& row : kSilentFeatures)
        if (row.productType == productType) features.push_back(row.feature);
    if (features.empty()) {
        SLOG("Don't support slient install");
        return FALSE;
    }
    CInstallState& installState = CInstallState::instance();
    if (productType == SetUp::PT_FULL) installState.serverSelected = true;
    installState.installMode = 0;

    const std::string programDir = defaultProgramDir();
    const std::string databaseDir = programDir + "\\ZOR Servers\\PGData";
    const std::string removal = engine.removalFolder(programDir);
    if (!Base::isDirectoryEmpty(removal) && !Base::deletePath(removal, false)) {
        SLOG("install path delete failed!");
        return FALSE;
    }
    const std::string userData = SetUp::siteDataDir();
    if (Base::pathExists(userData) && !Base::deletePath(userData, false)) {
        SLOG("user data delete failed!");
        return FALSE;
    }
    SetUp::CInstallOptions& options = SetUp::CInstallOptions::instance();
    options.setProgramPath(Base::toWide(programDir));
    options.setDatabasePath(databaseDir);
    options.setFeatures(features);

    if (Base::freeSpaceMB(programDir) < kRequiredSilentMB) {
        SLOG("\tDisk space not enough!");
        return FALSE;
    }
    engine.setOnAllDone([] {});
    engine.startServerInstall(features, programDir, true);
    return FALSE;
}

int CsetupApp::runMaintenance() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    if (commandLine_.empty()) {
        CSecondInstallDlg maintenance;
        maintenance.DoModal();
        return FALSE;
    }
    if (!CInstallProbes().CheckBeforeSlient()) {
        SLOG("CheckBeforeSlient false");
        return FALSE;
    }
    const int productType = SetUp::CProductConfig::instance().productType();
    SetUp::CInstallOptions& options = SetUp::CInstallOptions::instance();
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    if (productType == SetUp::PT_Client) {
        const bool machineWide = SetUp::InstallScope::instance().perMachine();
        std::string directory;
        if (narrowCommandLine_ == kQuietClient) {
            if (machineWide) directory = SetUp::clientRecordLocation(true);
            if (directory.empty()) directory = systemDrive() + ":\\Program Files (x86)\\";
        } else {
            directory = SetUp::clientRecordLocation(machineWide);
        }
        options.setMaintenanceAction(kRepair);
        engine.startClientInstall(directory, true);
        return FALSE;
    }
    if (narrowCommandLine_[0] == 's') {
        readInstallMode(productType);
        engine.setOnAllDone([] {});
        options.setMaintenanceAction(kRepair);
        engine.restore(true);
    }
    return FALSE;
}

int CsetupApp::runUpgrade() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const int productType = SetUp::CProductConfig::instance().productType();
    if (commandLine_.empty()) {
        checkMachineConfiguration(productType);
        if (CInstallProbes().CheckBeforeUpdate()) return FALSE;
        readInstallMode(productType);
        CUpdataDlg upgrade;
        upgrade.DoModal();
        return FALSE;
    }
    if (productType != SetUp::PT_Client) return FALSE;
    if (!CInstallProbes().CheckBeforeSlient()) {
        SLOG("CheckBeforeSlient false");
        return FALSE;
    }
    SetUp::CProcessMgr::instance().startClientInstall(
        SetUp::clientRecordLocation(SetUp::InstallScope::instance().perMachine()), true);
    return FALSE;
}
