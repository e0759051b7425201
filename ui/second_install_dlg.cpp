/*
 * Implements the maintenance page shown when this version is already installed, where the user
 * picks Modify, Repair or Remove. The constructor reads the product type and the installed
 * features once. OnInitDialog builds the controls, places them with layout(), fills the database
 * row and selects Modify through chooseAction. Radio and box clicks reach chooseAction or
 * refreshFeatureControls through OnCommand, and these keep the enabled state consistent with the
 * ticks. Next and Cancel arrive as MSG_BUTTON_* messages in OnMessage. onNext dispatches on
 * action_, runs the matching CheckBefore* probe, records the choice in the CInstallState and
 * CInstallOptions singletons, ends this dialog and runs the installing or uninstalling page
 * modally.
 */
#include "ui/second_install_dlg.h"

#include <algorithm>

#include "base/disk_space.h"
#include "base/text.h"
#include "engine/installed_state.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/install_layout.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "ui/folder_picker.h"
#include "ui/fonts.h"
#include "ui/installing_dlg.h"
#include "ui/maintenance_checks.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"
#include "ui/tip_certain_dlg.h"
#include "ui/tip_dlg.h"
#include "ui/uninstalling_dlg.h"

namespace {

constexpr PageLook kMaintenanceLook = {720, 456, IDB_BACKGROUND_PLAIN, true, true, true};
constexpr COLORREF kWelcomeColour = RGB(230, 230, 230);
constexpr COLORREF kTextColour = RGB(178, 178, 178);
constexpr COLORREF kNoteColour = RGB(128, 128, 128);
constexpr COLORREF kDisabledColour = RGB(89, 89, 89);
// kEditFill is both the background colour OnCtlColor sets for the edit's text and the colour of
// the brush it returns, so the text cells and the rest of the edit match.
constexpr COLORREF kEditFill = RGB(25, 25, 25);
// Colour of the one-pixel frame that drawBackground draws just outside the database edit.
constexpr COLORREF kEditFrame = RGB(89, 89, 89);
constexpr COLORREF kEditDisabledText = RGB(110, 110, 110);
// Appended by onBrowse to the folder the user picked, so the edit always shows the database
// directory below the chosen folder.
constexpr const char* kDatabaseSuffix = SetUp::Layout::kDatabaseData;

// Left edges: radios, then their labels and everything that belongs to a choice.
constexpr int kRadioX = 60;
// Labels, notes and the first feature column start here, 28 px right of the radios.
constexpr int kIndentX = 88;
// Full-width rows end here, so their widths are kRightEdge minus their left edge; for example a
// label at kIndentX is 700 - 88 = 612 px wide.
constexpr int kRightEdge = 700;
// Tooltips wrap at this width in pixels and stay up for kTooltipShowMs milliseconds, which is ten
// seconds.
constexpr int kTooltipWidth = 300;
constexpr int kTooltipShowMs = 10000;

// Pairs a feature check box with its label and the box's left edge. layout() also reads the next
// column's x to bound a label's width.
struct FeatureColumn {
    int boxId;
    int labelId;
    int x;
};
// Server, client, stream: the order of the maintenance table.
constexpr FeatureColumn kFeatureColumns[] = {
    {IDC_MAINT_SERVER_CHECK, IDC_MAINT_SERVER_TEXT, kIndentX},
    {IDC_MAINT_CLIENT_CHECK, IDC_MAINT_CLIENT_TEXT, kIndentX + 180},
    {IDC_MAINT_STREAM_CHECK, IDC_MAINT_STREAM_TEXT, kIndentX + 360},
};
// The count comes from the array itself, so layout() keeps working if a column is added or
// removed.
constexpr size_t kFeatureColumnCount = sizeof(kFeatureColumns) / sizeof(kFeatureColumns[0]);
// Pixels left between a label's right end and the next column's box.
constexpr int kColumnGap = 4;

// Asks the registry reader for the installed module list and maps it to feature ids for this
// product type. It runs once, from the constructor.
std::vector<int> readInstalledFeatures(int productType) {
    std::vector<int> modules;
    CInstallState::instance().registryReader()->installedModules(modules);
    return SetUp::installedFeatures(productType, modules);
}

// Whether `text` holds a letter of a right-to-left script (Hebrew, Arabic and their presentation forms).
bool hasRightToLeftLetters(const std::wstring& text) {
    // The first span covers the Hebrew, Arabic, Syriac and related blocks; the other two cover the
    // Hebrew and Arabic presentation forms.
    return std::any_of(text.begin(), text.end(), [](wchar_t c) {
        return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
    });
}

// Linear search; the feature lists are short.
bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// The initialisers depend on each other. showsFeatures_ and installedFeatures_ read productType_,
// and serverInstalled_ reads installedFeatures_. This only works because the header declares the
// members in this same order.
CSecondInstallDlg::CSecondInstallDlg(HWND parent)
    : CSkinPage(IDD_SECOND_INSTALL_DIALOG, kMaintenanceLook, parent),
      productType_(SetUp::CProductConfig::instance().productType()),
      showsFeatures_(productType_ == SetUp::PT_FULL),
      installedFeatures_(readInstalledFeatures(productType_)),
      serverInstalled_(contains(installedFeatures_, SetUp::kFeaturePlatform)) {}

BOOL CSecondInstallDlg::OnInitDialog() {
    // The base page is set up first, because the code below subclasses and places controls that it
    // created.
    CSkinPage::OnInitDialog();
    using SetUp::translate;
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    const std::wstring productName = config.productName();
    ::SetWindowTextW(m_hWnd, productName.c_str());
    ::ShowWindow(GetDlgItem(IDC_PRODUCT_ICON), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_BANNER), SW_HIDE);
    // The background carries the brand; the title text is kept for the window's readers only.
    ::SetWindowTextW(
        GetDlgItem(IDC_PAGE_TITLE),
        Base::formatWide(translate("installguide").c_str(), Base::toWide(config.brandName()).c_str()).c_str());
    ::ShowWindow(GetDlgItem(IDC_PAGE_TITLE), SW_HIDE);

    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_NORMAL);
    // The close button sits at the top-right corner: 688 + 24 = 712, inside the 720 px page.
    placeControl(IDC_CLOSE_BUTTON, 688, 10, 24, 24);
    addPictureButton(closeButton_);

    // The welcome line is formatted with the product name and version, and spans from the radios
    // to the right edge.
    setupText(IDC_MAINT_WELCOME,
              Base::formatWide(translate("secondinstallguide").c_str(), productName.c_str(),
                               Base::toWide(config.version()).c_str()),
              Font1, {kRadioX, 52, kRightEdge - kRadioX, 24}, kWelcomeColour);
    setupText(IDC_MAINT_DETAILS, translate("secondinstalldetails"), Font3, {kRadioX, 80, kRightEdge - kRadioX, 20},
              kTextColour);
    // Texts that other languages make longer than their line show whole in a tooltip.
    tooltip_.Create(m_hWnd);
    // Long translated lines wrap at 300 px in the tooltip instead of spreading across the page.
    tooltip_.SetMaxTipWidth(kTooltipWidth);
    tooltip_.SetAutoPopDelay(kTooltipShowMs);
    addTooltip(tooltip_);

    // Ties each action radio to its label, its note and their translation keys. The zero
    // rectangles given below are replaced by layout().
    struct Choice {
        CButtonST* radio;
        int radioId, labelId, noteId;
        const char* labelKey;
        const char* noteKey;
    };
    const Choice choices[] = {
        {&modifyRadio_, IDC_MAINT_MODIFY_RADIO, IDC_MAINT_MODIFY_TEXT, IDC_MAINT_MODIFY_NOTE, "NEW_STRING13",
         "AddOrRemoveTheCurrenGnxXRQhO"},
        {&repairRadio_, IDC_MAINT_REPAIR_RADIO, IDC_MAINT_REPAIR_TEXT, IDC_MAINT_REPAIR_NOTE, "NEW_STRING14",
         "ReinstallAllFunctionHDavfYPN"},
        {&removeRadio_, IDC_MAINT_REMOVE_RADIO, IDC_MAINT_REMOVE_TEXT, IDC_MAINT_REMOVE_NOTE, "NEW_STRING15",
         "RemoveAllInstalledFugiViMDdg"},
    };
    for (const Choice& choice : choices) {
        choice.radio->SubclassDlgItem(choice.radioId, m_hWnd);
        choice.radio->SetBitmaps(IDB_RADIO_HOVER, IDB_RADIO_CHECKED, IDB_RADIO_NORMAL);
        addPictureButton(*choice.radio);
        // Zero rectangles are placeholders; layout() sets the real positions after every control
        // exists.
        setupText(choice.labelId, translate(choice.labelKey), Font6, {0, 0, 0, 0}, kWelcomeColour);
        setupText(choice.noteId, translate(choice.noteKey), Font3, {0, 0, 0, 0}, kNoteColour);
    }
    // These tooltips copy the controls' current text, so they must be added after setupText has
    // filled it.
    for (int id : {IDC_MAINT_WELCOME, IDC_MAINT_MODIFY_NOTE, IDC_MAINT_REPAIR_NOTE, IDC_MAINT_REMOVE_NOTE}) {
        CWnd control;
        control.m_hWnd = GetDlgItem(id);
        tooltip_.AddTool(control.m_hWnd, control.GetWindowText());
    }

    // Each box starts ticked when its feature is installed, so a Modify with unchanged ticks asks
    // for exactly the installed set.
    setupFeatureBox(serverBox_, IDC_MAINT_SERVER_CHECK, IDC_MAINT_SERVER_TEXT, "ZelServer",
                    contains(installedFeatures_, SetUp::kFeaturePlatform));
    setupFeatureBox(clientBox_, IDC_MAINT_CLIENT_CHECK, IDC_MAINT_CLIENT_TEXT, "ZelClent",
                    contains(installedFeatures_, SetUp::kFeatureClient));
    setupFeatureBox(streamBox_, IDC_MAINT_STREAM_CHECK, IDC_MAINT_STREAM_TEXT, "ZelStream",
                    contains(installedFeatures_, SetUp::kFeatureStream));

    setupText(IDC_MAINT_DATABASE_HEADING, translate("InstallationServiceswYAXQCrP"), Font3, {0, 0, 0, 0}, kTextColour);
    setupText(IDC_MAINT_DATABASE_TEXT, L"", Font3, {0, 0, 0, 0}, kNoteColour);
    databaseEdit_.SubclassDlgItem(IDC_MAINT_DATABASE_EDIT, m_hWnd);
    databaseEdit_.SetFont(Font6);
    // editFill_ owns this brush and OnCtlColor hands it out for the edit, so it must live as long
    // as the dialog.
    editFill_.reset(::CreateSolidBrush(kEditFill));
    browseButton_.SubclassDlgItem(IDC_MAINT_DATABASE_BROWSE, m_hWnd);
    addPictureButton(browseButton_);

    setupButton(nextButton_, IDC_MAINT_NEXT, translate("nextstep"), ButtonRole::primary, {488, 396, 96, 32});
    setupButton(cancelButton_, IDC_MAINT_CANCEL, translate("STRINGCANCLE"), ButtonRole::secondary, {596, 396, 96, 32});

    layout();
    // Only the full platform has a database row to fill. Other products get an empty path, which
    // leaves just the translated prompt in the label.
    showDatabasePath(showsFeatures_ ? SetUp::CProcessMgr::instance().dataPath() : std::string());
    // Selecting Modify last also runs refreshFeatureControls, so the boxes and the database row
    // start out enabled to match their ticks.
    chooseAction(SetUp::kActionModify);
    fitTexts();
    return TRUE;
}

