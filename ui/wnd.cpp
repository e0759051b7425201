/*
 * Wraps Win32 windows for the pages. CWnd holds a handle and reads or changes its text, styles and
 * rectangles. CSubclassedWnd routes a control's messages through the comctl32 subclass chain to
 * its virtual WindowProc. CDialogEx creates a modeless dialog from a template and runs its own
 * modal loop. Modal dialogs nest through a thread-local chain: DoModal links the previous
 * innermost dialog as outer_, becomes active, restores it on return, and lends it as owner to
 * ownerless dialogs. EndDialog only records the result and wakes the loop; DoModal destroys the
 * window.
 */
#include "ui/wnd.h"

#include <commctrl.h>

#include <deque>
#include <vector>

#include "base/unique_handle.h"

namespace {
constexpr UINT_PTR kSubclassId = 0x53455455;  // one subclass of ours per control

// Wine leaves a free cached device context bound to the drawing surface of the top-level window it
// last served, even once that window is hidden or destroyed; the next window to take it frees the
// surface, but the free contexts rarely all get taken again, so each hidden page would keep its
// surface (its client area in shared memory) for the rest of the process. Taking every free cached
// context at once for the window just hidden binds them to its empty hidden surface instead. Wine's
// cache grows to this many contexts before it reuses one; on Windows this only takes contexts and
// gives them back.
constexpr size_t kCachedDcs = 64;

void unbindCachedDcs(HWND hidden) {
    std::deque<Base::WindowDc> taken;
    // Every context stays held in `taken` until return, so no take gets one already held, and a
    // deque never moves its elements as it grows. The loop stops at kCachedDcs or at the first
    // null context.
    while (taken.size() < kCachedDcs && taken.emplace_back(hidden).get()) {
    }
}

// Innermost modal dialog of the user-interface thread (pages only run on that one thread).
thread_local CDialogEx* t_activeDialog = nullptr;
}  // namespace

std::wstring CWnd::GetWindowText() const {
    int length = ::GetWindowTextLengthW(m_hWnd);
    // A zero or failed length gives an empty string without reading the text. A failed copy is
    // clamped to zero characters.
    if (length <= 0) return std::wstring();
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1);
    int copied = ::GetWindowTextW(m_hWnd, buffer.data(), length + 1);
    return std::wstring(buffer.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}

void CWnd::ModifyStyle(LONG_PTR remove, LONG_PTR add) const {
    // The new style is written straight to the window; nothing is redrawn here.
    LONG_PTR style = ::GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, (style & ~remove) | add);
}

void CWnd::ModifyStyleEx(LONG_PTR remove, LONG_PTR add) const {
    LONG_PTR style = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (style & ~remove) | add);
}

RECT CWnd::GetClientRect() const {
    RECT rect = {};
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

// Only a child window's rectangle is mapped into its parent's client coordinates. The WS_CHILD
// check matters because GetParent also returns a popup's owner, and a top-level window keeps
// screen coordinates.
RECT CWnd::rectInParent() const {
    RECT rect = {};
    ::GetWindowRect(m_hWnd, &rect);
    HWND parent = ::GetParent(m_hWnd);
    if (parent && (::GetWindowLongPtrW(m_hWnd, GWL_STYLE) & WS_CHILD))
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

CSubclassedWnd::~CSubclassedWnd() { UnsubclassWindow(); }

bool CSubclassedWnd::SubclassDlgItem(int controlId, HWND parent) {
    HWND window = ::GetDlgItem(parent, controlId);
    return window && SubclassWindow(window);
}

bool CSubclassedWnd::SubclassWindow(HWND window) {
    // Any earlier control is released first. m_hWnd is set before PreSubclassWindow so the hook
    // can use it, and it is cleared again if the subclass cannot be installed.
    UnsubclassWindow();
    m_hWnd = window;
    PreSubclassWindow();
    // The object rides as reference data. The same proc and id on one control replace that data,
    // so only the latest object receives the control's messages.
    if (!::SetWindowSubclass(window, &CSubclassedWnd::subclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        m_hWnd = nullptr;
        return false;
    }
    return true;
}

void CSubclassedWnd::UnsubclassWindow() {
    // IsWindow guards against a control that is already destroyed; m_hWnd is cleared either way.
    if (m_hWnd && ::IsWindow(m_hWnd)) ::RemoveWindowSubclass(m_hWnd, &CSubclassedWnd::subclassProc, kSubclassId);
    m_hWnd = nullptr;
}

LRESULT CSubclassedWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT CSubclassedWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefSubclassProc(m_hWnd, message, wParam, lParam);
}

LRESULT CALLBACK CSubclassedWnd::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR refData) {
    auto* self = reinterpret_cast<CSubclassedWnd*>(refData);
    // WM_NCDESTROY is the last message a window gets. Removing the subclass here and clearing
    // m_hWnd keeps the destructor from touching the gone window.
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, &CSubclassedWnd::subclassProc, kSubclassId);
        self->m_hWnd = nullptr;
        return ::DefSubclassProc(window, message, wParam, lParam);
    }
    return self->WindowProc(message, wParam, lParam);
}

