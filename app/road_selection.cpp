// The second half of the start-up: from the installed state, the product and the command line,
// exactly one road runs — a modal page chain, an engine run without pages, or one message.
#include <windows.h>

#include "app/install_checks.h"
#include "app/installed_state.h"
#include "app/setup_app.h"
#include "base/system_check.h"
#include "engine/install_options.h"
#include "engine/payload.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "ui/start_dlg.h"

namespace {

// Start page mode of each server product (the OpenAPI page takes its own).
struct ScenarioRow {
    int productType;
    int installScenario;
};
constexpr ScenarioRow kStartScenarios[] = {
    {SetUp::PT_FULL, 0}, {SetUp::PT_ADS, 8}, {SetUp::PT_SAC, 5}, {SetUp::PT_Client, 6}};

bool isServerProduct(int productType) {
    return productType == SetUp::PT_FULL || productType == SetUp::PT_ADS || productType == SetUp::PT_OpenAPI ||
           productType == SetUp::PT_SAC;
}

int runStartPage(int productType) {
    CStartDlg start;
    for (const auto& row : kStartScenarios)
        if (row.productType == productType) start.setInstallScenario(row.installScenario);
    start.DoModal();
    return FALSE;
}

}  // namespace

int CsetupApp::selectRoad() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const int state = CInstallState::instance().state();
    SetUp::CInstallOptions::instance().setRoadKind(state);

    if (SetUp::CProductConfig::instance().productType() == SetUp::PT_ADS && !narrowCommandLine_.empty() &&
        narrowCommandLine_[0] == 'u') {
        SetUp::unrarADSComponentsToTempDir();
        SLOG("ADS.exe unzip component finished");
        return TRUE;
    }

    switch (state) {
    case CInstallState::kNotInstalled: return commandLine_.empty() ? runWizard() : runSilent();
    case CInstallState::kNewerInstalled: showTipKey("installlowversiontip"); return FALSE;
    default:
        // Maintenance (same version) and upgrade (older version) have no pages in this build.
        SLOG("state %d has no road in this build", state);
        return FALSE;
    }
}

int CsetupApp::runWizard() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const int productType = SetUp::CProductConfig::instance().productType();
    if (isServerProduct(productType) && !Base::runSystemCheck()) {
        // The configuration page that shows the findings belongs to the server builds' pages.
        SLOG("the machine is below the recommended configuration");
    }
    CInstallProbes probes;
    if (probes.CheckBeforeInstall()) return FALSE;

    if (productType == SetUp::PT_Language) {
        if (!probes.hasBaseProduct()) {
            showTipKey("FNTbqIiaClcuKYyRh");
            return FALSE;
        }
        return runStartPage(productType);
    }
    if (isServerProduct(productType) || productType == SetUp::PT_Client) return runStartPage(productType);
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
    const bool quietClient = productType == SetUp::PT_Client;
    const bool silentServer = isServerProduct(productType) && !narrowCommandLine_.empty() && narrowCommandLine_[0] == 's';
    if (!quietClient && !silentServer) {
        SLOG("Slient install param error!");
        return FALSE;
    }
    SLOG("the run without pages of product type %d is not part of this build", productType);
    return FALSE;
}
