/*
 * Implements the skinned page base. OnInitDialog forces the client size from PageLook and places
 * the page over the last full page, or at the desktop centre. A full page is also shown and
 * recorded as the current full page. OnPaint and WM_PRINTCLIENT both go to drawBackground, which
 * draws the lazily loaded background picture, and OnCtlColor draws the controls registered with
 * setTextColour on a transparent background. Two globals are shared: g_lastPageRect, updated as
 * full pages move, and g_currentFullPage, set when a full page opens and cleared when it is
 * destroyed.
 */
#include "ui/page.h"

#include <atomic>
#include <cstdlib>

#include "base/file_utils.h"
#include "base/unique_handle.h"
#include "ui/fonts.h"
#include "ui/picture.h"

// The -1, -1 corner means no full page has moved yet, and pagePosition then centres on the
// desktop.
RECT g_lastPageRect = {-1, -1, 0, 0};

namespace {
// Written on the user-interface thread as full pages open and close, read by job threads.
std::atomic<HWND> g_currentFullPage{nullptr};
}  // namespace

HWND currentFullPage() { return g_currentFullPage.load(); }

// Example: a 360 x 200 window over a last page at (100, 100)-(820, 556) goes to x = 100 + 360 -
// 180 = 280 and y = 100 + 228 - 100 = 228. Negative results clamp to 0; right and bottom edges are
// not clamped.
POINT pagePosition(const RECT& last, SIZE desktopSize, SIZE windowSize) {
    if (last.left == -1 && last.top == -1)
        return POINT{desktopSize.cx / 2 - windowSize.cx / 2, desktopSize.cy / 2 - windowSize.cy / 2};
    LONG x = last.left + (last.right - last.left) / 2 - windowSize.cx / 2;
    LONG y = last.top + (last.bottom - last.top) / 2 - windowSize.cy / 2;
    return POINT{x < 0 ? 0 : x, y < 0 ? 0 : y};
}

void quitFromPage(int exitCode) {
    Base::clearTempDir();
    // exit, not ExitProcess: the exit hooks drain the installation log before the process ends.
    std::exit(exitCode);
}

CSkinPage::CSkinPage(UINT templateId, const PageLook& look, HWND parent) : CDialogEx(templateId, parent), look_(look) {}

BOOL CSkinPage::OnInitDialog() {
    // Client size in pixels whatever the template says; the pages are borderless, so window = client.
    RECT wanted = {0, 0, look_.width, look_.height};
    ::AdjustWindowRectEx(&wanted, static_cast<DWORD>(GetStyle()), FALSE,
                         static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)));
    // The page is sized first and placed next, because pagePosition needs the final window size.
    SIZE windowSize = {wanted.right - wanted.left, wanted.bottom - wanted.top};
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, windowSize.cx, windowSize.cy, SWP_NOMOVE | SWP_NOZORDER);
    RECT desktop = {};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    POINT position =
        pagePosition(g_lastPageRect, SIZE{desktop.right - desktop.left, desktop.bottom - desktop.top}, windowSize);
    ::SetWindowPos(m_hWnd, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Shown only once in place, so that the page does not flash at the corner of the screen.
    if (look_.fullPage) {
        ModifyStyleEx(0, WS_EX_APPWINDOW);
        ShowWindow(SW_SHOWNORMAL);
        g_currentFullPage = m_hWnd;
    }
    return TRUE;
}

HBITMAP CSkinPage::backgroundPicture() {
    // backgroundLoaded_ makes a failed load count as done, so a missing bitmap is not retried on
    // every paint until the page is hidden and reset.
    if (!backgroundLoaded_ && look_.background) {
        backgroundLoaded_ = true;
        backgroundPicture_.reset(loadPicture(look_.background));
    }
    return static_cast<HBITMAP>(backgroundPicture_.get());
}

