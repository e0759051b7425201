#include "app/setup_app.h"

#include <windows.h>

#include "app/build_stamp.h"
#include "app/installed_state.h"
#include "base/crash_handler.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "engine/regedit_info.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "foundation/tip_presenter.h"
#include "ui/fonts.h"
#include "ui/page.h"
#include "ui/tip_dlg.h"

namespace {
constexpr const wchar_t* kSingleInstanceMutex = L"{A9509690-CCEA-4AB4-8727-1D7b0F8EB90C}";
constexpr const char* kBannerRule = "#######################################";
constexpr const char* kQuietClient = "/q";

// Held for the whole run: its existence tells a second interactive instance to stop.
Base::UniqueHandle g_singleInstanceMutex;
}  // namespace

void showTip(const std::wstring& text) {
    CTipDlg tip;
    tip.setMessage(text);
    tip.DoModal();
}

void showTipKey(const std::string& key) { showTip(SetUp::translate(key)); }

bool isElevated() {
    Base::UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put())) return false;
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    if (!GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof(elevation), &size)) return false;
    return elevation.TokenIsElevated != 0;
}

void CsetupApp::startLog() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    log.setDirectory(SetUp::publicRootDir() + config.brandName() + "/install_log");
    SLOG("%s", kBannerRule);
    SLOG("## Complile Time: %s", buildTimeStamp().c_str());
    SLOG("## start runing......");
    SLOG("## product type: %d", config.productType());
    SLOG("##   brand type: %d", config.brandType());
    SLOG("%s", kBannerRule);
    log.startWriter();
}

bool CsetupApp::settleClientScope() {
    SETUP_LOG_NAME("CsetupApp::InitInstance");
    SetUp::InstallScope& scope = SetUp::InstallScope::instance();
    SetUp::CRegeditInfo records;
    scope.setPerMachine(true);
    const std::string machinePath = records.installLocation(SetUp::PT_Client, HKEY_LOCAL_MACHINE);
    scope.setPerMachine(false);
    const std::string userPath = records.installLocation(SetUp::PT_Client, HKEY_CURRENT_USER);
    SLOG_TEXT("client_path: " + machinePath);
    SLOG_TEXT("client_user_path: " + userPath);

    if (isElevated()) {
        SLOG("admin user run");
        scope.setPerMachine(!(!userPath.empty() && machinePath.empty()));
        return true;
    }
    if (narrowCommandLine_ == kQuietClient) {
        SLOG("The MSI Format installer can not use non-administrator install");
        return false;
    }
    SLOG("not admin user run");
    if (userPath.empty() && !machinePath.empty()) {
        showTipKey("TheClientWithAdminAuNxPewcds");
        return false;
    }
    scope.setPerMachine(false);
    return true;
}

int CsetupApp::InitInstance() {
    Base::CCrashHandler& crashHandler = Base::CCrashHandler::instance();
    crashHandler.installCrashHandler();
    crashHandler.enableCrashDumps(true);
    CreateSharedFonts();
    g_lastPageRect = {-1, -1, 0, 0};

    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    if (!config.isLoaded()) {
        showTipKey("InitializationFailed");
        return TRUE;
    }
    startLog();
    SetUp::setTipPresenter(showTip);
    narrowCommandLine_ = Base::toNarrow(commandLine_);

    if (commandLine_.empty()) {
        g_singleInstanceMutex.reset(CreateMutexW(nullptr, FALSE, kSingleInstanceMutex));
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            showTipKey("ThisInstallationAlregEBrSkNy");
            return TRUE;
        }
    }
    if (config.productType() == SetUp::PT_Client && !settleClientScope()) return FALSE;

    CInstallState::instance();
    return selectRoad();
}
