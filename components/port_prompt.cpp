#include "components/port_prompt.h"

#include <mutex>

#include "base/text.h"
#include "components/job_control.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/unattended_run.h"

namespace SetUp {

namespace {
std::mutex g_promptLock;
PortPrompt g_prompt;  // guarded by g_promptLock
PortPrompt g_dialog;  // guarded by g_promptLock
}  // namespace

void setPortDialog(PortPrompt dialog) {
    std::lock_guard<std::mutex> lock(g_promptLock);
    g_dialog = std::move(dialog);
}

void setPortPromptForTesting(PortPrompt prompt) {
    std::lock_guard<std::mutex> lock(g_promptLock);
    g_prompt = std::move(prompt);
}

std::optional<uint16_t> askForPort(uint16_t occupied) {
    PortPrompt prompt, dialog;
    {
        std::lock_guard<std::mutex> lock(g_promptLock);
        prompt = g_prompt;
        dialog = g_dialog;
    }
    if (prompt) return prompt(occupied);
    if (unattendedRun()) {
        // Nobody answers a dialog in a run a deployment tool drives: the port stays taken, which
        // ends the job as a failure.
        SETUP_LOG_NAME("SetUp::askForPort");
        SLOG("port %d is occupied; an unattended run cannot ask for another", static_cast<int>(occupied));
        Job::abort(Base::formatWide(translate("PortDOccupiedInstallZmkxbeYR").c_str(), static_cast<int>(occupied)));
        return std::nullopt;
    }
    if (!dialog) return std::nullopt;
    return dialog(occupied);
}

}  // namespace SetUp
