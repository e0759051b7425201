/*
 * Shows the upgrade page. It has the product icon for the product type, a welcome line with the
 * new version, and a line comparing the installed version from the registry with the new one. The
 * Upgrade and Later buttons act through MSG_BUTTON_PRIMARY and MSG_BUTTON_SECONDARY instead of
 * WM_COMMAND. Upgrade runs CheckBeforeUpdata, then ends this page and runs the installing page.
 * Later asks for confirmation and quits as a user cancel only on OK.
 */
#include "ui/updata_dlg.h"

#include "base/text.h"
#include "engine/installed_state.h"
#include "foundation/character_mgr.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "ui/fonts.h"
#include "ui/installing_dlg.h"
#include "ui/maintenance_checks.h"
#include "ui/page_ids.h"
#include "ui/picture.h"
#include "ui/resource_ids.h"
#include "ui/tip_certain_dlg.h"
#include "ui/tip_dlg.h"

namespace {
constexpr PageLook kUpgradeLook = {720, 456, IDB_BACKGROUND_UPGRADE, true, true, true};
constexpr COLORREF kWelcomeColour = RGB(230, 230, 230);
constexpr COLORREF kDetailsColour = RGB(178, 178, 178);
}  // namespace

// The product type is read once and used for both the icon and the upgrade check.
CUpdataDlg::CUpdataDlg(HWND parent)
    : CSkinPage(IDD_UPDATA_DIALOG, kUpgradeLook, parent),
      productType_(SetUp::CProductConfig::instance().productType()) {}

BOOL CUpdataDlg::OnInitDialog() {
    CSkinPage::OnInitDialog();
    using SetUp::translate;
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    const std::wstring productName = config.productName();
    const std::wstring newVersion = Base::toWide(config.version());
    // The installed version comes from the registry reader, and the new one from the product
    // configuration.
    const std::wstring installedVersion =
        Base::toWide(CInstallState::instance().registryReader()->currentDisplayVersion());
    ::SetWindowTextW(m_hWnd, productName.c_str());
    ::ShowWindow(GetDlgItem(IDC_BANNER), SW_HIDE);

    productIcon_.SubclassDlgItem(IDC_PRODUCT_ICON, m_hWnd);
    placeControl(IDC_PRODUCT_ICON, 24, 16, 24, 24);
    // When the type has no bitmap or loading gives null, the icon is hidden.
    if (auto bitmap = SetUp::bannerBitmapByProductType(productType_)) {
        productIconBitmap_.reset(loadPicture(*bitmap));
    }
    if (productIconBitmap_) {
        // The static's type bits are replaced with SS_BITMAP so that SetBitmap can show the
        // picture centred. The bitmap stays in a member so it lives as long as the page.
        productIcon_.ModifyStyle(SS_TYPEMASK, SS_BITMAP | SS_CENTERIMAGE);
        productIcon_.SetBitmap(static_cast<HBITMAP>(productIconBitmap_.get()));
        productIcon_.ShowWindow(SW_SHOW);
    } else {
        productIcon_.ShowWindow(SW_HIDE);
    }

    setupText(IDC_UPDATA_WELCOME,
              Base::formatWide(translate("secondinstallguide").c_str(), productName.c_str(), newVersion.c_str()), Font7,
              {40, 196, 640, 64}, kWelcomeColour);
    setupText(IDC_UPDATA_DETAILS,
              Base::formatWide(translate("updatadetails").c_str(), installedVersion.c_str(), newVersion.c_str()), Font8,
              {40, 270, 640, 28}, kDetailsColour);

    setupButton(upgradeButton_, IDC_UPDATA_UPGRADE, translate("Upgrade"), ButtonRole::primary, {488, 396, 96, 32});
    setupButton(laterButton_, IDC_UPDATA_LATER, translate("LateryvOuRDdG"), ButtonRole::secondary, {596, 396, 96, 32});
    fitTexts();
    return TRUE;
}

BOOL CUpdataDlg::OnCommand(int id, int code, HWND control) {
    // Upgrade and Later act when their button is released (MSG_BUTTON_PRIMARY / _SECONDARY), by the
    // mouse or the keyboard.
    if (id == IDC_UPDATA_UPGRADE || id == IDC_UPDATA_LATER) return TRUE;
    return CSkinPage::OnCommand(id, code, control);
}

INT_PTR CUpdataDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    // Only notices with wParam 0 are taken; others go on to the base page.
    if ((message == MSG_BUTTON_PRIMARY || message == MSG_BUTTON_SECONDARY) && wParam == 0) {
        handled = true;
        if (message == MSG_BUTTON_PRIMARY) onUpgrade();
        else onLater();
        return 0;
    }
    return CSkinPage::OnMessage(message, wParam, lParam, handled);
}

bool CUpdataDlg::CheckBeforeUpdata() {
    // An empty blocker lets the upgrade go on. Any other text is shown in a tip, and the upgrade
    // stops.
    const std::wstring blocker = upgradeBlocker(productType_, MaintenanceProbes::system());
    if (blocker.empty()) return true;
    CTipDlg tip(m_hWnd);
    tip.setMessage(blocker);
    tip.DoModal();
    return false;
}

void CUpdataDlg::onUpgrade() {
    if (!CheckBeforeUpdata()) return;
    // This page is flagged and hidden first; the installing page's modal loop then runs inside
    // this handler, owned by this page.
    EndDialog(IDCANCEL);
    CInstallingDlg installing;
    installing.DoModal();
}

void CUpdataDlg::onLater() {
    CTipCertainDlg confirm(m_hWnd);
    confirm.setMessage(SetUp::translate("cancelinstalltip"));
    // Any answer but IDOK leaves the page open.
    if (confirm.DoModal() == IDOK) quitFromPage(SetUp::kExitUserCancelled);
}