bool CSkinPage::drawBackground(HDC dc) {
    RECT client = GetClientRect();
    HBITMAP picture = backgroundPicture();
    if (!picture) return false;  // a missing picture leaves the page unpainted, without a message
    BITMAP info = {};
    ::GetObjectW(picture, sizeof(info), &info);
    Base::UniqueMemoryDc memory(::CreateCompatibleDC(dc));
    Base::SelectedObject selected(memory.get(), picture);
    int width = client.right - client.left, height = client.bottom - client.top;
    // A picture of exactly the client size is copied as is; any other size is stretched to fill
    // the client.
    if (info.bmWidth == width && info.bmHeight == height) {
        ::BitBlt(dc, 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
    } else {
        int previousMode = ::SetStretchBltMode(dc, look_.halftone ? HALFTONE : COLORONCOLOR);
        // GDI requires the brush origin to be reset after HALFTONE is chosen. The old origin and
        // stretch mode are restored afterwards, so the caller's device context is left as it was
        // found.
        POINT origin;
        ::SetBrushOrgEx(dc, 0, 0, &origin);
        ::StretchBlt(dc, 0, 0, width, height, memory.get(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        ::SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
        ::SetStretchBltMode(dc, previousMode);
    }
    return true;
}

void CSkinPage::OnPaint() {
    // Each picture button drops its background copy before the page repaints, so it takes a fresh
    // copy from the new paint.
    for (CButtonST* button : pictureButtons_) button->resetBackground();
    Base::PaintDc dc(m_hWnd);
    drawBackground(dc.get());
}

BOOL CSkinPage::OnEraseBkgnd(HDC dc) { return look_.ownsErase ? TRUE : FALSE; }

HBRUSH CSkinPage::OnCtlColor(HDC dc, HWND control, UINT message) {
    auto found = textColours_.find(::GetDlgCtrlID(control));
    // Controls with no registered colour get no brush from this page.
    if (found == textColours_.end()) return nullptr;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, found->second);
    // The hollow brush with transparent mode lets the page background show behind the text.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL CSkinPage::PreTranslateMessage(MSG* message) {
    // Only messages for this page or its child windows are relayed, so the tooltips also react to
    // hovering over child controls.
    if (m_hWnd && (message->hwnd == m_hWnd || ::IsChild(m_hWnd, message->hwnd)))
        for (CToolTipCtrl* tooltip : tooltips_) tooltip->RelayEvent(message);
    // Returning TRUE marks Escape as handled, so the dialog is not closed by it.
    if (filtersEscape() && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) return TRUE;
    return FALSE;
}

void CSkinPage::OnLButtonDown(UINT flags, POINT point) {
    // Posting a caption hit makes the window manager drag the page as if by its title bar.
    if (!draggable()) return;
    ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

void CSkinPage::OnMove(int x, int y) {
    if (!look_.fullPage) return;
    // A move to (0, 0) is not recorded.
    if (x != 0 || y != 0) ::GetWindowRect(m_hWnd, &g_lastPageRect);
}

INT_PTR CSkinPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    if (message == WM_DESTROY) {
        HWND self = m_hWnd;
        // The slot is cleared only if it still names this page, so a newer page that has already
        // taken its place keeps it.
        g_currentFullPage.compare_exchange_strong(self, nullptr);
    }
    if (message == WM_SHOWWINDOW && !wParam) {
        // A hidden page (under the page it handed over to) keeps no picture; it loads it again when shown.
        backgroundPicture_.reset();
        backgroundLoaded_ = false;
    }
    // WM_PRINTCLIENT is answered only when a background was drawn, and the result goes through
    // DWLP_MSGRESULT as a dialog procedure requires.
    if (message == WM_PRINTCLIENT && drawBackground(reinterpret_cast<HDC>(wParam))) {
        handled = true;
        ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    return 0;
}

void CSkinPage::placeControl(int controlId, int x, int y, int width, int height) const {
    HWND control = GetDlgItem(controlId);
    if (control) ::MoveWindow(control, x, y, width, height, TRUE);
}

void CSkinPage::setupText(int controlId, const std::wstring& text, HFONT font, const ControlPlace& place,
                          COLORREF colour) {
    HWND control = GetDlgItem(controlId);
    ::SetWindowTextW(control, text.c_str());
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    placeControl(controlId, place.x, place.y, place.width, place.height);
    setTextColour(controlId, colour);
}

// DT_CALCRECT measures without drawing; from zero height the rectangle grows to the height of the
// wrapped text.
SIZE CSkinPage::drawnSize(const std::wstring& text, HFONT font, int width, bool breaksWords) const {
    Base::WindowDc dc(m_hWnd);
    Base::SelectedObject selected(dc.get(), font);
    RECT area = {0, 0, width, 0};
    ::DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &area,
                DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | (breaksWords ? DT_EDITCONTROL : 0));
    return SIZE{area.right - area.left, area.bottom - area.top};
}

void CSkinPage::setupButton(CMyButton& button, int controlId, const std::wstring& caption, ButtonRole role,
                            const ControlPlace& place, int style) {
    button.SubclassDlgItem(controlId, m_hWnd);
    button.setPrimary(role == ButtonRole::primary);
    button.setStyle(style);
    button.SetWindowText(caption);
    button.SetFont(Font2);
    placeControl(controlId, place.x, place.y, place.width, place.height);
}