CDialogEx::CDialogEx(UINT templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

CDialogEx::~CDialogEx() {
    if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

CDialogEx* CDialogEx::activeDialog() { return t_activeDialog; }

INT_PTR CDialogEx::DoModal() {
    HWND owner = parent_;
    // An ownerless dialog is owned by the innermost active dialog.
    if (!owner && t_activeDialog) owner = t_activeDialog->m_hWnd;
    ended_ = false;
    result_ = IDCANCEL;
    outer_ = t_activeDialog;
    // This becomes active before the window exists, so dialogs opened from OnInitDialog already
    // nest under it.
    t_activeDialog = this;
    HWND window = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId_), owner,
                                       &CDialogEx::dialogProc, reinterpret_cast<LPARAM>(this));
    // If creation fails, the outer dialog is active again and -1 is returned.
    if (!window) {
        t_activeDialog = outer_;
        return -1;
    }
    // The owner is disabled only if it was enabled, and re-enabled only then, so an owner that was
    // already disabled stays that way.
    bool ownerDisabled = owner && ::IsWindowEnabled(owner);
    if (ownerDisabled) ::EnableWindow(owner, FALSE);
    // Showing is skipped when OnInitDialog already ended the dialog or the template made it
    // visible.
    if (!ended_ && !::IsWindowVisible(window)) ::ShowWindow(window, SW_SHOW);

    MSG message;
    while (!ended_) {
        BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {  // WM_QUIT: hand it on to the enclosing loop
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got == -1) break;
        // PreTranslateMessage comes first, then the dialog's keyboard handling, and only then
        // normal dispatch.
        if (PreTranslateMessage(&message)) continue;
        if (::IsDialogMessageW(window, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }

    if (ownerDisabled) ::EnableWindow(owner, TRUE);
    // The owner is activated before this window is destroyed, so activation returns to it.
    if (owner && ::IsWindowVisible(owner)) ::SetActiveWindow(owner);
    ::DestroyWindow(window);
    t_activeDialog = outer_;
    return result_;
}

// The window is hidden at once but destroyed by DoModal. WM_NULL wakes a GetMessageW that would
// otherwise block. With no window, only the result and flag are set.
void CDialogEx::EndDialog(INT_PTR result) {
    result_ = result;
    ended_ = true;
    if (m_hWnd) {
        ::ShowWindow(m_hWnd, SW_HIDE);
        unbindCachedDcs(m_hWnd);
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the modal loop
    }
}

void CDialogEx::OnPaint() { Base::PaintDc validated(m_hWnd); }

// IDOK and IDCANCEL are reported handled even when the flags keep the dialog open. For example,
// with endsOnCancel_ false, Escape does nothing.
BOOL CDialogEx::OnCommand(int id, int code, HWND control) {
    if (id == IDOK) {
        if (endsOnOk_) OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        if (endsOnCancel_) OnCancel();
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK CDialogEx::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // lParam is the object passed to CreateDialogParamW. It is kept in DWLP_USER for later
    // messages, and OnInitDialog's return tells the system whether to set the default focus.
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<CDialogEx*>(lParam);
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        self->m_hWnd = window;
        return self->OnInitDialog();
    }
    auto* self = reinterpret_cast<CDialogEx*>(::GetWindowLongPtrW(window, DWLP_USER));
    // Messages that arrive before WM_INITDIALOG find no object and get default handling.
    if (!self) return FALSE;
    // The window and object are unbound here, so later messages and EndDialog no longer reach the
    // window.
    if (message == WM_NCDESTROY) {
        self->m_hWnd = nullptr;
        ::SetWindowLongPtrW(window, DWLP_USER, 0);
        return FALSE;
    }
    return self->handleMessage(message, wParam, lParam);
}

INT_PTR CDialogEx::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: OnPaint(); return TRUE;
        case WM_ERASEBKGND:
            // FALSE lets the default dialog erase run. A handled erase answers through
            // DWLP_MSGRESULT, as dialog procedures must.
            if (!OnEraseBkgnd(reinterpret_cast<HDC>(wParam))) return FALSE;
            ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORLISTBOX:
            return reinterpret_cast<INT_PTR>(
                OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message));
        case WM_COMMAND: return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        case WM_DRAWITEM: {
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            // An owner-drawn button's WM_DRAWITEM is sent back to the button itself; a nonzero
            // answer marks the item as drawn.
            if (item && item->CtlType == ODT_BUTTON &&
                ::SendMessageW(item->hwndItem, kMsgReflectDrawItem, wParam, lParam)) {
                ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
                return TRUE;
            }
            break;
        }
        case WM_TIMER: OnTimer(wParam); return TRUE;
        case WM_LBUTTONDOWN:
            // Coordinates are cast through short so that positions left of or above the client
            // origin stay negative. FALSE keeps default processing going.
            OnLButtonDown(static_cast<UINT>(wParam),
                          POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return FALSE;
        case WM_MOUSEMOVE:
            OnMouseMove(static_cast<UINT>(wParam),
                        POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return FALSE;
        case WM_MOVE: OnMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))); return FALSE;
        default: break;
    }
    // Anything not answered above, including WM_DRAWITEM the button did not draw, goes to
    // OnMessage. The result is FALSE unless OnMessage sets handled.
    bool handled = false;
    INT_PTR result = OnMessage(message, wParam, lParam, handled);
    return handled ? result : FALSE;
}
