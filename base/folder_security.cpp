/*
 * Builds protected security descriptors for new or existing folders from a fixed list of allow
 * entries per FolderRights kind, then creates the folder or sets its rights. acesFor picks the
 * accounts, and buildFolderDescriptor packs them into a self-relative descriptor.
 * createFolderWithRights and applyFolderRights both log the result as SDDL text. An observer,
 * registered under a mutex, hears about every folder that succeeded.
 */
#include "base/folder_security.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <mutex>
#include <vector>

#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"

namespace Base {

namespace {

// FILE_GENERIC_READ | FILE_GENERIC_EXECUTE: what "Read & execute" grants in Explorer (0x1200a9).
constexpr DWORD kReadAndExecute = FILE_GENERIC_READ | FILE_GENERIC_EXECUTE;
// Every entry passes down to both files and subfolders created inside the folder.
constexpr BYTE kInheritToAll = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;

// One allow entry. An empty sid means the lookup failed, and buildFolderDescriptor then refuses to
// build a descriptor.
struct Ace {
    std::vector<BYTE> sid;
    DWORD access;
};

// Sized for the largest possible SID and trimmed to the real length. Returns empty when Windows
// refuses.
std::vector<BYTE> wellKnownSid(WELL_KNOWN_SID_TYPE type) {
    std::vector<BYTE> sid(SECURITY_MAX_SID_SIZE);
    DWORD size = static_cast<DWORD>(sid.size());
    if (!CreateWellKnownSid(type, nullptr, sid.data(), &size)) return {};
    sid.resize(size);
    return sid;
}

// The rules of each kind of folder.
//  - PrivateToUser: only this run's user writes there, and the elevated side of the same person.
//  - ProgramFilesLike: the rule Windows gives "%ProgramFiles%" (Administrators and SYSTEM full
//    control, Users read & execute) without its CREATOR OWNER entry, so that a folder a user
//    manages to create inside grants that user nothing.
std::vector<Ace> acesFor(FolderRights rights, bool elevated) {
    // PrivateToUser gives one entry when not elevated, and the user plus Administrators and SYSTEM
    // when elevated. ProgramFilesLike gives Administrators, SYSTEM and Users. Any other kind gets
    // only Administrators and SYSTEM.
    std::vector<Ace> aces;
    if (rights == FolderRights::PrivateToUser) {
        aces.push_back({currentUserSid(), FILE_ALL_ACCESS});
        if (!elevated) return aces;
    }
    aces.push_back({wellKnownSid(WinBuiltinAdministratorsSid), FILE_ALL_ACCESS});
    aces.push_back({wellKnownSid(WinLocalSystemSid), FILE_ALL_ACCESS});
    if (rights == FolderRights::ProgramFilesLike) aces.push_back({wellKnownSid(WinBuiltinUsersSid), kReadAndExecute});
    return aces;
}

std::mutex g_observerMutex;
// The observer is called while this mutex is held. An observer that calls setFolderRightsObserver
// would therefore block on itself.
FolderRightsObserver g_observer;  // guarded by g_observerMutex

void tellObserver(const std::string& path, FolderRights rights) {
    std::lock_guard<std::mutex> lock(g_observerMutex);
    if (g_observer) g_observer(path, rights);
}

}  // namespace

// The first GetTokenInformation call only reports the size. The SID is copied out because it
// points into a buffer that dies here. Returns empty on any failure.
std::vector<unsigned char> currentUserSid() {
    UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put())) return {};
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size)) return {};
    const PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
    const auto* bytes = static_cast<const BYTE*>(sid);
    return std::vector<unsigned char>(bytes, bytes + GetLengthSid(sid));
}

// Only the DACL part is rendered, and it is used for logging. The string Windows allocates must be
// released with LocalFree.
std::string FolderDescriptor::daclSddl() const {
    wchar_t* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(get(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text,
                                                              nullptr))
        return std::string();
    std::string sddl = toNarrow(text);
    LocalFree(text);
    return sddl;
}

