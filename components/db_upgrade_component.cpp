// The database upgrade tool (component 1). When a newer version is installed over an older one,
// everything that holds the database open is stopped, the database is started, and the tool
// migrates it; its result decides whether the installation may go on. A failure stops the
// platform's job through the engine's abort (the request is kept for the next attempt); the ADS
// product tells the user and goes on.
#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include <tinyxml2.h>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/xml_settings.h"
#include "components/component.h"
#include "components/job_control.h"
#include "components/server_steps.h"
#include "foundation/agent_names.h"
#include "foundation/character_mgr.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/tip_presenter.h"

namespace SetUp {

using namespace ServerSteps;

namespace {

constexpr const char* kSetupFile = "\\UpgradeSetup.xml";
constexpr const char* kSavedSetupFile = "\\UpgradeSetup_bak.xml";
constexpr const char* kResultFile = "\\UpgradeResult.xml";
constexpr const char* kToolProgram = "\\DBUpgradeTool.exe";
constexpr const char* kToolLog = "\\installation log\\InSDBUpgradeToolInstall.log";
constexpr Layout::Path<char> kDatabaseHome = Layout::join(Layout::kDatabase, "\\");
constexpr Layout::Path<char> kDataTemplate = Layout::join(Layout::kDatabase, "\\data");
constexpr const char* kDatabaseVersion = "9.6.13";
constexpr const char* kDatabaseService = "PostgreSQL";
constexpr int kStartAttempts = 11;
constexpr DWORD kStartPauseMs = 50;

constexpr const char* kSuccessCode = "0";
constexpr const char* kReinstallCode = "6";  // the earlier attempt asked for a reinstallation

// Servers that hold the database open, and where their images live.
constexpr const char* kOldAgentBefore = "1.05.000";
constexpr const char* kOldAgentService = "wds";
constexpr const char* kPlatformServicesAfterAgent[] = {"ZOR", "nginx"};
constexpr const char* kPlatformServicesAfterStream[] = {
    "3rd Party Device Access Gateway", "KPS", "SWMS", "ZDSPServer", "SYS", "ADS"};
constexpr const char* kAdsService = "ADS";
constexpr const char* kAgentImage = "TendAgent.exe";
constexpr Layout::Path<char> kAgentImagePath = Layout::join(Layout::kAgent, "\\TendAgent.exe");
constexpr const char* kOldAgentImage = "wds.exe";
constexpr Layout::Path<char> kOldAgentImagePath = Layout::join(Layout::kOldAgent, "\\WatchDogServer\\wds.exe");
struct ServerImage {
    const char* folder;
    const char* image;
};
constexpr ServerImage kSysImage = {Layout::kSys, "SYS.exe"};
constexpr ServerImage kAdsImage = {Layout::kAds, "ADS.exe"};
constexpr ServerImage kZorImage = {Layout::kZor, "ZOR.exe"};

constexpr const char* kMainServerFrom = "1.04.000";  // SYS took over from ZOR
constexpr const char* kStandbyNode = "standy";
constexpr const char* kAdsServerType = "ADS";

// The tool's error codes and the message each one shows.
struct ErrorMessage {
    const char* code;
    const char* key;
};
constexpr ErrorMessage kErrorMessages[] = {
    {"1", "RrrorCodeONE"},       {"2", "RrrorCodeTWO"},   {"3", "RrrorCodeTHREE"}, {"4", "RrrorCodeFOUR"},
    {"5", "XYoHZAcQFtGYSWOoNk"}, {"6", "RrrorCodeFIFVE"}, {"7", "RrrorCodeSeven"},
};
constexpr const char* kKeyUpgradeFailed = "szUpgradefailed";
constexpr const char* kKeyStartFailed = "STARTDATAUPGRA";
constexpr const char* kKeyComplete = "szUpgradeComplete";
constexpr const char* kKeyRoleFailure = "szRoleFailure";
constexpr const char* kKeyUserFailure = "szUserFailure";

const char* messageKeyOf(const std::string& code) {
    for (const auto& row : kErrorMessages)
        if (code == row.code) return row.key;
    return nullptr;
}

std::string xmlText(const std::string& file, std::initializer_list<const char*> path) {
    std::string text;
    readXmlFile(file, [&](const tinyxml2::XMLElement& root) { text = textAt(root, path); });
    return text;
}

std::wstring failedNames(const char* key, const std::string& names) {
    return translate(key) + L"\n" + Base::toWide(names) + L".";
}

class UpgradeRun {
public:
    UpgradeRun(const CComponentImp& component, bool adsProduct, std::string buildVersion)
        : component_(component),
          root_(component.root()),
          adsProduct_(adsProduct),
          buildVersion_(std::move(buildVersion)),
          setup_(root_ + Layout::kDbUpgradeTool + kSetupFile),
          saved_(root_ + Layout::kDbUpgradeTool + kSavedSetupFile),
          result_(root_ + Layout::kDbUpgradeTool + kResultFile) {}