// The disabled and disabled-checked bitmaps are needed because refreshFeatureControls disables
// boxes that may still be ticked.
void CSecondInstallDlg::setupFeatureBox(CButtonST& box, int boxId, int labelId, const char* key, bool tickedNow) {
    box.SubclassDlgItem(boxId, m_hWnd);
    box.SetBitmaps(IDB_MAINT_CHECK_HOVER, IDB_MAINT_CHECK_CHECKED, IDB_MAINT_CHECK_NORMAL, IDB_MAINT_CHECK_DISABLED,
                   IDB_MAINT_CHECK_DISABLED_CHECKED);
    box.SetCheck(tickedNow ? BST_CHECKED : BST_UNCHECKED);
    addPictureButton(box);
    setupText(labelId, SetUp::translate(key), Font6, {0, 0, 0, 0}, kTextColour);
}

void CSecondInstallDlg::layout() {
    // Running vertical cursor. Each choice takes 50 px: the radio at y-2, the label at y and the
    // note at y+22. With features shown, Modify sits at 110, the boxes at 160, the database
    // heading at 190, its edit at 236, Repair at 282 and Remove at 332. Remove's note then ends at
    // 374, above the buttons at 396.
    int y = 110;
    auto choiceRows = [&](int radioId, int labelId, int noteId) {
        placeControl(radioId, kRadioX, y - 2, 24, 24);
        placeControl(labelId, kIndentX, y, kRightEdge - kIndentX, 20);
        placeControl(noteId, kIndentX, y + 22, kRightEdge - kIndentX, 20);
        y += 50;
    };
    choiceRows(IDC_MAINT_MODIFY_RADIO, IDC_MAINT_MODIFY_TEXT, IDC_MAINT_MODIFY_NOTE);
    if (showsFeatures_) {
        for (size_t i = 0; i < kFeatureColumnCount; ++i) {
            const FeatureColumn& column = kFeatureColumns[i];
            // A label ends before the next column's box; the last one may run on to the right edge.
            const int labelRight = i + 1 < kFeatureColumnCount ? kFeatureColumns[i + 1].x - kColumnGap : kRightEdge;
            // Example: the first box sits at 88 and the next at 268, so its label starts at 116
            // and is 264 - 116 = 148 px wide. The last label runs from 476 to 700.
            placeControl(column.boxId, column.x, y - 2, 24, 24);
            placeControl(column.labelId, column.x + 28, y, labelRight - column.x - 28, 20);
        }
        y += 30;
        placeControl(IDC_MAINT_DATABASE_HEADING, kIndentX, y, kRightEdge - kIndentX, 20);
        placeControl(IDC_MAINT_DATABASE_TEXT, kIndentX, y + 22, kRightEdge - kIndentX, 20);
        // The edit is 484 px wide and the browse button starts 4 px after it, at 576.
        placeControl(IDC_MAINT_DATABASE_EDIT, kIndentX, y + 46, 484, 32);
        placeControl(IDC_MAINT_DATABASE_BROWSE, kIndentX + 488, y + 46, 80, 32);
        y += 92;
    } else {
        for (int hidden : {IDC_MAINT_SERVER_CHECK, IDC_MAINT_SERVER_TEXT, IDC_MAINT_CLIENT_CHECK, IDC_MAINT_CLIENT_TEXT,
                           IDC_MAINT_STREAM_CHECK, IDC_MAINT_STREAM_TEXT, IDC_MAINT_DATABASE_HEADING,
                           IDC_MAINT_DATABASE_TEXT, IDC_MAINT_DATABASE_EDIT, IDC_MAINT_DATABASE_BROWSE})
            ::ShowWindow(GetDlgItem(hidden), SW_HIDE);
        // Without features, Repair follows Modify at 168 and Remove at 218.
        y += 8;
    }
    choiceRows(IDC_MAINT_REPAIR_RADIO, IDC_MAINT_REPAIR_TEXT, IDC_MAINT_REPAIR_NOTE);
    choiceRows(IDC_MAINT_REMOVE_RADIO, IDC_MAINT_REMOVE_TEXT, IDC_MAINT_REMOVE_NOTE);

    databaseEdit_.centreLine();
}

