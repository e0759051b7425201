// Last page of an uninstallation: "Uninstallation completed" and "Finish".
#pragma once

#include "ui/controls/button_st.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

class CUninstallFinishDlg : public CSkinPage {
public:
    explicit CUninstallFinishDlg(HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;

private:
    // Finish and the close button alike: the agent's step, then the installer ends.
    void onFinish(bool endPage);

    CButtonST closeButton_;
    CMyButton finishButton_;
};
