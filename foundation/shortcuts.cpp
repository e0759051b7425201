/*
 * Creates and removes the product's .lnk shortcuts on the desktop and in the start menu program
 * group, and copies the running installer into the product data folder as its uninstaller. Folders
 * come from shortcutFolder, which picks the common or per-user shell folder from the install scope
 * and builds the group name from the brand; createShortcut writes one link through IShellLinkW and
 * IPersistFile. installPath_ must be set before createAllShortcuts runs, which createShortcuts
 * does.
 */
#include "foundation/shortcuts.h"

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdlib>

#include <tinyxml2.h>

#include "base/com_ptr.h"
#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/xml_settings.h"
#include "foundation/agent_names.h"
#include "foundation/character_mgr.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "foundation/web_ports.h"

namespace SetUp {

namespace {

constexpr const wchar_t* kPrograms = L"\\Programs\\";
constexpr const wchar_t* kLinkExtension = L".lnk";
constexpr const wchar_t* kProfessional = L"Professional";
constexpr const char* kUninstaller = "\\uninstall.exe";

constexpr const char* kClientFolder = "/Client/";
constexpr Layout::Path<char> kAgentGuiProgram = Layout::withSlashes(Layout::kAgentGuiProgram);
constexpr Layout::Path<char> kAgentGuiFolder = Layout::withSlashes(Layout::kAgentGui);
constexpr Layout::Path<char> kWebIcon = Layout::join(Layout::kWebService, "\\www\\Web Client.ico");
constexpr Layout::Path<char> kSacWebIcon = Layout::join(Layout::kSac, "\\SAC Web Client.ico");
constexpr const char* kWebServiceName = "nginx";
constexpr const wchar_t* kLoopbackAddress = L"http://127.0.0.1:%d";

// The first five keys are translated formats with one placeholder for the product name;
// kKeyCreateMenu is shown as plain status text.
constexpr const char* kKeyClient = "zelproclient";
constexpr const char* kKeyUninstallClient = "uninstallzelclient";
constexpr const char* kKeyServiceManager = "ZelServerManger";
constexpr const char* kKeyUninstallProduct = "uninstallzelpro";
constexpr const char* kKeyWebClient = "zelprowebcut";
constexpr const char* kKeyCreateMenu = "CreateAMenulzLNyDH";

std::wstring knownFolder(int commonId, int userId) {
    wchar_t path[MAX_PATH] = {};
    // The install scope picks common or per-user folder; CSIDL_FLAG_CREATE has the shell create
    // the folder when it is missing.
    const int id = InstallScope::instance().perMachine() ? commonId : userId;
    // A failure gives an empty path, which every caller here treats as no folder.
    if (FAILED(SHGetFolderPathW(nullptr, id | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path))) return L"";
    return path;
}

std::wstring productNameW() { return CProductConfig::instance().productName(); }

std::string dataDirectory() { return productDataDir(); }

}  // namespace

std::wstring formatTranslated(const std::string& key, const std::wstring& value) {
    // The translated text serves as the format and `value` fills its placeholder.
    return Base::formatWide(translate(key).c_str(), value.c_str());
}

std::wstring CMenuAndDesk::programGroup(bool plainGroup) {
    const CProductConfig& config = CProductConfig::instance();
    std::wstring group = Base::toWide(config.brandName());
    // Brand name "X" becomes "X Professional" for brand 0; brands 1 and 2 keep "X" either way.
    if (!plainGroup && config.brandType() == 0) group += std::wstring(L" ") + kProfessional;
    return group;
}

std::wstring CMenuAndDesk::shortcutFolder(bool desktop, bool plainGroup, const std::wstring& subfolder) {
    // Desktop folders are returned as given, without a group and without the creation step below.
    if (desktop) return knownFolder(CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_DESKTOPDIRECTORY);
    std::wstring folder = knownFolder(CSIDL_COMMON_STARTMENU, CSIDL_STARTMENU);
    if (folder.empty()) return folder;
    folder += kPrograms;
    folder += subfolder.empty() ? programGroup(plainGroup) : subfolder;
    // A missing group folder is created with any missing parents; a failure is only logged and the
    // path is still returned, so the later save reports it.
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
        SETUP_LOG_NAME("SetUp::CMenuAndDesk::shortcutFolder");
        const int result = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
        if (result != ERROR_SUCCESS) SLOG("create dir '%s' failed (%d)", Base::toNarrow(folder).c_str(), result);
    }
    return folder;
}