void CSecondInstallDlg::showDatabasePath(const std::string& path) {
    // databasePath_ changes only here, and onModify reads it.
    databasePath_ = path;
    databaseEdit_.SetWindowText(Base::toWide(path));
    std::wstring label = SetUp::translate("SelectTheDatabaseInsWrBLsOw");
    if (!path.empty()) {
        // Integer division truncates to whole gigabytes; for example 61439 MB free shows as 59GB.
        std::wstring amount = std::to_wstring(Base::freeSpaceMB(path) / 1024) + L"GB";
        // In a right-to-left sentence the amount is embedded left to right, so that "GB" stays
        // after its number instead of jumping to the far end (a left-to-right sentence needs no
        // marks, and Wine draws them there as boxes).
        if (hasRightToLeftLetters(label)) amount = L"\u202A" + amount + L"\u202C";
        // The amount follows the translated "free space" text directly, with no separator added
        // here.
        label += L" " + SetUp::translate("FreeSpace") + amount;
    }
    ::SetWindowTextW(GetDlgItem(IDC_MAINT_DATABASE_TEXT), label.c_str());
    fitText(IDC_MAINT_DATABASE_TEXT, Font3);
    // The tooltip is re-added with the new label, so the whole text stays readable when fitText
    // shortens the visible line.
    tooltip_.AddTool(GetDlgItem(IDC_MAINT_DATABASE_TEXT), label);
    // Both areas are invalidated on the parent, so the background behind the label and the edit's
    // frame are drawn again.
    repaintControl(IDC_MAINT_DATABASE_TEXT);
    repaintControl(IDC_MAINT_DATABASE_EDIT);
}

