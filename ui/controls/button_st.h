// Picture push button, check box or radio button with up to five state images, drawn over a copy
// of its parent's background so that the page's picture shows around the image.
#pragma once

#include <windows.h>

#include "base/unique_handle.h"
#include "ui/wnd.h"

// Colour of the image pixels that are left out when an image is drawn.
constexpr COLORREF kPictureTransparentColour = RGB(255, 0, 255);

// Asks a window to draw its background into a device context whose origin is the window's client
// origin (WM_PRINTCLIENT with PRF_ERASEBKGND); the skinned pages answer it with their picture.
enum class ButtonKind { push, checkBox, radio };

// Which of the five images (1..5) a button shows; 0 when it shows none.
int buttonStImage(ButtonKind kind, bool pressed, bool hover, bool disabled, bool checked, bool hasImage4,
                  bool hasImage5);

class CButtonST : public CSubclassedWnd {
public:
    // Resource ids: hover, pressed-or-checked, normal, disabled-unchecked, disabled-checked (0 = none).
    void SetBitmaps(UINT hover, UINT pressed, UINT normal, UINT disabledUnchecked = 0, UINT disabledChecked = 0);
    void DrawTransparent(bool transparent) { transparent_ = transparent; }
    void DrawBorder(bool border) { border_ = border; }
    // Discards the background copy; the next paint takes it again from the parent.
    void resetBackground();

    int GetCheck() const { return checked_ ? BST_CHECKED : BST_UNCHECKED; }
    void SetCheck(int check);
    ButtonKind kind() const { return kind_; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void draw(const DRAWITEMSTRUCT& item);
    void takeBackground(HDC reference, int width, int height);

    Base::UniqueGdiObject images_[5];
    UINT imageIds_[5] = {};
    Base::UniqueGdiObject background_;
    ButtonKind kind_ = ButtonKind::push;
    bool transparent_ = true;
    bool border_ = false;
    bool checked_ = false;
    bool hover_ = false;
};
