/*
 * Compares a source tree with its copy file by file and collects the relative paths of every file
 * or folder that did not arrive intact. filesNotCopied starts collect at the root. collect
 * recurses into each subfolder and calls sameContent for each file.
 */
#include "base/copy_check.h"

#include <windows.h>

#include "base/text.h"
#include "base/unique_handle.h"

namespace Base {

namespace {

constexpr DWORD kChunkSize = 64 * 1024;

UniqueHandle openForReading(const std::string& path) {
    // Full sharing lets a file be read while others hold it open for writing or deletion. A failed
    // open gives an empty handle, which counts as not copied.
    return UniqueHandle(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

bool sameContent(const std::string& first, const std::string& second) {
    UniqueHandle a = openForReading(first), b = openForReading(second);
    if (!a || !b) return false;
    LARGE_INTEGER sizeA = {}, sizeB = {};
    // Files of different sizes fail at once, before any byte is read.
    if (!GetFileSizeEx(a.get(), &sizeA) || !GetFileSizeEx(b.get(), &sizeB) || sizeA.QuadPart != sizeB.QuadPart)
        return false;
    std::string bufferA(kChunkSize, '\0'), bufferB(kChunkSize, '\0');
    for (;;) {
        DWORD readA = 0, readB = 0;
        if (!ReadFile(a.get(), &bufferA[0], kChunkSize, &readA, nullptr) ||
            !ReadFile(b.get(), &bufferB[0], kChunkSize, &readB, nullptr) || readA != readB)
            return false;
        // Zero bytes from both reads means both files ended together, with every chunk equal.
        if (readA == 0) return true;
        if (bufferA.compare(0, readA, bufferB, 0, readB) != 0) return false;
    }
}

// Walks `relative` (empty or ending in "\") below both roots.
bool collect(const std::string& source, const std::string& target, const std::string& relative,
             std::vector<std::string>& notCopied) {
    WIN32_FIND_DATAW entry;
    UniqueFindHandle find(FindFirstFileW(toWide(source + "\\" + relative + "*").c_str(), &entry));
    // A folder that cannot be listed is reported by the caller: a subfolder as its relative path,
    // the root as the source path itself.
    if (!find) return false;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::string path = relative + toNarrow(name);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // A subfolder is walked with a backslash appended, so the paths of its files start
            // with it, as in bin\app.dll.
            if (!collect(source, target, path + "\\", notCopied)) notCopied.push_back(path);
        } else if (!sameContent(source + "\\" + path, target + "\\" + path)) {
            notCopied.push_back(path);
        }
    } while (FindNextFileW(find.get(), &entry));
    return true;
}

}  // namespace

std::vector<std::string> filesNotCopied(const std::string& source, const std::string& target) {
    std::vector<std::string> notCopied;
    if (!collect(source, target, "", notCopied)) notCopied.push_back(source);
    return notCopied;
}

}  // namespace Base
