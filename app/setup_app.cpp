/*
 * Runs the installer's start-up. InitInstance installs the crash handler and fonts, prepares the
 * temporary folder and checks the product configuration before the log starts; only then does it
 * judge the temporary folder, let an uninstaller hand over to its copy and guard interactive runs
 * with a single-instance mutex. For the client it settles the machine-wide or per-user scope
 * before selectRoad runs exactly one road. showTip is the message path for the whole run: once the
 * command line marks the run unattended, messages go to the log instead of a box. Each refusal
 * returns its own exit code.
 */
#include "app/setup_app.h"

#include <windows.h>

#include "app/build_stamp.h"
#include "app/uninstaller_copy.h"
#include "base/crash_handler.h"
#include "base/temp_folder.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "components/port_prompt.h"
#include "engine/installed_state.h"
#include "engine/protected_folders.h"
#include "foundation/character_mgr.h"
#include "foundation/exit_codes.h"
#include "foundation/install_log.h"
#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "foundation/tip_presenter.h"
#include "foundation/unattended_run.h"
#include "foundation/uninstall_records.h"
#include "ui/fonts.h"
#include "ui/nignx_port.h"
#include "ui/page.h"
#include "ui/tip_dlg.h"

namespace {
// The quiet-job mutex in road_selection.cpp extends this name with a suffix, so the two never
// collide.
constexpr const wchar_t* kSingleInstanceMutex = L"{A9509690-CCEA-4AB4-8727-1D7b0F8EB90C}";
constexpr const char* kBannerRule = "#######################################";
constexpr const char* kQuietClient = "/q";
constexpr const char* kKeyTempFolderNotOurs = "TempFolderNotOurs";

// Held for the whole run: its existence tells a second interactive instance to stop.
Base::UniqueHandle g_singleInstanceMutex;
}  // namespace

void showTip(const std::wstring& text) {
    // The flag is set by InitInstance from the command line, so a silent or quiet run never blocks
    // on a modal box.
    if (SetUp::unattendedRun()) {
        SETUP_LOG_NAME("CsetupApp::showTip");
        SLOG_TEXT("message (not shown in an unattended run): " + Base::toNarrow(text));
        return;
    }
    CTipDlg tip;
    tip.setMessage(text);
    tip.DoModal();
}

void showTipKey(const std::string& key) { showTip(SetUp::translate(key)); }

void CsetupApp::startLog() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    // The folder name needs the loaded configuration's brand, which is why InitInstance checks the
    // configuration first.
    log.setDirectory(SetUp::publicRootDir() + config.brandName() + "/install_log");
    SLOG("%s", kBannerRule);
    SLOG("## Complile Time: %s", buildTimeStamp().c_str());
    SLOG("## start runing......");
    SLOG("## product type: %d", config.productType());
    SLOG("##   brand type: %d", config.brandType());
    SLOG("%s", kBannerRule);
    log.startWriter();
}

bool CsetupApp::acceptTempFolder(const Base::TempFolderPreparation& preparation) {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    // Only Created and KeptForParent let the run go on; both failure outcomes fall through to the
    // refusal below.
    switch (preparation.outcome) {
        case Base::TempFolderOutcome::Created:
            SLOG_TEXT("temporary folder made anew: " + preparation.folder);
            return true;
        case Base::TempFolderOutcome::KeptForParent:
            SLOG_TEXT("temporary folder kept for the installer that started this run: " + preparation.folder);
            return true;
        case Base::TempFolderOutcome::CannotRemove:
        case Base::TempFolderOutcome::CannotCreate: break;
    }
    // The log names which step failed, removing the old folder or creating the new one, with the
    // system error code.
    SLOG("temporary folder %s cannot be made anew (%s, error %lu)", preparation.folder.c_str(),
         preparation.outcome == Base::TempFolderOutcome::CannotRemove ? "remove" : "create", preparation.error);
    showTip(
        Base::formatWide(SetUp::translate(kKeyTempFolderNotOurs).c_str(), Base::toWide(preparation.folder).c_str()));
    Base::removeRefusedTempFolder();
    return false;
}

// The whole narrowed command line must equal "/q"; "/q" followed by anything else is not a quiet
// client run.
bool CsetupApp::quietClient() const { return narrowCommandLine_ == kQuietClient; }

