/*
 * Builds the page shown when the machine falls below the recommended configuration. OnInitDialog
 * places the close button, a heading that grows upward, the advice text, the recommendation rich
 * edit and the two buttons. It fills the recommendation from a resource extracted to the temp
 * folder and copies the system check's findings into the install log. Next ends the dialog with
 * IDOK, while Cancel and close leave only after the user confirms.
 */
#include "ui/configuration_dlg.h"

#include <algorithm>
#include <fstream>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "ui/fonts.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"
#include "ui/tip_certain_dlg.h"

namespace {

constexpr PageLook kConfigurationLook = {720, 456, IDB_BACKGROUND_PLAIN, true, true, false};
constexpr COLORREF kTextColour = RGB(179, 179, 179);
constexpr COLORREF kRecommendationBackground = RGB(39, 42, 46);
constexpr int kRecommendationTwips = 200;
constexpr int kTooltipWidth = 300;
constexpr int kTooltipShowMs = 10000;

constexpr int kRecommendationResourceId = 472;
constexpr const char* kRecommendationResourceType = "XML";
constexpr const char* kRecommendationFile = "ServerConfig.txt";
// Written by the system check script next to itself when the machine falls below the recommendation.
constexpr const char* kFindingsFile = "Qx_CheckInfo.txt";

// One column of texts, wide enough for the heading in English; the recommendation area ends
// above the buttons (they start at y 396).
constexpr int kColumnX = 80;
constexpr int kColumnWidth = 560;
constexpr ControlPlace kRecommendationPlace = {kColumnX, 232, kColumnWidth, 150};
constexpr int kRecommendationInset = 8;
constexpr int kHeadingLineHeight = 21;
constexpr int kHeadingBottom = 131;

}  // namespace

// The comma expression loads the rich edit library before the base page is built from the
// template, because the template's rich edit control needs that window class; only the dialog id
// reaches the base.
CConfigurationDlg::CConfigurationDlg(HWND parent)
    : CSkinPage((CRichEditCtrl::loadLibrary(), IDD_CONFIGURATION_DIALOG), kConfigurationLook, parent) {}

// Sizes that are zero, unknown or over 16 MiB give an empty string, an odd last byte is dropped by
// the halving, and a short read is trimmed to what arrived. For example, a 10-byte file holding a
// byte-order mark and four characters gives 5 units, then 4 once the mark is erased.
std::wstring CConfigurationDlg::readUtf16File(const std::string& path) {
    Base::UniqueHandle file(::CreateFileW(Base::toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return L"";
    LARGE_INTEGER size = {};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > (1 << 24)) return L"";
    std::wstring text(static_cast<size_t>(size.QuadPart) / 2, L'\0');
    DWORD read = 0;
    if (!text.empty() && !::ReadFile(file.get(), &text[0], static_cast<DWORD>(text.size() * 2), &read, nullptr))
        return L"";
    text.resize(read / 2);
    if (!text.empty() && text[0] == 0xFEFF) text.erase(0, 1);
    return text;
}

BOOL CConfigurationDlg::OnInitDialog() {
    CSkinPage::OnInitDialog();
    using SetUp::translate;
    ::SetWindowTextW(m_hWnd, SetUp::CProductConfig::instance().productName().c_str());

    closeButton_.SubclassDlgItem(IDC_CONFIG_CLOSE, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_NORMAL);
    placeControl(IDC_CONFIG_CLOSE, 688, 10, 24, 24);
    addPictureButton(closeButton_);

    const std::wstring headingText = translate("IDS__DialogId_12029_ControlId_50");
    heading_.SubclassDlgItem(IDC_CONFIG_HEADING, m_hWnd);
    // A heading longer than the column wraps upwards: its last line stays where one line ends.
    // Its template style breaks a word longer than the column (Thai runs a sentence without spaces).
    const int headingHeight =
        std::max(kHeadingLineHeight, static_cast<int>(drawnSize(headingText, Font9, kColumnWidth, true).cy));
    // With kHeadingBottom 131 and a 21-pixel line, one line starts at y 110, while a heading
    // measured at 42 pixels starts at y 89; both end above the advice at y 143.
    setupText(IDC_CONFIG_HEADING, headingText, Font9,
              {kColumnX, kHeadingBottom - headingHeight, kColumnWidth, headingHeight}, kTextColour);
    tooltip_.Create(m_hWnd);
    tooltip_.AddTool(heading_.m_hWnd, headingText);
    tooltip_.SetMaxTipWidth(kTooltipWidth);
    tooltip_.SetAutoPopDelay(kTooltipShowMs);
    addTooltip(tooltip_);

    advice_.SubclassDlgItem(IDC_CONFIG_ADVICE, m_hWnd);
    setupText(IDC_CONFIG_ADVICE, translate("IDS__DialogId_12029_ControlId_51"), Font10,
              {kColumnX, 143, kColumnWidth, 50}, kTextColour);
    setupText(IDC_CONFIG_RECOMMENDED_TITLE, translate("IDS__DialogId_12029_ControlId_711"), Font11,
              {kColumnX, 200, kColumnWidth, 20}, kTextColour);

    recommendation_.SubclassDlgItem(IDC_CONFIG_RECOMMENDATION, m_hWnd);
    recommendation_.SetFont(Font10);
    placeControl(IDC_CONFIG_RECOMMENDATION, kRecommendationPlace.x, kRecommendationPlace.y, kRecommendationPlace.width,
                 kRecommendationPlace.height);
    recommendation_.SetBackgroundColor(kRecommendationBackground);
    // The text is inset 8 pixels at the sides and 4 at the top and bottom, so a 560 by 150 client
    // leaves 544 by 142 starting at (8, 4).
    RECT textArea = recommendation_.GetClientRect();
    ::InflateRect(&textArea, -kRecommendationInset, -kRecommendationInset / 2);
    ::SendMessageW(recommendation_.m_hWnd, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&textArea));
    loadRecommendation();

    setupButton(next_, IDC_CONFIG_NEXT, translate("nextstep"), ButtonRole::primary, {488, 396, 96, 32});
    setupButton(cancel_, IDC_CONFIG_CANCEL, translate("STRINGCANCLE"), ButtonRole::secondary, {596, 396, 96, 32});

    logFindings();
    fitTexts();
    return TRUE;
}

