// Helpers shared by the Windows-side tests.
#pragma once

#include "machine_snapshot.h"

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "base/unique_handle.h"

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
// The marker a test-payload script or stand-in program at `path` leaves in SETUP_TEST_MARKERS when
// it runs: the full path with ":" and "\" made "_", and ".ran" (tools/test_marker.h).
std::string markerOf(const std::string& path);
// A scratch folder for the markers, made on the first call and set as SETUP_TEST_MARKERS for this
// process (and so for setup.exe and everything it starts).
const std::string& markerFolder();
// Names of the files (not folders) directly in a directory; empty when it does not exist.
std::set<std::string> fileNames(const std::string& directory);
// A process of this name runs for the scope (a copy of this test program that only sleeps).
class NamedProcess {
public:
    NamedProcess(const std::string& folder, const std::string& exeName);
    ~NamedProcess() { stop(); }
    bool started() const { return static_cast<bool>(process_); }
    bool running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }
    void stop();

private:
    Base::UniqueHandle process_;
};

// Records an installed product the way its own installer would (a per-user client while the
// scope is per user): install location, version and product GUID in its uninstall record.
void seedProductRecord(int productType, bool machineWide, const std::string& location, const std::string& version);
}  // namespace TestSupport

namespace TestSupport {
// The machine as a rollback or removal must leave it: services, uninstall records and the files
// under `root` and under the public profile (see machineSnapshot).
inline std::set<std::string> snapshot(const std::string& root) { return machineSnapshot({root, "C:\\Users\\Public"}); }
inline std::string describe(const std::set<std::string>& from, const std::set<std::string>& to) {
    return describeChange(from, to);
}
}  // namespace TestSupport
