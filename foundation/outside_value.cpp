/*
 * Hands an outside path back unchanged when it passes the check; otherwise it logs and shows a
 * refusal and ends the process.
 */
#include "foundation/outside_value.h"

#include <cstdlib>

#include "base/outside_path.h"
#include "foundation/character_mgr.h"
#include "foundation/exit_codes.h"
#include "foundation/install_log.h"
#include "foundation/tip_presenter.h"

namespace SetUp {

namespace {
constexpr const char* kKeyUnsafePath = "UnsafePathRefused";
}  // namespace

std::string acceptOutsidePath(const std::string& path, const std::string& source) {
    if (path.empty()) return path;
    const Base::PathFault fault = Base::checkOutsidePath(path);
    if (fault == Base::PathFault::kNone) return path;
    SETUP_LOG_NAME("SetUp::acceptOutsidePath");
    SLOG_TEXT("rejected value from " + source + ": [" + path + "] (" + Base::pathFaultName(fault) + ")");
    presentTip(translate(kKeyUnsafePath));
    // std::exit runs the log's exit hook, registered when the logger was first created, so the
    // refusal line is drained to disk before the process ends.
    std::exit(kExitRejectedValue);
}

}  // namespace SetUp