bool CMenuAndDesk::createShortcut(const std::wstring& target, const std::wstring& workingDir, const std::wstring& name,
                                  bool desktop, const std::wstring& icon) const {
    SETUP_LOG_NAME("SetUp::CMenuAndDesk::createShortcut");
    // COM is set up for the duration of this call; a failed apartment returns false before any
    // shell object is made.
    Base::ComApartment com;
    if (!com.ok()) return false;
    Base::ComPtr<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.putVoid())))
        return false;
    link->SetPath(target.c_str());
    if (!workingDir.empty()) link->SetWorkingDirectory(workingDir.c_str());
    if (!icon.empty()) link->SetIconLocation(icon.c_str(), 0);
    Base::ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.putVoid()))) return false;
    // Links always go to the full program group (plainGroup false, no subfolder).
    const std::wstring folder = shortcutFolder(desktop, false, L"");
    if (folder.empty()) return false;
    const std::wstring path = folder + L"\\" + name + kLinkExtension;
    const HRESULT saved = file->Save(path.c_str(), TRUE);
    if (SUCCEEDED(saved)) return true;
    SLOG("save shortcut '%s' failed (0x%08lx)", Base::toNarrow(path).c_str(), static_cast<unsigned long>(saved));
    return false;
}

void CMenuAndDesk::createClientShortcuts() const {
    const std::wstring name = formatTranslated(kKeyClient, productNameW());
    // The client executable lives in the "/Client/" subfolder of installPath_, which is also its
    // working directory.
    const std::wstring folder = Base::toWide(installPath_ + kClientFolder);
    const std::wstring target = folder + Base::toWide(CProductConfig::instance().clientName());
    createShortcut(target, folder, name, true, L"");
    createShortcut(target, folder, name, false, L"");
}

void CMenuAndDesk::createServiceManagerShortcuts() const {
    const std::wstring name = formatTranslated(kKeyServiceManager, productNameW());
    const std::wstring target = Base::toWide(installPath_ + kAgentGuiProgram);
    const std::wstring folder = Base::toWide(installPath_ + kAgentGuiFolder);
    createShortcut(target, folder, name, true, L"");
    createShortcut(target, folder, name, false, L"");
}

// Only PT_FULL and PT_SAC get a web link; any other type writes nothing.
void CMenuAndDesk::createWebShortcuts(int productType) const {
    const std::wstring name = formatTranslated(kKeyWebClient, productNameW());
    if (productType == PT_FULL) {
        // Without the nginx service there is no page to open, so no link is written.
        if (!Base::CServerManager::instance().serviceExists(kWebServiceName)) return;
        const std::wstring address = Base::formatWide(kLoopbackAddress, WebPorts::platformHttp(installPath_, 0));
        const std::wstring icon = Base::toWide(installPath_ + kWebIcon);
        createShortcut(address, L"", name, false, icon);
        createShortcut(address, L"", name, true, icon);
    } else if (productType == PT_SAC) {
        // The PT_SAC web link goes on the desktop only.
        createShortcut(Base::formatWide(kLoopbackAddress, WebPorts::sac(installPath_, 0)), L"", name, true,
                       Base::toWide(installPath_ + kSacWebIcon));
    }
}