// Any earlier copy in the temp folder is deleted first, and the control gets text only when
// extraction succeeds.
void CConfigurationDlg::loadRecommendation() {
    const std::string path = Base::tempDir() + kRecommendationFile;
    // A file left by an earlier run must not stand in for a resource this build lacks.
    ::DeleteFileW(Base::toWide(path).c_str());
    if (Base::liberateToTemp(kRecommendationFile, kRecommendationResourceId, kRecommendationResourceType))
        recommendation_.SetWindowText(readUtf16File(path));

    CHARFORMAT2W format = {};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD;
    wcscpy(format.szFaceName, L"Segoe UI");
    format.yHeight = kRecommendationTwips;
    format.crTextColor = kTextColour;
    format.dwEffects = 0;
    // SCF_ALL restyles the text already loaded and SCF_DEFAULT sets the format for text added
    // later: Segoe UI at 200 twips (10 points), not bold, in the grey text colour.
    recommendation_.SetDefaultCharFormat(format);
    ::SendMessageW(recommendation_.m_hWnd, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}

// A missing file leaves the stream failed, so nothing is logged. Each line loses a trailing
// carriage return, and blank lines are skipped.
void CConfigurationDlg::logFindings() const {
    SETUP_LOG_NAME("CConfigurationDlg::OnInitDialog");
    std::ifstream findings(Base::tempDir() + kFindingsFile);
    std::string line;
    while (std::getline(findings, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) SLOG_TEXT("system check: " + line);
    }
}

// Notifications from the three buttons other than BN_CLICKED are consumed with TRUE; every other
// id goes to the base page.
BOOL CConfigurationDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_CONFIG_NEXT:
            if (code == BN_CLICKED) EndDialog(IDOK);
            return TRUE;
        case IDC_CONFIG_CANCEL:
        case IDC_CONFIG_CLOSE:
            if (code == BN_CLICKED) onCancel();
            return TRUE;
        default: return CSkinPage::OnCommand(id, code, control);
    }
}

void CConfigurationDlg::onCancel() {
    CTipCertainDlg confirm(m_hWnd);
    confirm.setMessage(SetUp::translate("cancelinstalltip"));
    if (confirm.DoModal() == IDOK) quitFromPage(SetUp::kExitUserCancelled);
}