    // False when the upgrade failed and the job was stopped.
    bool upgrade();
    // Also after a skipped upgrade: the data folder the tool worked on becomes the installation's.
    void finish();

private:
    std::string earlierAttempt();
    void stopServers();
    void killServers();
    bool startDatabase();
    void writeRequest();
    void runTool();
    void evaluateResult();
    // The platform's job stops (the engine shows the message at the run's end, ending the process
    // on the UI side, never from this worker thread); the ADS product collects it.
    void fail(const std::wstring& message);

    const CComponentImp& component_;
    const std::string root_;
    const bool adsProduct_;
    const std::string buildVersion_;
    const std::string setup_, saved_, result_;
    std::wstring messages_;
    bool failed_ = false;
};

// A failed earlier attempt saved its request: it is taken up again when it aimed at this version.
std::string UpgradeRun::earlierAttempt() {
    std::string code = kSuccessCode;
    if (Base::pathExists(result_)) code = xmlText(result_, {"ErrorCode"});
    if (code != kSuccessCode) {
        if (Base::pathExists(saved_) &&
            xmlText(saved_, {"UpgradeTo", "Version"}) == xmlText(setup_, {"UpgradeTo", "Version"}))
            CComponentImp::CopyFileAndWait(saved_, setup_);
        CComponentImp::DeleteFileAndWait(saved_);
    }
    return code;
}

void UpgradeRun::stopServers() {
    Base::CServerManager& services = Base::CServerManager::instance();
    services.stopService(versionBefore(component_.previousVersion(), kOldAgentBefore) ? kOldAgentService
                                                                                      : kAgentServiceName);
    if (adsProduct_) {
        services.stopService(kAdsService);
        return;
    }
    for (const char* name : kPlatformServicesAfterAgent) services.stopService(name);
    // The streaming server runs under the name of its installation's generation.
    const BrandType brand = CProductConfig::instance().brandType();
    const std::string stream = StreamServiceName(brand, false);
    services.stopService(stream);
    if (StreamServiceName(brand, true) != stream) services.stopService(StreamServiceName(brand, true));
    for (const char* name : kPlatformServicesAfterStream) services.stopService(name);
}

void UpgradeRun::killServers() {
    component_.KillProcessByName(quoted(kAgentImage), root_ + kAgentImagePath);
    component_.KillProcessByName(quoted(kOldAgentImage), root_ + kOldAgentImagePath);
    if (adsProduct_) {
        killServerImages(component_, root_ + kAdsImage.folder, kAdsImage.image);
        return;
    }
    for (const ServerImage& server : {kSysImage, kAdsImage, kZorImage})
        killServerImages(component_, root_ + server.folder, server.image);
}

bool UpgradeRun::startDatabase() {
    Base::CServerManager& services = Base::CServerManager::instance();
    for (int attempts = 0; !serviceRunning(kDatabaseService) && attempts < kStartAttempts; ++attempts) {
        services.startService(kDatabaseService);
        Sleep(kStartPauseMs);
    }
    return serviceRunning(kDatabaseService);
}

void UpgradeRun::writeRequest() {
    const std::string previous = component_.previousVersion();
    CComponentImp::SetUpgradeVersion(setup_, previous, buildVersion_);
    CComponentImp::SetDbDstVersion(setup_, kDatabaseVersion);
    CComponentImp::SetUpgradeDstPaths(setup_, root_ + kDatabaseHome);
    if (adsProduct_) {
        if (adsNodeType(root_, previous) == kStandbyNode) CComponentImp::SetXmlValue(setup_, "HotStandy", "1");
        CComponentImp::SetXmlValue(setup_, "ZORPath", root_ + Layout::kAds);
    } else {
        const bool sysIsMain = versionAtLeast(previous, kMainServerFrom);
        CComponentImp::SetXmlValue(setup_, "ZORPath", root_ + (sysIsMain ? Layout::kSys : Layout::kZor));
    }
}

void UpgradeRun::runTool() {
    CComponentImp::DeleteFileAndWait(result_);
    CComponentImp::RunProgramAndWait(root_ + Layout::kDbUpgradeTool + kToolProgram, ">>" + quoted(kToolLog));
}

void UpgradeRun::fail(const std::wstring& message) {
    if (adsProduct_) {
        messages_ += messages_.empty() ? message : L"\n" + message;
        return;
    }
    failed_ = true;
    Job::abort(message);
}

void UpgradeRun::evaluateResult() {
    SETUP_LOG_NAME("SetUp::CComponent::DBUpgradeInstalled");
    const std::string colon = Base::toNarrow(L"\uFF1A");
    if (!Base::pathExists(result_)) {
        SLOG_TEXT("Failed to upgrade the database. error code" + colon + kKeyUpgradeFailed);
        fail(translate(kKeyUpgradeFailed));
        return;
    }
    const std::string code = xmlText(result_, {"ErrorCode"});
    SLOG_TEXT("Failed to upgrade the database. error code" + colon + code);
    if (code != kSuccessCode) {
        CComponentImp::CopyFileAndWait(setup_, saved_);  // the next attempt compares against it
        // A code the tool does not document is a failure all the same.
        const char* key = messageKeyOf(code);
        fail(translate(key ? key : kKeyUpgradeFailed));
        return;
    }
    std::string roles, users;
    CComponentImp::ReadUpgradeRoleUsers(result_, roles, users);
    if (roles.empty() && users.empty()) return;
    std::wstring message;
    if (!roles.empty()) message += failedNames(kKeyRoleFailure, roles) + L"\n";
    if (!users.empty()) message += failedNames(kKeyUserFailure, users) + L"\n";
    message += translate(kKeyComplete);
    if (adsProduct_) messages_ += messages_.empty() ? message : L"\n" + message;
    else presentTip(message);
}

bool UpgradeRun::upgrade() {
    SETUP_LOG_NAME("SetUp::CComponent::DBUpgradeInstalled");
    const std::string code = earlierAttempt();
    Base::CServerManager& services = Base::CServerManager::instance();
    if (!Base::pathExists(root_ + Layout::kServers)) return true;
    if (!services.serviceExists(kDatabaseService) && code != kReinstallCode) return true;
    stopServers();
    killServers();
    if (code == kReinstallCode) return true;
    if (!startDatabase()) {
        SLOG_TEXT("Failed to start the database service.");
        if (!adsProduct_) {
            fail(translate(kKeyStartFailed));
            return false;
        }
        presentTip(translate(kKeyStartFailed));
        return true;  // the ADS product goes on without running the tool against a stopped database
    }
    writeRequest();
    runTool();
    evaluateResult();
    if (!messages_.empty()) presentTip(messages_);
    return !failed_;
}

void UpgradeRun::finish() {
    const std::string data = xmlText(setup_, {"UpgradeInfo", "DstDataPath"});
    if (!data.empty()) CInstallOptions::instance().setDatabasePath(data);
    // The template unpacked with the database module is not needed after an upgrade, unless the
    // tool left the data right there.
    const std::string dataTemplate = root_ + kDataTemplate;
    if (Base::pathExists(dataTemplate) && comparablePath(dataTemplate) != comparablePath(data))
        CComponentImp::DeleteDirByCmd(dataTemplate);
}

}  // namespace

void CComponent::DBUpgradeInstalled() {
    UpgradeRun run(*this, false, buildVersion_);
    if (isUpgrade()) {
        // A failed upgrade keeps the tool's request and folders for the next attempt.
        if (!run.upgrade()) return;
    } else {
        DeleteDirByCmd(root_ + Layout::kDbUpgradeTool);
    }
    run.finish();
}

void CADSComponent::DBUpgradeInstalled() {
    if (!isUpgrade() || agentServerType(root_, previousVersion()) != kAdsServerType) return;
    UpgradeRun run(*this, true, CProductConfig::instance().version());
    run.upgrade();
    run.finish();
}

}  // namespace SetUp
