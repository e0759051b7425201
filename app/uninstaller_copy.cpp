#include "app/uninstaller_copy.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"

namespace {

constexpr const wchar_t* kUninstallerName = L"uninstall.exe";
// Tells the copy which process it replaces (the original's process id); never set by anyone else.
constexpr const wchar_t* kOriginalVariable = L"SETUP_UNINSTALLER_ORIGINAL";
constexpr const wchar_t* kCopyFolderStem = L"SetupUninstall-";
// The original ends right after starting the copy; a minute covers a loaded machine.
constexpr DWORD kOriginalEndWaitMs = 60000;
constexpr int kFolderAttempts = 100;

std::wstring ownPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) return std::wstring();
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

std::wstring lowered(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

std::wstring fileNameOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The copy: wait until the original is gone, then let Windows remove the copy at the next restart
// (a running program cannot remove its own file).
void actAsCopy(DWORD originalPid, const std::wstring& self) {
    SETUP_LOG_NAME("CsetupApp::handOverToTemporaryCopy");
    SetEnvironmentVariableW(kOriginalVariable, nullptr);  // not passed on to anything this copy starts
    Base::UniqueHandle original(OpenProcess(SYNCHRONIZE, FALSE, originalPid));
    if (original && WaitForSingleObject(original.get(), kOriginalEndWaitMs) != WAIT_OBJECT_0)
        SLOG("the original uninstaller (process %lu) did not end", static_cast<unsigned long>(originalPid));
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    if (!MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) ||
        !MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT))
        SLOG("cannot schedule the removal of the copy (error %lu)", GetLastError());
}

// A folder of our own under the temporary folder, created now, so that nothing planted before can
// be in it. Empty when none could be made.
std::wstring freshTemporaryFolder() {
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH) return std::wstring();
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        const std::wstring folder = std::wstring(temp) + kCopyFolderStem + std::to_wstring(GetCurrentProcessId()) +
                                    L"-" + std::to_wstring(GetTickCount() + attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return std::wstring();
    }
    return std::wstring();
}

}  // namespace

bool handOverToTemporaryCopy(const std::wstring& commandLine) {
    SETUP_LOG_NAME("CsetupApp::handOverToTemporaryCopy");
    const std::wstring self = ownPath();
    if (lowered(fileNameOf(self)) != kUninstallerName) return false;

    wchar_t original[32] = {};
    if (GetEnvironmentVariableW(kOriginalVariable, original, 32) > 0) {
        actAsCopy(static_cast<DWORD>(std::wcstoul(original, nullptr, 10)), self);
        return false;
    }

    const std::wstring folder = freshTemporaryFolder();
    if (folder.empty()) {
        SLOG("no temporary folder for the uninstaller's copy (error %lu)", GetLastError());
        return false;
    }
    const std::wstring copy = folder + L"\\" + kUninstallerName;
    if (!CopyFileW(self.c_str(), copy.c_str(), TRUE)) {
        SLOG("cannot copy the uninstaller (error %lu)", GetLastError());
        RemoveDirectoryW(folder.c_str());
        return false;
    }
    SetEnvironmentVariableW(kOriginalVariable, std::to_wstring(GetCurrentProcessId()).c_str());
    std::wstring line = L"\"" + copy + L"\"";
    if (!commandLine.empty()) line += L" " + commandLine;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    // Its own folder as the current directory: the product data folder must not be held by it.
    if (!CreateProcessW(copy.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &info)) {
        SLOG("cannot start the uninstaller's copy (error %lu)", GetLastError());
        SetEnvironmentVariableW(kOriginalVariable, nullptr);
        DeleteFileW(copy.c_str());
        RemoveDirectoryW(folder.c_str());
        return false;
    }
    Base::UniqueHandle process(info.hProcess);
    Base::UniqueHandle thread(info.hThread);
    SLOG_TEXT("the uninstaller runs on from " + Base::toNarrow(copy));
    return true;
}
