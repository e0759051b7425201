#include "base/outside_path.h"

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <vector>

#include "base/text.h"
#include "base/unique_handle.h"

namespace Base {

namespace {
constexpr const char* kShellCharacters = "&|<>^%";
constexpr char kQuote = '"';

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The elements of the path after "X:", without empty and "." elements. Win32 drops trailing dots
// and blanks of an element, so "Windows. " names the same folder as "Windows".
std::vector<std::string> elementsOf(const std::string& path, bool* parent) {
    std::vector<std::string> elements;
    std::string element;
    auto flush = [&] {
        const size_t end = element.find_last_not_of(". ");
        const std::string trimmed = end == std::string::npos ? std::string() : element.substr(0, end + 1);
        if (element == "..") *parent = true;
        if (!trimmed.empty()) elements.push_back(trimmed);
        element.clear();
    };
    for (size_t i = 2; i < path.size(); ++i) {
        if (isSeparator(path[i])) flush();
        else element.push_back(path[i]);
    }
    flush();
    return elements;
}

// Upper case in the system's ordinal rule, as the file system compares names.
std::wstring folded(const std::string& text) {
    std::wstring wide = toWide(text);
    if (!wide.empty()) CharUpperBuffW(&wide[0], static_cast<DWORD>(wide.size()));
    return wide;
}

std::wstring knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)) && path) result = path;
    CoTaskMemFree(path);
    return result;
}

// The 64-bit system's own program folders ("C:\Program Files" and its common files), which the
// known-folder API does not give a 32-bit program (to it, FOLDERID_ProgramFiles is the x86 folder and
// FOLDERID_ProgramFilesX64 an error). Read from the 64-bit view, which a 32-bit system, having one
// view, ignores.
std::vector<std::wstring> nativeProgramFolders() {
    std::vector<std::wstring> folders;
    UniqueHKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                      KEY_QUERY_VALUE | KEY_WOW64_64KEY, key.put()) != ERROR_SUCCESS)
        return folders;
    for (const wchar_t* name : {L"ProgramFilesDir", L"CommonFilesDir"}) {
        wchar_t value[MAX_PATH] = {};
        DWORD size = sizeof(value) - sizeof(wchar_t), type = 0;
        if (RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ))
            folders.emplace_back(value);
    }
    return folders;
}

// "X:\a\b" from the drive and the elements, folded; with long names where the path exists.
std::wstring canonical(const std::string& path, const std::vector<std::string>& elements) {
    std::string joined = path.substr(0, 2);
    for (const std::string& element : elements) joined += "\\" + element;
    if (elements.empty()) joined += "\\";
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetLongPathNameW(toWide(joined).c_str(), buffer, MAX_PATH);
    if (length > 0 && length < MAX_PATH) joined = toNarrow(std::wstring(buffer, length));
    while (joined.size() > 3 && isSeparator(joined.back())) joined.pop_back();
    return folded(joined);
}

std::wstring foldedFolder(const std::wstring& folder) {
    std::wstring result = folded(toNarrow(folder));
    while (result.size() > 3 && result.back() == L'\\') result.pop_back();
    return result;
}

bool isInside(const std::wstring& path, const std::wstring& folder) {
    return !folder.empty() && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == L'\\';
}

// Folders no installation of ours ever is, and whose loss breaks the machine: the Windows folder
// with all below it, and the folders of the system layout themselves.
bool isProtectedFolder(const std::wstring& path) {
    if (path.size() <= 3) return true;  // "X:\"
    wchar_t windows[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring windowsFolder = length > 0 && length < MAX_PATH ? foldedFolder(windows) : L"";
    if (!windowsFolder.empty() && (path == windowsFolder || isInside(path, windowsFolder))) return true;
    for (REFKNOWNFOLDERID id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_ProgramFilesCommon,
                                FOLDERID_ProgramData, FOLDERID_UserProfiles, FOLDERID_Public, FOLDERID_Profile})
        if (path == foldedFolder(knownFolder(id))) return true;
    for (const std::wstring& folder : nativeProgramFolders())
        if (path == foldedFolder(folder)) return true;
    return false;
}
}  // namespace

PathFault checkOutsidePath(const std::string& path) {
    if (path.size() >= kOutsidePathLimit) return PathFault::kTooLong;
    for (char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return PathFault::kControl;
        if (c == kQuote) return PathFault::kQuote;
        if (std::strchr(kShellCharacters, c) != nullptr) return PathFault::kShellCharacter;
    }
    const bool driveLetter =
        path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    // A second colon names a stream or a device: no plain folder.
    if (!driveLetter || path[1] != ':' || !isSeparator(path[2]) || path.find(':', 2) != std::string::npos)
        return PathFault::kNotDriveRooted;
    bool parent = false;
    const std::vector<std::string> elements = elementsOf(path, &parent);
    if (parent) return PathFault::kParentElement;
    if (isProtectedFolder(canonical(path, elements))) return PathFault::kProtectedFolder;
    return PathFault::kNone;
}

const char* pathFaultName(PathFault fault) {
    switch (fault) {
        case PathFault::kNone: return "accepted";
        case PathFault::kNotDriveRooted: return "not an absolute drive-rooted path";
        case PathFault::kQuote: return "holds a quote";
        case PathFault::kControl: return "holds a control character";
        case PathFault::kShellCharacter: return "holds one of & | < > ^ %";
        case PathFault::kParentElement: return "holds a \"..\" element";
        case PathFault::kTooLong: return "too long";
        case PathFault::kProtectedFolder: return "a drive root or a system folder";
    }
    return "refused";
}

}  // namespace Base
