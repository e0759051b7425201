// Helpers shared by the Windows-side tests.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace TestSupport {

// A fresh, empty directory under the temporary directory, unique per call.
std::string makeScratchDir(const std::string& stem);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
std::vector<std::string> splitLines(const std::string& text);

}  // namespace TestSupport

namespace TestSupport {
// Waits until the process log's file of today holds a line containing `text`; returns that count.
int waitForProcessLogLines(const std::string& text, int atLeast = 1, int timeoutMs = 5000);
std::string selfPath();
// The stub service program built beside the tests (SETUP_STUB_SERVICE), as the prefix sees it
// (Wine maps / to Z:); empty when the variable is unset.
std::string stubServicePath();
}  // namespace TestSupport

namespace TestSupport {
// Names of the files (not folders) directly in a directory; empty when it does not exist.
std::set<std::string> fileNames(const std::string& directory);
// Records an installed product the way its own installer would (a per-user client while the
// scope is per user): install location, version and product GUID in its uninstall record.
void seedProductRecord(int productType, bool machineWide, const std::string& location, const std::string& version);
}  // namespace TestSupport

namespace TestSupport {
// What the machine shows of any product: its services, the uninstall records in every registry
// view, and the files and folders under `root` and under the public profile (without the day's
// installer log, which every run writes). Rollbacks and removals are compared against it.
std::set<std::string> snapshot(const std::string& root);
// The difference of two snapshots, one "+ added" or "- missing" line per item.
std::string describe(const std::set<std::string>& from, const std::set<std::string>& to);
}  // namespace TestSupport
