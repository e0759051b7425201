#include "base/temp_folder.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <cwctype>
#include <mutex>
#include <vector>

#include "base/file_utils.h"
#include "base/folder_security.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"

namespace Base {

namespace {
constexpr const char* kTempFolderName = "InstallationTempFile";
constexpr const wchar_t* kLockPrefix = L"Local\\InstallationTempFile-";
constexpr int kRefusedFolderAttempts = 100;

std::mutex g_folderMutex;
std::string g_folder;         // guarded by g_folderMutex; empty until prepareTempFolder
std::string g_refusedFolder;  // the stand-in of a refused run, removed by removeRefusedTempFolder
UniqueHandle g_lock;          // held from prepareTempFolder to the end of the process

// The SID of this process's user as text, "unknown" when the token cannot be read.
std::wstring userSidText() {
    std::vector<BYTE> user = currentUserSid();
    wchar_t* text = nullptr;
    if (user.empty() || !ConvertSidToStringSidW(user.data(), &text)) return L"unknown";
    std::wstring sid = text;
    LocalFree(text);
    return sid;
}

// Owners a lock of ours can have: this user, or Administrators / SYSTEM (an elevated token's
// default owner). Anything else was made by another user to keep a folder we must replace.
bool trustedOwner(HANDLE lock) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(lock, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return false;
    bool trusted = false;
    if (owner && IsValidSid(owner)) {
        wchar_t* text = nullptr;
        if (ConvertSidToStringSidW(owner, &text)) {
            trusted = userSidText() == text;
            LocalFree(text);
        }
        trusted =
            trusted || IsWellKnownSid(owner, WinBuiltinAdministratorsSid) || IsWellKnownSid(owner, WinLocalSystemSid);
    }
    LocalFree(descriptor);
    return trusted;
}

// A fresh folder beside the refused one, so that a refusing run still reads only what it wrote.
std::string makeRefusedStandIn(const std::string& folder) {
    for (int attempt = 0; attempt < kRefusedFolderAttempts; ++attempt) {
        const std::string candidate =
            folder + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount() + attempt);
        if (createFolderWithRights(candidate, FolderRights::PrivateToUser)) return candidate;
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    return std::string();
}
}  // namespace

std::string defaultTempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD len = GetTempPathW(MAX_PATH + 1, buffer);
    return toNarrow(std::wstring(buffer, len > MAX_PATH ? 0 : len)) + kTempFolderName;
}

std::string currentTempFolder() {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    return g_folder.empty() ? defaultTempFolder() : g_folder;
}

std::wstring tempFolderLockName(const std::string& folder) {
    // Object names end at MAX_PATH characters: the path goes in as a hash of its lower-case form
    // (case does not tell folders apart), FNV-1a over its UTF-16 units.
    unsigned long long hash = 14695981039346656037ull;
    for (wchar_t c : toWide(folder)) {
        hash ^= static_cast<unsigned long long>(std::towlower(c == L'/' ? L'\\' : c));
        hash *= 1099511628211ull;
    }
    wchar_t hex[17] = {};
    swprintf(hex, 17, L"%016llx", hash);
    return kLockPrefix + userSidText() + L"-" + hex;
}

UniqueHandle createTempFolderLock(const std::string& folder, bool* existed) {
    // Not every system names an owner by itself (Wine leaves it empty): this one is set.
    std::vector<BYTE> user = currentUserSid();
    SECURITY_DESCRIPTOR descriptor;
    SECURITY_ATTRIBUTES attributes = {sizeof(attributes), &descriptor, FALSE};
    const bool owned = !user.empty() && InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                       SetSecurityDescriptorOwner(&descriptor, user.data(), FALSE);
    UniqueHandle lock(CreateMutexW(owned ? &attributes : nullptr, FALSE, tempFolderLockName(folder).c_str()));
    if (existed) *existed = GetLastError() == ERROR_ALREADY_EXISTS;
    return lock;
}

bool removeTreeNoFollow(const std::string& path) {
    const std::wstring wide = toWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileW(wide.c_str()) != 0;
    // A directory link (junction or symbolic link): remove the link, never what it points to.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return RemoveDirectoryW(wide.c_str()) != 0;
    bool complete = true;
    WIN32_FIND_DATAW entry;
    {
        UniqueFindHandle find(FindFirstFileW((wide + L"\\*").c_str(), &entry));
        if (find) {
            do {
                if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
                complete = removeTreeNoFollow(path + "\\" + toNarrow(entry.cFileName)) && complete;
            } while (FindNextFileW(find.get(), &entry));
        }
    }
    return RemoveDirectoryW(wide.c_str()) != 0 && complete;
}

TempFolderPreparation prepareTempFolder() {
    TempFolderPreparation result;
    result.folder = defaultTempFolder();
    std::lock_guard<std::mutex> guard(g_folderMutex);
    g_lock.reset();
    g_folder = result.folder;
    bool existed = false;
    UniqueHandle lock = createTempFolderLock(result.folder, &existed);
    if (lock && existed && trustedOwner(lock.get())) {
        // Our parent's folder: it holds what the parent wrote for this run. Holding the lock too
        // keeps the folder protected should the parent end first.
        g_lock = std::move(lock);
        result.outcome = TempFolderOutcome::KeptForParent;
        return result;
    }
    // A lock of another owner is not ours to share: nested runs would keep a folder we replace.
    if (lock && !existed) g_lock = std::move(lock);

    if (!removeTreeNoFollow(result.folder)) {
        result.error = GetLastError();
        result.outcome = TempFolderOutcome::CannotRemove;
    } else if (!createFolderWithRights(result.folder, FolderRights::PrivateToUser)) {
        result.error = GetLastError();
        result.outcome = TempFolderOutcome::CannotCreate;
    } else {
        result.outcome = TempFolderOutcome::Created;
        return result;
    }
    g_refusedFolder = makeRefusedStandIn(result.folder);
    g_folder = g_refusedFolder.empty() ? result.folder : g_refusedFolder;
    return result;
}

void removeRefusedTempFolder() {
    awaitTempCopies();  // the copies of the configuration and the string tables land there first
    std::lock_guard<std::mutex> guard(g_folderMutex);
    if (g_refusedFolder.empty()) return;
    removeTreeNoFollow(g_refusedFolder);
    g_refusedFolder.clear();
}

}  // namespace Base
