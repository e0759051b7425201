/*
 * Draws a static control as clickable text whose colour, and in mode 0 whose underline, follow its
 * visual state. Mouse moves go through CHoverTracker to switch between hover and normal, and
 * button down and up set pressed and hover. Every change repaints, and each paint builds a font
 * from the control's own.
 */
#include "ui/controls/my_text_button.h"

#include "base/unique_handle.h"

// Mode 0 keeps the same colour in normal and hover and tells them apart by underline; mode 1
// changes colour on hover instead.
COLORREF myTextButtonColour(int mode, int visualState) {
    switch (visualState) {
        case kVisualHover: return mode == 0 ? RGB(30, 144, 255) : RGB(255, 255, 255);
        case kVisualPressed: return RGB(53, 115, 200);
        case kVisualDisabled: return RGB(59, 92, 137);
        default: return mode == 0 ? RGB(30, 144, 255) : RGB(178, 178, 178);
    }
}

void CMyTextButton::PreSubclassWindow() {
    // SS_NOTIFY makes the static receive mouse messages and notify its parent of clicks; without
    // it no move would reach the hover code.
    ModifyStyle(0, SS_NOTIFY);
    rect_ = GetClientRect();
}

void CMyTextButton::setVisualState(int state) {
    visualState_ = state;
    Invalidate(false);
}

LRESULT CMyTextButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_MOUSEMOVE: {
            POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            rect_ = GetClientRect();
            const CHoverTracker::Change change = hover_.onMouseMove(m_hWnd, rect_, point);
            if (change != CHoverTracker::Change::none)
                setVisualState(change == CHoverTracker::Change::entered ? kVisualHover : kVisualNormal);
            break;
        }
        case WM_LBUTTONDOWN: setVisualState(kVisualPressed); break;
        case WM_LBUTTONUP: setVisualState(kVisualHover); break;
        default: break;
    }
    return Default(message, wParam, lParam);
}

void CMyTextButton::paint() {
    Base::PaintDc paintDc(m_hWnd);
    HDC dc = paintDc.get();
    if (visualState_ == kVisualDisabled) visualState_ = kVisualNormal;
    if (!IsWindowEnabled()) visualState_ = kVisualDisabled;
    textColour_ = myTextButtonColour(mode_, visualState_);

    LOGFONTW logFont = {};
    HFONT current = GetFont();
    ::GetObjectW(current ? static_cast<HGDIOBJ>(current) : ::GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont),
                 &logFont);
    // A disabled mode-0 link keeps whatever underline the control's font already has.
    if (mode_ == 0) {
        if (visualState_ == kVisualHover || visualState_ == kVisualPressed) logFont.lfUnderline = TRUE;
        else if (visualState_ == kVisualNormal) logFont.lfUnderline = FALSE;
    } else {
        logFont.lfUnderline = FALSE;
    }
    Base::UniqueGdiObject font(::CreateFontIndirectW(&logFont));
    {
        // The selection ends with this block, before font, which is declared outside it, goes out
        // of scope.
        Base::SelectedObject selected(dc, font.get());
        ::SetTextColor(dc, textColour_);
        ::SetBkColor(dc, backgroundColour_);
        ::SetBkMode(dc, TRANSPARENT);
        std::wstring text = GetWindowText();
        RECT client = GetClientRect();
        UINT format = DT_NOPREFIX | DT_SINGLELINE;
        // DT_VCENTER takes effect only with DT_SINGLELINE; mode 0 text stays at the top.
        if (mode_ == 1) format |= DT_VCENTER;
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, format);
    }
}
