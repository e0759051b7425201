// The database (component 0): its data template moved to the data folder chosen for the
// installation and its service registered, the database created once every module is in place,
// the deployment kind restored after a same-version run, and removal. The ADS product keeps the
// whole database folder of a hot-standby node across a repair.
#include <windows.h>

#include <string>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "components/component.h"
#include "components/job_control.h"
#include "components/server_steps.h"
#include "foundation/character_mgr.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "foundation/tip_presenter.h"

namespace SetUp {

using namespace ServerSteps;

namespace {

constexpr const char* kDatabaseService = "PostgreSQL";
constexpr Layout::Path<char> kDatabaseHome = Layout::join(Layout::kDatabase, "\\");
// Backslashes only: xcopy takes a "/" in a path for the start of a switch.
constexpr Layout::Path<char> kDataTemplate = Layout::join(Layout::kDatabase, "\\data");
constexpr Layout::Path<char> kBinDir = Layout::join(Layout::kDatabase, "\\bin");
constexpr Layout::Path<char> kBinDirForKill = Layout::join(Layout::kDatabase, "\\bin\\");
constexpr const char* kDatabaseImages[] = {"pg_ctl.exe", "postgres.exe", "psql.exe"};
constexpr const char* kInstallServiceScript = "InstallService.bat";
constexpr const char* kXcopyTree = "xcopy /E /Y /I";

constexpr Layout::Path<char> kPlatformInitScripts = Layout::join(Layout::kDatabase, "\\zor_init");
constexpr Layout::Path<char> kOpenApiInitScripts = Layout::join(Layout::kDatabase, "\\belvane_init");
constexpr Layout::Path<char> kOpenApiUpdateScripts = Layout::join(Layout::kBelvane, "\\bin\\belvanedb\\belvane_update");
constexpr const char* kCreateScript = "x-createDB-Integration.bat";
constexpr const char* kCreateLog = "\\installation log\\createDB.log";
constexpr int kStartAttempts = 10;

constexpr Layout::Path<char> kSysConfig = Layout::join(Layout::kSys, "\\maintain\\Config.xml");

constexpr const char* kStandbyNode = "standy";

constexpr const char* kKeyInitFailed = "FailedToInitializeTheDatabase";

std::string databaseDataFolder() { return CInstallOptions::instance().databasePath(); }

// Whether `folder` is `base` or lies inside it.
bool isSameOrInside(const std::string& folder, const std::string& base) {
    const std::string inner = comparablePath(folder), outer = comparablePath(base);
    return inner == outer || inner.rfind(outer + "\\", 0) == 0;
}

// Moves the data template unpacked with the module to the data folder and registers the service
// for it. Without a data folder the template stays: it is the only copy of the database files.
void moveTemplateAndRegister(const std::string& root) {
    SETUP_LOG_NAME("SetUp::CComponent::DatabaseInstalled");
    const std::string data = databaseDataFolder();
    const std::string dataTemplate = root + kDataTemplate;
    if (data.empty()) {
        SLOG("no database data folder chosen, the data template stays at %s", dataTemplate.c_str());
    } else if (isSameOrInside(data, dataTemplate)) {
        // Copied onto itself and then deleted as "the template", the data would be gone.
        SLOG("the database data folder %s is the data template's: the template stays", data.c_str());
    } else {
        Base::createDirectories(data);
        CComponentImp::CopyDirAndWait(kXcopyTree, dataTemplate, data);
        CComponentImp::DeleteDirByCmd(dataTemplate);
    }
    CComponentImp::RunScriptInDir(kInstallServiceScript, "", root + kBinDir, data);
}

}  // namespace

void CComponent::DatabaseInstalled() {
    SETUP_LOG_NAME("SetUp::CComponent::DatabaseInstalled");
    if (isRepair() || isUpgrade()) return;  // the existing database is left as it is
    if (Base::CServerManager::instance().serviceExists(kDatabaseService)) {
        SLOG_TEXT("DATABASE_SERVICE exist before first install...");
        databaseUninstall();
    }
    moveTemplateAndRegister(root_);
    manualStartWhenHotSpare(installMode(), kDatabaseService);
}

void CComponent::databaseUninstall() {
    UninstallService(kDatabaseService);
    for (const char* image : kDatabaseImages) KillProcessByName(quoted(image), root_ + kBinDirForKill + image);
}

void CComponent::initDatabase() const {
    SETUP_LOG_NAME("SetUp::CComponent::initDatabase");
    const int productType = CProductConfig::instance().productType();
    if (isRepair()) return;
    if (isUpgrade() && productType != PT_OpenAPI) return;
    if (productType == PT_FULL && !serverSelected_) return;

    Base::CServerManager& services = Base::CServerManager::instance();
    if (!serviceRunning(kDatabaseService)) {
        for (int attempt = 0; attempt < kStartAttempts; ++attempt)
            if (services.startService(kDatabaseService)) break;
    }
    if (!serviceRunning(kDatabaseService)) {
        SLOG_TEXT("start database server failed...");
        Job::abort(translate(kKeyInitFailed));
        return;
    }
    SLOG_TEXT("start database server successful...");

    std::string scripts;
    if (productType == PT_OpenAPI) scripts = root_ + (isUpgrade() ? kOpenApiUpdateScripts : kOpenApiInitScripts);
    else scripts = root_ + kPlatformInitScripts;
    if (!Base::pathExists(scripts + "\\" + kCreateScript)) SLOG("%s not exist. init database failed...", kCreateScript);
    const std::string home = root_ + kDatabaseHome;
    const std::string data = databaseDataFolder();
    SLOG("dbinit path is %s...", scripts.c_str());
    SLOG("pgsql home path is %s...", home.c_str());
    SLOG("pgdata path is %s...", data.c_str());
    RunCmdAndWait("cd /d " + quoted(scripts) + " && .\\" + kCreateScript + " " + quoted(home) + " " + quoted(data) +
                  ">>" + quoted(root_ + kCreateLog));
    if (productType == PT_ADS && !isRepair() && !isUpgrade()) CopyDirByCmd(data, root_ + Layout::kAdsBackup);
}

void CComponent::RestoreDeploymentSettings() const {
    if (context_.installedState != 2 || !serverSelected_) return;
    writeDeploymentKind(installMode(), root_ + kSysConfig);
}

// ---- ADS product ----

void CADSComponent::databaseInstalling() {
    if (!isUpgrade() && adsNodeType(root_, previousVersion()) == kStandbyNode)
        CopyDirAndWait(kXcopyTree, root_ + Layout::kDatabase, root_ + Layout::kDatabaseBackup);
}

void CADSComponent::databaseInstalled() {
    if (isRepair() || isUpgrade()) {
        if (!isUpgrade() && adsNodeType(root_, previousVersion()) == kStandbyNode) {
            CopyDirAndWait(kXcopyTree, root_ + Layout::kDatabaseBackup, root_ + Layout::kDatabase);
            DeleteDirByCmd(root_ + Layout::kDatabaseBackup);
        }
        return;
    }
    const std::string data = databaseDataFolder();
    if (!data.empty() && !Base::pathExists(data)) Base::createDirectories(data);
    moveTemplateAndRegister(root_);
}

}  // namespace SetUp
