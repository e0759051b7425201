/*
 * Runs the uninstall page. It titles the window and hides the icon, title and banner. It also
 * hides the close button and shows a status line and a 0 to 100 progress bar that
 * connectJobProgress ties to the job. The engine's uninstall starts last, after the controls are
 * wired. When WM_INSTALL_DONE arrives, onUninstallDone removes leftovers, then opens the finish
 * page if the product folder was removed, or the restart dialog otherwise. The close button
 * reappears only when the engine has no install path.
 */
#include "ui/uninstalling_dlg.h"

#include "ui/job_progress.h"

#include "base/text.h"
#include "engine/agent_steps.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "ui/fonts.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"
#include "ui/restart_dialog.h"
#include "ui/uninstall_finish_dlg.h"

namespace {
constexpr PageLook kUninstallingLook = {720, 456, IDB_BACKGROUND_WIZARD, true, true, true};
constexpr COLORREF kTextColour = RGB(178, 178, 178);
constexpr COLORREF kProgressBackground = RGB(26, 29, 33);
}  // namespace

CUninstallingDlg::CUninstallingDlg(HWND parent) : CSkinPage(IDD_UNINSTALLING_DIALOG, kUninstallingLook, parent) {}

BOOL CUninstallingDlg::OnInitDialog() {
    SETUP_LOG_NAME("CUninstallingDlg::OnInitDialog");
    CSkinPage::OnInitDialog();
    using SetUp::translate;
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    const std::wstring productName = config.productName();
    ::SetWindowTextW(m_hWnd, productName.c_str());
    ::SetWindowTextW(
        GetDlgItem(IDC_PAGE_TITLE),
        Base::formatWide(translate("installguide").c_str(), Base::toWide(config.brandName()).c_str()).c_str());
    for (int hidden : {IDC_PRODUCT_ICON, IDC_PAGE_TITLE, IDC_BANNER}) ::ShowWindow(GetDlgItem(hidden), SW_HIDE);

    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_NORMAL);
    placeControl(IDC_CLOSE_BUTTON, 688, 10, 24, 24);
    addPictureButton(closeButton_);
    closeButton_.ShowWindow(SW_HIDE);  // nothing stops an uninstallation half-way

    status_.SubclassDlgItem(IDC_UNINSTALLING_STATUS, m_hWnd);
    setupText(IDC_UNINSTALLING_STATUS, Base::formatWide(translate("uninstallsoft").c_str(), productName.c_str()), Font3,
              {60, 309, 600, 24}, kTextColour);

    progress_.SubclassDlgItem(IDC_UNINSTALLING_PROGRESS, m_hWnd);
    progress_.setTrackColour(kProgressBackground);
    progress_.SetRange(0, 100);
    progress_.SetPos(0);
    placeControl(IDC_UNINSTALLING_PROGRESS, 12, 408, 696, 4);

    // The job's progress, status and done notice reach this page through connectJobProgress;
    // doneNotices_ is passed by reference and starts at 1.
    connectJobProgress(m_hWnd, progress_.m_hWnd, status_.m_hWnd, doneNotices_);
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    engine.startUninstall();
    // Checked after startUninstall, so the engine's install path is read once the uninstall has
    // been asked for.
    if (engine.installPath().empty()) {
        // No record says where the product lies: no job runs, so let the user leave.
        SLOG("no installation path: nothing to uninstall");
        closeButton_.ShowWindow(SW_SHOW);
    }
    return TRUE;
}

BOOL CUninstallingDlg::OnCommand(int id, int code, HWND control) {
    // The close button shows only when no record says where the product lies.
    if (id == IDC_CLOSE_BUTTON && code == BN_CLICKED) quitFromPage(SetUp::kExitBaseProductMissing);
    return CSkinPage::OnCommand(id, code, control);
}

INT_PTR CUninstallingDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    // The done notice is consumed here and does not reach the base page.
    if (message == SetUp::WM_INSTALL_DONE) {
        handled = true;
        onUninstallDone();
        return 0;
    }
    return CSkinPage::OnMessage(message, wParam, lParam, handled);
}

void CUninstallingDlg::onUninstallDone() {
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    engine.removeLeftovers();
    if (engine.removeProductFolder()) {
        // EndDialog only flags this page and hides it. The finish page's modal loop runs inside
        // this handler, and this page's loop exits when it returns. Since this page is still the
        // active dialog, the ownerless finish page is owned by it.
        EndDialog(IDCANCEL);
        CUninstallFinishDlg finish;
        finish.DoModal();
        return;
    }
    // A file still in use kept the folder: Windows finishes the removal after a restart.
    EndDialog(IDCANCEL);
    const std::string installPath = engine.installPath();
    CRestartDialog restart;
    restart.setMode(CRestartDialog::kAfterUninstall);
    // The path is captured by value, so the step does not read the engine again. kAfterUninstall
    // starts the agent's step, and any other mode shows its GUI.
    restart.setAgentStep([installPath](int mode) {
        if (mode == CRestartDialog::kAfterUninstall) SetUp::AgentSteps::start(installPath, true);
        else SetUp::AgentSteps::showGui(installPath);
    });
    restart.DoModal();
}
