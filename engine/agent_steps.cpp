#include "engine/agent_steps.h"

#include "components/component.h"

namespace SetUp::AgentSteps {

namespace {
constexpr int kAgentModule = 103;
}  // namespace

void start(const std::string& installPath, bool launchGui) {
    CComponent(kAgentModule, installPath).StartAgentAfterSetup(launchGui);
}

void showGui(const std::string& installPath) { CComponent(kAgentModule, installPath).ShowAgentGui(); }

}  // namespace SetUp::AgentSteps
