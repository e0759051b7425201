// Clickable text (a static that notifies clicks): a link (mode 0) or a plain label (mode 1).
#pragma once

#include <windows.h>

#include "ui/controls/hover_tracker.h"
#include "ui/controls/visual_state.h"
#include "ui/wnd.h"

// Text colour of a CMyTextButton by mode and VisualState.
COLORREF myTextButtonColour(int mode, int visualState);

class CMyTextButton : public CSubclassedWnd {
public:
    void setMode(int mode) { mode_ = mode; }
    int visualState() const { return visualState_; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();
    void setVisualState(int state);

    int visualState_ = kVisualNormal;
    CHoverTracker hover_;
    int mode_ = 0;
    COLORREF textColour_ = RGB(30, 144, 255);
    COLORREF backgroundColour_ = RGB(22, 22, 22);  // selected, never filled: the text is drawn transparently
    RECT rect_ = {};
};
