// Texts that do not fit their control at the page's font get a smaller font of the same face.
#pragma once

#include <windows.h>

#include <vector>

#include "base/unique_handle.h"

// Whether the control's text fits the control in `font`, drawn as the control draws it: static
// texts wrap at their width unless their style keeps them on one line; button captions take one line.
// Controls that show no text of their own (pictures, edits, empty texts) always fit.
bool textFits(HWND control, HFONT font);

// Fonts made smaller for texts that do not fit; owned for the life of the page that shows them.
class CTextFitter {
public:
    // Gives `control` the font `preferred`, or, when its text does not fit in it, the largest
    // smaller size of the same face that fits (down to kSmallestHeight pixels).
    void fit(HWND control, HFONT preferred);
    // fit() for every visible child of `page` with the font it has now.
    void fitChildren(HWND page);

    static constexpr int kSmallestHeight = 10;

private:
    std::vector<Base::UniqueGdiObject> fonts_;
};