void CMenuAndDesk::createAllShortcuts(bool agentServiceExists) const {
    // The uninstaller is this installer itself, with its payloads: started from the programs list
    // it finds the product installed and offers the maintenance road (modify, repair, remove).
    const std::string dataDir = dataDirectory();
    // When the installer's own path cannot be read nothing is copied, yet the uninstall shortcut
    // below still points at the copy's path.
    wchar_t self[MAX_PATH] = {};
    if (GetModuleFileNameW(nullptr, self, MAX_PATH) > 0) {
        // The data folder is created first so the copy has a destination; FALSE lets it replace an
        // existing uninstaller.
        Base::createDirectories(dataDir);
        if (!CopyFileW(self, Base::toWide(dataDir + kUninstaller).c_str(), FALSE)) {
            SETUP_LOG_NAME("SetUp::CMenuAndDesk::createAllShortcuts");
            SLOG("copy uninstaller to '%s' failed (%lu)", (dataDir + kUninstaller).c_str(), GetLastError());
        }
    }
    const std::wstring uninstaller = Base::toWide(dataDir + kUninstaller);
    const std::wstring dataDirW = Base::toWide(dataDir);
    const int productType = CProductConfig::instance().productType();
    // A client gets its client links and an uninstall link; any other type gets service manager
    // links only when the agent service exists, plus its own uninstall link.
    if (productType == PT_Client) {
        createClientShortcuts();
        createShortcut(uninstaller, dataDirW, formatTranslated(kKeyUninstallClient, productNameW()), false, L"");
    } else {
        if (agentServiceExists) createServiceManagerShortcuts();
        createShortcut(uninstaller, dataDirW, formatTranslated(kKeyUninstallProduct, productNameW()), false, L"");
    }
    createWebShortcuts(productType);
}

void CMenuAndDesk::DelStartMenuShortcutIcon(const std::wstring& name, bool plainGroup,
                                            const std::wstring& subfolder) const {
    SETUP_LOG_NAME("SetUp::CMenuAndDesk::DelStartMenuShortcutIcon");
    // shortcutFolder recreates a missing group folder, so deleting from a removed group makes it
    // anew; deleteProgramGroup can remove it again once empty.
    const std::wstring folder = shortcutFolder(false, plainGroup, subfolder);
    if (folder.empty()) return;  // no start menu: nothing to name, and never a path at the drive root
    (void)Base::deletePath(Base::toNarrow(folder + L"\\" + name + kLinkExtension), false);
    SLOG("program shortcut path = %s", Base::toNarrow(folder).c_str());
}

void CMenuAndDesk::deleteDesktopShortcut(const std::wstring& name) const {
    const std::wstring folder = shortcutFolder(true, false, L"");
    if (folder.empty()) return;
    (void)Base::deletePath(Base::toNarrow(folder + L"\\" + name + kLinkExtension), false);
}

void CMenuAndDesk::deleteProgramGroup(const std::wstring& subfolder) const {
    auto removeWhenEmpty = [](const std::wstring& folder) {
        const std::string path = Base::toNarrow(folder);
        if (!path.empty() && Base::isDirectoryEmpty(path)) (void)Base::deletePath(path, false);
    };
    // With no subfolder both group forms are tried; for brands other than 0 they name the same
    // folder.
    if (subfolder.empty()) {
        removeWhenEmpty(shortcutFolder(false, true, L""));
        removeWhenEmpty(shortcutFolder(false, false, L""));
    } else {
        removeWhenEmpty(shortcutFolder(false, false, subfolder));
    }
}

void createShortcuts(CMenuAndDesk& menuAndDesk, const std::string& installPath,
                     const std::function<bool()>& isCancelled,
                     const std::function<void(const std::wstring&)>& setStatusText,
                     const std::function<void()>& progressStep) {
    // Each callback is optional and skipped when empty; a cancelled run returns before the status
    // text and without the progress step.
    if (isCancelled && isCancelled()) return;
    if (setStatusText) setStatusText(translate(kKeyCreateMenu));
    menuAndDesk.setInstallPath(installPath);
    menuAndDesk.createAllShortcuts(Base::CServerManager::instance().serviceExists(kAgentServiceName));
    if (progressStep) progressStep();
}

}  // namespace SetUp
