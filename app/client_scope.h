// Which installation of the control client a run serves: machine-wide (under Program Files, for
// every user) or per-user (in the user's roaming profile). Decided before the road from the token's
// elevation, the quiet switch and the records of the two installations.
#pragma once

struct ClientScopeInput {
    bool elevated = false;       // the process token is elevated (an administrator)
    bool quiet = false;          // "/q": the run is driven by a deployment tool
    bool machineClient = false;  // a machine-wide client is recorded
    bool userClient = false;     // a per-user client is recorded for this user
};

struct ClientScopeDecision {
    enum Outcome { kProceed, kRefuseQuietWithoutAdmin, kRefuseMachineClientWithoutAdmin };
    Outcome outcome = kProceed;
    bool perMachine = true;  // only meaningful for kProceed
};

// The decision takes the elevation as an input: Wine runs every process elevated, so the standard
// user's branches are reached only through it.
ClientScopeDecision decideClientScope(const ClientScopeInput& input);

// Whether this process runs with an elevated (administrator) token.
bool isElevated();
