// Progress bar drawn as two flat bars: the done part in barColour, the rest in trackColour.
#pragma once

#include <windows.h>

#include "ui/controls/common_controls.h"

// Width in pixels of the done part: integer part of position * clientWidth / (upper - lower).
int myProgressSplit(int clientWidth, int lower, int upper, int position);

class CMyProgress : public CProgressCtrl {
public:
    void setBarColour(COLORREF colour) { barColour_ = colour; }
    void setTrackColour(COLORREF colour) { trackColour_ = colour; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();

    COLORREF barColour_ = RGB(2, 191, 15);
    COLORREF trackColour_ = RGB(25, 25, 25);
};
