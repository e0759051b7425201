/*
 * Shows the last page of a successful install and ends the process from it. OnInitDialog lays out
 * the controls and, through offersWebClient, decides whether the web-client box is shown and
 * checked. OnCommand sends the finish button to onFinish and the close button to onClose. Both
 * ways end with std::exit(0), so code after the page's DoModal never runs, and apart from the
 * language pack both run the agent's finishing step and clear the temporary folder. Only onFinish
 * may open the browser, at the address webAddress builds.
 */
#include "ui/install_finish_dlg.h"

#include <cstdlib>

#include "base/child_process.h"
#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "engine/agent_steps.h"
#include "engine/installed_state.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/install_choices.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/web_ports.h"
#include "ui/fonts.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"

namespace {
constexpr PageLook kFinishLook = {720, 456, IDB_BACKGROUND_FINISH, true, true, true};
constexpr COLORREF kDoneColour = RGB(2, 191, 15);
constexpr COLORREF kWebColour = RGB(178, 178, 178);
constexpr COLORREF kTitleColour = RGB(71, 71, 71);
constexpr const char* kPlatformService = "SYS";  // the platform's web client lives in it
constexpr const char* kBrowserCommand = "start iexplore ";
constexpr const char* kLoopback = "http://127.0.0.1:";
constexpr const char* kOpenApiPortal = "https://127.0.0.1/belvane-web";
}  // namespace

CInstallFinishDlg::CInstallFinishDlg(HWND parent)
    : CSkinPage(IDD_INSTALL_FINISH_DIALOG, kFinishLook, parent),
      productType_(SetUp::CProductConfig::instance().productType()) {}

BOOL CInstallFinishDlg::OnInitDialog() {
    CSkinPage::OnInitDialog();
    using SetUp::translate;
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    ::SetWindowTextW(m_hWnd, config.productName().c_str());
    for (int hidden : {IDC_PRODUCT_ICON, IDC_PAGE_TITLE, IDC_BANNER, IDC_FINISH_PICTURE, IDC_CLOSE_BUTTON,
                       IDC_FINISH_DESKTOP_CHECK, IDC_FINISH_DESKTOP_TEXT})
        ::ShowWindow(GetDlgItem(hidden), SW_HIDE);
    ::SetWindowTextW(
        GetDlgItem(IDC_PAGE_TITLE),
        Base::formatWide(translate("installguide").c_str(), Base::toWide(config.brandName()).c_str()).c_str());
    setTextColour(IDC_PAGE_TITLE, kTitleColour);

    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_NORMAL);
    placeControl(IDC_CLOSE_BUTTON, 688, 10, 24, 24);

    setupText(IDC_MESSAGE_TEXT, translate("installcomplete"), Font1, {247, 213, 226, 25}, kDoneColour);

    desktopBox_.SubclassDlgItem(IDC_FINISH_DESKTOP_CHECK, m_hWnd);
    desktopBox_.SetBitmaps(IDB_CHECK_HOVER, IDB_CHECK_CHECKED, IDB_CHECK_NORMAL);
    desktopBox_.SetCheck(BST_CHECKED);
    placeControl(IDC_FINISH_DESKTOP_CHECK, 44, 350, 24, 24);
    setupText(IDC_FINISH_DESKTOP_TEXT, translate("deskshortcut"), Font3, {72, 353, 200, 20}, kDoneColour);

    // The web client is offered by the web-based products only; the language pack has none.
    webBox_.SubclassDlgItem(IDC_FINISH_WEB_CHECK, m_hWnd);
    webBox_.SetBitmaps(IDB_LICENSE_CHECK_HOVER, IDB_LICENSE_CHECK_CHECKED, IDB_LICENSE_CHECK_NORMAL);
    placeControl(IDC_FINISH_WEB_CHECK, 8, 419, 24, 24);
    setupText(IDC_FINISH_WEB_TEXT, translate("RUNWEB"), Font3, {34, 422, 150, 20}, kWebColour);
    // A box that is not offered is also left unchecked, so onFinish never opens the browser for
    // it.
    const bool offerWeb = offersWebClient();
    webBox_.SetCheck(offerWeb ? BST_CHECKED : BST_UNCHECKED);
    webBox_.ShowWindow(offerWeb ? SW_SHOW : SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_FINISH_WEB_TEXT), offerWeb ? SW_SHOW : SW_HIDE);
    addPictureButton(webBox_);

    // Style 5 changes only the normal-state fill of this secondary button.
    setupButton(finishButton_, IDC_FINISH_BUTTON, translate("complete"), ButtonRole::secondary, {230, 305, 260, 32}, 5);
    return TRUE;
}

BOOL CInstallFinishDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_FINISH_BUTTON) {
        onFinish();
        return TRUE;
    }
    if (id == IDC_CLOSE_BUTTON) {
        onClose();
        return TRUE;
    }
    return CSkinPage::OnCommand(id, code, control);
}

bool CInstallFinishDlg::offersWebClient() const {
    // Outside normal mode nothing is offered. The full product needs its platform service to
    // exist, OpenAPI and SAC always qualify, and every other product type gets false.
    if (CInstallState::instance().installMode != SetUp::kModeNormal) return false;
    if (productType_ == SetUp::PT_FULL) return Base::CServerManager().serviceExists(kPlatformService);
    return productType_ == SetUp::PT_OpenAPI || productType_ == SetUp::PT_SAC;
}

std::string CInstallFinishDlg::webAddress() const {
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    if (productType_ == SetUp::PT_OpenAPI) return kOpenApiPortal;
    if (productType_ == SetUp::PT_SAC) return kLoopback + std::to_string(SetUp::WebPorts::sac(engine.installPath(), 0));
    if (productType_ == SetUp::PT_FULL && Base::CServerManager().serviceExists(kPlatformService))
        return kLoopback + std::to_string(SetUp::WebPorts::platformHttp(engine.installPath()));
    return "";
}

void CInstallFinishDlg::runAgentStep() const {
    SetUp::AgentSteps::showGui(SetUp::CProcessMgr::instance().installPath());
}

void CInstallFinishDlg::onClose() {
    // The close button still finishes the run: it starts the launcher, runs the agent step and
    // clears the temporary folder before exiting with 0.
    const std::string launcher = SetUp::CProcessMgr::instance().installPath() + SetUp::launcherPath(true);
    Base::startChild(Base::programLine(launcher), true);
    runAgentStep();
    Base::clearTempDir();
    std::exit(0);
}

void CInstallFinishDlg::onFinish() {
    SETUP_LOG_NAME("CInstallFinishDlg::OnBnClickedComplete");
    // The language pack leaves at once, with no agent step, no browser and no clearing of the
    // temporary folder.
    if (productType_ == SetUp::PT_Language) {
        // Nothing of the language pack runs after its job: the installer ends at once.
        EndDialog(IDOK);
        std::exit(0);
    }
    runAgentStep();
    // The browser opens only when the box is checked and webAddress has an address; an empty
    // address skips it.
    const std::string address = webBox_.GetCheck() == BST_CHECKED ? webAddress() : "";
    if (!address.empty()) {
        SLOG_TEXT("open web client " + address);
        Base::startChild(Base::cmdLine(kBrowserCommand + address));
    }
    // The temporary folder is cleared after the child start, right before the process ends.
    Base::clearTempDir();
    EndDialog(IDOK);
    std::exit(0);
}
