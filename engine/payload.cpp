#include "engine/payload.h"

#include <windows.h>

#include <mutex>
#include <set>

#include "base/archiver.h"
#include "base/file_utils.h"
#include "base/system_info.h"
#include "base/text.h"
#include "components/component_imp.h"
#include "engine/installed_state.h"
#include "foundation/character_mgr.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/module_ids.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/tip_presenter.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

namespace {

constexpr ModuleArchive kModuleArchives[] = {
    {0, "PostgreSQL9.6.13.7z", Layout::kDatabase, 240},
    {1, "DBUpgradeTool.7z", Layout::kDbUpgradeTool, 281},
    // ZOR's recipes run its own "install.bat" and patch its own settings: it needs its archive.
    {2, "ZOR.7z", Layout::kZor, 283},
    {3, "SYS.7z", Layout::kSys, 282},
    {4, "ADS.7z", Layout::kAds, 237},
    {5, "WebService.7z", Layout::kWebService, 246},
    {6, "StreamingGateway.7z", Layout::kStreamingGateway, 244},
    {7, "SWMS.7z", Layout::kSwms, 245},
    {8, "KPS.7z", Layout::kKps, 285},
    {9, "ThirdPluginServer.7z", Layout::kThirdPlugin, 284},
    {10, "ZDSPServer.7z", Layout::kZdsp, 241},
    {101, "Client.7z", Layout::kClient, 403},
    {102, "SMS.7z", Layout::kStreamMedia, 244},
    {103, "TendAgent.7z", Layout::kAgentParent, 238},
    {200, "jre.7z", Layout::kJre, 482},
    {201, "nodejs.7z", Layout::kNodeJs, 484},
    {202, "redis.7z", Layout::kRedis, 486},
    {203, "minio.7z", Layout::kMinio, 483},
    {204, "belvane.7z", Layout::kBelvane, 479},
    {205, "OpenDataServer.7z", Layout::kOpenDataServer, 485},
    {206, "Document.7z", Layout::kOpenApiDocument, 480},
    {207, "QxVideoSDK.7z", Layout::kVideoSdk, 481},
    {300, "sac.7z", Layout::kSac, 501},
    {301, "mdb.7z", Layout::kMdb, 502},
};

constexpr const char* kComponentLogFolder = "/installation log";

// The database of a repair or upgrade is merged, never overwritten.
constexpr const char* kCopyNoCoverArchive = "CopyNoCover.7z";
constexpr int kCopyNoCoverResource = 4;
constexpr const char* kCopyNoCoverFolder = "CopyNoCover";
constexpr const char* kCopyNoCoverScript = "CopyNoCover.bat";

// What the nested ADS installer stages, in this order.
struct StagedArchive {
    int resourceId;
    const char* archiveName;
};
constexpr StagedArchive kAdsStaging[] = {
    {237, "ADS.7z"}, {238, "TendAgent.7z"}, {281, "DBUpgradeTool.7z"}, {240, "PostgreSQL9.6.13.7z"}};

// Folders older clients left behind, and the log text when one cannot be removed.
struct CacheFolder {
    bool onSystemDrive;  // under the system drive's public folder, else on drive C
    const char* path;
    const char* logText;
};
constexpr CacheFolder kClientCacheFolders[] = {
    {true, "ZelvanthorClient", "delete client cache failed"},
    {false, "C:\\Users\\Public\\EXQvPlayer", "delete qvplayer failed"},
};

// The staged archives this process failed to write, by file name: what lies there is not ours.
std::mutex g_stagedMutex;
std::set<std::string> g_failedStaging;  // guarded by g_stagedMutex

}  // namespace

std::optional<ModuleArchive> moduleArchive(int moduleId) {
    for (const auto& row : kModuleArchives)
        if (row.moduleId == moduleId) return row;
    return std::nullopt;
}

namespace {
// Whether this build carries the resource: one it leaves out is no failed write.
bool carried(int resourceId, const char* resourceType) {
    return FindResourceW(nullptr, MAKEINTRESOURCEW(resourceId), Base::toWide(resourceType).c_str()) != nullptr;
}
}  // namespace

