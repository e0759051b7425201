// The storage access component: "sac" (component 300, a Tomcat web application with two helper
// services) and "mdb" (301, its database service). Fresh installations clean up remnants first;
// the web port is kept free through the port dialog, a taken database port ends the installation.
#include <windows.h>

#include <string>

#include "base/file_utils.h"
#include "base/port_checker.h"
#include "base/service_control.h"
#include "base/text.h"
#include "components/component.h"
#include "components/job_control.h"
#include "components/port_prompt.h"
#include "foundation/character_mgr.h"
#include "foundation/install_choices.h"
#include "foundation/install_layout.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "foundation/tip_presenter.h"
#include "foundation/web_ports.h"

namespace SetUp {

namespace {

constexpr const char* kSacServices[] = {"tomcat8Sac", "common_server", "sam_server"};
constexpr const char* kMdbService = "sac_mdb";
constexpr const char* kInstallScript = "install.bat";
constexpr const char* kUninstallScript = "uninstall.bat";

constexpr uint16_t kWebPort = 9012;
constexpr uint16_t kDatabasePort = 3306;
constexpr const char* kKeyDatabasePortTaken = "PortDOccupiedInstallZmkxbeYR";

constexpr const char* kSettingsFile = "\\Config.xml";
constexpr int kSettingsResourceId = 423;  // type "XML"
constexpr const char* kInstallTypeElement = "InstallType";

constexpr DWORD kRemovalPauseMs = 20000;  // lets the helper services' processes end before the folder goes
constexpr const char* kKeyUninstallProduct = "uninstallzelpro";
constexpr const char* kKeyWebShortcut = "zelprowebcut";

bool tcpPortTaken(uint16_t port) { return Base::CPortChecker::instance().isPortOccupied(port, Base::kProtocolTcp); }

}  // namespace

void CComponent::sacInstalling() {
    if (isRepair() || isUpgrade()) return;
    const bool sac = id_ == 300;
    RunScript(root_ + (sac ? Layout::kSac : Layout::kMdb), kUninstallScript);
    if (sac) {
        for (const char* service : kSacServices) UninstallService(service);
    } else {
        UninstallService(kMdbService);
    }
}

void CComponent::mdbInstalled() {
    if (isUpgrade()) return;
    if (!isRepair()) {
        if (tcpPortTaken(kDatabasePort)) {
            // Nothing of the module is registered: the job stops and is rolled back.
            Job::abort(Base::formatWide(translate(kKeyDatabasePortTaken).c_str(), static_cast<int>(kDatabasePort)));
            return;
        }
        RunScriptInDir(kInstallScript, "", root_ + Layout::kMdb + "\\", "");
    }
    if (isHotSpare(installMode())) Base::CServerManager::instance().setStartType(kMdbService, false);
}

void CComponent::sacInstalled() {
    if (isUpgrade()) return;
    uint16_t port = kWebPort;
    if (!isRepair()) {
        // The user cannot skip this: only a free port leaves the loop.
        while (tcpPortTaken(port)) {
            if (std::optional<uint16_t> chosen = askForPort(port)) port = *chosen;
            if (Job::cancelled()) return;  // an unattended run cannot ask
        }
    }
    if (port != kWebPort) WebPorts::setSac(Job::installRoot(), port);
    if (isRepair()) return;
    RunScriptInDir(kInstallScript, "", root_ + Layout::kSac + "\\", "");
    if (isHotSpare(installMode()))
        for (const char* service : kSacServices) Base::CServerManager::instance().setStartType(service, false);
    const std::string settings = productDataDir() + kSettingsFile;
    Base::CFileUtils::liberateFileToTargetDir(settings, kSettingsResourceId, "XML");
    SetXmlValue(settings, kInstallTypeElement, isHotSpare(installMode()) ? "2" : "0");
}

void CComponent::mdbUninstall() {
    RunScript(root_ + Layout::kMdb, kUninstallScript);
    UninstallService(kMdbService);
}

void CComponent::sacUninstall() {
    RunScript(root_ + Layout::kSac, kUninstallScript);
    for (const char* service : kSacServices) UninstallService(service);
    Sleep(kRemovalPauseMs);
    const std::wstring product = CProductConfig::instance().productName();
    CMenuAndDesk menu(root_);
    menu.DelStartMenuShortcutIcon(formatTranslated(kKeyUninstallProduct, product), false, L"");
    menu.deleteDesktopShortcut(formatTranslated(kKeyWebShortcut, product));
}

}  // namespace SetUp
