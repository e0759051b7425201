/*
 * Builds the OK/Cancel confirmation box: the base dialog's setup first, then the two translated
 * buttons side by side, and the message laid out last.
 */
#include "ui/tip_certain_dlg.h"

#include "foundation/character_mgr.h"
#include "ui/resource_ids.h"

CTipCertainDlg::CTipCertainDlg(HWND parent) : CMessageBoxBase(IDD_TIP_CERTAIN_DIALOG, false, parent) {}

BOOL CTipCertainDlg::OnInitDialog() {
    CMessageBoxBase::OnInitDialog();
    setupButton(okButton_, IDOK, SetUp::translate("ok"), ButtonRole::primary, {136, 148, 96, 32});
    setupButton(cancelButton_, IDCANCEL, SetUp::translate("cancel"), ButtonRole::secondary, {244, 148, 96, 32});

    layoutMessage();
    return TRUE;
}
