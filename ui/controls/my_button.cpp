/*
 * Draws the pages' push buttons itself and turns mouse and keyboard input into press and release
 * notices for the parent. Mouse moves go through CHoverTracker to set visualState_. The reflected
 * draw message lets draw() pick colours by that state, the primary flag and the style, and store
 * the rectangle that later moves are tested against. Each press sends MSG_BUTTON_PRIMARY or
 * MSG_BUTTON_SECONDARY with wParam 1, and each release sends the same message with wParam 0.
 */
#include "ui/controls/my_button.h"

#include "base/unique_handle.h"
#include "ui/fonts.h"

// The checks run in order: outlined primary, other primary, flat (reached only by secondary
// buttons), then secondary. Each result is {text, fill, border}, and style 5 changes only the
// normal-state fill.
MyButtonColours myButtonColours(int visualState, bool primary, int style) {
    const COLORREF white = RGB(255, 255, 255);
    if (primary && style == 3) {  // outlined
        switch (visualState) {
            case kVisualHover: return {RGB(104, 104, 104), RGB(51, 51, 51), RGB(71, 71, 71)};
            case kVisualPressed: return {white, RGB(36, 36, 36), RGB(71, 71, 71)};
            case kVisualDisabled: return {RGB(104, 104, 104), RGB(32, 32, 32), RGB(153, 153, 153)};
            default: return {RGB(104, 104, 104), RGB(9, 10, 11), RGB(71, 71, 71)};
        }
    }
    if (primary) {
        switch (visualState) {
            case kVisualHover: return {white, RGB(247, 80, 86), RGB(247, 80, 86)};
            case kVisualPressed: return {white, RGB(220, 33, 39), RGB(220, 33, 39)};
            case kVisualDisabled: return {white, RGB(249, 145, 149), RGB(249, 145, 149)};
            default: return {white, RGB(245, 37, 44), RGB(245, 37, 44)};
        }
    }
    if (style == 4) {  // flat
        switch (visualState) {
            case kVisualHover:
            case kVisualPressed: return {white, RGB(14, 15, 17), RGB(14, 15, 17)};
            default: return {RGB(178, 178, 178), RGB(14, 15, 17), RGB(14, 15, 17)};
        }
    }
    switch (visualState) {
        case kVisualHover: return {RGB(178, 178, 178), RGB(51, 51, 51), RGB(71, 71, 71)};
        case kVisualPressed: return {white, RGB(36, 36, 36), RGB(71, 71, 71)};
        case kVisualDisabled: return {RGB(153, 153, 153), RGB(83, 86, 89), RGB(83, 86, 89)};
        default:
            if (style == 5) return {RGB(178, 178, 178), RGB(9, 10, 11), RGB(71, 71, 71)};
            return {RGB(178, 178, 178), RGB(41, 41, 41), RGB(71, 71, 71)};
    }
}

CMyButton::CMyButton()
    : textColour_(RGB(255, 255, 255)), fillColour_(RGB(26, 29, 33)), borderColour_(RGB(153, 153, 153)), font_(Font2) {}

// Putting BS_OWNERDRAW in place of the type bits makes the parent be asked to draw the button, and
// that request arrives here reflected as kMsgReflectDrawItem.
void CMyButton::PreSubclassWindow() { ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW); }

