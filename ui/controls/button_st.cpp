/*
 * Draws owner-drawn picture buttons. PreSubclassWindow records the button's kind and makes it
 * owner-drawn. WindowProc keeps the hover and check state that owner drawing no longer tracks.
 * draw paints off screen over a copy of the parent's background, which is taken once and kept
 * until resetBackground. buttonStImage then picks which of the five pictures goes on top.
 */
#include "ui/controls/button_st.h"

#include "ui/picture.h"

// Results index images_ from 1: hover, pressed or checked, normal, disabled unchecked, disabled
// checked. For example, a disabled checked box without image 5 shows 2, and a disabled push button
// shows normal.
int buttonStImage(ButtonKind kind, bool pressed, bool hover, bool disabled, bool checked, bool hasImage4,
                  bool hasImage5) {
    if (kind == ButtonKind::push) {
        if (disabled) return 3;
        if (pressed) return 2;
        return hover ? 1 : 3;
    }
    if (checked) return disabled && hasImage5 ? 5 : 2;
    if (disabled && hasImage4) return 4;
    if (hover && !disabled) return 1;
    return 3;
}

// The type and check state are read before ModifyStyle swaps the type bits for BS_OWNERDRAW, after
// which the style no longer tells the kinds apart.
void CButtonST::PreSubclassWindow() {
    LONG_PTR type = GetStyle() & BS_TYPEMASK;
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE)
        kind_ = ButtonKind::checkBox;
    else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) kind_ = ButtonKind::radio;
    else kind_ = ButtonKind::push;
    checked_ = ::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

// A zero id empties its slot, so draw shows no picture for that state.
void CButtonST::SetBitmaps(UINT hover, UINT pressed, UINT normal, UINT disabledUnchecked, UINT disabledChecked) {
    const UINT ids[5] = {hover, pressed, normal, disabledUnchecked, disabledChecked};
    for (int i = 0; i < 5; ++i) {
        imageIds_[i] = ids[i];
        images_[i].reset(ids[i] ? loadPicture(ids[i]) : nullptr);
    }
    if (m_hWnd) Invalidate(false);
}

void CButtonST::resetBackground() {
    background_.reset();
    if (m_hWnd) Invalidate(false);
}

void CButtonST::SetCheck(int check) {
    checked_ = check == BST_CHECKED;
    if (m_hWnd) Invalidate(false);
}

LRESULT CButtonST::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The check state is answered from checked_ because owner-drawn buttons keep none. Erasing
        // is skipped since draw covers the whole button.
        case kMsgReflectDrawItem: draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_ERASEBKGND: return TRUE;
        case BM_GETCHECK: return GetCheck();
        case BM_SETCHECK: SetCheck(static_cast<int>(wParam)); return 0;
        // Leave tracking is requested once per entry so that WM_MOUSELEAVE later clears hover_.
        case WM_MOUSEMOVE:
            if (!hover_) {
                hover_ = true;
                TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
                ::TrackMouseEvent(&track);
                Invalidate(false);
            }
            break;
        case WM_MOUSELEAVE:
            hover_ = false;
            Invalidate(false);
            break;
        case WM_LBUTTONUP:
        case WM_KEYUP: {
            // The check state changes before the click notification reaches the page. The button's
            // own procedure clicks on a release over it and on Space let go, as a real check box does.
            if (message == WM_KEYUP && wParam != VK_SPACE) break;
            POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            RECT client = GetClientRect();
            // BST_PUSHED is read before Default runs the standard release, which clears it and
            // sends the click. The short casts keep positions left of or above the button
            // negative, so a release there changes nothing.
            bool pushed = (::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
            if (pushed && (message == WM_KEYUP || ::PtInRect(&client, point))) {
                if (kind_ == ButtonKind::checkBox) checked_ = !checked_;
                else if (kind_ == ButtonKind::radio) checked_ = true;
            }
            break;
        }
        case WM_GETDLGCODE:
            return Default(message, wParam, lParam) | (kind_ == ButtonKind::push ? wantsEnterKey(lParam) : 0);
        case WM_KEYDOWN:
            if (wParam == VK_RETURN && kind_ == ButtonKind::push) {
                ::SendMessageW(m_hWnd, BM_CLICK, 0, 0);
                return 0;
            }
            break;
        default: break;
    }
    return Default(message, wParam, lParam);
}

// The viewport origin is shifted by the button's place in the parent, so a button at (688, 10)
// gets origin (-688, -10) and the parent's pixel there lands at (0, 0). A zero reply to
// WM_PRINTCLIENT means the parent's current screen pixels are copied instead.
void CButtonST::takeBackground(HDC reference, int width, int height) {
    background_.reset(::CreateCompatibleBitmap(reference, width, height));
    Base::UniqueMemoryDc dc(::CreateCompatibleDC(reference));
    Base::SelectedObject selected(dc.get(), background_.get());
    HWND parent = GetParent();
    RECT rect = rectInParent();
    POINT previous;
    ::SetViewportOrgEx(dc.get(), -rect.left, -rect.top, &previous);
    LRESULT painted =
        ::SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT | PRF_ERASEBKGND);
    ::SetViewportOrgEx(dc.get(), previous.x, previous.y, nullptr);
    if (!painted) {  // a parent without a picture of its own: copy what is on its surface
        Base::WindowDc parentDc(parent);
        ::BitBlt(dc.get(), 0, 0, width, height, parentDc.get(), rect.left, rect.top, SRCCOPY);
    }
}

void CButtonST::draw(const DRAWITEMSTRUCT& item) {
    RECT rect = item.rcItem;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    Base::UniqueMemoryDc memory(::CreateCompatibleDC(item.hDC));
    Base::UniqueGdiObject canvas(::CreateCompatibleBitmap(item.hDC, width, height));
    Base::SelectedObject selectedCanvas(memory.get(), canvas.get());

    if (transparent_ && !background_) takeBackground(item.hDC, width, height);
    if (transparent_ && background_) {
        Base::UniqueMemoryDc source(::CreateCompatibleDC(item.hDC));
        Base::SelectedObject selected(source.get(), background_.get());
        ::BitBlt(memory.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
    } else {
        ::FillRect(memory.get(), &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    }

    bool disabled = (item.itemState & ODS_DISABLED) != 0;
    bool pressed = (item.itemState & ODS_SELECTED) != 0;
    int index = buttonStImage(kind_, pressed, hover_, disabled, checked_, images_[3].valid(), images_[4].valid());
    HGDIOBJ image = index > 0 ? images_[index - 1].get() : nullptr;
    if (image) {
        BITMAP info = {};
        ::GetObjectW(image, sizeof(info), &info);
        Base::UniqueMemoryDc source(::CreateCompatibleDC(item.hDC));
        Base::SelectedObject selected(source.get(), image);
        // Centring puts a 20 by 20 picture in a 24 by 24 button at (2, 2). Magenta pixels are left
        // out.
        int x = (width - info.bmWidth) / 2, y = (height - info.bmHeight) / 2;
        ::GdiTransparentBlt(memory.get(), x, y, info.bmWidth, info.bmHeight, source.get(), 0, 0, info.bmWidth,
                            info.bmHeight, kPictureTransparentColour);
    }
    if (border_) ::DrawEdge(memory.get(), &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    ::BitBlt(item.hDC, rect.left, rect.top, width, height, memory.get(), 0, 0, SRCCOPY);
}
