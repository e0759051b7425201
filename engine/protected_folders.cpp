/*
 * Decides which folders of a per-machine installation get the rights of "Program Files", and
 * applies those rights. folded puts paths into one form, so isUnderProgramFiles can compare a path
 * with the known Program Files folders and with the 64-bit folder read from the environment.
 * protectsInstallRoot combines that test with whether this run created the root and whether it
 * installs per machine. createInstallRoot and protectProductDataFolder apply the rights only in an
 * elevated process. No state is kept between calls: the folder list is queried afresh each time.
 */
#include "engine/protected_folders.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <cwctype>
#include <vector>

#include "base/crash_handler.h"
#include "base/file_utils.h"
#include "base/folder_security.h"
#include "base/text.h"
#include "foundation/install_log.h"
#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

// Turns '/' into '\', drops trailing backslashes and lowercases, so "C:/Program Files/" becomes
// "c:\program files" and compares equal to the known folder.
std::wstring folded(std::wstring path) {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    while (path.size() > 3 && path.back() == L'\\') path.pop_back();
    std::transform(path.begin(), path.end(), path.begin(), [](wchar_t c) { return std::towlower(c); });
    return path;
}

// The list may hold the same folder twice, for example in a 32-bit process; this only costs a
// repeated comparison.
std::vector<std::wstring> programFilesFolders() {
    std::vector<std::wstring> folders;
    for (const KNOWNFOLDERID& id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
        wchar_t* path = nullptr;
        if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) folders.push_back(folded(path));
        // The returned buffer is freed whether or not the call succeeded; CoTaskMemFree does
        // nothing with nullptr.
        CoTaskMemFree(path);
    }
    // A 32-bit process is told the x86 folder for both: the 64-bit one comes from the environment.
    wchar_t native[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"ProgramW6432", native, MAX_PATH);
    // A result of 0 means the variable is missing, and one of MAX_PATH or more is the size the
    // buffer would need; neither value is used.
    if (length > 0 && length < MAX_PATH) folders.push_back(folded(native));
    return folders;
}

}  // namespace

bool installsPerMachine() {
    return CProductConfig::instance().productType() != PT_Client || InstallScope::instance().perMachine();
}

bool isUnderProgramFiles(const std::string& path) {
    const std::wstring candidate = folded(Base::toWide(path));
    for (const std::wstring& folder : programFilesFolders()) {
        if (candidate == folder) return true;
        // The backslash test keeps "c:\program filesx" from counting as inside "c:\program files".
        if (candidate.size() > folder.size() && candidate.compare(0, folder.size(), folder) == 0 &&
            candidate[folder.size()] == L'\\')
            return true;
    }
    return false;
}

bool protectsInstallRoot(const std::string& root, bool createdNow, bool perMachine) {
    return perMachine && createdNow && !isUnderProgramFiles(root);
}

void createInstallRoot(const std::string& root) {
    if (root.empty() || Base::pathExists(root)) return;
    Base::createDirectories(root);
    // pathExists right after createDirectories serves as createdNow: a root that already existed
    // returned early, so the value is true only when this call made the folder.
    if (protectsInstallRoot(root, Base::pathExists(root), installsPerMachine()) && Base::processElevated())
        Base::applyFolderRights(root, Base::FolderRights::ProgramFilesLike);
}

void protectProductDataFolder() {
    // A standard user cannot hand a folder to Administrators and keep writing the log there.
    if (!installsPerMachine() || !Base::processElevated()) return;
    const std::string folder = publicRootDir() + CProductConfig::instance().brandName();
    if (!Base::pathExists(folder)) Base::createDirectories(folder);
    Base::applyFolderRights(folder, Base::FolderRights::ProgramFilesLike);
    // The dumps hold the memory of an elevated process: they get the same rights.
    const std::string dumps = Base::CCrashHandler::dumpFolder();
    if (!dumps.empty()) Base::applyFolderRights(dumps, Base::FolderRights::ProgramFilesLike);
}

}  // namespace SetUp
