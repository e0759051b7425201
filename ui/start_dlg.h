// First page of a fresh installation: licence acceptance and "Install Now" (the custom view of the
// server products hangs below the toggle, hidden for the language pack).
#pragma once

#include <optional>
#include <string>

#include "ui/controls/button_st.h"
#include "ui/controls/my_button.h"
#include "ui/controls/my_text_button.h"
#include "ui/page.h"

class CStartDlg : public CSkinPage {
public:
    explicit CStartDlg(HWND parent = nullptr);

    // Chosen by the road selection before the modal run; unset for the language pack.
    void setInstallScenario(int scenario) { installScenario_ = scenario; }

    // The checks and decisions of "Install Now"; false leaves the page as it was.
    bool InstallProcess();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;

private:
    void onLicenceBox();
    void openLicence();
    void onInstallNow();
    void onClose();
    void setInstallEnabled(bool enabled);

    const int brandType_;
    const int productType_;
    const int language_;
    const std::wstring brandName_;
    std::optional<int> installScenario_;
    bool licenceFirstTime_ = true;  // the next tick of the licence box opens the licence page

    CButtonST closeButton_;
    CButtonST licenceBox_;
    CMyTextButton licenceLink_;
    CMyButton installNow_;
    CMyTextButton customLink_;
    CButtonST customToggle_;
};
