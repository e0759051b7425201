/*
 * Implements the first page of a fresh install: licence acceptance, Install Now, and a custom view
 * that can be opened, whose controls depend on the install scenario. The constructor picks default
 * program and database bases on the public root's drive. OnInitDialog builds the licence controls,
 * the custom view and the path groups in that order. toggleCustomView and applyScenarioView show
 * the groups of the scenario's kViews entry and move the ones it lists. onInstallNow runs
 * productPreChecks and then InstallProcess, which collects features, validates the paths, fills
 * CInstallOptions and checks free space; on success the page ends and the installing page runs
 * modally. databaseBase_ and programBase_ hold the current paths and are rewritten by browse,
 * offerExistingServerLocation and InstallProcess.
 */
#include "ui/start_dlg.h"

#include <tinyxml2.h>

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "base/file_utils.h"
#include "base/folder_security.h"
#include "base/install_path.h"
#include "base/outside_path.h"
#include "base/processes.h"
#include "base/registry.h"
#include "base/service_control.h"
#include "base/system_info.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "base/xml_settings.h"
#include "engine/installed_state.h"
#include "engine/process_mgr.h"
#include "foundation/agent_names.h"
#include "foundation/character_mgr.h"
#include "foundation/install_choices.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/outside_value.h"
#include "foundation/product_config.h"
#include "foundation/tip_presenter.h"
#include "foundation/uninstall_records.h"
#include "ui/folder_picker.h"
#include "ui/fonts.h"
#include "ui/installing_dlg.h"
#include "ui/license_dlg.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"
#include "ui/start_paths.h"
#include "ui/tip_certain_dlg.h"
#include "ui/tip_dlg.h"

