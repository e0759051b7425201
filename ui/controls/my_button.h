// Owner-drawn push button of the pages: flat fill, 1-pixel frame, centred caption, colours by state.
#pragma once

#include <windows.h>

#include <string>

#include "ui/controls/hover_tracker.h"
#include "ui/controls/visual_state.h"
#include "ui/wnd.h"

// Window messages a CMyButton sends to its parent: wParam 1 on press, 0 on release, lParam 0.
constexpr UINT MSG_BUTTON_PRIMARY = 9998;
constexpr UINT MSG_BUTTON_SECONDARY = 9999;

// A primary button carries the page's main action (filled in the accent colour); the others are secondary.
enum class ButtonRole { primary, secondary };

struct MyButtonColours {
    COLORREF text;
    COLORREF fill;
    COLORREF border;
};

// Colours of a CMyButton by VisualState; style 0, 3, 4 or 5.
MyButtonColours myButtonColours(int visualState, bool primary, int style);

class CMyButton : public CSubclassedWnd {
public:
    CMyButton();

    void setPrimary(bool primary) { primary_ = primary; }
    bool primary() const { return primary_; }
    void setStyle(int style) { style_ = style; }
    int visualState() const { return visualState_; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void draw(const DRAWITEMSTRUCT& item);
    void trackHover(POINT point);

    std::wstring caption_;
    bool primary_ = true;
    int visualState_ = kVisualNormal;
    CHoverTracker hover_;
    COLORREF textColour_;
    COLORREF fillColour_;
    COLORREF borderColour_;
    RECT rect_ = {};
    HFONT font_;  // Font2; drawing uses the font the page sets on the control
    int style_ = 0;
};
