// OK / Cancel confirmation box. Callers act only on IDOK; IDCANCEL and IDCLOSE (8) both refuse.
#pragma once

#include "ui/message_box_base.h"

class CTipCertainDlg : public CMessageBoxBase {
public:
    explicit CTipCertainDlg(HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    CMyButton okButton_;
    CMyButton cancelButton_;
};
