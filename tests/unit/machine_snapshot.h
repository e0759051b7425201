// What a machine shows of the installed products, to compare before and after a road that must
// leave it as it was (a rollback): services, uninstall records in every registry view, and the
// files and folders under the given folders.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace TestSupport {

// One entry per service ("service <name>"), uninstall record ("record <key>") and file or folder
// ("file <path>") under `folders`; the installer's own log folder is left out (each run writes it).
std::set<std::string> machineSnapshot(const std::vector<std::string>& folders);
// The entries `to` has and `from` has not ("+ ..."), then the other way round ("- ..."), one a line.
std::string describeChange(const std::set<std::string>& from, const std::set<std::string>& to);

}  // namespace TestSupport