namespace {

constexpr PageLook kStartLook = {720, 456, IDB_BACKGROUND_WIZARD, true, true, true};
constexpr COLORREF kTitleColour = RGB(178, 178, 178);
constexpr COLORREF kAcceptColour = RGB(230, 230, 230);
constexpr COLORREF kLabelColour = RGB(178, 178, 178);
constexpr COLORREF kHeadingColour = RGB(102, 102, 102);
// Language value compared with language_ to choose the narrower accept text and the link position
// used for Simplified Chinese.
constexpr int kSimplifiedChinese = 1;

// Joined after a drive letter in the constructor: 'C' gives "C:\Program Files (x86)".
constexpr const wchar_t* kProgramFolder = L":\\Program Files (x86)";
constexpr const wchar_t* kDatabaseTail = SetUp::Layout::kDatabaseDataWide;
// Placed between USERPROFILE and the brand name for a client installed without elevation.
constexpr const wchar_t* kRoamingFolder = L"\\AppData\\Roaming\\";
// Relative to the platform's install location; takeExistingPlatformPaths reads the database path
// from it.
constexpr SetUp::Layout::Path<char> kPlatformStorageXml =
    SetUp::Layout::join(SetUp::Layout::kSys, "\\maintain\\Storage.xml");
constexpr const wchar_t* kDatabaseUnderRoot = SetUp::Layout::kDatabaseDataWide;
constexpr const char* kPlayerProcess = "QvPlayer.exe";
constexpr const char* kPlatformService = "SYS";

// Every control of the custom view; each view shows a subset of them.
constexpr int kCustomControls[] = {
    IDC_START_SERVICE_HEADING, IDC_START_SERVER_CHECK,  IDC_START_SERVER_TEXT,    IDC_START_CLIENT_CHECK,
    IDC_START_CLIENT_TEXT,     IDC_START_STREAM_CHECK,  IDC_START_STREAM_TEXT,    IDC_START_MODE_HEADING,
    IDC_START_NORMAL_RADIO,    IDC_START_NORMAL_TEXT,   IDC_START_MIRROR_RADIO,   IDC_START_MIRROR_TEXT,
    IDC_START_SHARED_RADIO,    IDC_START_SHARED_TEXT,   IDC_START_DATABASE_LABEL, IDC_START_DATABASE_EDIT,
    IDC_START_DATABASE_BROWSE, IDC_START_PROGRAM_LABEL, IDC_START_PROGRAM_EDIT,   IDC_START_PROGRAM_BROWSE};

// Ties a control id to the rectangle placeControl gives it.
struct Placement {
    int id;
    ControlPlace place;
};

// Where every control of the custom view sits unless a view moves it.
const Placement kStandardPlaces[] = {
    {IDC_START_SERVICE_HEADING, {52, 73, 616, 19}},
    {IDC_START_SERVER_CHECK, {52, 96, 24, 24}},
    // Feature names wrap to a second line rather than lose their end ("... Management Server").
    {IDC_START_SERVER_TEXT, {83, 100, 179, 36}},
    {IDC_START_CLIENT_CHECK, {274, 96, 24, 24}},
    {IDC_START_CLIENT_TEXT, {304, 100, 179, 36}},
    {IDC_START_STREAM_CHECK, {483, 96, 24, 24}},
    {IDC_START_STREAM_TEXT, {514, 100, 179, 36}},
    {IDC_START_MODE_HEADING, {52, 160, 619, 19}},
    {IDC_START_NORMAL_RADIO, {52, 180, 24, 24}},
    {IDC_START_NORMAL_TEXT, {83, 184, 179, 19}},
    {IDC_START_MIRROR_RADIO, {274, 180, 24, 24}},
    {IDC_START_MIRROR_TEXT, {304, 184, 179, 19}},
    {IDC_START_SHARED_RADIO, {483, 180, 24, 24}},
    {IDC_START_SHARED_TEXT, {514, 184, 179, 19}},
    {IDC_START_DATABASE_LABEL, {52, 220, 600, 19}},
    {IDC_START_DATABASE_EDIT, {52, 247, 535, 32}},
    {IDC_START_DATABASE_BROWSE, {588, 247, 80, 32}},
    {IDC_START_PROGRAM_LABEL, {52, 303, 600, 19}},
    {IDC_START_PROGRAM_EDIT, {52, 330, 535, 32}},
    {IDC_START_PROGRAM_BROWSE, {588, 330, 80, 32}},
};

// The mode group of the short views, lower on the page, and the database group of view 3 in the
// program group's place.
const std::vector<Placement> kLowModes = {{IDC_START_MODE_HEADING, {52, 220, 619, 19}},
                                          {IDC_START_NORMAL_RADIO, {52, 260, 24, 24}},
                                          {IDC_START_NORMAL_TEXT, {80, 264, 179, 19}},
                                          {IDC_START_MIRROR_RADIO, {271, 260, 24, 24}},
                                          {IDC_START_MIRROR_TEXT, {299, 264, 179, 19}}};
// Used by the bundle-on-platform view, whose banner starts lower, at 290.
const std::vector<Placement> kLowestModes = {{IDC_START_MODE_HEADING, {52, 300, 619, 19}},
                                             {IDC_START_NORMAL_RADIO, {52, 340, 24, 24}},
                                             {IDC_START_NORMAL_TEXT, {80, 344, 179, 19}},
                                             {IDC_START_MIRROR_RADIO, {271, 340, 24, 24}},
                                             {IDC_START_MIRROR_TEXT, {299, 344, 179, 19}}};
// Used when the program group is absent, so the database group takes the program group's rows at
// 303 and 330.
const std::vector<Placement> kDatabaseInProgramPlace = {{IDC_START_DATABASE_LABEL, {52, 303, 245, 19}},
                                                        {IDC_START_DATABASE_EDIT, {52, 330, 535, 32}},
                                                        {IDC_START_DATABASE_BROWSE, {588, 330, 80, 30}}};

// Groups are what a view lists in groups; inView searches them to decide what applyScenarioView
// shows.
const std::vector<int> kFeatureGroup = {IDC_START_SERVICE_HEADING, IDC_START_SERVER_CHECK, IDC_START_SERVER_TEXT,
                                        IDC_START_CLIENT_CHECK,    IDC_START_CLIENT_TEXT,  IDC_START_STREAM_CHECK,
                                        IDC_START_STREAM_TEXT};
const std::vector<int> kModeGroup = {IDC_START_MODE_HEADING, IDC_START_NORMAL_RADIO, IDC_START_NORMAL_TEXT,
                                     IDC_START_MIRROR_RADIO, IDC_START_MIRROR_TEXT};
const std::vector<int> kDatabaseGroup = {IDC_START_DATABASE_LABEL, IDC_START_DATABASE_EDIT, IDC_START_DATABASE_BROWSE};
const std::vector<int> kProgramGroup = {IDC_START_PROGRAM_LABEL, IDC_START_PROGRAM_EDIT, IDC_START_PROGRAM_BROWSE};

// One custom view per installScenario: the banner behind it, its groups and the groups it moves.
struct ScenarioView {
    // Matched against scenario() by viewOf.
    int scenario;
    // Rectangle the banner backdrop is moved to; drawBackground fills it.
    ControlPlace banner;
    // Controls shown while the custom view is open.
    std::vector<std::vector<int>> groups;
    // Placement lists applied over kStandardPlaces when the view opens.
    std::vector<std::vector<Placement>> moved;
};

// Example: the SAC view shows the mode and program groups, moves the mode group down with
// kLowModes, and its banner runs from 210 to 414. The platform view starts at 0 and covers the
// whole page above the bottom row.
const ScenarioView kViews[] = {
    {SetUp::kScenarioPlatform, {0, 0, 720, 414}, {kFeatureGroup, kModeGroup, kDatabaseGroup, kProgramGroup}, {}},
    {SetUp::kScenarioOpenApiAlone, {0, 120, 720, 294}, {kModeGroup, kDatabaseGroup, kProgramGroup}, {}},
    {SetUp::kScenarioOpenApiBesideSac, {0, 210, 720, 204}, {kModeGroup, kProgramGroup}, {kLowModes}},
    {SetUp::kScenarioOpenApiBesideRecord,
     {0, 210, 720, 204},
     {kModeGroup, kDatabaseGroup},
     {kLowModes, kDatabaseInProgramPlace}},
    {SetUp::kScenarioOpenApiOnPlatform, {0, 290, 720, 121}, {kModeGroup}, {kLowestModes}},
    {SetUp::kScenarioSac, {0, 210, 720, 204}, {kModeGroup, kProgramGroup}, {kLowModes}},
    {SetUp::kScenarioClient, {0, 293, 720, 121}, {kProgramGroup}, {}},
    {SetUp::kScenarioAds, {0, 210, 720, 204}, {kDatabaseGroup, kProgramGroup}, {}},
};

// Checks whether scenario is one of the listed values, for the scenario checks in InstallProcess.
bool isOneOf(int scenario, std::initializer_list<int> scenarios) {
    return std::find(scenarios.begin(), scenarios.end(), scenario) != scenarios.end();
}

// Returns nullptr for a scenario without an entry. applyScenarioView then moves nothing and hides
// every custom control.
const ScenarioView* viewOf(int scenario) {
    for (const ScenarioView& view : kViews)
        if (view.scenario == scenario) return &view;
    return nullptr;
}

// A null view contains nothing, so every control stays hidden.
bool inView(const ScenarioView* view, int controlId) {
    if (!view) return false;
    for (const auto& group : view->groups)
        if (std::find(group.begin(), group.end(), controlId) != group.end()) return true;
    return false;
}

bool isChecked(const CButtonST& button) { return button.GetCheck() == BST_CHECKED; }

// Hebrew or Arabic letters. The pages lay their texts out left to right, where a figure written
// after such text lands at the far side of it, torn from its unit; embedded right to left, the
// text reads in its own order with "60GB" at its end.
bool hasRightToLeftLetters(const std::wstring& text) {
    // The second span runs from the Hebrew presentation forms through the Arabic ones in one
    // range.
    return std::any_of(text.begin(), text.end(),
                       [](wchar_t c) { return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFEFC); });
}
// Unicode right-to-left embedding, closed by kPopDirectionalFormatting, wrapped around the whole
// label in refreshFreeSpace.
constexpr wchar_t kRightToLeftEmbedding = 0x202B;
constexpr wchar_t kPopDirectionalFormatting = 0x202C;

