// What stops a maintenance action or an upgrade before it starts (programs of the product that are
// still running, packages that depend on the platform), and what "Next" on Modify makes of the
// ticked features. The maintenance and upgrade pages show the tip these return.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/install_choices.h"

// How the checks see the machine; system() asks the process list and the uninstall records.
struct MaintenanceProbes {
    std::function<bool(const std::string&)> processRunning;  // by executable file name
    std::function<bool()> clientRunning;
    std::function<bool()> watchdogRunning;
    std::function<bool(int productType)> productInstalled;

    static MaintenanceProbes system();
};

// The message that stops `action`, a SetUp::MaintenanceAction (empty: it may go on). Only the
// platform and the client are checked; the watchdog hit is logged under `logName`.
std::wstring maintenanceBlocker(int productType, int action, const MaintenanceProbes& probes, const char* logName);
// The message that stops an upgrade (empty: it may go on).
std::wstring upgradeBlocker(int productType, const MaintenanceProbes& probes);

enum class ModifyVerdict { accepted, serverAndStream, nothingSelected, sameAsInstalled };
struct ModifyDecision {
    ModifyVerdict verdict;
    std::vector<int> features;  // the selection in the order server, stream, client
};
// Next on Modify of the platform: the ticked boxes against the features installed now.
ModifyDecision decideModify(bool server, bool stream, bool client, const std::vector<int>& installedFeatures);
// Translation key of the tip a refused Modify shows (nullptr when accepted).
const char* modifyVerdictKey(ModifyVerdict verdict);
