// The control client (component 101): clean-up of what older clients left, the video player,
// and the client's removal.
#include <fstream>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/nested_image.h"
#include "components/component.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/shortcuts.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

namespace {

// This script runs only on a repair, joined to the installation root and quoted as one argument.
constexpr const char* kHighDpiScript = "\\Client\\HighDpiUnaware.bat";

// Libraries of older clients that newer ones must not load, deleted in this order on upgrade.
constexpr const char* kOldClientFiles[] = {
    "\\Client\\pd\\MP_Render.dll",
    "\\Client\\pd\\HWDecode.dll",
    "\\Client\\pd\\OrbisRender.dll",
    "\\Client\\pd\\D3DX9_43.dll",
    "\\Client\\pd\\D3DCompiler_43.dll",
    "\\Client\\pd\\D3DCompiler_47.dll",
    "\\Client\\MP_Render.dll",
    "\\Client\\HWDecode.dll",
    "\\Client\\OrbisRender.dll",
    "\\Client\\D3DX9_43.dll",
    "\\Client\\D3DCompiler_43.dll",
    "\\Client\\D3DCompiler_47.dll",
    "\\Client\\QvPlayer\\D3DX9_43.dll",
    "\\Client\\QvPlayer\\D3DCompiler_43.dll",
    "\\Client\\QvPlayer\\D3DCompiler_47.dll",
    "\\Client\\QvPlayer\\FormatConverter\\D3DX9_43.dll",
    "\\Client\\QvPlayer\\FormatConverter\\D3DCompiler_43.dll",
    "\\Client\\QvPlayer\\FormatConverter\\D3DCompiler_47.dll",
    "\\Client\\plugins\\skins\\ClassicFlattingStyleSkin-SmartWall.dll",
};

// OpenSSL libraries an older client shipped beside its network SDK.
constexpr const char* kOldSslFiles[] = {
    "\\Client\\QxNetSDKCom\\ssleay32.dll",
    "\\Client\\QxNetSDKCom\\libeay32.dll",
};

// On an upgrade whose previous version is older than kOldPlayerBefore, this uninstaller runs
// silently: a previous 1.04.002 runs it, while 1.05.000 or later does not.
constexpr const char* kOldPlayerUninstaller = "\\Client\\QvPlayer\\unins000.exe";
constexpr const char* kOldPlayerUninstallArgs = "/silent /VERYSILENT /suppressmsgboxes";
constexpr const char* kOldPlayerBefore = "1.05.000";

// Setup.exe and setup.iss both use resource number 388, and only the type passed with each, EXE or
// XML, tells them apart.
constexpr const char* kClientSetupProgram = "Setup.exe";
constexpr int kClientSetupResourceId = 388;  // type "EXE"
constexpr const char* kPlayerResponseFile = "setup.iss";
constexpr int kPlayerResponseResourceId = 388;  // type "XML"
// Before the player installer runs, the response file's line holding szDir is rewritten to point
// at the root's Client\QvPlayer folder.
constexpr const char* kPlayerDirKey = "szDir";
constexpr const char* kPlayerDir = "\\Client\\QvPlayer";
constexpr const char* kPlayerInstaller = "\\Client\\3rdTools\\QvPlayer.exe";
// The quoted response path is appended right after -f1 with no blank between them, e.g. -s
// -f1"C:\Temp\setup.iss".
constexpr const char* kPlayerInstallerArgs = "-s -f1";

constexpr const char* kKeyClient = "zelproclient";
constexpr const char* kKeyUninstallClient = "uninstallzelclient";
constexpr const wchar_t* kOldUninstallShortcut = L"Uninstall Zelvanthor Control Client";
constexpr const wchar_t* kPlayerShortcut = L"QvPlayer";

std::string quoted(const std::string& text) { return Base::quoteArgument(text); }

}  // namespace

// Runs three independent steps in order: a repair runs the DPI script, an upgrade deletes old
// libraries and the previous client's shortcuts, and an upgrade from before 1.05.000 then also
// runs the old player's uninstaller.
void CComponent::clientInstalling() {
    if (isRepair()) RunCmdAndWait(quoted(root_ + kHighDpiScript));
    if (isUpgrade()) {
        // Deletes each file in table order through DeleteFileByCmd, with no existence check,
        // unlike the OpenSSL files in clientInstalled.
        for (const char* file : kOldClientFiles) DeleteFileByCmd(root_ + file);
        const CProductConfig& config = CProductConfig::instance();
        const std::wstring brand = config.productName(PT_Client, true);
        const std::wstring client = formatTranslated(kKeyClient, brand);
        CMenuAndDesk menu(root_);
        menu.deleteDesktopShortcut(client);
        menu.DelStartMenuShortcutIcon(client, true, L"");
        menu.DelStartMenuShortcutIcon(formatTranslated(kKeyUninstallClient, brand), true, L"");
        menu.DelStartMenuShortcutIcon(kOldUninstallShortcut, true, L"");
    }
    if (isUpgrade() && versionBefore(previousVersion(), kOldPlayerBefore))
        RunProgramAndWait(root_ + kOldPlayerUninstaller, kOldPlayerUninstallArgs);
}