std::unique_ptr<FolderDescriptor> buildFolderDescriptor(FolderRights rights, bool elevated) {
    const std::vector<Ace> aces = acesFor(rights, elevated);
    DWORD aclSize = sizeof(ACL);
    for (const Ace& ace : aces) {
        // A failed lookup gives no descriptor, rather than a list that silently lacks an account.
        if (ace.sid.empty()) return nullptr;
        // ACCESS_ALLOWED_ACE already counts the first DWORD of the SID, so that DWORD is taken off
        // before the full SID length is added.
        aclSize += sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + static_cast<DWORD>(ace.sid.size());
    }
    // Rounded up to a multiple of four bytes, which is the size an ACL must have.
    std::vector<BYTE> acl((aclSize + 3) & ~3u);
    auto* list = reinterpret_cast<ACL*>(acl.data());
    if (!InitializeAcl(list, static_cast<DWORD>(acl.size()), ACL_REVISION)) return nullptr;
    for (const Ace& ace : aces) {
        PSID sid = const_cast<BYTE*>(ace.sid.data());
        if (!AddAccessAllowedAceEx(list, ACL_REVISION, kInheritToAll, ace.access, sid)) return nullptr;
    }
    SECURITY_DESCRIPTOR absolute;
    // SE_DACL_PROTECTED keeps the parent's inheritable entries from merging into this list.
    if (!InitializeSecurityDescriptor(&absolute, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&absolute, TRUE, list, FALSE) ||
        !SetSecurityDescriptorControl(&absolute, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
        return nullptr;
    DWORD size = 0;
    // The first call only reports the size. The self-relative copy holds the list inline, so the
    // result stays valid after `acl` and `absolute` go out of scope.
    MakeSelfRelativeSD(&absolute, nullptr, &size);
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size]);
    if (size == 0 || !MakeSelfRelativeSD(&absolute, bytes.get(), &size)) return nullptr;
    return std::make_unique<FolderDescriptor>(std::move(bytes));
}

// A token that cannot be read counts as not elevated.
bool processElevated() {
    UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put())) return false;
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    if (!GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof(elevation), &size)) return false;
    return elevation.TokenIsElevated != 0;
}

bool createFolderWithRights(const std::string& path, FolderRights rights) {
    SETUP_LOG_NAME("Base::createFolderWithRights");
    const std::unique_ptr<FolderDescriptor> descriptor = buildFolderDescriptor(rights, processElevated());
    if (!descriptor) {
        SLOG("no security descriptor for '%s' (error %lu)", path.c_str(), GetLastError());
        return false;
    }
    SECURITY_ATTRIBUTES attributes = {sizeof(attributes), descriptor->get(), FALSE};
    // An existing folder makes this fail. Its rights stay as they were, and the observer is not
    // told.
    if (!CreateDirectoryW(toWide(path).c_str(), &attributes)) {
        SLOG("cannot create '%s' (error %lu)", path.c_str(), GetLastError());
        return false;
    }
    SLOG("created '%s' with %s", path.c_str(), descriptor->daclSddl().c_str());
    tellObserver(path, rights);
    return true;
}

bool applyFolderRights(const std::string& path, FolderRights rights) {
    SETUP_LOG_NAME("Base::applyFolderRights");
    const std::unique_ptr<FolderDescriptor> descriptor = buildFolderDescriptor(rights, processElevated());
    PACL dacl = nullptr;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    // `dacl` points inside `descriptor`, which lives until the function returns.
    if (!descriptor || !GetSecurityDescriptorDacl(descriptor->get(), &present, &dacl, &defaulted)) {
        SLOG("no security descriptor for '%s' (error %lu)", path.c_str(), GetLastError());
        return false;
    }
    std::wstring wide = toWide(path);
    // Replaces the DACL of the existing object, and the protected flag cuts off inheritance from
    // the parent. The owner and group are left as they are.
    const DWORD error =
        SetNamedSecurityInfoW(&wide[0], SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, dacl, nullptr);
    if (error != ERROR_SUCCESS) {
        SLOG("cannot set the rights of '%s' (error %lu)", path.c_str(), error);
        return false;
    }
    SLOG("rights of '%s' set to %s", path.c_str(), descriptor->daclSddl().c_str());
    tellObserver(path, rights);
    return true;
}

// Replaces any earlier observer. An empty observer stops the calls.
void setFolderRightsObserver(FolderRightsObserver observer) {
    std::lock_guard<std::mutex> lock(g_observerMutex);
    g_observer = std::move(observer);
}

}  // namespace Base
