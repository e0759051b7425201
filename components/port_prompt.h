// How a recipe asks the user for another port when the one it wants is taken: the port dialog,
// opened modally on the recipe's own thread, unless a test has put its own answer in place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace SetUp {

// The port the user gave for `occupied`; nothing when the dialog did not end with OK.
using PortPrompt = std::function<std::optional<uint16_t>(uint16_t occupied)>;

std::optional<uint16_t> askForPort(uint16_t occupied);
// Test seam: replaces the dialog (empty: the dialog again).
void setPortPromptForTesting(PortPrompt prompt);

}  // namespace SetUp