// A full product runs the embedded client setup with the quoted root as its argument and waits
// without limit; any other product type only removes the old OpenSSL libraries, and only on an
// upgrade.
void CComponent::clientInstalled() {
    if (CProductConfig::instance().productType() == PT_FULL) {
        // Quoted: an installation root with blanks is still one argument.
        Base::runNestedImage(kClientSetupProgram, kClientSetupResourceId, quoted(root_), INFINITE);
    } else if (isUpgrade()) {
        for (const char* file : kOldSslFiles)
            if (Base::pathExists(root_ + file)) DeleteFileByCmd(root_ + file);
    }
}

// Removes the client's and player's shortcuts, the client's uninstall record and its data folder;
// the client's own folder goes in unistall's common tail.
void CComponent::clientUninstall() {
    const CProductConfig& config = CProductConfig::instance();
    const std::wstring brand = config.productName(std::nullopt, false);
    const std::wstring client = formatTranslated(kKeyClient, brand);
    CMenuAndDesk menu(root_);
    menu.deleteDesktopShortcut(client);
    menu.deleteDesktopShortcut(kPlayerShortcut);
    menu.DelStartMenuShortcutIcon(client, false, L"");
    menu.DelStartMenuShortcutIcon(formatTranslated(kKeyUninstallClient, brand), false, L"");
    menu.DelStartMenuShortcutIcon(kPlayerShortcut, false, kPlayerShortcut);
    CRegeditInfo().deleteRecord(PT_Client);
    const std::string dataDir = productDataDir(PT_Client);
    // The result is discarded, so a data folder that cannot be deleted does not stop the removal.
    if (Base::pathExists(dataDir)) (void)Base::deletePath(dataDir, false);
}

// The order matters: the response file is extracted, then the installer's presence is checked,
// then szDir is patched, then the installer runs; a missing piece is logged and the method returns
// before anything runs.
void CComponent::InstallPlayer() const {
    SETUP_LOG_NAME("SetUp::CComponent::InstallPlayer");
    // A response file left by an earlier run would send the player somewhere else: only the one
    // this run wrote is used.
    if (!Base::liberateToTemp(kPlayerResponseFile, kPlayerResponseResourceId, "XML")) {
        SLOG_TEXT(std::string(kPlayerResponseFile) + " is not exist");
        return;
    }
    if (!Base::pathExists(root_ + kPlayerInstaller)) {
        SLOG_TEXT(root_ + kPlayerInstaller + " is not exist");
        return;
    }
    const std::string response = Base::tempDir() + kPlayerResponseFile;
    // FindLine gives -1 when the extracted file cannot be opened, and ReplaceLine then leaves the
    // file untouched.
    const int line = FindLine(response, kPlayerDirKey, 1);
    // With root D:\Zel the line becomes szDir=D:\Zel\Client\QvPlayer.
    ReplaceLine(response, std::string(kPlayerDirKey) + "=" + root_ + kPlayerDir, line);
    RunProgramAndWait(root_ + kPlayerInstaller, std::string(kPlayerInstallerArgs) + quoted(response));
}

// Counts lines from 1 and tests only those numbered start or above, so a start of 0 or below acts
// like 1; found is written only on a match, and an empty file gives 0.
int CComponent::FindLine(const std::string& file, const std::string& text, int start, std::string& found) {
    std::ifstream in(file);
    if (!in) return -1;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (number >= start && line.find(text) != std::string::npos) {
            found = line;
            return number;
        }
    }
    return number;
}

int CComponent::FindLine(const std::string& file, const std::string& text, int start) {
    std::string found;
    return FindLine(file, text, start, found);
}

void CComponent::ReplaceLine(const std::string& file, const std::string& text, int number) {
    if (number < 1) return;
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        if (!in) return;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
    }
    if (static_cast<int>(lines.size()) >= number) lines[static_cast<size_t>(number) - 1] = text;
    std::ofstream out(file, std::ios::trunc);
    // Each line, the last included, is written with "\n", whatever line endings the file had
    // before.
    for (const std::string& line : lines) out << line << "\n";
}

}  // namespace SetUp
