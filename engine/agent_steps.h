// The agent's steps at the end of a road, which the pages ask for once the job is over.
#pragma once

#include <string>

namespace SetUp::AgentSteps {

// Starts the agent of the installation at `installPath` when product and deployment allow it;
// opens its interface when `launchGui` and it was started.
void start(const std::string& installPath, bool launchGui);
// Opens the agent's interface when the product and the deployment call for it.
void showGui(const std::string& installPath);

}  // namespace SetUp::AgentSteps
