/*
 * Measures a control's text in a given font the way the control would draw it. When the text
 * overflows the client area, the font's height is stepped down one pixel at a time until the text
 * fits. textKind decides whether a control wraps, takes one line or has no text to measure.
 * textFits sizes the text with DT_CALCRECT against the client rectangle. CTextFitter keeps each
 * smaller font it creates, so the font stays valid while the fitter lives.
 */
#include "ui/text_fit.h"

#include <cstdlib>
#include <string>

namespace {

enum class TextKind { none, wrapping, oneLine };

TextKind textKind(HWND control) {
    // GetClassNameW cuts longer class names to 15 characters, which still leaves room for "Static"
    // and "Button".
    wchar_t className[16] = {};
    ::GetClassNameW(control, className, 16);
    const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
    if (_wcsicmp(className, L"Static") == 0) {
        const LONG_PTR type = style & SS_TYPEMASK;
        // Only the static types that show text are measured; icon, bitmap, frame and other types
        // give none and so always fit. For example, SS_LEFT with SS_ENDELLIPSIS is one line, while
        // SS_LEFT alone wraps.
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
            return TextKind::none;
        // An ellipsis style or a centred image keeps a static text on one line.
        const bool oneLine =
            type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE || (style & (SS_ELLIPSISMASK | SS_CENTERIMAGE));
        return oneLine ? TextKind::oneLine : TextKind::wrapping;
    }
    if (_wcsicmp(className, L"Button") == 0) return TextKind::oneLine;
    return TextKind::none;
}

std::wstring textOf(HWND control) {
    // The buffer holds the terminator and the copied count then trims it: a 5-character text gets
    // a 6-slot buffer resized to 5.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(control, &text[0], static_cast<int>(text.size()))));
    return text;
}

}  // namespace

bool textFits(HWND control, HFONT font) {
    const TextKind kind = textKind(control);
    const std::wstring text = textOf(control);
    if (kind == TextKind::none || text.empty()) return true;
    RECT client = {};
    ::GetClientRect(control, &client);
    const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
    UINT format = DT_CALCRECT | DT_EXPANDTABS | (kind == TextKind::wrapping ? DT_WORDBREAK : DT_SINGLELINE);
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (kind == TextKind::wrapping && (style & SS_EDITCONTROL)) format |= DT_EDITCONTROL;
    // Starting from the client width and zero height, DT_CALCRECT widens right for one-line text
    // or grows bottom as lines wrap. A 200x24 client whose wrapped text needs three 16-pixel lines
    // gets bottom 48, so the text does not fit.
    RECT needed = {0, 0, client.right, 0};
    HDC dc = ::GetDC(control);
    // The old font goes back into the DC before it is released, so the control's DC is left as it
    // was found.
    HGDIOBJ previous = ::SelectObject(dc, font);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, format);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return needed.right <= client.right && needed.bottom <= client.bottom;
}

void CTextFitter::fit(HWND control, HFONT preferred) {
    HFONT chosen = preferred;
    if (preferred && !textFits(control, preferred)) {
        LOGFONTW logical = {};
        ::GetObjectW(preferred, sizeof(logical), &logical);
        // The sign of lfHeight is kept, since a negative height measures the character and a
        // positive one the cell. With -16 the loop tries -15 down to -10 and keeps the first size
        // that fits; when none fits, chosen stays preferred.
        const int sign = logical.lfHeight < 0 ? -1 : 1;
        for (int height = std::abs(logical.lfHeight) - 1; height >= kSmallestHeight; --height) {
            logical.lfHeight = sign * height;
            // Width 0 lets the font mapper pick a width that matches the new height.
            logical.lfWidth = 0;
            Base::UniqueGdiObject smaller(::CreateFontIndirectW(&logical));
            if (!smaller || !textFits(control, static_cast<HFONT>(smaller.get()))) continue;
            chosen = static_cast<HFONT>(smaller.get());
            // Only a font that fits is kept in fonts_, so the font a control is given stays owned
            // for the fitter's lifetime.
            fonts_.push_back(std::move(smaller));
            break;
        }
    }
    // WM_SETFONT is skipped when the control already has the chosen font; TRUE makes it redraw at
    // once.
    if (reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)) != chosen)
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(chosen), TRUE);
}

void CTextFitter::fitChildren(HWND page) {
    // Only direct children are walked, and each child's visibility is judged by its own WS_VISIBLE
    // bit.
    for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)
            fit(child, reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0)));
}