void CSecondInstallDlg::chooseAction(int action) {
    // The choice is kept both on the page and in CInstallState, where other pages can read it.
    action_ = action;
    CInstallState::instance().maintenanceChoice = action;
    // The radios are set by hand so exactly one matches action. An action outside the three leaves
    // all of them unchecked.
    modifyRadio_.SetCheck(action == SetUp::kActionModify ? BST_CHECKED : BST_UNCHECKED);
    repairRadio_.SetCheck(action == SetUp::kActionRepair ? BST_CHECKED : BST_UNCHECKED);
    removeRadio_.SetCheck(action == SetUp::kActionRemove ? BST_CHECKED : BST_UNCHECKED);
    refreshFeatureControls();
}

void CSecondInstallDlg::refreshFeatureControls() {
    if (!showsFeatures_) return;
    // Example: in Modify with server ticked, stream is disabled while client stays enabled. In
    // Repair or Remove every box and the database row are disabled, whatever their ticks.
    const bool modify = action_ == SetUp::kActionModify;
    // Server and stream server never go together: each one ticked locks the other.
    const bool serverEnabled = modify && !ticked(streamBox_);
    const bool streamEnabled = modify && !ticked(serverBox_);
    serverBox_.EnableWindow(serverEnabled);
    streamBox_.EnableWindow(streamEnabled);
    // Client has no conflict with the other features, so only the action decides whether it is
    // enabled.
    clientBox_.EnableWindow(modify);
    setLabelEnabled(IDC_MAINT_SERVER_TEXT, serverEnabled);
    setLabelEnabled(IDC_MAINT_STREAM_TEXT, streamEnabled);
    setLabelEnabled(IDC_MAINT_CLIENT_TEXT, modify);
    // A directory for the database only means something for a server that is still to come.
    setDatabaseRowEnabled(modify && ticked(serverBox_) && !serverInstalled_);
}

