// Shown before the start page of a server product when the machine falls below the recommended
// configuration: the recommendation as text, then "Next" (on to the start page) or give up.
#pragma once

#include <string>

#include "ui/controls/button_st.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

class CConfigurationDlg : public CSkinPage {
public:
    explicit CConfigurationDlg(HWND parent = nullptr);

    // The text of a UTF-16 LE file (a leading byte-order mark is dropped); empty when the file
    // cannot be read.
    static std::wstring readUtf16File(const std::string& path);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;

private:
    void loadRecommendation();
    // Writes what the system check found into the installation log.
    void logFindings() const;
    void onCancel();

    CButtonST closeButton_;
    CStatic heading_;
    CEdit advice_;
    CRichEditCtrl recommendation_;
    CMyButton next_;
    CMyButton cancel_;
    CToolTipCtrl tooltip_;
};
