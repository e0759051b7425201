// The OpenAPI bundle (components 200-207): runtimes, cache, object store, the web platform and the
// data service. Each module brings its own scripts; the recipes decide which runs when, handle the
// services around them and keep the data service's settings and the platform's configuration.
#include <windows.h>

#include <string>

#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/registry.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "components/component.h"
#include "foundation/install_choices.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"

namespace SetUp {

namespace {

// Component 200 deletes this runtime folder only on a repair, and it is the path handed to the
// runtime's environment script after unpacking.
constexpr const char* kJreDir = "\\jre";
constexpr const char* kJreScripts = "\\jre\\script\\jdk";
constexpr const char* kJreEnvScript = "SetJREEnv.bat";
constexpr const char* kNodeScripts = "\\nodejs\\script\\nodejs";
constexpr const char* kNodeEnvScript = "SetNodejsEnv.bat";
constexpr const char* kNodeDir = "\\nodejs\\node-v10.15.0-win-x64";
// Set to the unpacked Node folder in the machine-wide environment, but only on an upgrade or a
// repair.
constexpr const char* kNodePathVariable = "nodejs840win64_nodejs_PATH";
// The machine-wide environment variables, kept under HKEY_LOCAL_MACHINE.
constexpr const char* kEnvironmentKey = "System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr const char* kRedisScripts = "\\redis\\script\\cache";
constexpr const char* kRedisService = "redis";
constexpr const char* kMinioScripts = "\\minio\\script\\minio";
constexpr const char* kMinioService = "minio";
constexpr const char* kBelvaneDir = "\\belvane";
constexpr const char* kBelvaneConf = "\\belvane\\conf";
// Component 204 deletes the conf folder before unpacking, then copies this folder over it after
// unpacking to rebuild the configuration.
constexpr const char* kBelvaneConfBackup = "\\belvane\\conf-backup";
constexpr const char* kBelvaneSeed = "\\belvane\\bin\\belvanedb\\belvane_init";
constexpr Layout::Path<char> kDatabaseSeed = Layout::join(Layout::kDatabase, "\\belvane_init");
constexpr const char* kDataServerDir = "\\OpenDataServer";
constexpr const char* kDataServerService = "OpenDataServer";
// A repair saves this file to kStorageBackup before unpacking and copies it back afterwards, so
// the data service's settings survive the repair.
constexpr const char* kStorage = "\\OpenDataServer\\maintain\\Storage.xml";
constexpr const char* kStorageBackup = "\\OpenDataServer\\maintain\\Storage_bak.xml";
// Written as "2" on a hot-spare installation and "0" otherwise.
constexpr const char* kHotSpareElement = "HotSpareInstallType";

constexpr const char* kPreInstall = "preinstall.bat";
constexpr const char* kPostInstall = "postinstall.bat";
constexpr const char* kPreUninstall = "preuninstall.bat";
constexpr const char* kPostUninstall = "postuninstall.bat";
constexpr const char* kInstallScript = "install.bat";
constexpr const char* kUninstallScript = "uninstall.bat";
// /E copies subfolders, including empty ones; /Y overwrites without asking; /I treats a missing
// destination as a folder.
constexpr const char* kXcopy = "xcopy /E /Y /I";
constexpr const char* kKeyUninstallProduct = "uninstallzelpro";

// The web platform's three services, each with its script folder and the script that removes it.
struct BelvanePart {
    const char* service;
    const char* scripts;
    const char* removalScript;
};
// In the order they are taken down; they are set up in the reverse order.
constexpr BelvanePart kBelvaneParts[] = {
    {"belvane-portal", "\\belvane\\script\\belvane-portal", kPostUninstall},
    {"belvane-web", "\\belvane\\script\\belvane-web", kPostUninstall},
    {"belvane", "\\belvane\\script\\belvane", kPreUninstall},
};

Base::CServerManager& services() { return Base::CServerManager::instance(); }

// Called only on hot-spare installations, once for each service the bundle installs.
void setOnDemand(const char* service) { services().setStartType(service, false); }

// Writes to the shared registry view; callers ignore the returned result.
bool setMachineEnvironment(const std::string& name, const std::string& value) {
    return Base::Registry::setString(HKEY_LOCAL_MACHINE, kEnvironmentKey, name, value, Base::Registry::View::Shared);
}

}  // namespace

// Each service of the web platform goes through its own removal script when the module has one,
// otherwise straight through the service manager.
void CComponent::belvaneTakeDown() const {
    // Goes through the parts in table order: portal, then web, then the core service.
    const std::string bundle = root_ + Layout::kOpenApi;
    for (const BelvanePart& part : kBelvaneParts) {
        const std::string scripts = bundle + part.scripts;
        // The service is stopped before its script runs, so the script never works on a running
        // service.
        if (Base::pathExists(scripts + "\\" + part.removalScript)) {
            services().stopService(part.service);
            RunScriptInDir(part.removalScript, "", scripts, part.service);
        } else {
            UninstallService(part.service);
        }
    }
}

// Runs before a module is unpacked and dispatches on the component id; ids outside 200-207 fall
// through to the default branch and do nothing.
void CComponent::openApiInstalling() {
    const std::string bundle = root_ + Layout::kOpenApi;
    switch (id_) {
        case 200:
            // The runtime's own removal scripts lie in its folder: they run before a repair empties
            // it (the repair unpacks the runtime into an empty folder).
            RunScript(bundle + kJreScripts, kPreUninstall);
            RunScript(bundle + kJreScripts, kPostUninstall);
            // The folder is deleted only on a repair and only if it exists; a fresh install or an
            // upgrade unpacks over whatever is there.
            if (isRepair() && Base::pathExists(bundle + kJreDir)) DeleteDirAndWait(bundle + kJreDir);
            break;
        case 201:
            RunScript(bundle + kNodeScripts, kPreUninstall);
            RunScript(bundle + kNodeScripts, kPostUninstall);
            break;
        case 202:
            services().stopService(kRedisService);
            RunScriptInDir(kPreUninstall, "", bundle + kRedisScripts, kRedisService);
            RunScriptInDir(kPostUninstall, "", bundle + kRedisScripts, kRedisService);
            break;
        case 203:
            // Without the module's removal script, the service is removed straight through the
            // service manager.
            if (Base::pathExists(bundle + kMinioScripts + "\\" + kPreUninstall)) {
                services().stopService(kMinioService);
                RunScriptInDir(kPreUninstall, "", bundle + kMinioScripts, kMinioService);
            } else {
                UninstallService(kMinioService);
            }
            break;
        case 204:
            // The configuration is deleted before the services are taken down; it is rebuilt from
            // conf-backup after unpacking.
            DeleteDirAndWait(bundle + kBelvaneConf);
            belvaneTakeDown();
            // An upgrade empties the whole web platform folder, so the new version unpacks into a
            // clean folder.
            if (isUpgrade()) DeleteDirAndWait(bundle + kBelvaneDir);
            break;
        case 205:
            services().stopService(kDataServerService);
            RunScriptInDir(kUninstallScript, "", bundle + kDataServerDir, "");
            // Saved after the data service is stopped and uninstalled, so the copy holds the
            // settings as the service last used them.
            if (isRepair()) CopyFileAndWait(bundle + kStorage, bundle + kStorageBackup);
            break;
        default: break;  // 206, 207: nothing before unpacking
    }
}

// Runs the install scripts first, then the environment script only if the module ships it.
void CComponent::NodejsInstalled() {
    SETUP_LOG_NAME("SetUp::CComponent::NodejsInstalled");
    const std::string bundle = root_ + Layout::kOpenApi;
    const std::string scripts = bundle + kNodeScripts;
    const std::string node = bundle + kNodeDir;
    RunScript(scripts, kPreInstall);
    RunScript(scripts, kPostInstall);
    if (Base::pathExists(scripts + "\\" + kNodeEnvScript)) RunScriptWithPath(scripts, kNodeEnvScript, node);
    // A fresh install leaves the environment to the scripts; only an upgrade or a repair also
    // writes the variable directly.
    if (isUpgrade() || isRepair()) {
        setMachineEnvironment(kNodePathVariable, node);
        SLOG("nodejs840win64_nodejs_PATH = %s", node.c_str());
    }
}

void CComponent::openApiInstalled() {
    const std::string bundle = root_ + Layout::kOpenApi;
    // Decides whether each service is switched to the start type that setOnDemand sets.
    const bool spare = isHotSpare(installMode());
    switch (id_) {
        case 200:
            RunScript(bundle + kJreScripts, kPreInstall);
            RunScript(bundle + kJreScripts, kPostInstall);
            if (Base::pathExists(bundle + kJreScripts + "\\" + kJreEnvScript))
                RunScriptWithPath(bundle + kJreScripts, kJreEnvScript, bundle + kJreDir);
            break;
        case 201: NodejsInstalled(); break;
        case 202:
            RunScriptInDir(kPreInstall, "", bundle + kRedisScripts, kRedisService);
            RunScriptInDir(kPostInstall, "", bundle + kRedisScripts, kRedisService);
            if (spare) setOnDemand(kRedisService);
            break;
        case 203:
            RunScriptInDir(kPostInstall, "", bundle + kMinioScripts, kMinioService);
            if (spare) setOnDemand(kMinioService);
            break;
        case 204:
            // Set up in reverse table order: core service, then web, then portal.
            for (auto part = std::rbegin(kBelvaneParts); part != std::rend(kBelvaneParts); ++part)
                RunScriptInDir(kPostInstall, "", bundle + part->scripts, part->service);
            // The seed scripts go into the database's belvane_init folder; on a fresh OpenAPI
            // install, initDatabase runs x-createDB-Integration.bat from there.
            CopyDirAndWait(kXcopy, bundle + kBelvaneSeed, root_ + kDatabaseSeed);
            CopyDirAndWait(kXcopy, bundle + kBelvaneConfBackup, bundle + kBelvaneConf);
            if (spare)
                for (const BelvanePart& part : kBelvaneParts) setOnDemand(part.service);
            break;
        case 205:
            // Only a fresh install writes the chosen database data folder into the settings; a
            // repair or an upgrade keeps the path already there.
            if (!isRepair() && !isUpgrade() && Base::pathExists(bundle + kStorage))
                SetDatabaseDataPath(bundle + kStorage, CInstallOptions::instance().databasePath());
            // This value is written every time, but on a repair the saved copy then replaces the
            // whole file.
            SetXmlValue(bundle + kStorage, kHotSpareElement, spare ? "2" : "0");
            if (isRepair()) {
                CopyFileAndWait(bundle + kStorageBackup, bundle + kStorage);
                DeleteFileAndWait(bundle + kStorageBackup);
            }
            RunScriptInDir(kInstallScript, "", bundle + kDataServerDir + "\\", "");
            if (spare) setOnDemand(kDataServerService);
            break;
        default: break;  // 206, 207: their archives are all there is
    }
}

// Runs the removal scripts as plain commands with quoted paths, without setting a working folder.
void CComponent::openApiUninstall() {
    const std::string bundle = root_ + Layout::kOpenApi;
    switch (id_) {
        case 200:
            RunCommand(Base::quoteArgument(bundle + kJreScripts + "\\" + kPreUninstall), "");
            RunCommand(Base::quoteArgument(bundle + kJreScripts + "\\" + kPostUninstall), "");
            break;
        case 201:
            RunCommand(Base::quoteArgument(bundle + kNodeScripts + "\\" + kPreUninstall), "");
            RunCommand(Base::quoteArgument(bundle + kNodeScripts + "\\" + kPostUninstall), "");
            break;
        // Component 202 reuses its pre-unpacking steps: the redis service is stopped and its two
        // removal scripts run.
        case 202: openApiInstalling(); break;  // the same steps take redis down
        case 203:
            services().stopService(kMinioService);
            RunScriptInDir(kPreUninstall, "", bundle + kMinioScripts, kMinioService);
            break;
        case 204:
            // All three services are stopped before any configuration or registration is removed.
            for (const BelvanePart& part : kBelvaneParts) services().stopService(part.service);
            if (Base::pathExists(bundle + kBelvaneConf)) DeleteDirAndWait(bundle + kBelvaneConf);
            belvaneTakeDown();
            for (const BelvanePart& part : kBelvaneParts)
                RunCommand(std::string("sc delete ") + Base::quoteArgument(part.service), "");
            break;
        case 205:
            services().stopService(kDataServerService);
            RunScriptInDir(kUninstallScript, "", bundle + kDataServerDir, "");
            break;
        // Component 206 has no case and falls through to default, doing nothing here.
        case 207: {
            // The last module of the bundle takes the bundle's folder and its uninstall shortcut.
            DeleteDirAndWait(bundle);
            CMenuAndDesk menu(root_);
            menu.DelStartMenuShortcutIcon(
                formatTranslated(kKeyUninstallProduct, CProductConfig::instance().productName()), false, L"");
            break;
        }
        default: break;
    }
}

}  // namespace SetUp
