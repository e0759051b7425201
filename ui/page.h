// What every skinned page shares: forced size, placement over the previous page, the background
// picture, dragging by its surface, Escape swallowed, transparent texts and picture buttons.
#pragma once

#include <windows.h>

#include <map>
#include <vector>

#include "ui/controls/button_st.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/text_fit.h"
#include "foundation/exit_codes.h"
#include "ui/wnd.h"

// Window rectangle (screen coordinates) of the last full page that moved; left = top = -1 before any.
extern RECT g_lastPageRect;

// Top-left corner of a window of `windowSize` placed after `last` on a desktop of `desktopSize`:
// centred on the desktop when last.left and last.top are -1, else centred over `last`, clamped at 0.
POINT pagePosition(const RECT& last, SIZE desktopSize, SIZE windowSize);

// The full page shown now (nullptr between pages). Read from job threads: a dialog a recipe opens
// on its own thread takes it as owner, so that it stays in front of the page.
HWND currentFullPage();

// Removes the installer's temporary directory and ends the process at once with the exit code of
// the page's ending (foundation/exit_codes.h).
[[noreturn]] void quitFromPage(int exitCode);

// Position and size of a control in client pixels.
struct ControlPlace {
    int x;
    int y;
    int width;
    int height;
};

struct PageLook {
    int width;
    int height;
    UINT background;  // bitmap resource id, 0 for none
    bool fullPage;    // taskbar button, records its moves
    bool halftone;    // stretch mode HALFTONE, else COLORONCOLOR
    bool ownsErase;   // answers erase-background without erasing
};

class CSkinPage : public CDialogEx {
public:
    CSkinPage(UINT templateId, const PageLook& look, HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(HDC dc) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnMove(int x, int y) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

    // Draws the page's background over the client rectangle (also for WM_PRINTCLIENT, which the
    // picture buttons send for their background copy); false when the page has none of its own.
    virtual bool drawBackground(HDC dc);
    // Whether a press on the surface drags the page and Escape is swallowed (CTipDlg turns both off while waiting).
    virtual bool draggable() const { return true; }
    virtual bool filtersEscape() const { return true; }

    // Picture buttons whose background copy is retaken on every page paint.
    void addPictureButton(CButtonST& button) { pictureButtons_.push_back(&button); }
    // Texts drawn in `colour` on a transparent background.
    void setTextColour(int controlId, COLORREF colour) { textColours_[controlId] = colour; }
    // Tooltips that receive the page's mouse messages.
    void addTooltip(CToolTipCtrl& tooltip) { tooltips_.push_back(&tooltip); }
    // Positions a control in client coordinates.
    void placeControl(int controlId, int x, int y, int width, int height) const;
    // A static text: its text and font, its place, and its colour on a transparent background.
    void setupText(int controlId, const std::wstring& text, HFONT font, const ControlPlace& place, COLORREF colour);
    // Size of `text` drawn in `font` as a static text draws it, wrapped at `width` pixels; with
    // `breaksWords` (a static of style SS_EDITCONTROL) a word longer than the width is broken too.
    SIZE drawnSize(const std::wstring& text, HFONT font, int width, bool breaksWords = false) const;
    // A push button of the page's own drawing: adopted from the template, its role and style
    // (CMyButton), its caption in the buttons' font, and its place.
    void setupButton(CMyButton& button, int controlId, const std::wstring& caption, ButtonRole role,
                     const ControlPlace& place, int style = 0);

    // Every visible text that does not fit its control at its font gets a smaller font of the
    // same face (CTextFitter); the pages whose texts other languages make longer call it last
    // in OnInitDialog.
    void fitTexts() { textFitter_.fitChildren(m_hWnd); }
    // For a text set after the page opened: `font`, or a smaller one when the text does not fit.
    void fitText(int controlId, HFONT font) { textFitter_.fit(GetDlgItem(controlId), font); }

    const PageLook& look() const { return look_; }
    // The page's background bitmap, loaded on first use and kept while the page is shown: every
    // paint and every picture button's background copy draws from it. nullptr when there is none.
    HBITMAP backgroundPicture();

private:
    PageLook look_;
    Base::UniqueGdiObject backgroundPicture_;
    CTextFitter textFitter_;
    bool backgroundLoaded_ = false;
    std::vector<CButtonST*> pictureButtons_;
    std::map<int, COLORREF> textColours_;
    std::vector<CToolTipCtrl*> tooltips_;
};
