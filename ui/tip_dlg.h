// One-button message box, and with waiting mode a "please wait" box with animated dots.
#pragma once

#include <string>

#include "ui/message_box_base.h"

// The label text that follows `shown` in the waiting animation: 1, 2, 3 dots, then none.
std::wstring nextWaitingText(const std::wstring& waitingText, const std::wstring& shown);

class CTipDlg : public CMessageBoxBase {
public:
    explicit CTipDlg(HWND parent = nullptr);

    void setWaiting(bool waiting) { waiting_ = waiting; }
    void setWaitingText(const std::wstring& text) { waitingText_ = text; }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    bool draggable() const override { return !waiting_; }
    bool filtersEscape() const override { return !waiting_; }

private:
    CMyButton closeTextButton_;
    CStatic waitingLabel_;
    std::wstring waitingText_;
    bool waiting_ = false;
};