void CSecondInstallDlg::setDatabaseRowEnabled(bool enabled) {
    databaseEdit_.EnableWindow(enabled);
    browseButton_.EnableWindow(enabled);
    // The idle bitmap is swapped so a disabled browse button also looks disabled.
    browseButton_.SetBitmaps(IDB_BROWSE_HOVER, IDB_BROWSE_PRESSED, enabled ? IDB_BROWSE_NORMAL : IDB_BROWSE_DISABLED);
    setLabelEnabled(IDC_MAINT_DATABASE_HEADING, enabled);
    repaintControl(IDC_MAINT_DATABASE_EDIT);
}

void CSecondInstallDlg::setLabelEnabled(int labelId, bool enabled) {
    setTextColour(labelId, enabled ? kTextColour : kDisabledColour);
    repaintControl(labelId);
}

// Converts the control's screen rectangle to dialog coordinates, since MapWindowPoints treats the
// RECT as two POINTs. It widens the area by one pixel so the frame drawBackground draws around the
// edit is included, then invalidates it with erase. An id with no control is ignored.
void CSecondInstallDlg::repaintControl(int controlId) {
    HWND control = GetDlgItem(controlId);
    if (!control) return;
    RECT area;
    ::GetWindowRect(control, &area);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
    ::InflateRect(&area, 1, 1);
    ::InvalidateRect(m_hWnd, &area, TRUE);
}

