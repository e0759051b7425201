/*
 * Shows a dialog that names an occupied port and asks for another. The user types into an edit
 * that shows a grey placeholder while empty. OK accepts the text only when it is a valid port that
 * the port check reports free. showingPlaceholder_ is the shared state: OnCommand clears it on the
 * edit's first focus, onEditChange and OnOK set it when the text is emptied, and OnCtlColor picks
 * the grey or normal colour from it. A taken port becomes port_, the message names it and the edit
 * is cleared, so the dialog stays open.
 */
#include "ui/nignx_port.h"

#include "base/port_checker.h"
#include "base/text.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "ui/fonts.h"
#include "ui/resource_ids.h"

namespace {
constexpr COLORREF kFill = RGB(41, 41, 41);
constexpr COLORREF kEditFrame = RGB(83, 83, 83);
constexpr COLORREF kMessageColour = RGB(171, 171, 171);
constexpr COLORREF kPlaceholderColour = RGB(101, 101, 101);
constexpr COLORREF kTextColour = RGB(171, 171, 171);
}  // namespace

// "80" and "65535" pass, while "0", "080", "65536" and "8a" fail. The five-digit limit keeps value
// below 100000, so it cannot overflow.
bool isValidPortText(const std::wstring& text) {
    if (text.empty() || text.size() > 5 || text[0] == L'0') return false;
    unsigned long value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return false;
        value = value * 10 + static_cast<unsigned long>(c - L'0');
    }
    return value >= 1 && value <= 65535;
}

CNignxPort::CNignxPort(uint16_t port, HWND parent)
    : CSkinPage(IDD_NGINX_PORT_DIALOG, PageLook{360, 168, 0, false, false, false}, parent),
      port_(port),
      portInUse_([](uint16_t p) { return Base::CPortChecker::instance().isPortOccupied(p, Base::kProtocolTcp); }) {
    endOnStandardCommands(true, false);  // OK (and Enter) checks the port; only a free port ends the dialog
}

BOOL CNignxPort::OnInitDialog() {
    CSkinPage::OnInitDialog();
    placeholder_ = SetUp::translate("PleaseEntesAyxcEuu") + L"(1~65535)";
    // One brush is kept for the dialog's life and returned by OnCtlColor on every paint of the
    // edit.
    editBrush_.reset(::CreateSolidBrush(kFill));

    message_.SubclassDlgItem(IDC_PORT_MESSAGE, m_hWnd);
    message_.SetFont(Font3);
    placeControl(IDC_PORT_MESSAGE, 20, 36, 312, 24);
    setTextColour(IDC_PORT_MESSAGE, kMessageColour);
    showMessage();

    edit_.SubclassDlgItem(IDC_PORT_EDIT, m_hWnd);
    edit_.SetFont(Font3);
    placeControl(IDC_PORT_EDIT, 20, 64, 320, 32);
    showingPlaceholder_ = true;
    edit_.SetWindowText(placeholder_);
    edit_.centreLine();

    setupButton(okButton_, IDOK, SetUp::translate("ok"), ButtonRole::primary, {244, 116, 96, 32});
    // Focus on the button, not the edit: focusing the edit would take the placeholder away at once.
    ::SetFocus(okButton_.m_hWnd);
    // FALSE tells the dialog manager that focus was already set here, so it does not move it to
    // the first control.
    return FALSE;
}

void CNignxPort::showMessage() {
    std::wstring format = SetUp::translate("DLG_NGINX_MSG");
    message_.SetWindowText(Base::formatWide(format.c_str(), static_cast<unsigned>(port_)));
    // The page area under the message is repainted with erase because the text is drawn
    // transparent and the new text would otherwise overlay the old one.
    RECT rect = message_.rectInParent();
    ::InvalidateRect(m_hWnd, &rect, TRUE);
}

