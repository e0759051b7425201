#include "base/system_check.h"

#include <windows.h>

#include <string>

#include "base/archiver.h"
#include "base/file_utils.h"
#include "base/text.h"

namespace Base {

namespace {
constexpr int kCheckScriptResourceId = 471;
constexpr const char* kCheckScriptResourceType = "BAT";
constexpr const char* kCheckScriptFileName = "Qx_CheckInfo.bat";
constexpr const char* kFindingsFileName = "Qx_CheckInfo.txt";
}  // namespace

bool runSystemCheck() {
    const std::string temp = tempDir();
    // The temporary directory is reused across runs: an earlier run's script or findings must not
    // be taken for this run's.
    DeleteFileW(toWide(temp + kFindingsFileName).c_str());
    DeleteFileW(toWide(temp + kCheckScriptFileName).c_str());
    // Only the script this run wrote is run (a build without it has nothing to check).
    if (!liberateToTemp(kCheckScriptFileName, kCheckScriptResourceId, kCheckScriptResourceType)) return true;
    runBatchInDir(temp, kCheckScriptFileName);
    return !pathExists(temp + kFindingsFileName);
}

}  // namespace Base
