// A small window framework for the wizard: a view of a window handle, controls whose messages
// pass through a virtual WindowProc (subclassed template controls), and the modal dialog base.
#pragma once

#include <windows.h>

#include <string>

// Sent by a dialog to an owner-drawn child with the DRAWITEMSTRUCT of WM_DRAWITEM, so that the
// control draws itself (the child answers TRUE when it did).
constexpr UINT kMsgReflectDrawItem = WM_USER + 0x1c00 + WM_DRAWITEM;

// Owner-drawn push buttons lose what the dialog manager gives a real push button, that Enter clicks
// the focused one: such a button adds this to its WM_GETDLGCODE answer (lParam: the MSG, or 0) and
// clicks itself on the Enter that then reaches it.
inline UINT wantsEnterKey(LPARAM dialogMessage) {
    const MSG* message = reinterpret_cast<const MSG*>(dialogMessage);
    return message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN ? DLGC_WANTMESSAGE : 0;
}

// Non-owning view of a window handle with the operations the pages use.
class CWnd {
public:
    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

    void SetWindowText(const std::wstring& text) const { ::SetWindowTextW(m_hWnd, text.c_str()); }
    std::wstring GetWindowText() const;
    void ShowWindow(int command) const { ::ShowWindow(m_hWnd, command); }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd) != FALSE; }
    void EnableWindow(bool enable) const { ::EnableWindow(m_hWnd, enable ? TRUE : FALSE); }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd) != FALSE; }
    void MoveWindow(int x, int y, int width, int height, bool repaint = true) const {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint ? TRUE : FALSE);
    }
    void SetFont(HFONT font, bool redraw = true) const {
        ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
    }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)); }
    void Invalidate(bool erase = true) const { ::InvalidateRect(m_hWnd, nullptr, erase ? TRUE : FALSE); }
    LONG_PTR GetStyle() const { return ::GetWindowLongPtrW(m_hWnd, GWL_STYLE); }
    void ModifyStyle(LONG_PTR remove, LONG_PTR add) const;
    void ModifyStyleEx(LONG_PTR remove, LONG_PTR add) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    HWND GetParent() const { return ::GetParent(m_hWnd); }
    RECT GetClientRect() const;
    // Window rectangle in the parent's client coordinates (screen coordinates for a top-level window).
    RECT rectInParent() const;
};

// A control adopted from a dialog template: its messages reach WindowProc before the control's own procedure.
class CSubclassedWnd : public CWnd {
public:
    CSubclassedWnd() = default;
    CSubclassedWnd(const CSubclassedWnd&) = delete;
    CSubclassedWnd& operator=(const CSubclassedWnd&) = delete;
    virtual ~CSubclassedWnd();

    bool SubclassDlgItem(int controlId, HWND parent);
    bool SubclassWindow(HWND window);
    void UnsubclassWindow();

protected:
    // Called once the handle is known and before the first subclassed message.
    virtual void PreSubclassWindow() {}
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The control's own handling of a message.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR refData);
};

// Modal dialog created from a dialog template of this executable. Unlike DialogBox, the modal loop
// is our own so that pages can filter keys (PreTranslateMessage) before the dialog manager sees them.
class CDialogEx : public CWnd {
public:
    // parent: owner window; nullptr makes the innermost running dialog of this thread the owner.
    explicit CDialogEx(UINT templateId, HWND parent = nullptr);
    CDialogEx(const CDialogEx&) = delete;
    CDialogEx& operator=(const CDialogEx&) = delete;
    virtual ~CDialogEx();

    // Creates the window, runs until EndDialog, destroys the window; the result, or -1 when the
    // template cannot be loaded.
    INT_PTR DoModal();
    // Hides the window at once; the modal loop returns `result` when control gets back to it.
    void EndDialog(INT_PTR result);
    bool isEnded() const { return ended_; }

    HWND GetDlgItem(int controlId) const { return ::GetDlgItem(m_hWnd, controlId); }
    UINT templateId() const { return templateId_; }

    // The innermost dialog running modally on this thread, or nullptr.
    static CDialogEx* activeDialog();

protected:
    virtual BOOL OnInitDialog() { return TRUE; }
    // Default: validates the update region.
    virtual void OnPaint();
    // TRUE: background handled; FALSE: the dialog manager erases it.
    virtual BOOL OnEraseBkgnd(HDC dc) { return FALSE; }
    // A brush to answer WM_CTLCOLOR*, or nullptr for the default answer.
    virtual HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) { return nullptr; }
    // Default: IDOK -> OnOK and IDCANCEL -> OnCancel for the endings this dialog took up
    // (endOnStandardCommands); both are swallowed otherwise. TRUE when handled.
    virtual BOOL OnCommand(int id, int code, HWND control);
    // The dialog manager turns Enter into IDOK, and Escape, WM_CLOSE, Alt+F4 and the taskbar's close
    // into IDCANCEL: a wizard page ends only through its own buttons, so both are ignored unless a
    // dialog takes them up here (message boxes, whose OK and Cancel buttons carry these ids).
    void endOnStandardCommands(bool ok, bool cancel) {
        endsOnOk_ = ok;
        endsOnCancel_ = cancel;
    }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual void OnTimer(UINT_PTR id) {}
    virtual void OnLButtonDown(UINT flags, POINT point) {}
    virtual void OnMouseMove(UINT flags, POINT point) {}
    virtual void OnMove(int x, int y) {}
    // Sees every message of the modal loop first; TRUE swallows it.
    virtual BOOL PreTranslateMessage(MSG* message) { return FALSE; }
    // Every other message; set handled and return the dialog procedure's result to take it.
    virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) { return 0; }

private:
    static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    HWND parent_;
    bool ended_ = false;
    INT_PTR result_ = IDCANCEL;
    bool endsOnOk_ = false;
    bool endsOnCancel_ = false;
    CDialogEx* outer_ = nullptr;  // the dialog that was innermost before this one ran
};
