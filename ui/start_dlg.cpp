#include "ui/start_dlg.h"

#include "base/text.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "ui/fonts.h"
#include "ui/installing_dlg.h"
#include "ui/license_dlg.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"
#include "ui/tip_certain_dlg.h"

namespace {
constexpr PageLook kStartLook = {720, 456, IDB_BACKGROUND_WIZARD, true, true, true};
constexpr COLORREF kTitleColour = RGB(178, 178, 178);
constexpr COLORREF kAcceptColour = RGB(230, 230, 230);
constexpr int kSimplifiedChinese = 1;
}  // namespace

CStartDlg::CStartDlg(HWND parent)
    : CSkinPage(IDD_START_DIALOG, kStartLook, parent),
      brandType_(SetUp::CProductConfig::instance().brandType()),
      productType_(SetUp::CProductConfig::instance().productType()),
      language_(SetUp::CProductConfig::instance().language()),
      brandName_(Base::toWide(SetUp::CProductConfig::instance().brandName())) {}

BOOL CStartDlg::OnInitDialog() {
    CSkinPage::OnInitDialog();
    using SetUp::translate;

    ::SetWindowTextW(m_hWnd, SetUp::CProductConfig::instance().productName().c_str());
    ::ShowWindow(GetDlgItem(IDC_PRODUCT_ICON), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_BANNER), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_START_DETAILS_TEXT), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_START_SPARE_STATIC), SW_HIDE);

    setupText(IDC_PAGE_TITLE, Base::formatWide(translate("installguide").c_str(), brandName_.c_str()), Font1,
              {brandType_ == 1 ? 24 : 30, 16, 250, 24}, kTitleColour);
    ::ShowWindow(GetDlgItem(IDC_PAGE_TITLE), SW_HIDE);  // the background carries the title

    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_START_HOVER, IDB_CLOSE_START_PRESSED, IDB_CLOSE_START_NORMAL);
    placeControl(IDC_CLOSE_BUTTON, 688, 10, 24, 24);
    addPictureButton(closeButton_);

    licenceBox_.SubclassDlgItem(IDC_START_LICENSE_CHECK, m_hWnd);
    licenceBox_.SetBitmaps(IDB_LICENSE_CHECK_HOVER, IDB_LICENSE_CHECK_CHECKED, IDB_LICENSE_CHECK_NORMAL);
    licenceBox_.SetCheck(BST_UNCHECKED);
    placeControl(IDC_START_LICENSE_CHECK, 8, 419, 24, 24);
    addPictureButton(licenceBox_);

    setupText(IDC_START_ACCEPT_TEXT, translate("accept"), Font3,
              {36, 423, language_ == kSimplifiedChinese ? 40 : 142, 20}, kAcceptColour);
    setTextColour(IDC_START_DETAILS_TEXT, kAcceptColour);

    licenceLink_.SubclassDlgItem(IDC_START_LICENSE_LINK, m_hWnd);
    licenceLink_.setMode(0);
    licenceLink_.SetWindowText(translate("license"));
    licenceLink_.SetFont(Font3);
    if (language_ == kSimplifiedChinese) placeControl(IDC_START_LICENSE_LINK, 80, 423, 173, 20);
    else placeControl(IDC_START_LICENSE_LINK, 181, 423, 190, 20);

    installNow_.SubclassDlgItem(IDC_START_INSTALL_NOW, m_hWnd);
    installNow_.setPrimary(true);
    installNow_.SetWindowText(translate("InstallThepLnCMJFK"));
    installNow_.SetFont(Font2);
    placeControl(IDC_START_INSTALL_NOW, 230, 305, 270, 32);

    customLink_.SubclassDlgItem(IDC_START_CUSTOM_LINK, m_hWnd);
    customLink_.setMode(1);
    customLink_.SetWindowText(translate("CustomInstallationAxZwznoQ"));
    customLink_.SetFont(Font3);
    placeControl(IDC_START_CUSTOM_LINK, 563, 424, 121, 20);
    customToggle_.SubclassDlgItem(IDC_START_CUSTOM_TOGGLE, m_hWnd);
    customToggle_.SetBitmaps(IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED, IDB_EXPAND_NORMAL);
    placeControl(IDC_START_CUSTOM_TOGGLE, 684, 418, 24, 24);
    addPictureButton(customToggle_);
    // The language pack has nothing to customise.
    if (productType_ == SetUp::PT_Language) {
        customLink_.ShowWindow(SW_HIDE);
        customToggle_.ShowWindow(SW_HIDE);
    }

    if (brandType_ == 1) {
        // The neutral brand asks for no licence acceptance.
        licenceBox_.ShowWindow(SW_HIDE);
        licenceLink_.ShowWindow(SW_HIDE);
        ::ShowWindow(GetDlgItem(IDC_START_ACCEPT_TEXT), SW_HIDE);
        setInstallEnabled(true);
    } else {
        setInstallEnabled(false);
    }
    return TRUE;
}

BOOL CStartDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
    case IDC_START_LICENSE_CHECK: onLicenceBox(); return TRUE;
    case IDC_START_LICENSE_LINK:
        if (code == STN_CLICKED) openLicence();
        return TRUE;
    case IDC_START_INSTALL_NOW: onInstallNow(); return TRUE;
    case IDC_CLOSE_BUTTON: onClose(); return TRUE;
    default: return CSkinPage::OnCommand(id, code, control);
    }
}

void CStartDlg::setInstallEnabled(bool enabled) {
    installNow_.EnableWindow(enabled);
    installNow_.Invalidate();
}

void CStartDlg::onLicenceBox() {
    setInstallEnabled(licenceBox_.GetCheck() == BST_CHECKED);
    if (licenceFirstTime_) openLicence();
}

void CStartDlg::openLicence() {
    licenceFirstTime_ = false;
    CLicenseDlg licence(licenceBox_.GetCheck() == BST_CHECKED, m_hWnd);
    const bool accepted = licence.DoModal() == IDOK;
    licenceBox_.SetCheck(accepted ? BST_CHECKED : BST_UNCHECKED);
    setInstallEnabled(accepted);
}

bool CStartDlg::InstallProcess() {
    SETUP_LOG_NAME("CStartDlg::InstallProcess");
    // The language pack deploys into the products it finds: there is nothing to choose or check.
    if (productType_ == SetUp::PT_Language) return true;
    SLOG("product type %d has no installation road in this build", productType_);
    return false;
}

void CStartDlg::onInstallNow() {
    if (!InstallProcess()) return;
    EndDialog(IDCANCEL);
    CInstallingDlg installing;
    installing.DoModal();
}

void CStartDlg::onClose() {
    CTipCertainDlg confirm(m_hWnd);
    confirm.setMessage(SetUp::translate("cancelinstalltip"));
    if (confirm.DoModal() == IDOK) quitFromPage();
}
