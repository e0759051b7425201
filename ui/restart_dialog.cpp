/*
 * Shows the final page, which reports a completed install or uninstall and offers an immediate
 * restart. The constructor caches the product settings. OnInitDialog chooses texts by mode_ and
 * lays out the texts, two picture-button radios and the finish button. OnCommand keeps the radios
 * exclusive and sends the finish click to onComplete. onComplete either runs the restart command
 * and leaves the page open, or calls agentStep_, ends the dialog and quits with the
 * restart-required exit code.
 */
#include "ui/restart_dialog.h"

#include "base/child_process.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/resource_ids.h"

namespace {
constexpr COLORREF kTextColour = RGB(179, 179, 179);
constexpr const char* kRestartCommand = "shutdown -r -t 0 -f";
}  // namespace

CRestartDialog::CRestartDialog(HWND parent)
    : CSkinPage(IDD_RESTART_DIALOG, PageLook{720, 456, IDB_BACKGROUND_PLAIN, true, true, false}, parent),
      runCommand_([](const Base::CommandLine& line) { return Base::startChild(line); }) {
    // The product settings are read once here, before the window exists.
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    brandType_ = config.brandType();
    productType_ = config.productType();
    language_ = config.language();
    brandName_ = Base::toWide(config.brandName());
    productName_ = config.productName();
    // The banner ID is 0 when the product type has no banner bitmap.
    bannerBitmapId_ = SetUp::bannerBitmapByProductType(productType_).value_or(0);
}

void CRestartDialog::setText(int id, const std::wstring& text, int x, int y, int width, int height, bool tooltip) {
    // A text whose control is absent from the template is skipped entirely.
    HWND control = GetDlgItem(id);
    if (!control) return;
    ::SetWindowTextW(control, text.c_str());
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(id == IDC_RESTART_TITLE ? Font1 : Font3), TRUE);
    placeControl(id, x, y, width, height);
    setTextColour(id, kTextColour);
    // A text with a tooltip carries its own text as the tip.
    if (tooltip) tooltip_.AddTool(control, text);
}

BOOL CRestartDialog::OnInitDialog() {
    SETUP_LOG_NAME("CRestartDialog::OnInitDialog");
    SLOG("RestartDlg Init");
    CSkinPage::OnInitDialog();
    tooltip_.Create(m_hWnd);
    addTooltip(tooltip_);

    picture_.SubclassDlgItem(IDC_RESTART_PICTURE, m_hWnd);
    placeControl(IDC_RESTART_PICTURE, 24, 16, 24, 24);

    // mode_ picks between the uninstall and install strings for the title, the done text and the
    // note.
    bool uninstall = mode_ == kAfterUninstall;
    const wchar_t* name = productName_.c_str();
    setText(IDC_RESTART_TITLE, SetUp::translate(uninstall ? "uninstallcomplete" : "installDone"), 130, 103, 500, 21,
            false);
    setText(IDC_RESTART_DONE_TEXT,
            Base::formatWide(
                SetUp::translate(uninstall ? "SuccessfullyUnloadedstmfGZEOq" : "InstalledSuccessfullysSowzIAI").c_str(),
                name),
            130, 154, 500, 20, true);
    setText(IDC_RESTART_NOTE_TEXT, SetUp::translate(uninstall ? "uninstallfinishtip" : "YouMustRestartYourCormGpDSQy"),
            130, 174, 500, 20, true);
    setText(IDC_RESTART_NOW_TEXT, SetUp::translate("YesRestartTheComputebNNwRIMc"), 158, 216, 430, 20, true);
    setText(IDC_RESTART_LATER_TEXT, SetUp::translate("NoRestartTheComputerDZfyIpEb"), 158, 260, 430, 20, true);
    // Two lines: the sentence is longer than the 500 pixels in most languages.
    setText(IDC_RESTART_HINT_TEXT, SetUp::translate("JypikdWT"), 130, 302, 500, 44, true);

    // Both radios take the same three bitmaps, and registering them as picture buttons makes each
    // page paint renew their background copies.
    for (CButtonST* radio : {&restartNow_, &restartLater_}) {
        radio->SubclassDlgItem(radio == &restartNow_ ? IDC_RESTART_NOW_RADIO : IDC_RESTART_LATER_RADIO, m_hWnd);
        radio->SetBitmaps(IDB_RADIO_HOVER, IDB_RADIO_CHECKED, IDB_RADIO_NORMAL);
        radio->DrawTransparent(true);
        radio->DrawBorder(false);
        addPictureButton(*radio);
    }
    placeControl(IDC_RESTART_NOW_RADIO, 130, 214, 24, 24);
    placeControl(IDC_RESTART_LATER_RADIO, 130, 258, 24, 24);
    // Restarting now is the preselected choice.
    restartNow_.SetCheck(BST_CHECKED);
    restartLater_.SetCheck(BST_UNCHECKED);

    setupButton(finish_, IDC_RESTART_FINISH, SetUp::translate("complete"), ButtonRole::primary, {596, 396, 96, 32});
    return TRUE;
}

void CRestartDialog::OnPaint() {
    // The product icon is loaded on each paint and set into the picture static as a centred bitmap
    // before the page itself paints.
    pictureBitmap_.reset(loadPicture(IDB_PRODUCT_ICON));
    if (pictureBitmap_) {
        picture_.ModifyStyle(SS_TYPEMASK, SS_BITMAP | SS_CENTERIMAGE);
        picture_.SetBitmap(static_cast<HBITMAP>(pictureBitmap_.get()));
    }
    CSkinPage::OnPaint();
}

BOOL CRestartDialog::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        // Clicking one radio clears the other.
        if (id == IDC_RESTART_NOW_RADIO) {
            restartLater_.SetCheck(BST_UNCHECKED);
            return TRUE;
        }
        if (id == IDC_RESTART_LATER_RADIO) {
            restartNow_.SetCheck(BST_UNCHECKED);
            return TRUE;
        }
        if (id == IDC_RESTART_FINISH) {
            onComplete();
            return TRUE;
        }
    }
    return CSkinPage::OnCommand(id, code, control);
}

void CRestartDialog::onComplete() {
    SETUP_LOG_NAME("CRestartDialog::OnClickedComplete");
    // Choosing restart now neither ends the dialog nor calls agentStep_.
    if (restartNow_.GetCheck() == BST_CHECKED) {
        SLOG("%s", kRestartCommand);
        // The page stays until Windows goes down; a command that fails leaves it open.
        if (runCommand_) runCommand_(Base::cmdLine(kRestartCommand));
        return;
    }
    // agentStep_ runs with mode_, when set, before the dialog is told to end.
    if (agentStep_) agentStep_(mode_);
    SLOG("restart later.");
    // EndDialog only marks the dialog to end, and quitFromPage then ends the process at once.
    EndDialog(IDCANCEL);
    // Done, but the work completes only after the restart the user postponed.
    quitFromPage(SetUp::kExitRestartRequired);
}
