// The core servers ZOR (component 2), SYS (3), ADS (4) and KPS (8): certificates and settings kept
// across a repair or an upgrade, fresh certificate sets otherwise, settings patches, the time
// server of ZOR, and removal. The ADS recipes of the ADS product's component class are here too.
#include <windows.h>

#include <string>

#include "base/archiver.h"
#include "base/file_utils.h"
#include "base/registry.h"
#include "base/service_control.h"
#include "base/unique_handle.h"
#include "components/component.h"
#include "components/server_steps.h"
#include "foundation/install_layout.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

using namespace ServerSteps;

namespace {

constexpr Layout::Path<char> kKpsDir = Layout::join(Layout::kKps, "\\");
constexpr const char* kCertDir = "\\maintain\\DefaultCert\\";
constexpr const char* kMaintainConfig = "\\maintain\\Config.xml";
constexpr const char* kMaintainStorage = "\\maintain\\Storage.xml";
constexpr Layout::Path<char> kSysMaintainStorageForData =
    Layout::withLeadingSlash(Layout::join(Layout::kSys, "\\maintain\\Storage.xml"));
constexpr Layout::Path<char> kSysStorageForData = Layout::withLeadingSlash(Layout::join(Layout::kSys, "\\Storage.xml"));

constexpr const char* kServerCert = "A-server";
constexpr const char* kDistributedCert = "Distributed-Server";
// The restore of SYS names it with a small "s" (the same file on Windows).
constexpr const char* kDistributedCertRestored = "Distributed-server";

constexpr const char* kInstallScript = "install.bat";
constexpr const char* kStopScript = "stop.bat";

constexpr const char* kZorService = "ZOR";
constexpr const char* kSysService = "SYS";
constexpr const char* kAdsService = "ADS";
constexpr const char* kKpsService = "KPS";
constexpr const char* kZorImage = "ZOR.exe";
constexpr const char* kSysImage = "SYS.exe";
constexpr const char* kAdsImage = "ADS.exe";
constexpr const char* kKpsImage = "kps.exe";

// Files ZOR leaves behind that newer versions must not load.
constexpr const char* kOldSslLibraries[] = {"\\QxNetSDKCom\\libeay32.dll", "\\QxNetSDKCom\\ssleay32.dll"};
constexpr const char* kOldDirectXLibraries[] = {"\\D3DCompiler_43.dll", "\\d3dx9_43.dll"};
// What SYS and ADS take over from the ZOR of an older installation, in this order.
constexpr const char* kSysTakesFromZor[] = {"Config.xml", "DSetup", "Setup.xml", "Storage.xml", "A-Server"};
constexpr const char* kAdsTakesFromZor[] = {"DSetup", "A-Server"};
// What KPS keeps: its certificate first (the only backup dropped after the restore).
constexpr const char* kKpsCert = "cert\\server.pem";
constexpr const char* kKpsKept[] = {"cert\\server.pem", "conf.xml", "kbp.xml", "kbp_def.xml"};
constexpr const char* kKpsCertDir = "cert\\";

constexpr const char* kCertKeptSince = "1.01.000";     // ZOR certificate worth keeping on upgrade
constexpr const char* kOldSslBefore = "1.02.000";      // ZOR's own ssl libraries
constexpr const char* kStorageKeptSince = "1.03.000";  // ZOR "Storage.xml" worth keeping
constexpr const char* kDistributedKeptAfter = "1.04.000";
constexpr const char* kKpsKeptAfter = "1.01.000";

// Windows time service as a time server for the devices.
constexpr const char* kTimeService = "w32time";
constexpr const char* kTimeConfigKey = "SYSTEM\\CurrentControlSet\\services\\W32Time\\Config";
constexpr const char* kNtpServerKey = "SYSTEM\\CurrentControlSet\\services\\W32Time\\TimeProviders\\NtpServer";
constexpr DWORD kAnnounceAsTimeServer = 5;
constexpr const char* kEnableNtpScript = "enable_ntp.bat";
constexpr int kEnableNtpResource = 393;  // type "BAT"

constexpr const char* kKeyUninstallProduct = "uninstallzelpro";

bool setDword(const char* keyPath, const char* name, DWORD value) {
    return Base::Registry::setDword(HKEY_LOCAL_MACHINE, keyPath, name, value, Base::Registry::View::Shared);
}

void configureTimeServer() {
    Base::CServerManager::instance().stopService(kTimeService);
    setDword(kTimeConfigKey, "AnnounceFlags", kAnnounceAsTimeServer);
    setDword(kNtpServerKey, "Enabled", 1);
}

bool serviceStopped(const char* name) {
    Base::CServerManager& services = Base::CServerManager::instance();
    if (!services.serviceExists(name)) return false;
    SERVICE_STATUS status = {};
    return services.queryServiceStatus(name, status) && status.dwCurrentState != SERVICE_RUNNING;
}

std::string databaseDataFolder() { return CInstallOptions::instance().databasePath(); }

void saveCertificates(const std::string& cert) {
    saveCopy(cert + kServerCert);
    saveCopy(cert + kDistributedCert);
}

void restoreCertificates(const std::string& cert) {
    restoreCopy(cert + kServerCert, true);
    restoreCopy(cert + kDistributedCert, true);
}

}  // namespace

