// The end-user licence agreement: shown read-only, accepted with a tick, printable.
#pragma once

#include <string>

#include "ui/controls/button_st.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

class CLicenseDlg : public CSkinPage {
public:
    // initiallyAccepted: the opening page's current tick. Result IDOK when closed ticked, else IDCANCEL.
    explicit CLicenseDlg(bool initiallyAccepted, HWND parent = nullptr);

    // File name and resource of the agreement this build shows.
    static std::string agreementFileName(int productType, int language);
    static int agreementResourceId(int productType, int language);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

private:
    void loadAgreement();
    void print();

    const bool initiallyAccepted_;
    bool agreementWritten_ = false;  // set by loadAgreement: the agreement file is this run's own
    const int language_;
    CButtonST closeButton_;
    CButtonST acceptBox_;
    CRichEditCtrl text_;
    CMyButton printButton_;
    Base::UniqueGdiObject acceptFill_;
};