bool unrarComponents(const std::string& targetDir, const std::string& archiveName, int resourceId, bool extract,
                     const std::string& resourceType) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::unrarComponents");
    if (extract && !carried(resourceId, resourceType.c_str())) {
        // A build that does not carry this module leaves it out, as it always has.
        SLOG_TEXT(archiveName + " is not carried by this build");
        return true;
    }
    if (extract && !Base::liberateToTemp(archiveName, resourceId, resourceType)) return false;
    if (!Base::pathExists(targetDir)) Base::createDirectories(targetDir);
    const std::string archive = Base::tempDir() + archiveName;
    if (!extract && !stagedArchiveAvailable(archiveName)) {
        // Staged by the nested ADS installer, which may not have finished: the recipe runs over
        // whatever the folder holds.
        SLOG_TEXT(archiveName + " is not exist");
        return true;
    }
    if (!Base::unpackArchive(targetDir, archive)) return false;
    // The archiver's 0 is not enough alone: an empty archive "succeeds" too.
    if (Base::isDirectoryEmpty(targetDir)) {
        SLOG("[%s] is empty after unpacking %s", targetDir.c_str(), archiveName.c_str());
        return false;
    }
    return true;
}

bool unpackModule(const std::string& installPath, int moduleId, bool extract, bool restoreMode, int installedState) {
    const CProductConfig& config = CProductConfig::instance();
    if (config.productType() != PT_Client) {
        const std::string logs = installPath + kComponentLogFolder;
        if (!Base::pathExists(logs)) Base::createDirectories(logs);
    }
    std::optional<ModuleArchive> row = moduleArchive(moduleId);
    if (!row) return true;
    if (moduleId == kDbUpgradeModule && installedState != CInstallState::kOlderInstalled) return true;
    if (moduleId == kClientModule && config.productType() != PT_Client) return true;

    // The database archive comes staged by the nested ADS installer (extract false) or, when this
    // job staged nothing, from this image's own resource.
    if (moduleId == kDatabaseModule && (restoreMode || installedState == CInstallState::kOlderInstalled)) {
        const std::string temp = Base::tempDir();
        const std::string staged = temp + componentNameById(kDatabaseModule);
        if (!unrarComponents(temp + kCopyNoCoverFolder, kCopyNoCoverArchive, kCopyNoCoverResource, true, "ZIP") ||
            !unrarComponents(staged, row->archiveName, row->resourceId, extract, "ZIP"))
            return false;
        CComponentImp::RunScriptWithArguments(temp + kCopyNoCoverFolder, kCopyNoCoverScript,
                                              {staged, installPath + row->targetDir});
        return true;
    }
    return unrarComponents(installPath + row->targetDir, row->archiveName, row->resourceId, extract, "ZIP");
}

bool unrarADSComponentsToTempDir() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::unrarADSComponentsToTempDir");
    bool complete = true;
    for (const auto& staged : kAdsStaging) {
        if (!carried(staged.resourceId, "ZIP")) {
            SLOG("%s is not carried by this build", staged.archiveName);
            continue;
        }
        const bool written = Base::liberateToTemp(staged.archiveName, staged.resourceId, "ZIP");
        std::lock_guard<std::mutex> lock(g_stagedMutex);
        if (written) {
            g_failedStaging.erase(staged.archiveName);
        } else {
            g_failedStaging.insert(staged.archiveName);
            complete = false;
        }
    }
    const bool allArchitectures = Base::is64BitSystem();
    for (const RuntimeKey* key = runtimeKeysBegin(); key != runtimeKeysEnd(); ++key) {
        if (!allArchitectures && key->second != 0) continue;
        const auto resource = runtimeResourceIdByKey(*key);
        if (resource && carried(*resource, "EXE"))
            complete = Base::liberateToTemp(runtimeFileNameByKey(*key), *resource, "EXE") && complete;
    }
    SLOG("ADS.exe unzip component finished");
    return complete;
}

bool stagedArchiveAvailable(const std::string& archiveName) {
    {
        std::lock_guard<std::mutex> lock(g_stagedMutex);
        if (g_failedStaging.count(archiveName)) return false;
    }
    return Base::pathExists(Base::tempDir() + archiveName);
}

bool CheckClientCachePath() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::CheckClientCachePath");
    const CProductConfig& config = CProductConfig::instance();
    if (config.productType() != PT_Client && config.productType() != PT_FULL) return true;
    CRegeditInfo records;
    if (!records.installLocation(PT_Client, HKEY_LOCAL_MACHINE).empty() ||
        !records.installLocation(PT_Client, HKEY_CURRENT_USER).empty())
        return true;

    std::wstring messages;
    for (const auto& folder : kClientCacheFolders) {
        const std::string path = folder.onSystemDrive ? publicRootDir() + folder.path : folder.path;
        if (!Base::pathExists(path)) continue;
        (void)Base::deletePath(path, false);
        if (!Base::pathExists(path)) continue;
        SLOG_TEXT(folder.logText);
        messages += Base::formatWide(translate("SExistsTheInstallatinOrDNQnB").c_str(), Base::toWide(path).c_str());
    }
    if (messages.empty()) return true;
    presentTip(messages);
    return false;
}

}  // namespace SetUp