BOOL CNignxPort::OnCommand(int id, int code, HWND control) {
    if (id == IDC_PORT_EDIT) {
        // Only the first focus while the placeholder shows empties the edit; later focuses leave
        // typed text alone.
        if (code == EN_SETFOCUS && showingPlaceholder_) {
            showingPlaceholder_ = false;
            edit_.SetWindowText(L"");
        } else if (code == EN_CHANGE) {
            onEditChange();
        }
        // Every notice from the edit is consumed here and not passed on to CSkinPage.
        return TRUE;
    }
    return CSkinPage::OnCommand(id, code, control);
}

void CNignxPort::onEditChange() {
    std::wstring text = edit_.GetWindowText();
    // Writing the placeholder into the edit raises its own change notice, and that notice leaves
    // the state as it is.
    if (text != placeholder_) {
        // Invalid text is wiped, not corrected: typing "7x" or a sixth digit empties the edit.
        if (!text.empty() && !isValidPortText(text)) {
            edit_.SetWindowText(L"");
            showingPlaceholder_ = true;  // what the empty text's own change notice decides
            edit_.Invalidate(true);
            return;
        }
        if (text.empty() && !showingPlaceholder_) showingPlaceholder_ = true;
        else if (!text.empty()) showingPlaceholder_ = false;
    }
    // Repainting the edit makes OnCtlColor choose the colour that fits the new state.
    edit_.Invalidate(true);
}

void CNignxPort::OnOK() {
    SETUP_LOG_NAME("CNignxPort::OnBnClickedOk");
    std::wstring text = edit_.GetWindowText();
    // Text that is not a valid port keeps the dialog open and shows no message.
    if (text.empty() || text == placeholder_ || !isValidPortText(text)) return;
    // stoul cannot throw or exceed uint16_t here, because the text is 1 to 5 digits that were
    // checked above.
    port_ = static_cast<uint16_t>(std::stoul(text));
    // When no check is set, every valid port is accepted.
    if (portInUse_ && portInUse_(port_)) {
        SLOG("port %u is occupied", static_cast<unsigned>(port_));
        // port_ now holds the newly taken port, so the refreshed message names that port.
        showMessage();
        edit_.SetWindowText(L"");
        showingPlaceholder_ = true;
        return;
    }
    SLOG("port %u accepted", static_cast<unsigned>(port_));
    EndDialog(IDOK);
}

HBRUSH CNignxPort::OnCtlColor(HDC dc, HWND control, UINT message) {
    if (control == edit_.m_hWnd) {
        ::SetBkColor(dc, kFill);
        ::SetTextColor(dc, showingPlaceholder_ ? kPlaceholderColour : kTextColour);
        // The background colour matches the fill that drawBackground paints around the edit.
        return static_cast<HBRUSH>(editBrush_.get());
    }
    return CSkinPage::OnCtlColor(dc, control, message);
}

bool CNignxPort::drawBackground(HDC dc) {
    RECT client = GetClientRect();
    int width = client.right - client.left, height = client.bottom - client.top;
    // The background is drawn into a memory bitmap and copied in one step, so the fill and the
    // frame appear together.
    Base::UniqueMemoryDc memory(::CreateCompatibleDC(dc));
    Base::UniqueGdiObject canvas(::CreateCompatibleBitmap(dc, width, height));
    Base::SelectedObject selected(memory.get(), canvas.get());
    Base::UniqueGdiObject fill(::CreateSolidBrush(kFill));
    Base::UniqueGdiObject frame(::CreateSolidBrush(kEditFrame));
    ::FillRect(memory.get(), &client, static_cast<HBRUSH>(fill.get()));
    // The frame is one pixel larger on each side than the edit placed at (20, 64, 320, 32): it
    // spans 19..341 by 63..97, which leaves a one-pixel border visible around the edit.
    RECT editFrame = {19, 63, 19 + 322, 63 + 34};
    ::FillRect(memory.get(), &editFrame, static_cast<HBRUSH>(frame.get()));
    ::BitBlt(dc, 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
    return true;
}

std::optional<uint16_t> askWithPortDialog(uint16_t occupied) {
    // A worker thread has no window of its own: the page the job runs under owns the dialog, which
    // keeps it in front of that page and the page disabled while it asks.
    CNignxPort dialog(occupied, currentFullPage());
    // Any ending other than OK, such as Escape or the close box, yields no port.
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.port();
}
