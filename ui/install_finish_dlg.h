// Last page of a successful installation: "Installation completed" and "Finish".
#pragma once

#include <string>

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
    void onClose();
    // The web-based products offer to open their web client after a normal (not hot-spare) install.
    bool offersWebClient() const;
    std::string webAddress() const;
    // The watchdog agent's finishing step (its interface, where the product shows it).
    void runAgentStep() const;

    const int productType_;
    CButtonST closeButton_;
    CButtonST desktopBox_;
    CButtonST webBox_;
    CMyButton finishButton_;
};
