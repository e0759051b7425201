/*
 * Paints a progress control as two flat fills with no edge. The whole client area is filled in the
 * track colour, then a left part as wide as myProgressSplit gives for the range and position.
 */
#include "ui/controls/my_progress.h"

#include "base/unique_handle.h"

// For example, width 696, range 0 to 100 and position 50 give a scale of 6.96 and 348 pixels;
// lower equal to upper returns 0 instead of dividing by zero.
int myProgressSplit(int clientWidth, int lower, int upper, int position) {
    if (upper == lower) return 0;  // an empty range has no scale
    double scale = static_cast<double>(clientWidth) / static_cast<double>(upper - lower);
    return static_cast<int>(position * scale);
}

void CMyProgress::PreSubclassWindow() {
    ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, 0);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

LRESULT CMyProgress::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return TRUE;
        default: return Default(message, wParam, lParam);
    }
}

void CMyProgress::paint() {
    Base::PaintDc paintDc(m_hWnd);
    HDC dc = paintDc.get();
    int lower = 0, upper = 0;
    GetRange(lower, upper);
    RECT client = GetClientRect();
    int split = myProgressSplit(client.right - client.left, lower, upper, GetPos());

    Base::UniqueGdiObject track(::CreateSolidBrush(trackColour_));
    Base::UniqueGdiObject bar(::CreateSolidBrush(barColour_));
    ::FillRect(dc, &client, static_cast<HBRUSH>(track.get()));
    RECT done = client;
    done.right = client.left + split;
    // A position past the range would give a part wider than the client, so it is cut at the right
    // edge.
    if (done.right > client.right) done.right = client.right;
    ::FillRect(dc, &done, static_cast<HBRUSH>(bar.get()));
}
