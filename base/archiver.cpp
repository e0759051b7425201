/*
 * Writes helper programs held as resources of this executable into the temporary folder, and runs
 * command-interpreter texts through runChild. prepareHelper records, per file name, the size and
 * last-write time of the file it wrote or adopted, so a later call skips the write while that
 * stamp still matches. unpackArchive, runHidden and runBatchInDir build cmd texts and hand them to
 * runChild. The record map and every prepareHelper call are serialised by one mutex.
 */
#include "base/archiver.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "base/child_process.h"
#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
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

// Empty when the file is absent or its attributes cannot be read; the 64-bit size is joined from
// the high and low halves.
std::optional<WrittenFile> fileStamp(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(toWide(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return WrittenFile{(ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow, data.ftLastWriteTime};
}

// Whether the file holds exactly the bytes of resource (type, id) of this image.
bool holdsResource(const std::string& path, int resourceId, const std::string& resourceType) {
    // A null module means this process's own image; a resource that cannot be found, loaded or
    // locked counts as not held.
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(resourceId), toWide(resourceType).c_str());
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return false;
    const DWORD size = SizeofResource(nullptr, found);
    // Opened with full sharing, so that a copy another process holds open can still be read.
    UniqueHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER length = {};
    // The length is compared before any read, so a file of another size is rejected without
    // reading it.
    if (!file || !GetFileSizeEx(file.get(), &length) || length.QuadPart != size) return false;
    std::string content(size, '\0');
    DWORD read = 0;
    return ReadFile(file.get(), &content[0], size, &read, nullptr) && read == size &&
           std::memcmp(content.data(), bytes, size) == 0;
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
    // Fast path: this process wrote or adopted the file and its stamp is unchanged, so nothing is
    // written and `written` stays false.
    if (ours != g_helpersWritten.end() && now && *now == ours->second) return true;
    // Any older record is stale from here on; a new one is stored only once the file is adopted or
    // written anew.
    g_helpersWritten.erase(fileName);
    // A nested installer and the one that started it share the temporary folder and may both write
    // the same helper (the archiver), one of them while the other runs it, which a rewrite could not
    // replace: the very bytes of our resource are taken as they lie.
    if (now && holdsResource(path, resourceId, resourceType)) {
        g_helpersWritten[fileName] = *now;
        return true;
    }
    // Both the write's own report and a readable stamp afterwards are needed; a failure leaves no
    // record, so the next call tries again.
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
    // With archive a.7z and output D:\x this gives cd /d "<temp>" && .\7za.exe x "a.7z" -o"D:\x"
    // -aoa. The program is started from the temporary folder by relative path, and because the
    // text begins with cd, cmdLine neither rewrites nor wraps it.
    const std::string text = "cd /d " + quoteArgument(tempDir()) + " && .\\" + kArchiverFileName + " x " +
                             quoteArgument(archivePath) + " -o" + quoteArgument(outputDir) + " -aoa";
    // Waits without limit; succeeded() needs a start, an end within the wait and exit code 0.
    const ChildResult result = runChild(cmdLine(text), INFINITE);
    if (!result.succeeded())
        SLOG("unzip '%s' to [%s] failed, exit code %lu", archivePath.c_str(), outputDir.c_str(), result.exitCode);
    return result.succeeded();
}

bool runHidden(const std::string& program, const std::string& arguments, unsigned long timeoutMs) {
    std::string text = quoteArgument(program);
    // This text begins with the quoted program, so cmdLine wraps it in one more pair of quotes.
    // The result tells only whether cmd started, not how the program ended.
    if (!arguments.empty()) text += " " + arguments;
    return runChild(cmdLine(text), timeoutMs).started;
}

bool runBatchInDir(const std::string& directory, const std::string& batchName) {
    // Reports only whether cmd started; the batch's exit code is not looked at.
    return runChild(cmdLine("cd /d " + quoteArgument(directory) + " && " + quoteArgument(".\\" + batchName)), INFINITE)
        .started;
}

}  // namespace Base
