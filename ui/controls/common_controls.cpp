/*
 * Implements the wrapper members that need more than one message: the edit's centred line, reading
 * a progress range, loading the rich edit library, and creating the tooltip, registering tools and
 * relaying mouse messages to it.
 */
#include "ui/controls/common_controls.h"

#include "base/system_library.h"
#include "base/unique_handle.h"

// One line is tmHeight plus external leading. A 32-pixel client with a 16-pixel line gives offset
// 8, and a line taller than the client gives offset 0.
RECT CEdit::centredLineRect() const {
    Base::WindowDc dc(m_hWnd);
    TEXTMETRICW metrics = {};
    {
        Base::SelectedObject selected(dc.get(), GetFont());
        ::GetTextMetricsW(dc.get(), &metrics);
    }
    RECT client = GetClientRect();
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    const int offset = (client.bottom - client.top - lineHeight) / 2;
    return RECT{client.left + 3, client.top + (offset > 0 ? offset : 0), client.right - 6, client.bottom};
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    PBRANGE range = {};
    ::SendMessageW(m_hWnd, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    lower = range.iLow;
    upper = range.iHigh;
}

// The static local loads the library on the first call only; later calls report whether that load
// succeeded.
bool CRichEditCtrl::loadLibrary() {
    // Loaded once for the life of the process: the window class must outlive every page.
    static Base::UniqueLibrary library(Base::loadSystemLibrary(L"riched20.dll"));
    return static_cast<bool>(library);
}

// The window may already be gone, because owned windows are destroyed with their owner.
CToolTipCtrl::~CToolTipCtrl() {
    if (window_ && ::IsWindow(window_)) ::DestroyWindow(window_);
}

bool CToolTipCtrl::Create(HWND owner) {
    owner_ = owner;
    window_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    return window_ != nullptr;
}

void CToolTipCtrl::AddTool(HWND tool, const std::wstring& text) {
    if (!window_ || !tool) return;
    std::wstring copy = text;  // the tooltip keeps its own copy
    TOOLINFOW info = {};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_IDISHWND;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    // With TTF_IDISHWND, uId is the tool window itself, so the tip covers its whole area; deleting
    // first makes a repeat call replace the text.
    info.lpszText = &copy[0];
    ::SendMessageW(window_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    ::SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::RelayEvent(MSG* message) const {
    if (!window_) return;
    switch (message->message) {
        case WM_MOUSEMOVE:
        case WM_MOUSELEAVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: ::SendMessageW(window_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message)); break;
        default: break;
    }
}