std::wstring environment(const wchar_t* name) {
    // The first call returns the size needed, including the terminator, and 0 when the variable is
    // missing.
    const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD written = ::GetEnvironmentVariableW(name, value.data(), size);
    // The second call returns the characters written, without the terminator; for a 10-character
    // value, size is 11 and written is 10. If the value grew between the calls, written is not
    // below size and the result is empty.
    value.resize(written < size ? written : 0);
    return value;
}

// The server platform's install location: the 64-bit registry view first, then the 32-bit one
// where the 32-bit installer keeps its records.
std::string platformInstallLocation() {
    // The record is keyed by the product GUID of the full product's install type; with no GUID
    // there is nothing to read.
    const std::string guid = SetUp::productGuidByType(SetUp::CProductConfig::instance().installType(SetUp::PT_FULL));
    if (guid.empty()) return {};
    const std::string key = std::string(SetUp::RegeditNames::kUninstallBase) + guid;
    using Base::Registry::View;
    for (View view : {View::Bits64, View::Bits32}) {
        const std::optional<std::wstring> value =
            Base::Registry::readString(HKEY_LOCAL_MACHINE, key, SetUp::RegeditNames::kInstallLocation, view,
                                       SetUp::kRecordValueMaxBytes - sizeof(wchar_t));
        // A view without the value falls through to the next; if neither has a non-empty value,
        // the result is empty.
        if (!value) continue;
        const std::wstring text = value->substr(0, value->find(L'\0'));  // up to its first terminator
        // The value is passed through acceptOutsidePath together with a description of where it
        // came from.
        if (!text.empty())
            return SetUp::acceptOutsidePath(Base::toNarrow(text), "uninstall record HKEY_LOCAL_MACHINE\\" + key + "\\" +
                                                                      SetUp::RegeditNames::kInstallLocation);
    }
    return {};
}

}  // namespace

CStartDlg::CStartDlg(HWND parent)
    : CSkinPage(IDD_START_DIALOG, kStartLook, parent),
      brandType_(SetUp::CProductConfig::instance().brandType()),
      productType_(SetUp::CProductConfig::instance().productType()),
      language_(SetUp::CProductConfig::instance().language()),
      brandName_(Base::toWide(SetUp::CProductConfig::instance().brandName())),
      adminMode_(Base::processElevated()) {
    const std::string root = SetUp::publicRootDir();
    // Example: a public root of "D:\Users\Public" gives "D:\Program Files (x86)"; an empty root
    // falls back to drive C.
    programBase_ = std::wstring(1, static_cast<wchar_t>(root.empty() ? 'C' : root[0])) + kProgramFolder;
    databaseBase_ = programBase_;
}

BOOL CStartDlg::OnInitDialog() {
    CSkinPage::OnInitDialog();
    // Only the bundle takes its scenario from the install options; other products keep
    // installScenario_ as initialised.
    if (productType_ == SetUp::PT_OpenAPI) installScenario_ = SetUp::CInstallOptions::instance().openApiScenario();

    ::SetWindowTextW(m_hWnd, SetUp::CProductConfig::instance().productName().c_str());
    ::ShowWindow(GetDlgItem(IDC_PRODUCT_ICON), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_START_DETAILS_TEXT), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_START_SPARE_STATIC), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_START_SPARE_STATIC_2), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_START_SPARE_STATIC_3), SW_HIDE);
    // The banner is a backdrop: it lies under every control of the view and paints nothing itself
    // (the page draws it, see drawBackground).
    HWND banner = GetDlgItem(IDC_BANNER);
    ::ShowWindow(banner, SW_HIDE);
    ::SetWindowPos(banner, HWND_BOTTOM, 0, 0, 720, 414, SWP_NOACTIVATE);
    setTextColour(IDC_BANNER, 0);

    setupText(IDC_PAGE_TITLE, Base::formatWide(SetUp::translate("installguide").c_str(), brandName_.c_str()), Font1,
              {brandType_ == 1 ? 24 : 30, 16, 250, 24}, kTitleColour);
    ::ShowWindow(GetDlgItem(IDC_PAGE_TITLE), SW_HIDE);  // the background carries the title

    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_START_HOVER, IDB_CLOSE_START_PRESSED, IDB_CLOSE_START_NORMAL);
    placeControl(IDC_CLOSE_BUTTON, 688, 10, 24, 24);
    addPictureButton(closeButton_);

    // initCustomView hides every custom control, including the path groups, before initPathGroups
    // fills their texts, so nothing shows until the view opens.
    initLicenceControls();
    initCustomView();
    initPathGroups();
    return TRUE;
}

void CStartDlg::initLicenceControls() {
    using SetUp::translate;
    licenceBox_.SubclassDlgItem(IDC_START_LICENSE_CHECK, m_hWnd);
    licenceBox_.SetBitmaps(IDB_LICENSE_CHECK_HOVER, IDB_LICENSE_CHECK_CHECKED, IDB_LICENSE_CHECK_NORMAL);
    licenceBox_.SetCheck(BST_UNCHECKED);
    placeControl(IDC_START_LICENSE_CHECK, 8, 419, 24, 24);
    addPictureButton(licenceBox_);

    // The accept text is 40 px wide for Simplified Chinese and 142 px otherwise, and the licence
    // link below starts just after it (80 or 181).
    setupText(IDC_START_ACCEPT_TEXT, translate("accept"), Font3,
              {36, 423, language_ == kSimplifiedChinese ? 40 : 142, 20}, kAcceptColour);
    setTextColour(IDC_START_DETAILS_TEXT, kAcceptColour);

    licenceLink_.SubclassDlgItem(IDC_START_LICENSE_LINK, m_hWnd);
    licenceLink_.setMode(0);
    licenceLink_.SetWindowText(translate("license"));
    licenceLink_.SetFont(Font3);
    if (language_ == kSimplifiedChinese) placeControl(IDC_START_LICENSE_LINK, 80, 423, 173, 20);
    else placeControl(IDC_START_LICENSE_LINK, 181, 423, 190, 20);

    setupButton(installNow_, IDC_START_INSTALL_NOW, translate("InstallThepLnCMJFK"), ButtonRole::primary,
                {230, 305, 270, 32});

    // For brand type 1 the licence controls are hidden and Install Now is enabled at once. Other
    // brands keep it disabled until openLicence records an acceptance.
    if (brandType_ == 1) {
        // The neutral brand asks for no licence acceptance.
        licenceBox_.ShowWindow(SW_HIDE);
        licenceLink_.ShowWindow(SW_HIDE);
        ::ShowWindow(GetDlgItem(IDC_START_ACCEPT_TEXT), SW_HIDE);
        setInstallEnabled(true);
    } else {
        setInstallEnabled(false);
    }
}

