#include "ui/tip_certain_dlg.h"

#include "foundation/character_mgr.h"
#include "ui/fonts.h"
#include "ui/resource_ids.h"

CTipCertainDlg::CTipCertainDlg(HWND parent) : CMessageBoxBase(IDD_TIP_CERTAIN_DIALOG, false, parent) {}

BOOL CTipCertainDlg::OnInitDialog() {
    CMessageBoxBase::OnInitDialog();
    okButton_.SubclassDlgItem(IDOK, m_hWnd);
    okButton_.setPrimary(true);
    okButton_.SetWindowText(SetUp::translate("ok"));
    okButton_.SetFont(Font2);
    placeControl(IDOK, 136, 148, 96, 32);

    cancelButton_.SubclassDlgItem(IDCANCEL, m_hWnd);
    cancelButton_.setPrimary(false);
    cancelButton_.SetWindowText(SetUp::translate("cancel"));
    cancelButton_.SetFont(Font2);
    placeControl(IDCANCEL, 244, 148, 96, 32);

    layoutMessage();
    return TRUE;
}
