// Running processes found by their executable file name, and ended.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace Base {

// Ids of the running processes whose executable file name equals `image` whole (case-insensitive).
std::vector<DWORD> processIdsNamed(const std::string& image);
// Ends the process with exit code 0; false when it could not be opened or ended.
bool endProcess(DWORD id);
// The full path of the process's image (at most MAX_PATH characters); empty when it cannot be read.
std::string processImagePath(DWORD id);

}  // namespace Base

namespace SetUp {

// Processes by executable file name.
class ProcessKiller {
public:
    // First process whose executable name equals `exeName` exactly (case-insensitive); 0 when none.
    static DWORD findProcessId(const std::string& exeName);
    static bool isProcessRunning(const std::string& exeName) { return findProcessId(exeName) != 0; }
    // Full image path of that process (at most MAX_PATH characters); empty when none.
    static std::string processImagePath(const std::string& exeName);
    // Terminates that process with exit code 0; false when none ran or it could not be ended.
    static bool killProcess(const std::string& exeName);
};

}  // namespace SetUp