LRESULT CMyButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kMsgReflectDrawItem: draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_ERASEBKGND: return TRUE;  // the draw fills every pixel
        case WM_SETTEXT:
            caption_.clear();  // a new caption is taken at the next draw
            break;
        case WM_MOUSEMOVE: {
            // Casting each half to short keeps the sign, so a captured move left of or above the
            // control gives negative coordinates rather than large positive ones.
            trackHover(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            break;
        }
        case WM_LBUTTONDOWN:
            ::SendMessageW(GetParent(), primary_ ? MSG_BUTTON_PRIMARY : MSG_BUTTON_SECONDARY, 1, 0);
            break;
        case WM_LBUTTONUP: {
            // The default handling ends the push and produces the click; the release notice
            // follows it, and goes out only while m_hWnd is still set.
            LRESULT result = Default(message, wParam, lParam);
            if (m_hWnd) ::SendMessageW(GetParent(), primary_ ? MSG_BUTTON_PRIMARY : MSG_BUTTON_SECONDARY, 0, 0);
            return result;
        }
        // The keyboard presses the button as the mouse does, so that pages acting on the release
        // (the press and release messages) answer Space and Enter too.
        case WM_GETDLGCODE: return Default(message, wParam, lParam) | wantsEnterKey(lParam);
        case WM_KEYDOWN:
            // BM_CLICK runs the button's own press and release through the mouse cases above, and
            // those send both notices.
            if (wParam == VK_RETURN) {
                ::SendMessageW(m_hWnd, BM_CLICK, 0, 0);
                return 0;
            }
            if (wParam == VK_SPACE && !(lParam & (1 << 30)))  // not the key's auto-repeat
                ::SendMessageW(GetParent(), primary_ ? MSG_BUTTON_PRIMARY : MSG_BUTTON_SECONDARY, 1, 0);
            break;
        case WM_KEYUP: {
            if (wParam != VK_SPACE) break;
            // The pushed state is read before the default handling, because that handling ends the
            // push on Space up; the release notice goes out only if there was a push to end.
            const bool pushed = (::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
            LRESULT result = Default(message, wParam, lParam);
            if (pushed && m_hWnd)
                ::SendMessageW(GetParent(), primary_ ? MSG_BUTTON_PRIMARY : MSG_BUTTON_SECONDARY, 0, 0);
            return result;
        }
        default: break;
    }
    return Default(message, wParam, lParam);
}

void CMyButton::trackHover(POINT point) {
    const CHoverTracker::Change change = hover_.onMouseMove(m_hWnd, rect_, point);
    if (change == CHoverTracker::Change::none) return;
    visualState_ = change == CHoverTracker::Change::entered ? kVisualHover : kVisualNormal;
    Invalidate(false);
}

void CMyButton::draw(const DRAWITEMSTRUCT& item) {
    // trackHover tests moves against rect_, so the hover area follows the last drawn size.
    rect_ = item.rcItem;
    if (item.itemState & ODS_SELECTED) visualState_ = kVisualPressed;
    if (caption_.empty()) caption_ = GetWindowText();

    HDC dc = item.hDC;
    // Restoring the saved state deselects the brush and pen before they go out of scope at the end
    // of the function.
    int saved = ::SaveDC(dc);
    // A stale disabled state falls back to normal, so a re-enabled button stops looking disabled;
    // the next check sets it again while WS_DISABLED stays.
    if (visualState_ == kVisualDisabled) visualState_ = kVisualNormal;
    if (GetStyle() & WS_DISABLED) visualState_ = kVisualDisabled;
    MyButtonColours colours = myButtonColours(visualState_, primary_, style_);
    textColour_ = colours.text;
    fillColour_ = colours.fill;
    borderColour_ = colours.border;

    Base::UniqueGdiObject brush(::CreateSolidBrush(fillColour_));
    Base::UniqueGdiObject pen(style_ == 4 ? nullptr : ::CreatePen(PS_SOLID, 1, borderColour_));
    ::SelectObject(dc, brush.get());
    ::SelectObject(dc, pen ? pen.get() : ::GetStockObject(NULL_PEN));
    // Without a pen the rectangle covers one pixel less on the right and bottom: widen it to fill.
    int extra = pen ? 0 : 1;
    ::Rectangle(dc, rect_.left, rect_.top, rect_.right + extra, rect_.bottom + extra);

    ::SetTextColor(dc, textColour_);
    ::SetBkMode(dc, TRANSPARENT);
    HFONT font = GetFont();
    if (font) ::SelectObject(dc, font);
    RECT textRect = rect_;
    ::DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &textRect,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    ::RestoreDC(dc, saved);
}
