#include "base/archiver.h"

#include <windows.h>

#include <map>
#include <mutex>
#include <optional>

#include "base/child_process.h"
#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "foundation/install_log.h"

namespace Base {

namespace {
constexpr int kArchiverResourceId = 326;
constexpr const char* kArchiverFileName = "7za.exe";

// What this process wrote, to tell its own file from one put there since.
struct WrittenFile {
    ULONGLONG size = 0;
    FILETIME lastWrite = {};
    bool operator==(const WrittenFile& other) const {
        return size == other.size && CompareFileTime(&lastWrite, &other.lastWrite) == 0;
    }
};

std::optional<WrittenFile> fileStamp(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(toWide(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return WrittenFile{(ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow, data.ftLastWriteTime};
}

std::mutex g_helperMutex;
std::map<std::string, WrittenFile> g_helpersWritten;  // by file name; guarded by g_helperMutex
}  // namespace

bool prepareHelper(const std::string& fileName, int resourceId, const std::string& resourceType, bool* written) {
    SETUP_LOG_NAME("Base::prepareHelper");
    std::lock_guard<std::mutex> lock(g_helperMutex);
    if (written) *written = false;
    const std::string path = tempDir() + fileName;
    const auto ours = g_helpersWritten.find(fileName);
    const std::optional<WrittenFile> now = fileStamp(path);
    if (ours != g_helpersWritten.end() && now && *now == ours->second) return true;
    g_helpersWritten.erase(fileName);
    const bool complete = CFileUtils::liberateFileToTargetDir(path, resourceId, resourceType);
    const std::optional<WrittenFile> stamp = fileStamp(path);
    if (!complete || !stamp) {
        SLOG("write '%s' failed: not run", path.c_str());
        return false;
    }
    g_helpersWritten[fileName] = *stamp;
    if (written) *written = true;
    return true;
}

bool prepareArchiver() { return prepareHelper(kArchiverFileName, kArchiverResourceId, "EXE"); }

bool unpackArchive(const std::string& outputDir, const std::string& archivePath) {
    SETUP_LOG_NAME("Base::unpackArchive");
    if (!prepareArchiver()) return false;
    const std::string text = "cd /d " + quoteArgument(tempDir()) + " && .\\" + kArchiverFileName + " x " +
                             quoteArgument(archivePath) + " -o" + quoteArgument(outputDir) + " -aoa";
    const ChildResult result = runChild(cmdLine(text), INFINITE);
    if (!result.succeeded())
        SLOG("unzip '%s' to [%s] failed, exit code %lu", archivePath.c_str(), outputDir.c_str(), result.exitCode);
    return result.succeeded();
}

bool runHidden(const std::string& program, const std::string& arguments, unsigned long timeoutMs) {
    std::string text = quoteArgument(program);
    if (!arguments.empty()) text += " " + arguments;
    return runChild(cmdLine(text), timeoutMs).started;
}

bool runBatchInDir(const std::string& directory, const std::string& batchName) {
    return runChild(cmdLine("cd /d " + quoteArgument(directory) + " && " + quoteArgument(".\\" + batchName)), INFINITE)
        .started;
}

}  // namespace Base
