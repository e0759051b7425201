#include "app/client_scope.h"

#include <windows.h>

#include "base/folder_security.h"

bool isElevated() { return Base::processElevated(); }

ClientScopeDecision decideClientScope(const ClientScopeInput& input) {
    ClientScopeDecision decision;
    if (input.elevated) {
        // An administrator serves the machine-wide client, unless only a per-user one exists: that
        // one is repaired or upgraded where it lies.
        decision.perMachine = !(input.userClient && !input.machineClient);
        return decision;
    }
    // The quiet road writes Program Files and the machine's records: it needs an administrator.
    if (input.quiet) {
        decision.outcome = ClientScopeDecision::kRefuseQuietWithoutAdmin;
        return decision;
    }
    // A standard user may not touch the machine-wide client an administrator installed.
    if (input.machineClient && !input.userClient) {
        decision.outcome = ClientScopeDecision::kRefuseMachineClientWithoutAdmin;
        return decision;
    }
    decision.perMachine = false;
    return decision;
}
