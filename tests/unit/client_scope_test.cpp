// Which client installation a run serves, for every combination of elevation, the quiet switch and
// the recorded installations. The elevation is an input here: Wine runs every process elevated, so
// a standard user's runs are reached only through this decision.
#include <gtest/gtest.h>

#include "app/client_scope.h"

namespace {

using Outcome = ClientScopeDecision::Outcome;

struct ScopeCase {
    bool elevated, quiet, machineClient, userClient;
    Outcome outcome;
    bool perMachine;  // checked only when the run proceeds
};

constexpr ScopeCase kScopeCases[] = {
    // An administrator serves the machine-wide client...
    {true, false, false, false, Outcome::kProceed, true},
    {true, false, true, false, Outcome::kProceed, true},
    {true, false, true, true, Outcome::kProceed, true},
    {true, true, false, false, Outcome::kProceed, true},
    {true, true, true, true, Outcome::kProceed, true},
    // ...unless only a per-user client exists: that one is repaired or upgraded where it lies,
    // quiet or not.
    {true, false, false, true, Outcome::kProceed, false},
    {true, true, false, true, Outcome::kProceed, false},
    // The quiet road needs an administrator whatever is installed.
    {false, true, false, false, Outcome::kRefuseQuietWithoutAdmin, false},
    {false, true, false, true, Outcome::kRefuseQuietWithoutAdmin, false},
    {false, true, true, false, Outcome::kRefuseQuietWithoutAdmin, false},
    // A standard user may not touch an administrator's machine-wide client...
    {false, false, true, false, Outcome::kRefuseMachineClientWithoutAdmin, false},
    // ...and otherwise serves the per-user one.
    {false, false, false, false, Outcome::kProceed, false},
    {false, false, false, true, Outcome::kProceed, false},
    {false, false, true, true, Outcome::kProceed, false},
};

}  // namespace

TEST(ClientScope, ElevationQuietSwitchAndRecordsDecideTheScope) {
    for (const ScopeCase& c : kScopeCases) {
        SCOPED_TRACE(testing::Message() << "elevated " << c.elevated << ", quiet " << c.quiet << ", machine client "
                                        << c.machineClient << ", user client " << c.userClient);
        ClientScopeInput input;
        input.elevated = c.elevated;
        input.quiet = c.quiet;
        input.machineClient = c.machineClient;
        input.userClient = c.userClient;
        const ClientScopeDecision decision = decideClientScope(input);
        EXPECT_EQ(decision.outcome, c.outcome);
        if (c.outcome == Outcome::kProceed) {
            EXPECT_EQ(decision.perMachine, c.perMachine);
        }
    }
}
