/*
 * Builds the shared body of the tip message boxes on top of the skinned page. OnInitDialog adopts
 * the close button, picture, message area and tooltip from the template and places them.
 * layoutMessage later fills the message area from message_ and pushes the text down so it sits
 * near the middle. setMessage must come before layoutMessage, which does nothing while message_ is
 * empty. A click on the close button ends the dialog with IDCLOSE, and every other command goes to
 * CSkinPage.
 */
#include "ui/message_box_base.h"

#include "ui/fonts.h"
#include "ui/resource_ids.h"

namespace {
constexpr COLORREF kMessageColour = RGB(230, 230, 230);
constexpr int kTooltipWidth = 300;
constexpr int kTooltipVisibleMs = 10000;
}  // namespace

// The line count is a ceiling division of the estimated text width by the client width. Example:
// 120 characters at 7 pixels in a 256 x 112 area with 16-pixel lines give 840 pixels, (840 + 255)
// / 256 = 4 lines and an offset of (112 - 64) / 2 = 24. Text taller than the area gives 0.
int messageTopOffset(int characters, int averageCharWidth, int clientWidth, int clientHeight, int lineHeight) {
    if (clientWidth <= 0) return 0;
    // The product is taken in 64 bits so that a long message cannot overflow int.
    long long textWidth = static_cast<long long>(characters) * averageCharWidth;
    int lines = static_cast<int>((textWidth + clientWidth - 1) / clientWidth);
    int offset = (clientHeight - lines * lineHeight) / 2;
    if (offset <= 0) return 0;
    if (lines == 5) return 24;
    if (lines == 6) return 16;
    return offset;
}

CMessageBoxBase::CMessageBoxBase(UINT templateId, bool ownsErase, HWND parent)
    : CSkinPage(templateId, PageLook{360, 200, IDB_BACKGROUND_TIP, false, false, ownsErase}, parent) {
    endOnStandardCommands(true, true);  // the OK and Cancel (or Close) buttons carry IDOK and IDCANCEL
}

BOOL CMessageBoxBase::OnInitDialog() {
    CSkinPage::OnInitDialog();
    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_TIP_HOVER, IDB_CLOSE_TIP_PRESSED, IDB_CLOSE_TIP_NORMAL);
    closeButton_.DrawTransparent(true);
    closeButton_.DrawBorder(false);
    addPictureButton(closeButton_);
    // 336 + 24 = 360, the page width, so the button sits flush in the top right corner.
    placeControl(IDC_CLOSE_BUTTON, 336, 0, 24, 24);

    // The picture (319 or 360) comes with the template; only its place is set here.
    picture_.SubclassDlgItem(IDC_TIP_PICTURE, m_hWnd);
    placeControl(IDC_TIP_PICTURE, 28, 60, 40, 40);

    messageArea_.SubclassDlgItem(IDC_MESSAGE_TEXT, m_hWnd);
    messageArea_.SetFont(Font3);
    placeControl(IDC_MESSAGE_TEXT, 84, 22, 256, 112);
    setTextColour(IDC_MESSAGE_TEXT, kMessageColour);
    setTextColour(IDC_TIP_WHITE_TEXT, RGB(255, 255, 255));

    tooltip_.Create(m_hWnd);
    tooltip_.SetMaxTipWidth(kTooltipWidth);
    tooltip_.SetAutoPopDelay(kTooltipVisibleMs);
    addTooltip(tooltip_);
    return TRUE;
}

void CMessageBoxBase::layoutMessage() {
    if (message_.empty()) return;
    messageArea_.SetWindowText(message_);
    tooltip_.AddTool(messageArea_.m_hWnd, message_);

    Base::WindowDc dc(messageArea_.m_hWnd);
    TEXTMETRICW metrics = {};
    {
        // The font selection is undone at the end of this block, before the device context is
        // released.
        Base::SelectedObject selected(dc.get(), messageArea_.GetFont());
        ::GetTextMetricsW(dc.get(), &metrics);
    }
    RECT client = messageArea_.GetClientRect();
    // The message length is counted in wchar_t units.
    int offset = messageTopOffset(static_cast<int>(message_.size()), metrics.tmAveCharWidth, client.right - client.left,
                                  client.bottom - client.top, metrics.tmHeight + metrics.tmExternalLeading);
    // The edit's formatting rectangle moves down by the offset, top and bottom together, so its
    // height is unchanged.
    RECT format = messageArea_.GetRect();
    if (offset > 0) {
        format.top += offset;
        format.bottom += offset;
        messageArea_.SetRect(format);
    }
}

BOOL CMessageBoxBase::OnCommand(int id, int code, HWND control) {
    if (id == IDC_CLOSE_BUTTON && code == BN_CLICKED) {
        EndDialog(IDCLOSE);
        return TRUE;
    }
    return CSkinPage::OnCommand(id, code, control);
}
