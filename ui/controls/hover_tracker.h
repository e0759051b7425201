// Hover of a self-drawn control by mouse capture: the first move over the control captures the
// mouse, so that the move which leaves the control still reaches it, and that move lets it go.
#pragma once

#include <windows.h>

class CHoverTracker {
public:
    enum class Change { none, entered, left };

    // For each WM_MOUSEMOVE of `control`: `area` is its hover rectangle and `point` the pointer,
    // both in the control's client coordinates.
    Change onMouseMove(HWND control, const RECT& area, POINT point);

private:
    bool tracking_ = false;
};
