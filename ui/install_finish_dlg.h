// Last page of a successful installation: "Installation completed" and "Finish".
#pragma once

#include "ui/controls/button_st.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

class CInstallFinishDlg : public CSkinPage {
public:
    explicit CInstallFinishDlg(HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;

private:
    void onFinish();

    const int productType_;
    CButtonST closeButton_;
    CButtonST desktopBox_;
    CButtonST webBox_;
    CMyButton finishButton_;
};
