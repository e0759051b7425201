#include "components/port_prompt.h"

#include <mutex>

#include "base/text.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/unattended_run.h"
#include "ui/nignx_port.h"

namespace SetUp {

namespace {
std::mutex g_promptLock;
PortPrompt g_prompt;  // guarded by g_promptLock
}  // namespace

void setPortPromptForTesting(PortPrompt prompt) {
    std::lock_guard<std::mutex> lock(g_promptLock);
    g_prompt = std::move(prompt);
}

std::optional<uint16_t> askForPort(uint16_t occupied) {
    PortPrompt prompt;
    {
        std::lock_guard<std::mutex> lock(g_promptLock);
        prompt = g_prompt;
    }
    if (prompt) return prompt(occupied);
    if (unattendedRun()) {
        // Nobody answers a dialog in a run a deployment tool drives: the port stays taken, which
        // ends the job as a failure.
        SETUP_LOG_NAME("SetUp::askForPort");
        SLOG("port %d is occupied; an unattended run cannot ask for another", static_cast<int>(occupied));
        CProcessMgr::instance().abortJob(
            Base::formatWide(translate("PortDOccupiedInstallZmkxbeYR").c_str(), static_cast<int>(occupied)));
        return std::nullopt;
    }
    // A worker thread has no window of its own: the page the job runs under owns the dialog, which
    // keeps it in front of that page and the page disabled while it asks.
    CNignxPort dialog(occupied, currentFullPage());
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.port();
}

}  // namespace SetUp
