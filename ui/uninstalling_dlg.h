// The page that runs the uninstall job: its progress and current step, then the finish page, or
// the restart page when the installation folder could not be emptied.
#pragma once

#include <atomic>

#include "ui/controls/button_st.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_progress.h"
#include "ui/page.h"

class CUninstallingDlg : public CSkinPage {
public:
    explicit CUninstallingDlg(HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    void onUninstallDone();

    std::atomic<int> doneNotices_{1};  // WM_INSTALL_DONE is posted only while it is 1
    CButtonST closeButton_;
    CStatic status_;
    CMyProgress progress_;
};