bool CSecondInstallDlg::drawBackground(HDC dc) {
    const bool drawn = CSkinPage::drawBackground(dc);
    // The frame is drawn only when the database row exists on this page, and it sits one pixel
    // outside the edit. The brush is released when it leaves scope.
    if (showsFeatures_ && databaseEdit_.IsWindow()) {
        RECT frame = databaseEdit_.rectInParent();
        ::InflateRect(&frame, 1, 1);
        Base::UniqueGdiObject brush(::CreateSolidBrush(kEditFrame));
        ::FrameRect(dc, &frame, static_cast<HBRUSH>(brush.get()));
    }
    // The base page's result is returned whether or not a frame was drawn.
    return drawn;
}

HBRUSH CSecondInstallDlg::OnCtlColor(HDC dc, HWND control, UINT message) {
    // Only the database edit is coloured here; its text greys when the edit is disabled, and every
    // other control keeps the base page's colours.
    if (control == databaseEdit_.m_hWnd) {
        ::SetBkColor(dc, kEditFill);
        ::SetTextColor(dc, databaseEdit_.IsWindowEnabled() ? kTextColour : kEditDisabledText);
        return static_cast<HBRUSH>(editFill_.get());
    }
    return CSkinPage::OnCtlColor(dc, control, message);
}

BOOL CSecondInstallDlg::OnCommand(int id, int code, HWND control) {
    // Only clicks and edit changes are handled below; every other notification goes to the base
    // page.
    if (code != BN_CLICKED && code != EN_CHANGE) return CSkinPage::OnCommand(id, code, control);
    switch (id) {
        case IDC_MAINT_MODIFY_RADIO: chooseAction(SetUp::kActionModify); return TRUE;
        case IDC_MAINT_REPAIR_RADIO: chooseAction(SetUp::kActionRepair); return TRUE;
        case IDC_MAINT_REMOVE_RADIO: chooseAction(SetUp::kActionRemove); return TRUE;
        case IDC_MAINT_SERVER_CHECK:
        case IDC_MAINT_STREAM_CHECK:
        case IDC_MAINT_CLIENT_CHECK: refreshFeatureControls(); return TRUE;
        case IDC_MAINT_DATABASE_BROWSE: onBrowse(); return TRUE;
        // Typing in the edit repaints its area, so the frame and fill stay drawn.
        case IDC_MAINT_DATABASE_EDIT: repaintControl(IDC_MAINT_DATABASE_EDIT); return TRUE;
        case IDC_CLOSE_BUTTON: onCancel(); return TRUE;
        // Next and Cancel act when their button is released (MSG_BUTTON_PRIMARY / _SECONDARY), by the
        // mouse or the keyboard.
        case IDC_MAINT_NEXT:
        case IDC_MAINT_CANCEL: return TRUE;
        default: return CSkinPage::OnCommand(id, code, control);
    }
}

INT_PTR CSecondInstallDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    // Only a wParam of zero is taken; other values and messages go to the base page.
    if ((message == MSG_BUTTON_PRIMARY || message == MSG_BUTTON_SECONDARY) && wParam == 0) {
        handled = true;
        if (message == MSG_BUTTON_PRIMARY) onNext();
        else onCancel();
        return 0;
    }
    return CSkinPage::OnMessage(message, wParam, lParam, handled);
}

void CSecondInstallDlg::onBrowse() {
    const std::wstring folder = pickFolder(m_hWnd, SetUp::translate("choosecontents"));
    // An empty result means the picker was closed without a choice, and the path stays as it was.
    if (folder.empty()) return;
    std::string base = Base::toNarrow(folder);
    // A trailing backslash, as in a drive root like "D:\", is dropped before the suffix is joined.
    if (!base.empty() && base.back() == '\\') base.pop_back();
    showDatabasePath(base + kDatabaseSuffix);
}

void CSecondInstallDlg::onNext() {
    switch (action_) {
        case SetUp::kActionModify: onModify(); break;
        case SetUp::kActionRepair: onRepair(); break;
        case SetUp::kActionRemove: onRemove(); break;
        // kActionNone and unknown actions do nothing, so Next is ignored until a radio is chosen.
        default: break;
    }
}

void CSecondInstallDlg::showTip(const std::wstring& message) {
    CTipDlg tip(m_hWnd);
    tip.setMessage(message);
    tip.DoModal();
}