int CsetupApp::settleClientScope() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    SetUp::InstallScope& scope = SetUp::InstallScope::instance();
    SetUp::CRegeditInfo records;
    // The scope is set to match each hive before its lookup; whatever it is left at here, the
    // decision below sets the final value.
    scope.setPerMachine(true);
    const std::string machinePath = records.installLocation(SetUp::PT_Client, HKEY_LOCAL_MACHINE);
    scope.setPerMachine(false);
    const std::string userPath = records.installLocation(SetUp::PT_Client, HKEY_CURRENT_USER);
    SLOG_TEXT("client_path: " + machinePath);
    SLOG_TEXT("client_user_path: " + userPath);

    ClientScopeInput input;
    input.elevated = isElevated();
    input.quiet = quietClient();
    // An empty location counts as no installation. Example: an unelevated run without "/q" and
    // with neither record proceeds with perMachine false.
    input.machineClient = !machinePath.empty();
    input.userClient = !userPath.empty();
    if (input.elevated) SLOG("admin user run");
    else if (!input.quiet) SLOG("not admin user run");
    const ClientScopeDecision decision = decideClientScope(input);
    switch (decision.outcome) {
        case ClientScopeDecision::kRefuseQuietWithoutAdmin:
            SLOG("The MSI Format installer can not use non-administrator install");
            return SetUp::kExitNotAdministrator;
        case ClientScopeDecision::kRefuseMachineClientWithoutAdmin:
            showTipKey("TheClientWithAdminAuNxPewcds");
            return SetUp::kExitNotAdministrator;
        case ClientScopeDecision::kProceed: break;
    }
    scope.setPerMachine(decision.perMachine);
    return SetUp::kExitSuccess;
}

int CsetupApp::InitInstance() {
    Base::CCrashHandler& crashHandler = Base::CCrashHandler::instance();
    crashHandler.installCrashHandler();
    crashHandler.enableCrashDumps(true);
    CreateSharedFonts();
    g_lastPageRect = {-1, -1, 0, 0};
    // Set before any tip can be raised, so every later message of a silent or quiet run reaches
    // the log only.
    SetUp::setUnattendedRun(!commandLine_.empty());
    // Before anything is written to the temporary folder, the configuration first of all.
    const Base::TempFolderPreparation tempFolder = Base::prepareTempFolder();

    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    if (!config.isLoaded()) {
        // Without its configuration the installer knows neither its product nor its log folder.
        if (!SetUp::unattendedRun()) showTipKey("InitializationFailed");
        // The temporary folder prepared above is removed even though no log was started.
        Base::removeRefusedTempFolder();
        return SetUp::kExitDamagedPayload;
    }
    startLog();
    // The log already runs, so the folder's preparation is recorded whether it is accepted or
    // refused.
    if (!acceptTempFolder(tempFolder)) return SetUp::kExitTempUnwritable;
    // An uninstaller that started its temporary copy ends here with success; the copy carries on
    // with the same command line.
    if (handOverToTemporaryCopy(commandLine_)) return SetUp::kExitSuccess;
    SetUp::setTipPresenter(showTip);
    SetUp::setPortDialog(askWithPortDialog);
    // The roads test its first character, such as 's' for a silent server run or 'u' for the ADS
    // unpack.
    narrowCommandLine_ = Base::toNarrow(commandLine_);

    if (commandLine_.empty()) {
        SETUP_LOG_NAME("CsetupApp::InitInstance");
        // Only an interactive run takes the single-instance mutex; silent and quiet runs may
        // overlap, and quiet client jobs queue on their own mutex.
        g_singleInstanceMutex.reset(CreateMutexW(nullptr, FALSE, kSingleInstanceMutex));
        // Read straight after CreateMutexW, because ERROR_ALREADY_EXISTS is reported there even
        // though a handle to the existing mutex is returned.
        const DWORD error = GetLastError();
        // A mutex that cannot be created or opened (access denied, the name taken by another kind
        // of object) is held by someone else as surely as one that exists already.
        if (!g_singleInstanceMutex || error == ERROR_ALREADY_EXISTS) {
            SLOG("another instance is running (CreateMutexW error %lu)", static_cast<unsigned long>(error));
            showTipKey("ThisInstallationAlregEBrSkNy");
            return SetUp::kExitAlreadyRunning;
        }
    }
    // Only the client has two scopes; a refusal ends the run before the product data folder is
    // protected.
    if (config.productType() == SetUp::PT_Client) {
        const int refusal = settleClientScope();
        if (refusal != SetUp::kExitSuccess) return refusal;
    }
    SetUp::protectProductDataFolder();

    CInstallState::instance();
    return selectRoad();
}
