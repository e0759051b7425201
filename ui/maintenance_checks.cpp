/*
 * Decides, through injected probes, whether a maintenance action or an upgrade may start, and
 * returns the translated message that blocks it or an empty string. It also judges a Modify
 * selection against the installed features. Both blocker functions check only the platform and the
 * client. They look first at the player, then the client, then the watchdog. maintenanceBlocker
 * also refuses an action other than repair on the platform while a dependent package is installed.
 * A probe left empty counts as not running or not installed, so callers may leave out any probe.
 */
#include "ui/maintenance_checks.h"

#include <algorithm>

#include "base/processes.h"
#include "base/text.h"
#include "engine/install_checks.h"
#include "engine/process_mgr.h"
#include "foundation/agent_names.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace {

constexpr const char* kPlayerExe = "QvPlayer.exe";

// The translated text serves as the format string and receives the argument.
std::wstring formatKey(const char* key, const std::wstring& argument) {
    return Base::formatWide(SetUp::translate(key).c_str(), argument.c_str());
}

// The product name the "exit the client first" text names.
std::wstring clientProductName() { return SetUp::CProductConfig::instance().productName(SetUp::PT_FULL); }

bool checksRunningPrograms(int productType) { return productType == SetUp::PT_FULL || productType == SetUp::PT_Client; }

// The first two checks of every action: the video player, then the client.
std::wstring playerOrClientBlocker(const MaintenanceProbes& probes) {
    // Each probe is checked for being set before it is called; an unset probe is passed over.
    if (probes.processRunning && probes.processRunning(kPlayerExe))
        return formatKey("PleaseTurnOffssDLmlJb", Base::toWide(kPlayerExe));
    if (probes.clientRunning && probes.clientRunning()) return formatKey("closeprocesstip", clientProductName());
    return L"";
}

}  // namespace

MaintenanceProbes MaintenanceProbes::system() {
    MaintenanceProbes probes;
    probes.processRunning = [](const std::string& exe) { return SetUp::ProcessKiller::isProcessRunning(exe); };
    probes.clientRunning = [] { return SetUp::CProcessMgr::isClientRunning(); };
    probes.watchdogRunning = [] { return SetUp::CProcessMgr::isWatchdogRunning(); };
    probes.productInstalled = [](int productType) { return CInstallProbes().isProductInstalled(productType); };
    return probes;
}

std::wstring maintenanceBlocker(int productType, int action, const MaintenanceProbes& probes, const char* logName) {
    // Products other than the platform and the client are never blocked here.
    if (!checksRunningPrograms(productType)) return L"";
    std::wstring message = playerOrClientBlocker(probes);
    if (!message.empty()) return message;
    if (probes.watchdogRunning && probes.watchdogRunning()) {
        const char* setupLogName_ = logName;
        SLOG("%s is running...", SetUp::kAgentGuiImage);
        return SetUp::translate("PleaseCloseTheGuardDiXSGVost");
    }
    // Packages built on the platform must go before the platform changes shape or goes away.
    if (productType == SetUp::PT_FULL && action != SetUp::kActionRepair && probes.productInstalled) {
        // Checked in this order, so when both packages are installed only the first one's message
        // shows.
        if (probes.productInstalled(SetUp::PT_OpenAPI)) return SetUp::translate("szUNIOpenAPI");
        if (probes.productInstalled(SetUp::PT_SAC)) return SetUp::translate("szUNISAC");
    }
    return L"";
}

std::wstring upgradeBlocker(int productType, const MaintenanceProbes& probes) {
    if (!checksRunningPrograms(productType)) return L"";
    std::wstring message = playerOrClientBlocker(probes);
    if (!message.empty()) return message;
    if (probes.watchdogRunning && probes.watchdogRunning()) {
        // The platform gets a fixed text, while the client gets a text formatted with the agent
        // image name.
        if (productType == SetUp::PT_FULL) return SetUp::translate("PleaseCloseTheGuardDiXSGVost");
        return formatKey("CCCHECK", Base::toWide(SetUp::kAgentGuiImage));
    }
    return L"";
}

ModifyDecision decideModify(bool server, bool stream, bool client, const std::vector<int>& installedFeatures) {
    // Server and stream together are refused before any other check, even with the client ticked.
    if (server && stream) return {ModifyVerdict::serverAndStream, {}};
    if (!server && !stream && !client) return {ModifyVerdict::nothingSelected, {}};
    std::vector<int> selection;
    if (server) selection.push_back(SetUp::kFeaturePlatform);
    if (stream) selection.push_back(SetUp::kFeatureStream);
    if (client) selection.push_back(SetUp::kFeatureClient);
    // The comparison ignores order and duplicates in the installed list. Example: server and
    // client ticked against installed {client, platform, platform} gives sameAsInstalled. The
    // returned features keep the order server, stream, client.
    std::vector<int> sortedSelection = selection, sortedInstalled = installedFeatures;
    std::sort(sortedSelection.begin(), sortedSelection.end());
    std::sort(sortedInstalled.begin(), sortedInstalled.end());
    sortedInstalled.erase(std::unique(sortedInstalled.begin(), sortedInstalled.end()), sortedInstalled.end());
    if (sortedSelection == sortedInstalled) return {ModifyVerdict::sameAsInstalled, selection};
    return {ModifyVerdict::accepted, selection};
}

const char* modifyVerdictKey(ModifyVerdict verdict) {
    switch (verdict) {
        case ModifyVerdict::serverAndStream: return "ServerorStream";
        case ModifyVerdict::nothingSelected: return "checkcomponenttip";
        case ModifyVerdict::sameAsInstalled: return "TheSelectedComponentbJeqLdbt";
        // An accepted verdict has no tip, so the caller receives nullptr.
        default: return nullptr;
    }
}
