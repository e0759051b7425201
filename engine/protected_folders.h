// Folders of a per-machine installation that other users must not write: the product data folder
// under the public profile (uninstaller, logs, settings) and an installation root outside
// "Program Files". A per-user installation keeps the user's own rights on both.
#pragma once

#include <string>

namespace SetUp {

// Every product but a client installed for the current user only.
bool installsPerMachine();

// True when path is "Program Files" (either view) or lies inside it.
bool isUnderProgramFiles(const std::string& path);

// Whether a root gets the rights of "Program Files": a per-machine root this run creates outside
// it ("Program Files" has those rights already; a folder the user had is the user's).
bool protectsInstallRoot(const std::string& root, bool createdNow, bool perMachine);

// Creates the installation root when missing, with protected rights where protectsInstallRoot says.
void createInstallRoot(const std::string& root);

// "C:\Users\Public\<brand>": created when missing and, for a per-machine elevated run, given the
// rights of "Program Files"; the log, uninstaller and settings folders below inherit them.
void protectProductDataFolder();

}  // namespace SetUp