// ---- ZOR (2) ----

void CComponent::zorInstalling() {
    const std::string zor = root_ + Layout::kZor;
    const std::string cert = zor + kCertDir;
    UninstallService(kZorService);
    killServerImages(*this, zor, kZorImage);
    configureTimeServer();
    if (isRepair() || (isUpgrade() && versionAtLeast(previousVersion(), kCertKeptSince))) saveCopy(cert + kServerCert);
    if (isUpgrade() && versionBefore(previousVersion(), kOldSslBefore))
        for (const char* library : kOldSslLibraries) DeleteFileAndWait(zor + library);
    if (isRepair() || (isUpgrade() && versionAtLeast(previousVersion(), kStorageKeptSince)))
        saveCopy(zor + kMaintainStorage);
    if (isUpgrade())
        for (const char* library : kOldDirectXLibraries) DeleteFileAndWait(zor + library);
}

void CComponent::zorInstalled() {
    const std::string zor = root_ + Layout::kZor;
    const std::string cert = zor + kCertDir;
    if (isRepair() || (isUpgrade() && versionAtLeast(previousVersion(), kCertKeptSince)))
        restoreCopy(cert + kServerCert, true);
    else copyCertificates(CreateServer(kZorService, true), cert, {kServerCert});
    RunScriptInDir(kInstallScript, "", zor, "");
    manualStartWhenHotSpare(installMode(), kZorService);
    // ZOR's own settings: the database path belongs in the file ZOR reads (SYS writes its own).
    SetPostgreSQLPath(zor + kMaintainConfig);
    if (isRepair()) restoreCopy(zor + kMaintainStorage, true);
    writeDeploymentKind(installMode(), zor + kMaintainConfig);
    // The installer carries the script ("res\enable_ntp.bat") and runs it from its own temporary
    // folder: a folder relative to wherever setup.exe was started from is a place others can write.
    if (serviceStopped(kTimeService) && Base::prepareHelper(kEnableNtpScript, kEnableNtpResource, "BAT"))
        RunNoWait(quoted(Base::tempDir() + kEnableNtpScript));
}

void CComponent::zorUninstall() {
    UninstallService(kZorService);
    killServerImages(*this, root_ + Layout::kZor, kZorImage);
}

// ---- SYS (3) ----

void CComponent::sysInstalling() {
    const std::string sys = root_ + Layout::kSys;
    const std::string cert = sys + kCertDir;
    UninstallService(kSysService);
    killServerImages(*this, sys, kSysImage);
    if (isRepair()) {
        saveCopy(cert + kServerCert);
        saveCopy(sys + kMaintainStorage);
    }
    if (isRepair() || (isUpgrade() && versionAfter(previousVersion(), kDistributedKeptAfter)))
        saveCopy(cert + kDistributedCert);
}

void CComponent::sysInstalled() {
    const std::string sys = root_ + Layout::kSys;
    const std::string cert = sys + kCertDir;
    if (isRepair()) {
        restoreCopy(cert + kServerCert, true);
        restoreCopy(cert + kDistributedCertRestored, true);
    } else {
        copyCertificates(CreateServer(kSysService, true), cert, {kServerCert, kDistributedCert});
        // An upgrade from after 1.04.000 saved the distributed certificate but takes a new set like
        // any upgrade: the copy it saved is not left behind beside the new certificate.
        const std::string saved = backupPathOf(cert + kDistributedCert);
        if (Base::pathExists(saved)) DeleteFileAndWait(saved);
    }
    if (isUpgrade())
        for (const char* file : kSysTakesFromZor)
            CopyFileAndWait(root_ + Layout::kZor + "\\" + file, sys + "\\" + file);
    RunScriptInDir(kInstallScript, "", sys, "");
    manualStartWhenHotSpare(installMode(), kSysService);
    SetPostgreSQLPath(sys + kMaintainConfig);
    if (!isRepair()) {
        const std::string data = databaseDataFolder();
        for (const char* file : {kSysMaintainStorageForData.c_str(), kSysStorageForData.c_str()}) {
            const std::string path = root_ + file;
            if (Base::pathExists(path)) SetDatabaseDataPath(path, data);
        }
    }
    if (isRepair()) restoreCopy(sys + kMaintainStorage, true);
    writeDeploymentKind(installMode(), sys + kMaintainConfig);
}