bool CSecondInstallDlg::CheckBeforeModify() {
    const std::wstring blocker = maintenanceBlocker(productType_, SetUp::kActionModify, MaintenanceProbes::system(),
                                                    "CSecondInstallDlg::CheckBeforeModify");
    // maintenanceBlocker returns an empty text when nothing stands in the way; otherwise that text
    // is shown as the tip.
    if (!blocker.empty()) showTip(blocker);
    return blocker.empty();
}

bool CSecondInstallDlg::CheckBeforeRepair() {
    const std::wstring blocker = maintenanceBlocker(productType_, SetUp::kActionRepair, MaintenanceProbes::system(),
                                                    "CSecondInstallDlg::CheckBeforeRepair");
    if (!blocker.empty()) showTip(blocker);
    return blocker.empty();
}

bool CSecondInstallDlg::CheckBeforeRemove() {
    const std::wstring blocker = maintenanceBlocker(productType_, SetUp::kActionRemove, MaintenanceProbes::system(),
                                                    "CSecondInstallDlg::CheckBeforeRemove");
    if (!blocker.empty()) showTip(blocker);
    return blocker.empty();
}

void CSecondInstallDlg::onModify() {
    if (!CheckBeforeModify()) return;
    SetUp::CInstallOptions& options = SetUp::CInstallOptions::instance();
    options.setMaintenanceAction(SetUp::kActionModify);
    // Products without feature boxes can only keep what they have: a modify that selected nothing
    // would remove every installed module, so it is answered like an unchanged selection.
    const ModifyDecision decision =
        showsFeatures_ ? decideModify(ticked(serverBox_), ticked(streamBox_), ticked(clientBox_), installedFeatures_)
                       : ModifyDecision{ModifyVerdict::sameAsInstalled, installedFeatures_};
    // Any verdict other than accepted shows its translated reason and keeps the page open, so the
    // user can change the ticks.
    if (decision.verdict != ModifyVerdict::accepted) {
        showTip(SetUp::translate(modifyVerdictKey(decision.verdict)));
        return;
    }
    CInstallState& state = CInstallState::instance();
    // The ticks are recorded only after the selection was accepted.
    state.serverSelected = ticked(serverBox_);
    state.streamSelected = ticked(streamBox_);
    state.clientSelected = ticked(clientBox_);
    options.setFeatures(decision.features);
    // The database data is dropped only when an installed server is being unticked.
    state.dropDatabaseData = serverInstalled_ && !ticked(serverBox_);
    // A database path applies only to a server that is newly added and for which a folder was
    // browsed. Otherwise the process manager keeps its own data path.
    if (ticked(serverBox_) && !serverInstalled_ && !databasePath_.empty()) {
        SetUp::CProcessMgr::instance().setDataPath(databasePath_);
        options.setDatabasePath(databasePath_);
    }
    // This page ends first, and then the installing page runs modally from inside this handler.
    EndDialog(IDCANCEL);
    CInstallingDlg installing;
    installing.DoModal();
}

void CSecondInstallDlg::onRepair() {
    if (!CheckBeforeRepair()) return;
    SetUp::CInstallOptions::instance().setMaintenanceAction(SetUp::kActionRepair);
    EndDialog(IDCANCEL);
    CInstallingDlg installing;
    installing.DoModal();
}

void CSecondInstallDlg::onRemove() {
    if (!CheckBeforeRemove()) return;
    CTipCertainDlg confirm(m_hWnd);
    confirm.setMessage(SetUp::translate("uninstalltip"));
    // Anything other than OK, including closing the box, keeps the maintenance page open.
    if (confirm.DoModal() != IDOK) return;
    EndDialog(IDCANCEL);
    CUninstallingDlg uninstalling;
    uninstalling.DoModal();
}

void CSecondInstallDlg::onCancel() {
    CTipCertainDlg confirm(m_hWnd);
    confirm.setMessage(SetUp::translate("cancelinstalltip"));
    // Only OK leaves setup, with the user-cancelled exit code; otherwise the page stays.
    if (confirm.DoModal() == IDOK) quitFromPage(SetUp::kExitUserCancelled);
}
