// Thin wrappers of the standard controls the pages use (the template creates them; these adopt them).
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <string>

#include "ui/wnd.h"

class CButton : public CSubclassedWnd {
public:
    int GetCheck() const { return static_cast<int>(::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0)); }
    void SetCheck(int check) const { ::SendMessageW(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check), 0); }
};

class CStatic : public CSubclassedWnd {
public:
    void SetBitmap(HBITMAP bitmap) const {
        ::SendMessageW(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    }
};

class CEdit : public CSubclassedWnd {
public:
    void SetRect(const RECT& rect) const { ::SendMessageW(m_hWnd, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect)); }
    RECT GetRect() const {
        RECT rect = {};
        ::SendMessageW(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // The formatting rectangle that holds one line of the edit's font in the middle of its height,
    // inset 3 pixels at the left and 6 at the right.
    RECT centredLineRect() const;
    // Makes it the edit's formatting rectangle, so that its text sits vertically centred.
    void centreLine() const { SetRect(centredLineRect()); }
    void SetLimitText(int characters) const {
        ::SendMessageW(m_hWnd, EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
    }
};

class CProgressCtrl : public CSubclassedWnd {
public:
    void SetRange(int lower, int upper) const { ::SendMessageW(m_hWnd, PBM_SETRANGE32, lower, upper); }
    void GetRange(int& lower, int& upper) const;
    void SetPos(int position) const { ::SendMessageW(m_hWnd, PBM_SETPOS, static_cast<WPARAM>(position), 0); }
    int GetPos() const { return static_cast<int>(::SendMessageW(m_hWnd, PBM_GETPOS, 0, 0)); }
};

// Rich edit 2.0 ("RichEdit20W"); its library must be loaded before a template that holds one is created.
class CRichEditCtrl : public CSubclassedWnd {
public:
    static bool loadLibrary();
    void SetBackgroundColor(COLORREF colour) const { ::SendMessageW(m_hWnd, EM_SETBKGNDCOLOR, 0, colour); }
    void SetDefaultCharFormat(CHARFORMAT2W& format) const {
        ::SendMessageW(m_hWnd, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    }
};

// Tooltip window owned by a page; the page relays its mouse messages to it.
class CToolTipCtrl {
public:
    CToolTipCtrl() = default;
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;
    ~CToolTipCtrl();

    bool Create(HWND owner);
    // Adds (or updates) the tool covering the whole of `tool`.
    void AddTool(HWND tool, const std::wstring& text);
    void SetMaxTipWidth(int width) const { ::SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, width); }
    void SetAutoPopDelay(int milliseconds) const {
        ::SendMessageW(window_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(milliseconds, 0));
    }
    void RelayEvent(MSG* message) const;
    HWND GetSafeHwnd() const { return window_; }

private:
    HWND window_ = nullptr;
    HWND owner_ = nullptr;
};