void CComponent::sysUninstall() {
    UninstallService(kSysService);
    killServerImages(*this, root_ + Layout::kSys, kSysImage);
    // SYS is the last server of the platform: its record and data directory go with it.
    CRegeditInfo().deleteRecord(PT_FULL);
    (void)Base::deletePath(productDataDir(PT_FULL), false);
}

// ---- ADS (4), server platform ----

void CComponent::adsInstalling() {
    const std::string ads = root_ + Layout::kAds;
    UninstallService(kAdsService);
    killServerImages(*this, ads, kAdsImage);
    if (isRepair()) saveCertificates(ads + kCertDir);
}

void CComponent::adsInstalled() {
    const std::string ads = root_ + Layout::kAds;
    const std::string cert = ads + kCertDir;
    if (isRepair()) restoreCertificates(cert);
    else copyCertificates(CreateServer(kAdsService, true), cert, {kServerCert, kDistributedCert});
    if (isUpgrade())
        for (const char* file : kAdsTakesFromZor)
            CopyFileAndWait(root_ + Layout::kZor + "\\" + file, ads + "\\" + file);
    RunScriptInDir(kInstallScript, "", ads, "");
    manualStartWhenHotSpare(installMode(), kAdsService);
}

void CComponent::adsUninstall() {
    UninstallService(kAdsService);
    killServerImages(*this, root_ + Layout::kAds, kAdsImage);
    const CProductConfig& config = CProductConfig::instance();
    CMenuAndDesk(root_).DelStartMenuShortcutIcon(formatTranslated(kKeyUninstallProduct, config.productName()), false,
                                                 L"");
}

// ---- ADS (4), ADS product ----

void CADSComponent::adsInstalling() {
    const std::string ads = root_ + Layout::kAds;
    UninstallService(kAdsService);
    killServerImages(*this, ads, kAdsImage);
    if (isRepair()) saveCopy(ads + kMaintainStorage);
    if (isRepair() || isUpgrade()) saveCertificates(ads + kCertDir);
}

void CADSComponent::adsInstalled() {
    const std::string ads = root_ + Layout::kAds;
    const std::string cert = ads + kCertDir;
    if (isRepair() || isUpgrade()) restoreCertificates(cert);
    else copyCertificates(CreateServer(kAdsService, true), cert, {kServerCert, kDistributedCert});
    RunScriptInDir(kInstallScript, "", ads, "");
    SetPostgreSQLPath(ads + kMaintainConfig);
    if (isRepair()) restoreCopy(ads + kMaintainStorage, true);
    else SetDatabaseDataPath(ads + kMaintainStorage, databaseDataFolder());
}

// ---- KPS (8) ----

void CComponent::kpsInstalling() {
    const std::string kps = root_ + kKpsDir;
    UninstallService(kKpsService);
    KillProcessByName(quoted(kKpsImage), kps + kKpsImage);
    if (isRepair() || (isUpgrade() && versionAfter(previousVersion(), kKpsKeptAfter)))
        for (const char* file : kKpsKept) saveCopy(kps + file);
}

void CComponent::kpsInstalled() {
    const std::string kps = root_ + kKpsDir;
    if (isRepair() || (isUpgrade() && versionAfter(previousVersion(), kKpsKeptAfter))) {
        for (const char* file : kKpsKept) restoreCopy(kps + file, std::string(file) == kKpsCert);
    } else {
        const std::string newSet = CreateServer(kKpsService, true);
        Base::createDirectories(kps + kKpsCertDir);
        CopyFileAndWait(newSet + "\\" + kServerCert, kps + kKpsCert);
    }
    RunScriptInDir(kInstallScript, "", kps, kKpsService);
    manualStartWhenHotSpare(installMode(), kKpsService);
}

void CComponent::kpsUninstall() {
    const std::string scripts = root_ + Layout::kKps;
    if (Base::pathExists(scripts + "\\" + kStopScript)) RunScript(scripts, kStopScript);
    UninstallService(kKpsService);
    KillProcessByName(quoted(kKpsImage), root_ + kKpsDir + kKpsImage);
}

}  // namespace SetUp
