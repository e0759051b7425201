// How a recipe asks the user for another port when the one it wants is taken: the port dialog the
// program installed at start-up, opened modally on the recipe's own thread, unless a test has put
// its own answer in place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace SetUp {

// The port the user gave for `occupied`; nothing when the dialog did not end with OK.
using PortPrompt = std::function<std::optional<uint16_t>(uint16_t occupied)>;

std::optional<uint16_t> askForPort(uint16_t occupied);
// Installs the dialog that asks the user (the pages live above the recipes).
void setPortDialog(PortPrompt dialog);
// Test seam: replaces the dialog (empty: the dialog again).
void setPortPromptForTesting(PortPrompt prompt);

}  // namespace SetUp
