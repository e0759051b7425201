/*
 * Builds the one-button tip box and its waiting variant. In waiting mode the buttons and message
 * are hidden. The label moves lower and takes a larger font, and a 500 ms timer lets OnTimer cycle
 * its dots.
 */
#include "ui/tip_dlg.h"

#include "foundation/character_mgr.h"
#include "ui/fonts.h"
#include "ui/resource_ids.h"

namespace {
constexpr UINT_PTR kWaitingTimer = 1;
constexpr UINT kWaitingIntervalMs = 500;
constexpr COLORREF kWaitingColour = RGB(230, 230, 230);
}  // namespace

// Only lengths are compared. With "Wait", shown "Wait" gives "Wait.", and "Wait..." (7) gives
// "Wait" again. Any other length restarts at the bare text.
std::wstring nextWaitingText(const std::wstring& waitingText, const std::wstring& shown) {
    size_t base = waitingText.size();
    if (shown.size() == base) return waitingText + L".";
    if (shown.size() == base + 1) return waitingText + L"..";
    if (shown.size() == base + 2) return waitingText + L"...";
    return waitingText;
}

CTipDlg::CTipDlg(HWND parent) : CMessageBoxBase(IDD_TIP_DIALOG, true, parent) {}

BOOL CTipDlg::OnInitDialog() {
    CMessageBoxBase::OnInitDialog();
    setupButton(closeTextButton_, IDCANCEL, SetUp::translate("close"), ButtonRole::secondary, {240, 148, 96, 32});

    // The label is set up hidden in both modes; it shows only in waiting mode.
    waitingLabel_.SubclassDlgItem(IDC_WAITING_TEXT, m_hWnd);
    waitingLabel_.SetFont(Font1);
    placeControl(IDC_WAITING_TEXT, 84, 30, 256, 24);
    waitingLabel_.ShowWindow(SW_HIDE);
    setTextColour(IDC_WAITING_TEXT, kWaitingColour);

    layoutMessage();

    // waiting_ is read only here, so setWaiting and setWaitingText must come before DoModal.
    if (waiting_) {
        closeButton_.ShowWindow(SW_HIDE);
        closeTextButton_.ShowWindow(SW_HIDE);
        messageArea_.ShowWindow(SW_HIDE);
        placeControl(IDC_TIP_PICTURE, 28, 80, 40, 40);
        placeControl(IDC_WAITING_TEXT, 84, 88, 256, 24);
        waitingLabel_.SetFont(Font3);
        waitingLabel_.SetWindowText(waitingText_);
        waitingLabel_.ShowWindow(SW_SHOW);
        ::SetTimer(m_hWnd, kWaitingTimer, kWaitingIntervalMs, nullptr);
    }
    return TRUE;
}

void CTipDlg::OnTimer(UINT_PTR id) {
    // Only kWaitingTimer advances the dots; other timer ids are ignored.
    if (id != kWaitingTimer) return;
    waitingLabel_.SetWindowText(nextWaitingText(waitingText_, waitingLabel_.GetWindowText()));
    // The label has no background of its own: repaint the page behind it.
    RECT rect = waitingLabel_.rectInParent();
    ::InvalidateRect(m_hWnd, &rect, TRUE);
}
