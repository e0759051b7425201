// The web service (component 5): the Nginx service host's registry parameters, the ports kept
// across upgrades and asked for when taken, the web client's download folder and the certificate.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/file_utils.h"
#include "base/port_checker.h"
#include "base/registry.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "components/component.h"
#include "components/job_control.h"
#include "components/port_prompt.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/shortcuts.h"
#include "foundation/uninstall_records.h"
#include "foundation/web_ports.h"

namespace SetUp {

namespace {

constexpr const char* kNginxProgram = "\\nginx.exe";
constexpr const char* kNginxImage = "\"nginx.exe\"";
constexpr const char* kConf = "\\conf\\nginx.conf";
constexpr const char* kConfBackup = "\\conf\\nginx_bak.conf";
constexpr const char* kCert = "\\ssl\\A-server";
constexpr const char* kCertBackup = "\\ssl\\A-server_bak";
constexpr const char* kCertDir = "\\ssl";
constexpr const char* kNewCert = "\\A-server";
constexpr const char* kCertName = "SSL";
constexpr const char* kWwwDir = "\\www\\";
constexpr const char* kWwwSubDirs[] = {"lib", "js", "css", "download"};
constexpr const char* kDownloadDir = "\\www\\download\\";

constexpr const char* kNginxService = "nginx";
constexpr const char* kInstallScript = "install.bat";
constexpr const char* kStopScript = "stop.bat";
constexpr const char* kInstallArgument = "Web Service";

// The service host's parameters: the key is created under this spelling and removed under the other.
constexpr const char* kParametersKey = "SYSTEM\\CurrentControlSet\\Services\\Nginx\\Parameters";
constexpr const char* kParametersKeyForRemoval = "SYSTEM\\CurrentControlSet\\services\\Nginx\\Parameters";
constexpr const char* kApplication = "Application";
constexpr const char* kAppDirectory = "AppDirectory";
constexpr const char* kAppParameters = "AppParameters";
constexpr int kRegistryAttempts = 6;

// "listen" lines of nginx.conf: found by this text; the HTTPS line is the one after the first.
constexpr const char* kListenSearch = "listen       ";
constexpr const char* kHttpListenPrefix = "        listen       ";
constexpr const char* kHttpsListenPrefix = "        \tlisten       ";
constexpr uint16_t kDatabasePort = 5432;
constexpr const char* kPortsKeptSince = "1.01.000";  // older versions had no HTTPS line

// What the web client offers for download.
constexpr int kClientInstallerId = 388;  // type "EXE"
constexpr int kAdsInstallerId = 423;     // type "EXE"
constexpr int kLicenceArchiveId = 389;   // type "ZIP"
constexpr const char* kLicenceArchive = "open_source_software_license.zip";

constexpr const char* kKeyWebShortcut = "zelprowebcut";
constexpr const wchar_t* kOldWebShortcut = L"Zelvanthor Web Client";
constexpr const wchar_t* kOldUninstallShortcut = L"Uninstall Zelvanthor";

bool isOpenApi() { return CProductConfig::instance().productType() == PT_OpenAPI; }

void removeParametersKey() {
    CRegeditInfo::DeleteRegByKey(kParametersKeyForRemoval, {"", kApplication, kAppDirectory, kAppParameters},
                                 HKEY_LOCAL_MACHINE);
}

bool setParameter(const char* name, const std::string& value) {
    return Base::Registry::setString(HKEY_LOCAL_MACHINE, kParametersKey, name, value, Base::Registry::View::Shared);
}

// Number of the first "listen" line at or after `start` and its text; 0 when the file has none.
int listenLine(const std::string& conf, int start, std::string& line) {
    std::string found;
    const int number = CComponent::FindLine(conf, kListenSearch, start, found);
    if (found.empty()) return 0;
    line = found;
    return number;
}

int firstListenLine(const std::string& conf) {
    std::string scratch;
    return listenLine(conf, 0, scratch);
}

// The port the user chose instead of a taken one; the taken one when the dialog was not accepted.
uint16_t askInstead(uint16_t taken) {
    std::optional<uint16_t> chosen = askForPort(taken);
    return chosen ? *chosen : taken;
}

// The installer's build date as "yyyymmdd", from the compiler's "Mmm dd yyyy".
std::string buildDate() {
    static const char* const kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* date = __DATE__;
    const char* month = std::strstr(kMonths, std::string(date, 3).c_str());
    const int monthNumber = month ? static_cast<int>(month - kMonths) / 3 + 1 : 0;
    char text[16];
    std::snprintf(text, sizeof(text), "%.4s%02d%02d", date + 7, monthNumber, std::atoi(date + 4));
    return text;
}

}  // namespace

void CComponent::nginxInstalling() {
    const std::string nginx = root_ + Layout::kNginx;
    const std::string conf = nginx + kConf;
    const std::string web = root_ + Layout::kWebService;
    if (!isRepair() && !isUpgrade()) removeParametersKey();
    if (Base::pathExists(nginx + "\\" + kStopScript)) RunScript(nginx, kStopScript);
    UninstallService(kNginxService);
    KillProcessByName(kNginxImage, nginx + kNginxProgram);
    if (isRepair()) CopyFileAndWait(conf, nginx + kConfBackup);
    if (isUpgrade()) {
        webListenLine_.clear();
        sslListenLine_.clear();
        const int first = listenLine(conf, 0, webListenLine_);
        if (first > 0 && versionAtLeast(previousVersion(), kPortsKeptSince))
            listenLine(conf, first + 1, sslListenLine_);
    }
    if (!isOpenApi()) {
        // Emptied before the archive is unpacked, so that no file of the old web client survives.
        for (const char* folder : kWwwSubDirs) DeleteDirAndWait(web + kWwwDir + folder);
        DeleteFileAndWait(web + kWwwDir + "*");
        const CProductConfig& config = CProductConfig::instance();
        const std::wstring shortcut = formatTranslated(kKeyWebShortcut, config.productName());
        CMenuAndDesk menu(root_);
        menu.deleteDesktopShortcut(shortcut);
        menu.DelStartMenuShortcutIcon(shortcut, true, L"");
        menu.deleteDesktopShortcut(kOldWebShortcut);
        menu.DelStartMenuShortcutIcon(kOldWebShortcut, true, L"");
        menu.DelStartMenuShortcutIcon(kOldUninstallShortcut, true, L"");
    }
    if (isRepair() || isUpgrade()) CopyFileAndWait(web + kCert, web + kCertBackup);
}

void CComponent::NginxInstalled() {
    SETUP_LOG_NAME("SetUp::CComponent::NginxInstalled");
    const std::string nginx = root_ + Layout::kNginx;
    const std::string conf = nginx + kConf;

    bool created = false;
    for (int attempt = 0; attempt < kRegistryAttempts && !created; ++attempt)
        created = Base::Registry::createKey(HKEY_LOCAL_MACHINE, kParametersKey, Base::Registry::View::Shared);
    if (!created) {
        SLOG_TEXT("Create Nginx Reg Failed!");
        return;
    }
    setParameter(kApplication, nginx + kNginxProgram);
    setParameter(kAppDirectory, nginx + "\\");
    setParameter(kAppParameters, "");

    if (isUpgrade()) {
        // The old ports go into the new configuration; a side that has no "listen" line (old or new)
        // leaves the new configuration as unpacked rather than overwriting an unrelated line.
        const int first = firstListenLine(conf);
        if (first > 0 && !webListenLine_.empty()) ReplaceLine(conf, webListenLine_, first);
        if (first > 0 && !sslListenLine_.empty() && versionAtLeast(previousVersion(), kPortsKeptSince))
            ReplaceLine(conf, sslListenLine_, first + 1);
    }
    if (isRepair()) {
        CopyFileAndWait(nginx + kConfBackup, conf);
        DeleteFileAndWait(nginx + kConfBackup);
    } else {
        settlePorts(conf);
    }
    // Started only now: a running nginx holds its port itself, so the check above would find it
    // taken, and nginx reads its configuration when it starts.
    RunScriptInDir(kInstallScript, "", nginx + "\\", kInstallArgument);
}

void CComponent::settlePorts(const std::string& conf) {
    const std::string installRoot = Job::installRoot();
    const auto httpDefault =
        static_cast<uint16_t>(isUpgrade() ? WebPorts::platformHttp(installRoot) : WebPorts::kDefaultHttp);
    uint16_t httpPort = httpDefault;
    if (Base::CPortChecker::instance().isPortOccupied(httpDefault, Base::kProtocolTcp)) {
        httpPort = askInstead(httpDefault);
        const int first = firstListenLine(conf);
        if (first > 0) ReplaceLine(conf, kHttpListenPrefix + std::to_string(httpPort) + ";", first);
        WebPorts::setPlatformHttp(installRoot, httpPort);
    }

    const bool keepsHttps = isUpgrade() && versionAtLeast(previousVersion(), kPortsKeptSince);
    const auto httpsDefault =
        static_cast<uint16_t>(keepsHttps ? WebPorts::platformHttps(installRoot) : WebPorts::kDefaultHttps);
    Base::CPortChecker& ports = Base::CPortChecker::instance();
    // While the HTTPS port is chosen, the HTTP port just settled and the database's count as taken.
    ports.setReservedPorts({httpPort, kDatabasePort});
    if (ports.isPortOccupied(httpsDefault, Base::kProtocolTcp)) {
        const uint16_t httpsPort = askInstead(httpsDefault);
        const int first = firstListenLine(conf);
        if (first > 0) ReplaceLine(conf, kHttpsListenPrefix + std::to_string(httpsPort) + " ssl;", first + 1);
    }
    ports.setReservedPorts({});
}

void CComponent::nginxDownloads() {
    if (isOpenApi()) return;
    const std::string download = root_ + Layout::kWebService + kDownloadDir;
    Base::createDirectories(download);
    const std::string stem = CProductConfig::instance().brandProductName(false, "_");
    const std::string release = "_" + buildVersion_ + "_" + buildDate() + "_Win_x64_Installer.exe";
    Base::CFileUtils::liberateFileToTargetDir(download + stem + "_Client" + release, kClientInstallerId, "EXE");
    Base::CFileUtils::liberateFileToTargetDir(download + stem + "_ADS" + release, kAdsInstallerId, "EXE");
    Base::CFileUtils::liberateFileToTargetDir(download + kLicenceArchive, kLicenceArchiveId, "ZIP");
}

void CComponent::nginxCertificate() {
    const std::string web = root_ + Layout::kWebService;
    if (isRepair() || isUpgrade()) {
        // Nothing saved (no certificate before): the unpacked one stays.
        if (Base::pathExists(web + kCertBackup)) CopyFileAndWait(web + kCertBackup, web + kCert);
    } else {
        const std::string folder = CreateServer(kCertName, false);
        Base::createDirectories(web + kCertDir);
        CopyFileAndWait(folder + kNewCert, web + kCert);
    }
    DeleteFileAndWait(web + kCertBackup);
}

void CComponent::nginxUninstall() {
    const std::string nginx = root_ + Layout::kNginx;
    removeParametersKey();
    if (Base::pathExists(nginx + "\\" + kStopScript)) RunScript(nginx, kStopScript);
    UninstallService(kNginxService);
    KillProcessByName(kNginxImage, nginx + kNginxProgram);
    if (!isOpenApi()) {
        const std::wstring shortcut = formatTranslated(kKeyWebShortcut, CProductConfig::instance().productName());
        CMenuAndDesk menu(root_);
        menu.deleteDesktopShortcut(shortcut);
        menu.DelStartMenuShortcutIcon(shortcut, false, L"");
    }
}

}  // namespace SetUp