void CStartDlg::initCustomView() {
    using SetUp::translate;
    customLink_.SubclassDlgItem(IDC_START_CUSTOM_LINK, m_hWnd);
    customLink_.setMode(1);
    customLink_.SetWindowText(translate("CustomInstallationAxZwznoQ"));
    customLink_.SetFont(Font3);
    placeControl(IDC_START_CUSTOM_LINK, 563, 424, 121, 20);
    customToggle_.SubclassDlgItem(IDC_START_CUSTOM_TOGGLE, m_hWnd);
    customToggle_.SetBitmaps(IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED, IDB_EXPAND_NORMAL);
    placeControl(IDC_START_CUSTOM_TOGGLE, 684, 418, 24, 24);
    addPictureButton(customToggle_);
    // The language pack has nothing to customise.
    if (productType_ == SetUp::PT_Language) {
        // The language pack hides the link and toggle, so its custom view can never be opened.
        customLink_.ShowWindow(SW_HIDE);
        customToggle_.ShowWindow(SW_HIDE);
    }

    // Every custom control gets its standard place once; applyScenarioView later moves only what
    // the view lists.
    for (const Placement& placement : kStandardPlaces)
        placeControl(placement.id, placement.place.x, placement.place.y, placement.place.width, placement.place.height);
    for (int id : kCustomControls) ::ShowWindow(GetDlgItem(id), SW_HIDE);

    struct Heading {
        int id;
        const char* key;
    };
    // Both headings get the larger heading font and the darker heading colour.
    for (const Heading& heading : {Heading{IDC_START_SERVICE_HEADING, "InstallationServiceswYAXQCrP"},
                                   Heading{IDC_START_MODE_HEADING, "TheInstallationMode"}}) {
        ::SetWindowTextW(GetDlgItem(heading.id), translate(heading.key).c_str());
        ::SendMessageW(GetDlgItem(heading.id), WM_SETFONT, reinterpret_cast<WPARAM>(Font4), TRUE);
        setTextColour(heading.id, kHeadingColour);
    }

    struct Choice {
        CButtonST* button;
        int id;
        int labelId;
        const char* key;
        bool radio;
    };
    // The radio flag picks the radio or check bitmap set; in each set the last bitmap is the
    // disabled look.
    const Choice choices[] = {
        {&serverBox_, IDC_START_SERVER_CHECK, IDC_START_SERVER_TEXT, "VideoServiceManagemeNNInAjfu", false},
        {&clientBox_, IDC_START_CLIENT_CHECK, IDC_START_CLIENT_TEXT, "TheClient", false},
        {&streamBox_, IDC_START_STREAM_CHECK, IDC_START_STREAM_TEXT, "StreamingServicecJgBHbCC", false},
        {&normalRadio_, IDC_START_NORMAL_RADIO, IDC_START_NORMAL_TEXT, "NEW_STRING18", true},
        {&mirrorRadio_, IDC_START_MIRROR_RADIO, IDC_START_MIRROR_TEXT, "NEW_STRING17", true},
        {&sharedRadio_, IDC_START_SHARED_RADIO, IDC_START_SHARED_TEXT, "NEW_STRING16", true},
    };
    for (const Choice& choice : choices) {
        choice.button->SubclassDlgItem(choice.id, m_hWnd);
        if (choice.radio)
            choice.button->SetBitmaps(IDB_MODE_RADIO_HOVER, IDB_MODE_RADIO_CHECKED, IDB_MODE_RADIO_NORMAL,
                                      IDB_RADIO_DISABLED);
        else choice.button->SetBitmaps(IDB_CHECK_HOVER, IDB_CHECK_CHECKED, IDB_CHECK_NORMAL, IDB_CHECK_DISABLED);
        choice.button->SetFont(Font6);
        addPictureButton(*choice.button);
        HWND label = GetDlgItem(choice.labelId);
        ::SetWindowTextW(label, translate(choice.key).c_str());
        ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(Font6), TRUE);
        setTextColour(choice.labelId, kLabelColour);
    }
    // The defaults are server and client ticked and normal mode. Stream starts disabled because
    // server and stream exclude each other, matching what onServerBox does when server is ticked.
    serverBox_.SetCheck(BST_CHECKED);
    clientBox_.SetCheck(BST_CHECKED);
    streamBox_.SetCheck(BST_UNCHECKED);
    streamBox_.EnableWindow(false);
    normalRadio_.SetCheck(BST_CHECKED);
    mirrorRadio_.SetCheck(BST_UNCHECKED);
    sharedRadio_.SetCheck(BST_UNCHECKED);
}

void CStartDlg::initPathGroups() {
    // The edits are disabled, so their text changes only through browse or
    // offerExistingServerLocation.
    for (CPathEdit* edit : {&databaseEdit_, &programEdit_}) {
        edit->SubclassDlgItem(edit == &databaseEdit_ ? IDC_START_DATABASE_EDIT : IDC_START_PROGRAM_EDIT, m_hWnd);
        edit->SetFont(Font6);
        edit->EnableWindow(false);  // changed only by browsing
    }
    for (CButtonST* browseButton : {&databaseBrowse_, &programBrowse_}) {
        browseButton->SubclassDlgItem(
            browseButton == &databaseBrowse_ ? IDC_START_DATABASE_BROWSE : IDC_START_PROGRAM_BROWSE, m_hWnd);
        browseButton->SetBitmaps(IDB_BROWSE_HOVER, IDB_BROWSE_PRESSED, IDB_BROWSE_NORMAL);
        addPictureButton(*browseButton);
    }
    for (int label : {IDC_START_DATABASE_LABEL, IDC_START_PROGRAM_LABEL}) {
        ::SendMessageW(GetDlgItem(label), WM_SETFONT, reinterpret_cast<WPARAM>(Font4), TRUE);
        setTextColour(label, kHeadingColour);
    }

    // The default database directory is databaseBase_ + "\" + brand + kDatabaseTail.
    databaseEdit_.SetWindowText(databaseBase_ + L"\\" + brandName_ + kDatabaseTail);
    // A client installed without elevation defaults under the user's roaming folder, which also
    // passes the USERPROFILE check in InstallProcess.
    if (productType_ == SetUp::PT_Client && !adminMode_)
        programEdit_.SetWindowText(environment(L"USERPROFILE") + kRoamingFolder + brandName_);
    else programEdit_.SetWindowText(programBase_ + L"\\" + brandName_);
    // The labels name the free space of the drives the edits show.
    databaseBase_ = databaseEdit_.GetWindowText();
    // Both bases now hold the full edit text, so free space is measured on the directories shown.
    programBase_ = programEdit_.GetWindowText();
    refreshFreeSpace(true);
    refreshFreeSpace(false);
}

