// The names of the watchdog agent, which several roads stop, start and look for.
#pragma once

namespace SetUp {

constexpr const char* kAgentServiceName = "TendAgent";
constexpr const char* kAgentGuiImage = "TendAgentGUI.exe";

}  // namespace SetUp
