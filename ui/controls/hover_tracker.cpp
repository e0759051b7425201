#include "ui/controls/hover_tracker.h"

CHoverTracker::Change CHoverTracker::onMouseMove(HWND control, const RECT& area, POINT point) {
    // The capture can be lost without a move of ours (another window took it): enter again.
    if (!tracking_ || ::GetCapture() != control) {
        tracking_ = true;
        ::SetCapture(control);
        return Change::entered;
    }
    if (::PtInRect(&area, point)) return Change::none;
    tracking_ = false;
    ::ReleaseCapture();
    return Change::left;
}