// The two links act only on STN_CLICKED. The client box has no dependants, so its click needs
// nothing.
BOOL CStartDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_START_LICENSE_CHECK: onLicenceBox(); return TRUE;
        case IDC_START_LICENSE_LINK:
            if (code == STN_CLICKED) openLicence();
            return TRUE;
        case IDC_START_INSTALL_NOW: onInstallNow(); return TRUE;
        case IDC_CLOSE_BUTTON: onClose(); return TRUE;
        case IDC_START_CUSTOM_LINK:
            if (code == STN_CLICKED) toggleCustomView();
            return TRUE;
        case IDC_START_CUSTOM_TOGGLE: toggleCustomView(); return TRUE;
        case IDC_START_SERVER_CHECK: onServerBox(); return TRUE;
        case IDC_START_STREAM_CHECK: onStreamBox(); return TRUE;
        case IDC_START_CLIENT_CHECK: return TRUE;
        case IDC_START_NORMAL_RADIO:
        case IDC_START_MIRROR_RADIO:
        case IDC_START_SHARED_RADIO: onModeRadio(id); return TRUE;
        case IDC_START_DATABASE_BROWSE: browse(true); return TRUE;
        case IDC_START_PROGRAM_BROWSE: browse(false); return TRUE;
        default: return CSkinPage::OnCommand(id, code, control);
    }
}

bool CStartDlg::drawBackground(HDC dc) {
    if (!CSkinPage::drawBackground(dc)) return false;
    HWND banner = GetDlgItem(IDC_BANNER);
    // Nothing extra is drawn when the base page drew nothing or the banner is hidden.
    if (!banner || !::IsWindowVisible(banner)) return true;
    // The backdrop of the custom view is the page's own shading without its lettering: every row
    // of the banner repeats the background's leftmost pixel of that row.
    RECT area = CWnd{banner}.rectInParent();
    // Copies a one-pixel-wide column at x 0, for the banner's rows, and stretches it across the
    // banner. For a banner at y 210 with height 204, rows 210 to 413 are filled with their own
    // leftmost pixel.
    HBITMAP picture = backgroundPicture();
    Base::UniqueMemoryDc memory(::CreateCompatibleDC(dc));
    Base::SelectedObject selected(memory.get(), picture);
    const int height = area.bottom - area.top;
    // COLORONCOLOR is set only for this copy, and the previous mode is restored. The selection and
    // the memory DC are released in reverse order when they leave scope.
    int previousMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, area.left, area.top, area.right - area.left, height, memory.get(), 0, area.top, 1, height,
                 SRCCOPY);
    ::SetStretchBltMode(dc, previousMode);
    return true;
}

// ---- custom view ----

void CStartDlg::toggleCustomView() {
    // The bitmap set is chosen from the state before the flip: a closed view gets the collapse
    // icons.
    if (customShown_) customToggle_.SetBitmaps(IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED, IDB_EXPAND_NORMAL);
    else customToggle_.SetBitmaps(IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED, IDB_COLLAPSE_NORMAL);
    customShown_ = !customShown_;
    // The existing root is offered each time the view is toggled, so the locked program path shows
    // while it is open.
    if (joinsExistingRoot()) offerExistingServerLocation();
    applyScenarioView();
}

