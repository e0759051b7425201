/*
 * Shows the last page of an uninstallation over its background image. It has a picture close
 * button in the top-right corner, a green completion line and a Finish button. Both buttons lead
 * to onFinish, which clears the temporary directory, starts the agent's step for the program path
 * and quits with the success code. Only Finish also ends the dialog first.
 */
#include "ui/uninstall_finish_dlg.h"

#include "base/file_utils.h"
#include "base/text.h"
#include "engine/agent_steps.h"
#include "foundation/character_mgr.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "ui/fonts.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"

namespace {
constexpr PageLook kUninstallFinishLook = {720, 456, IDB_BACKGROUND_FINISH, true, true, true};
constexpr COLORREF kDoneColour = RGB(2, 191, 15);
}  // namespace

CUninstallFinishDlg::CUninstallFinishDlg(HWND parent)
    : CSkinPage(IDD_UNINSTALL_FINISH_DIALOG, kUninstallFinishLook, parent) {}

BOOL CUninstallFinishDlg::OnInitDialog() {
    CSkinPage::OnInitDialog();
    using SetUp::translate;
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    ::SetWindowTextW(m_hWnd, config.productName().c_str());
    ::SetWindowTextW(
        GetDlgItem(IDC_PAGE_TITLE),
        Base::formatWide(translate("installguide").c_str(), Base::toWide(config.brandName()).c_str()).c_str());
    // The background carries the brand and the success mark.
    for (int hidden : {IDC_PRODUCT_ICON, IDC_PAGE_TITLE, IDC_BANNER, IDC_UNINSTALL_FINISH_MARK})
        ::ShowWindow(GetDlgItem(hidden), SW_HIDE);

    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_NORMAL);
    placeControl(IDC_CLOSE_BUTTON, 688, 10, 24, 24);
    addPictureButton(closeButton_);

    setupText(IDC_MESSAGE_TEXT, translate("uninstallcomplete"), Font1, {160, 213, 400, 25}, kDoneColour);

    setupButton(finishButton_, IDC_UNINSTALL_FINISH_BUTTON, translate("complete"), ButtonRole::secondary,
                {230, 305, 260, 32}, 5);
    // This comes after every text and button is set, so it sees their final captions and places.
    fitTexts();
    return TRUE;
}

// Only clicks of these two buttons are taken here; everything else, including other notifications
// from them, goes to the base page.
BOOL CUninstallFinishDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && (id == IDC_UNINSTALL_FINISH_BUTTON || id == IDC_CLOSE_BUTTON)) {
        onFinish(id == IDC_UNINSTALL_FINISH_BUTTON);
        return TRUE;
    }
    return CSkinPage::OnCommand(id, code, control);
}

void CUninstallFinishDlg::onFinish(bool endPage) {
    // The temporary directory is cleared before the agent's step starts for the program path.
    Base::clearTempDir();
    const std::string installPath = Base::toNarrow(SetUp::CInstallOptions::instance().programPath());
    SetUp::AgentSteps::start(installPath, true);
    // Only the Finish button ends the dialog before quitting; the close button goes straight to
    // quitFromPage. Both paths use kExitSuccess.
    if (endPage) EndDialog(IDOK);
    quitFromPage(SetUp::kExitSuccess);
}
