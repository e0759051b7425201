/*
 * Helpers for the start page's path handling: trimming a browsed folder down to its base by
 * dropping one trailing suffix component, reading a drive's free megabytes, checking that figure
 * against kRequiredFreeMB, and emptying a directory before installing into it.
 */
#include "ui/start_paths.h"

#include "base/disk_space.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"

namespace {
bool endsWith(const std::wstring& text, const std::wstring& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

std::wstring browseBase(const std::wstring& picked, const std::wstring& suffix) {
    std::wstring base = picked;
    // The trailing backslash goes first so that "D:\Base\suffix\" also loses its suffix; a bare
    // "D:\" comes back as "D:".
    if (!base.empty() && base.back() == L'\\') base.pop_back();
    // Only a whole trailing component is the suffix: "D:\MyZelvanthor" is a folder of its own.
    const std::wstring component = L"\\" + suffix;
    if (!suffix.empty() && endsWith(base, component)) base.erase(base.size() - component.size());
    return base;
}

int driveFreeMegabytes(const std::wstring& path) {
    // Only the drive letter counts, and drive letters are ASCII.
    return path.empty() ? 0 : Base::freeSpaceMB(std::string(1, static_cast<char>(path[0])));
}

bool hasRequiredSpace(int freeMB) { return freeMB >= kRequiredFreeMB; }

bool clearDirectory(const std::string& directory) {
    const std::wstring wideDirectory = Base::toWide(directory);
    WIN32_FIND_DATAW entry = {};
    Base::UniqueFindHandle find(::FindFirstFileW((wideDirectory + L"\\*").c_str(), &entry));
    // A failed search, such as for a missing directory, skips deletion and falls through to the
    // check below.
    if (find) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            (void)Base::deletePath(directory + "\\" + Base::toNarrow(name), false);
        } while (::FindNextFileW(find.get(), &entry));
    }
    // The result is judged by the directory's final state, not by each deletion's result, so a
    // missing directory or any undeletable entry gives false.
    return Base::pathExists(directory) && Base::isDirectoryEmpty(directory);
}
