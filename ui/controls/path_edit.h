// A path edit of the start page: filled dark with a thin frame, its one line of text vertically
// centred. It is only ever disabled (the paths change by browsing), and a disabled edit would draw
// its text in the system's grey, so the control paints itself.
#pragma once

#include "ui/controls/common_controls.h"

class CPathEdit : public CEdit {
public:
    static constexpr COLORREF kFill = RGB(25, 25, 25);
    static constexpr COLORREF kFrame = RGB(89, 89, 89);
    static constexpr COLORREF kText = RGB(178, 178, 178);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();
};