void CStartDlg::applyScenarioView() {
    const ScenarioView* view = viewOf(scenario());
    if (view)
        for (const auto& moves : view->moved)
            for (const Placement& placement : moves)
                placeControl(placement.id, placement.place.x, placement.place.y, placement.place.width,
                             placement.place.height);
    HWND banner = GetDlgItem(IDC_BANNER);
    if (view)
        ::SetWindowPos(banner, HWND_BOTTOM, view->banner.x, view->banner.y, view->banner.width, view->banner.height,
                       SWP_NOACTIVATE);
    // The banner last when the view opens and first when it closes: while it shows, the view is whole.
    if (!customShown_) ::ShowWindow(banner, SW_HIDE);
    for (int id : kCustomControls) ::ShowWindow(GetDlgItem(id), customShown_ && inView(view, id) ? SW_SHOWNA : SW_HIDE);
    // The platform banner starts at y 0 and covers the close button's place, so the button hides
    // while that view is open.
    if (scenario() == SetUp::kScenarioPlatform) closeButton_.ShowWindow(customShown_ ? SW_HIDE : SW_SHOWNA);
    // Install Now is hidden while the custom view is open.
    installNow_.ShowWindow(customShown_ ? SW_HIDE : SW_SHOWNA);
    if (customShown_) ::ShowWindow(banner, SW_SHOWNA);
    // The backdrop changed under every transparent control: repaint the page and all of them.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// True for the storage access component, and for the bundle placed beside it; both install into a
// root that already exists.
bool CStartDlg::joinsExistingRoot() const {
    return scenario() == SetUp::kScenarioSac ||
           (productType_ == SetUp::PT_OpenAPI && scenario() == SetUp::kScenarioOpenApiBesideSac);
}

// Locks the program path to the root being joined. The bundle always takes the storage access
// component's location. Otherwise, when a platform or bundle record exists, the platform is taken
// if its SYS service exists or the agent service does not, and the bundle is taken only when the
// agent exists without SYS. An empty location leaves the edit and browse button unchanged.
void CStartDlg::offerExistingServerLocation() {
    SetUp::CRegeditInfo records;
    std::string location;
    if (productType_ == SetUp::PT_OpenAPI) {
        // The bundle joins the storage access component's root: the two share its agent.
        location = records.installLocation(SetUp::PT_SAC, HKEY_LOCAL_MACHINE);
    } else {
        const bool hasPlatform =
            records.recordExists(records.keyPath(SetUp::PT_FULL, HKEY_LOCAL_MACHINE), HKEY_LOCAL_MACHINE);
        const bool hasOpenApi =
            records.recordExists(records.keyPath(SetUp::PT_OpenAPI, HKEY_LOCAL_MACHINE), HKEY_LOCAL_MACHINE);
        if (!hasPlatform && !hasOpenApi) return;
        Base::CServerManager& services = Base::CServerManager::instance();
        // The storage access component joins the installation that owns the agent.
        const bool takePlatform =
            services.serviceExists(kPlatformService) || !services.serviceExists(SetUp::kAgentServiceName);
        // Example: with no SYS service but the agent service present, takePlatform is false and
        // the bundle's location is used.
        location = records.installLocation(takePlatform ? SetUp::PT_FULL : SetUp::PT_OpenAPI, HKEY_LOCAL_MACHINE);
    }
    if (location.empty()) return;
    programEdit_.SetWindowText(Base::toWide(location));
    programEdit_.EnableWindow(false);
    programBrowse_.EnableWindow(false);
    programBrowse_.SetBitmaps(IDB_BROWSE_HOVER, IDB_BROWSE_PRESSED, IDB_BROWSE_DISABLED);
    // programBase_ follows the locked path, so the free space and InstallProcess use it.
    programBase_ = programEdit_.GetWindowText();
    refreshFreeSpace(false);
}

void CStartDlg::onServerBox() {
    // Each click on the server box resets the mode to normal, because mirror is available only
    // with a server.
    normalRadio_.SetCheck(BST_CHECKED);
    mirrorRadio_.SetCheck(BST_UNCHECKED);
    const bool server = isChecked(serverBox_);
    // Server and stream exclude each other: ticking the server disables stream, and unticking
    // enables it.
    streamBox_.EnableWindow(!server);
    mirrorRadio_.EnableWindow(server);
    setDatabaseBrowseEnabled(server);
}

void CStartDlg::onStreamBox() {
    // Unticking stream re-enables only the server box; mirror and database browse stay as they
    // were until the server box is clicked.
    if (isChecked(streamBox_)) {
        serverBox_.EnableWindow(false);
        mirrorRadio_.EnableWindow(false);
        setDatabaseBrowseEnabled(false);
    } else {
        serverBox_.EnableWindow(true);
    }
}

void CStartDlg::setDatabaseBrowseEnabled(bool enabled) {
    // The idle bitmap is swapped, so the disabled button also looks disabled.
    databaseBrowse_.EnableWindow(enabled);
    databaseBrowse_.SetBitmaps(IDB_BROWSE_HOVER, IDB_BROWSE_PRESSED, enabled ? IDB_BROWSE_NORMAL : IDB_BROWSE_DISABLED);
}

void CStartDlg::onModeRadio(int clicked) {
    // The picture radios are not grouped, so this clears the others; the clicked one keeps its own
    // check state.
    for (CButtonST* radio : {&normalRadio_, &mirrorRadio_, &sharedRadio_})
        if (radio->GetDlgCtrlID() != clicked) radio->SetCheck(BST_UNCHECKED);
}

// ---- directories ----

void CStartDlg::browse(bool database) {
    // An empty result means the picker was cancelled, and nothing changes.
    const std::wstring picked = pickFolder(m_hWnd, SetUp::translate("choosecontents"));
    if (picked.empty()) return;
    const std::wstring suffix = database ? brandName_ + kDatabaseTail : brandName_;
    std::wstring& base = database ? databaseBase_ : programBase_;
    // The base keeps the value browseBase returns, while the edit shows base, a backslash and the
    // suffix; free space is then measured on that base.
    base = browseBase(picked, suffix);
    (database ? databaseEdit_ : programEdit_).SetWindowText(base + L"\\" + suffix);
    refreshFreeSpace(database);
}

void CStartDlg::refreshFreeSpace(bool database) {
    int& freeMB = database ? databaseFreeMB_ : programFreeMB_;
    freeMB = driveFreeMegabytes(database ? databaseBase_ : programBase_);
    const char* key = database ? "SelectTheDatabaseInsWrBLsOw" : "SelectProgramInstalllXMqxnPE";
    std::wstring text =
        SetUp::translate(key) + L" " + SetUp::translate("FreeSpace") + std::to_wstring(freeMB / 1024) + L"GB";
    // When the label holds right-to-left letters, the whole line is embedded right to left, so the
    // "GB" amount stays at its end.
    if (hasRightToLeftLetters(text)) text = kRightToLeftEmbedding + text + kPopDirectionalFormatting;
    replaceText(database ? IDC_START_DATABASE_LABEL : IDC_START_PROGRAM_LABEL, text);
}

void CStartDlg::replaceText(int controlId, const std::wstring& text) {
    HWND control = GetDlgItem(controlId);
    ::SetWindowTextW(control, text.c_str());
    // Redraws the control's rectangle on the parent, including its children, so the transparent
    // label is painted over a fresh background.
    RECT area = CWnd{control}.rectInParent();
    ::RedrawWindow(m_hWnd, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// ---- "Install Now" ----

bool CStartDlg::productPreChecks() {
    // The full platform needs a 64-bit system and no running player, client or watchdog, and
    // refuses silently with only a log line. The agent-based products refuse with a tip while the
    // agent's window process runs. Every other product passes.
    SETUP_LOG_NAME("CStartDlg::productPreChecks");
    switch (productType_) {
        case SetUp::PT_FULL:
            // Refused without a message, as the installed platform's own programs hold its files.
            if (!Base::is64BitSystem()) {
                SLOG("It's not X64 system");
                return false;
            }
            if (SetUp::ProcessKiller::isProcessRunning(kPlayerProcess)) {
                SLOG("%s is running", kPlayerProcess);
                return false;
            }
            if (SetUp::CProcessMgr::isClientRunning()) {
                SLOG("the client is running");
                return false;
            }
            if (SetUp::CProcessMgr::isWatchdogRunning()) {
                SLOG("the watchdog is running");
                return false;
            }
            return true;
        case SetUp::PT_ADS:
        case SetUp::PT_OpenAPI:
        case SetUp::PT_SAC:
            if (SetUp::ProcessKiller::isProcessRunning(SetUp::kAgentGuiImage)) {
                SLOG("%s is running...", SetUp::kAgentGuiImage);
                tip(SetUp::translate("PleaseCloseTheGuardDiXSGVost"));
                return false;
            }
            return true;
        default: return true;
    }
}

void CStartDlg::tip(const std::wstring& message) {
    // The silent road asks a page that is never shown for its checks: the presenter of the run
    // decides how the message reaches anyone.
    if (!m_hWnd) {
        // m_hWnd is null when the page was never created, so no modal box can be parented and the
        // run's presenter shows the message instead.
        SetUp::presentTip(message);
        return;
    }
    CTipDlg box(m_hWnd);
    box.setMessage(message);
    box.DoModal();
}

void CStartDlg::recordMode(bool withSharedStorage) {
    CInstallState& state = CInstallState::instance();
    // The first checked radio wins. Shared storage counts only when the caller allows it, and with
    // nothing matching installMode keeps its previous value.
    if (isChecked(normalRadio_)) state.installMode = SetUp::kModeNormal;
    else if (isChecked(mirrorRadio_)) state.installMode = SetUp::kModeMirror;
    else if (withSharedStorage && isChecked(sharedRadio_)) state.installMode = SetUp::kModeSharedStorage;
}

bool CStartDlg::collectSelection(std::vector<int>& features) {
    SETUP_LOG_NAME("CStartDlg::InstallProcess");
    switch (productType_) {
        case SetUp::PT_FULL: {
            // The choices are stored in CInstallState before the checks below, so they stay
            // recorded even when the selection is refused.
            const bool server = isChecked(serverBox_), client = isChecked(clientBox_), stream = isChecked(streamBox_);
            if (server) features.push_back(SetUp::kFeaturePlatform);
            if (client) features.push_back(SetUp::kFeatureClient);
            if (stream) {
                // The stream service cannot be added while the SYS service exists, and the tip
                // names it.
                if (Base::CServerManager::instance().serviceExists(kPlatformService)) {
                    SLOG("SYS installed");
                    tip(Base::formatWide(SetUp::translate("TheSServiceCannotBeIGanDNMfx").c_str(), L"SYS"));
                    return false;
                }
                features.push_back(SetUp::kFeatureStream);
            }
            CInstallState& state = CInstallState::instance();
            state.serverSelected = server;
            state.clientSelected = client;
            state.streamSelected = stream;
            // An empty selection is refused; for example, all three boxes unticked.
            if (features.empty()) {
                tip(SetUp::translate("checkcomponenttip"));
                return false;
            }
            // The boxes normally prevent server with stream; this guards selections made another
            // way.
            if (server && stream) {
                tip(SetUp::translate("ServerorStream"));
                return false;
            }
            recordMode(true);
            return true;
        }
        // ADS records no mode, and the language pack and client fall to default with no features
        // and no mode.
        case SetUp::PT_ADS: features.push_back(SetUp::kFeatureAds); return true;
        case SetUp::PT_OpenAPI:
            features.push_back(SetUp::kFeatureOpenApi);
            recordMode(false);
            return true;
        case SetUp::PT_SAC:
            features.push_back(SetUp::kFeatureSac);
            recordMode(false);
            return true;
        default: return true;
    }
}

bool CStartDlg::acceptPath(const CPathEdit& edit, std::wstring& base) {
    // base takes the edit's text even when it is refused, so the caller's member always reflects
    // the edit.
    base = edit.GetWindowText();
    // A typed path also becomes a deletion target: a drive root or a system folder is no place.
    const std::string typed = Base::toNarrow(base);
    if (Base::isValidInstallPath(typed) && Base::checkOutsidePath(typed) == Base::PathFault::kNone) return true;
    tip(SetUp::translate("illegalpathtip"));
    return false;
}

// Reads the platform's install location into programBase_. Only the bundle-on-platform scenario
// also needs the database path, read from DatabaseData/Path in the platform's Storage.xml and
// passed through acceptOutsidePath. Either value empty fails with a log.
bool CStartDlg::takeExistingPlatformPaths(int installScenario) {
    SETUP_LOG_NAME("CStartDlg::InstallProcess");
    const std::string location = platformInstallLocation();
    if (location.empty()) {
        SLOG("get install path failed!!!");
        return false;
    }
    programBase_ = Base::toWide(location);
    if (installScenario != SetUp::kScenarioOpenApiOnPlatform) return true;
    std::string database;
    SetUp::readXmlFile(location + kPlatformStorageXml, [&](const tinyxml2::XMLElement& root) {
        database = SetUp::textAt(root, {"DatabaseData", "Path"});
    });
    database =
        SetUp::acceptOutsidePath(database, "settings file " + location + kPlatformStorageXml + " DatabaseData/Path");
    if (database.empty()) {
        SLOG("get database path failed!!!");
        return false;
    }
    databaseBase_ = Base::toWide(database);
    return true;
}

bool CStartDlg::offerToClear(const std::string& directory, const char* questionKey, const char* failureKey,
                             const char* closedLog) {
    SETUP_LOG_NAME("CStartDlg::InstallProcess");
    CTipCertainDlg question(m_hWnd);
    question.setMessage(SetUp::translate(questionKey));
    // OK clears the directory, and a failed clear shows failureKey and stops. Cancel keeps the
    // contents and continues. Any other result, such as closing the box, logs closedLog and stops.
    switch (question.DoModal()) {
        case IDOK:
            if (clearDirectory(directory)) return true;
            tip(SetUp::translate(failureKey));
            return false;
        case IDCANCEL: return true;  // keep what is there and go on
        default: SLOG_TEXT(closedLog); return false;
    }
}

bool CStartDlg::InstallProcess() {
    SETUP_LOG_NAME("CStartDlg::InstallProcess");
    // The language pack deploys into the products it finds: there is nothing to choose or check.
    if (productType_ == SetUp::PT_Language) return true;

    std::vector<int> features;
    if (!collectSelection(features)) return false;
    const int installScenario = scenario();
    // The root the installation joins, also when the custom view was never opened.
    if (joinsExistingRoot()) offerExistingServerLocation();
    // In these scenarios the program path comes from the platform's records in
    // takeExistingPlatformPaths, so the edit is not validated.
    const bool platformRoot =
        isOneOf(installScenario, {SetUp::kScenarioOpenApiBesideRecord, SetUp::kScenarioOpenApiOnPlatform});
    if (!platformRoot && !acceptPath(programEdit_, programBase_)) return false;
    // The database edit is not validated where the database comes from Storage.xml or lies under
    // the joined root.
    if (!isOneOf(installScenario, {SetUp::kScenarioOpenApiOnPlatform, SetUp::kScenarioOpenApiBesideSac}) &&
        !acceptPath(databaseEdit_, databaseBase_))
        return false;
    // The bundle beside the storage access component asks no database directory: its database lies
    // under the root it joins, as the platform keeps its own (the hidden edit's default would name
    // another root).
    if (productType_ == SetUp::PT_OpenAPI && installScenario == SetUp::kScenarioOpenApiBesideSac)
        databaseBase_ = programBase_ + kDatabaseUnderRoot;
    // Runs after the edit checks, so programBase_ and databaseBase_ are overwritten with the
    // platform's own paths.
    if (productType_ == SetUp::PT_OpenAPI && platformRoot && !takeExistingPlatformPaths(installScenario)) return false;
    // Without elevation the program path must contain the USERPROFILE text; the default roaming
    // path passes.
    if (!adminMode_ && programBase_.find(environment(L"USERPROFILE")) == std::wstring::npos) {
        tip(SetUp::translate("NonadministratorInstIMpUgfsM"));
        return false;
    }

    // A non-empty existing product folder under the program base is offered for clearing before
    // anything is installed.
    const std::string productFolder = SetUp::CProcessMgr::instance().removalFolder(Base::toNarrow(programBase_));
    if (Base::pathExists(productFolder) && !Base::isDirectoryEmpty(productFolder) &&
        !offerToClear(productFolder, "clearinstalldirtip", "delfolderfailtip", "cancel clear install path..."))
        return false;
    // Any existing site data directory is offered for clearing, even when empty.
    const std::string userData = SetUp::siteDataDir();
    if (Base::pathExists(userData) &&
        !offerToClear(userData, "detectuserdatatip", "deluserdatafailtip", "cancel clear userdata path..."))
        return false;

    SetUp::CInstallOptions& options = SetUp::CInstallOptions::instance();
    options.setProgramPath(programBase_);
    options.setDatabasePath(Base::toNarrow(databaseBase_));
    options.setFeatures(features);
    std::string featureText;
    // Joins the features with commas for the log; for example, features 1 and 3 give "1,3".
    for (int feature : options.features()) featureText += (featureText.empty() ? "" : ",") + std::to_string(feature);
    SLOG("install options: program path [%s], database path [%s], features [%s], install mode %d",
         Base::toNarrow(options.programPath()).c_str(), options.databasePath().c_str(), featureText.c_str(),
         CInstallState::instance().installMode.load());

    // The scenarios that install a database of their own have its drive's free space checked.
    const bool checkDatabase = isOneOf(installScenario, {SetUp::kScenarioPlatform, SetUp::kScenarioOpenApiAlone,
                                                         SetUp::kScenarioOpenApiBesideRecord, SetUp::kScenarioAds});
    // The scenarios that write program files have the program drive checked; the two bundle
    // scenarios on the platform's root are left out.
    const bool checkProgram = isOneOf(
        installScenario, {SetUp::kScenarioPlatform, SetUp::kScenarioOpenApiAlone, SetUp::kScenarioOpenApiBesideSac,
                          SetUp::kScenarioSac, SetUp::kScenarioClient, SetUp::kScenarioAds});
    if (checkDatabase) {
        // Free space is measured again on the final paths, not taken from the labels' earlier
        // values.
        databaseFreeMB_ = driveFreeMegabytes(databaseBase_);
        if (!hasRequiredSpace(databaseFreeMB_)) {
            tip(SetUp::translate("spacelacktip"));
            return false;
        }
    }
    if (checkProgram) {
        programFreeMB_ = driveFreeMegabytes(programBase_);
        if (!hasRequiredSpace(programFreeMB_)) {
            tip(SetUp::translate("spacelacktip"));
            return false;
        }
    }
    return true;
}

void CStartDlg::onInstallNow() {
    // Pre-checks come first, so a refused environment never reaches the path and clearing dialogs.
    if (!productPreChecks()) return;
    if (!InstallProcess()) return;
    // The page ends first, and the installing page then runs modally from inside this handler.
    EndDialog(IDCANCEL);
    CInstallingDlg installing;
    installing.DoModal();
}

// ---- licence and close ----

void CStartDlg::setInstallEnabled(bool enabled) {
    installNow_.EnableWindow(enabled);
    // Invalidating redraws the picture button in its new enabled or disabled look.
    installNow_.Invalidate();
}

void CStartDlg::onLicenceBox() {
    // The first click opens the licence, and its outcome then overrides the box.
    setInstallEnabled(licenceBox_.GetCheck() == BST_CHECKED);
    if (licenceFirstTime_) openLicence();
}

void CStartDlg::openLicence() {
    licenceFirstTime_ = false;
    // The licence page receives the current tick. OK ticks the box and enables Install Now; any
    // other result unticks it and disables the button.
    CLicenseDlg licence(licenceBox_.GetCheck() == BST_CHECKED, m_hWnd);
    const bool accepted = licence.DoModal() == IDOK;
    licenceBox_.SetCheck(accepted ? BST_CHECKED : BST_UNCHECKED);
    setInstallEnabled(accepted);
}

void CStartDlg::onClose() {
    CTipCertainDlg confirm(m_hWnd);
    confirm.setMessage(SetUp::translate("cancelinstalltip"));
    // Only OK leaves setup, with the user-cancelled exit code; otherwise the page stays.
    if (confirm.DoModal() == IDOK) quitFromPage(SetUp::kExitUserCancelled);
}
