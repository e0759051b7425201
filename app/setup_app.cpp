#include "app/setup_app.h"

#include <windows.h>

#include "app/build_stamp.h"
#include "base/unique_handle.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"

namespace {
constexpr const wchar_t* kSingleInstanceMutex = L"{A9509690-CCEA-4AB4-8727-1D7b0F8EB90C}";
constexpr const char* kBannerRule = "#######################################";

// Held for the whole run: its existence tells a second interactive instance to stop.
Base::UniqueHandle g_singleInstanceMutex;

void showMessage(const std::string& key) {
    std::wstring text = SetUp::translate(key);
    MessageBoxW(nullptr, text.c_str(), SetUp::CProductConfig::instance().productName().c_str(), MB_OK);
}
}  // namespace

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

int CsetupApp::InitInstance() {
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    if (!config.isLoaded()) {
        showMessage("InitializationFailed");
        return TRUE;
    }
    startLog();

    if (commandLine_.empty()) {
        g_singleInstanceMutex.reset(CreateMutexW(nullptr, FALSE, kSingleInstanceMutex));
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            showMessage("ThisInstallationAlregEBrSkNy");
            return TRUE;
        }
    }
    return FALSE;
}
