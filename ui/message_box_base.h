// What CTipDlg and CTipCertainDlg share: 360 x 200 on the stretched background 394, a close
// button at the top right, a picture on the left and a read-only message area with a tooltip.
#pragma once

#include <string>

#include "ui/controls/button_st.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

// Vertical offset of a message in the message area (0 keeps it at the top): lines are estimated from
// the average character width; five- and six-line messages use fixed offsets.
int messageTopOffset(int characters, int averageCharWidth, int clientWidth, int clientHeight, int lineHeight);

class CMessageBoxBase : public CSkinPage {
public:
    void setMessage(const std::wstring& message) { message_ = message; }
    const std::wstring& message() const { return message_; }

protected:
    CMessageBoxBase(UINT templateId, bool ownsErase, HWND parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;
    // Puts the message into the message area and centres it vertically.
    void layoutMessage();

    CButtonST closeButton_;
    CEdit messageArea_;
    CStatic picture_;
    CToolTipCtrl tooltip_;
    std::wstring message_;
};
