/*
 * Forwards each end-of-road agent step to a component built for the agent module at the given
 * installation path.
 */
#include "engine/agent_steps.h"

#include "components/component.h"
#include "foundation/module_ids.h"

namespace SetUp::AgentSteps {

void start(const std::string& installPath, bool launchGui) {
    CComponent(kAgentModule, installPath).StartAgentAfterSetup(launchGui);
}

void showGui(const std::string& installPath) { CComponent(kAgentModule, installPath).ShowAgentGui(); }

}  // namespace SetUp::AgentSteps
