#include "ui/controls/path_edit.h"

#include "base/unique_handle.h"

LRESULT CPathEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return TRUE;
        default: return Default(message, wParam, lParam);
    }
}

void CPathEdit::paint() {
    Base::PaintDc paintDc(m_hWnd);
    HDC dc = paintDc.get();
    RECT client = GetClientRect();
    Base::UniqueGdiObject fill(::CreateSolidBrush(kFill));
    Base::UniqueGdiObject frame(::CreateSolidBrush(kFrame));
    ::FillRect(dc, &client, static_cast<HBRUSH>(fill.get()));
    ::FrameRect(dc, &client, static_cast<HBRUSH>(frame.get()));

    // A single-line edit keeps no formatting rectangle of its own: the text goes where this one says.
    RECT format = centredLineRect();
    Base::SelectedObject font(dc, GetFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kText);
    const std::wstring text = GetWindowText();
    // A long path keeps its drive and its last folder in sight.
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &format,
                DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS);
}
