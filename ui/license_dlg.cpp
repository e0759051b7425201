/*
 * Shows the licence agreement in a rich-edit control on a skinned page. The constructor loads the
 * rich-edit library before the page is built. OnInitDialog lays out the controls and calls
 * loadAgreement, which writes the agreement resource to the temp folder and streams it in as RTF.
 * When the page closes, the tick decides its result. print() lays the control's text out on
 * printer pages and runs only when agreementWritten_ shows that this run wrote the temp file.
 */
#include "ui/license_dlg.h"

#include <commdlg.h>
#include <richedit.h>

#include <algorithm>

#include "base/file_utils.h"
#include "base/system_library.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/character_mgr.h"
#include "foundation/product_config.h"
#include "ui/fonts.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"

namespace {

constexpr PageLook kLicenseLook = {600, 640, IDB_BACKGROUND_LICENSE, false, true, true};
constexpr const char* kAgreementFile = "QorvantexSoftwareUserLicenseAgreement.rtf";
constexpr const char* kChineseAgreementFile = "license.rtf";
constexpr int kAgreementResource = 323;
constexpr int kChineseAgreementResource = 164;
// The language value that selects the Chinese agreement; every other value selects the default
// one.
constexpr int kSimplifiedChinese = 1;
constexpr COLORREF kTitleColour = RGB(178, 178, 178);
constexpr COLORREF kTipColour = RGB(179, 179, 179);
constexpr COLORREF kTextBackground = RGB(33, 33, 33);
constexpr COLORREF kTextColour = RGB(230, 230, 230);
constexpr COLORREF kAcceptFill = RGB(10, 10, 10);
// The acceptance sentence sits in a filled box of its own width; a longer sentence widens the box
// up to the Print button (x 485) instead of wrapping out of it.
constexpr int kAcceptX = 56;
// The box is never narrower than this, even for a short sentence.
constexpr int kAcceptWidth = 300;
// The right edge the box may reach, leaving a gap before Print at x 485, so the box is at most 420
// wide.
constexpr int kAcceptRightLimit = 476;
constexpr int kAcceptMargin = 8;  // fill after the sentence's last letter

// The print dialog's library, and the spooler it brings along, is loaded from the system folder
// when the agreement is first printed: most runs never print, and an import would keep both
// mapped from start-up. Kept for the life of the process.
using PrintDialogFn = BOOL(WINAPI*)(PRINTDLGW*);
// The library is loaded once, on the first call, as a function-local static. Returns nullptr when
// the library or its export is missing, and the caller then skips printing.
PrintDialogFn printDialog() {
    static const Base::UniqueLibrary library(Base::loadSystemLibrary(L"comdlg32.dll"));
    if (!library) return nullptr;
    return reinterpret_cast<PrintDialogFn>(reinterpret_cast<void*>(GetProcAddress(library.get(), "PrintDlgW")));
}

// EM_STREAMIN callback: the cookie is the open file handle. A nonzero return makes the control
// stop streaming, and a read of zero bytes ends the stream.
DWORD CALLBACK readRtf(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* read) {
    DWORD got = 0;
    BOOL ok = ReadFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(wanted), &got, nullptr);
    *read = static_cast<LONG>(got);
    return ok ? 0 : 1;
}

}  // namespace

// The comma operator runs CRichEditCtrl::loadLibrary first and passes only the dialog id on, so
// the library is loaded before the base constructor builds the dialog.
CLicenseDlg::CLicenseDlg(bool initiallyAccepted, HWND parent)
    : CSkinPage((CRichEditCtrl::loadLibrary(), IDD_LICENSE_DIALOG), kLicenseLook, parent),
      initiallyAccepted_(initiallyAccepted),
      language_(SetUp::CProductConfig::instance().language()) {}

// Language and client packages always get the default agreement; other products get the Chinese
// one only for kSimplifiedChinese. Example: (PT_FULL, 1) gives the Chinese file, and (PT_Client,
// 1) gives the default file.
std::string CLicenseDlg::agreementFileName(int productType, int language) {
    if (productType == SetUp::PT_Language || productType == SetUp::PT_Client) return kAgreementFile;
    return language == kSimplifiedChinese ? kChineseAgreementFile : kAgreementFile;
}

// Follows agreementFileName case by case, so the resource written always matches the name it is
// written under.
int CLicenseDlg::agreementResourceId(int productType, int language) {
    if (productType == SetUp::PT_Language || productType == SetUp::PT_Client) return kAgreementResource;
    return language == kSimplifiedChinese ? kChineseAgreementResource : kAgreementResource;
}

BOOL CLicenseDlg::OnInitDialog() {
    CSkinPage::OnInitDialog();
    using SetUp::translate;

    // The background carries the brand at the top left: the title goes on the line below it.
    setupText(IDC_LICENSE_TITLE, translate("license"), Font1, {20, 36, 540, 22}, kTitleColour);
    setupText(IDC_LICENSE_TIP, translate("licensetip"), Font3, {20, 60, 560, 20}, kTipColour);

    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_NORMAL);
    placeControl(IDC_CLOSE_BUTTON, 568, 8, 24, 24);
    addPictureButton(closeButton_);

    text_.SubclassDlgItem(IDC_LICENSE_TEXT, m_hWnd);
    placeControl(IDC_LICENSE_TEXT, 32, 88, 550, 480);
    text_.SetBackgroundColor(kTextBackground);
    // yHeight is in twips, so 200 is a 10-point font. CFM_BOLD with dwEffects left at zero turns
    // bold off.
    CHARFORMAT2W format = {};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD;
    wcscpy(format.szFaceName, L"Microsoft YaHei");
    format.yHeight = 200;
    format.crTextColor = kTextColour;
    text_.SetDefaultCharFormat(format);

    acceptBox_.SubclassDlgItem(IDC_LICENSE_CHECK, m_hWnd);
    acceptBox_.SetBitmaps(IDB_LICENSE_CHECK_HOVER, IDB_LICENSE_CHECK_CHECKED_ALT, IDB_LICENSE_CHECK_NORMAL_ALT);
    acceptBox_.SetCheck(initiallyAccepted_ ? BST_CHECKED : BST_UNCHECKED);
    placeControl(IDC_LICENSE_CHECK, 16, 586, 24, 24);
    addPictureButton(acceptBox_);

    CWnd accept;
    accept.m_hWnd = GetDlgItem(IDC_MESSAGE_TEXT);
    const std::wstring acceptText = translate("acceptlicense");
    accept.SetWindowText(acceptText);
    accept.SetFont(Font3);
    // The drawn width of the sentence plus the margin, clamped to 300..420. Example: a 250-pixel
    // sentence gives 300, a 350-pixel one gives 358, and a 500-pixel one gives 420.
    const int acceptWidth =
        std::clamp(static_cast<int>(drawnSize(acceptText, Font3, kAcceptRightLimit - kAcceptX).cx) + kAcceptMargin,
                   kAcceptWidth, kAcceptRightLimit - kAcceptX);
    placeControl(IDC_MESSAGE_TEXT, kAcceptX, 589, acceptWidth, 20);
    // OnCtlColor paints the sentence's background with this brush; the smart handle frees it with
    // the page.
    acceptFill_.reset(CreateSolidBrush(kAcceptFill));

    setupButton(printButton_, IDC_LICENSE_PRINT, translate("print"), ButtonRole::secondary, {485, 588, 96, 32}, 5);

    // The default character format is set before the RTF streams in.
    loadAgreement();
    fitTexts();
    return TRUE;
}

HBRUSH CLicenseDlg::OnCtlColor(HDC dc, HWND control, UINT message) {
    // Only the acceptance sentence gets the dark fill and grey text. SetBkColor matches the brush
    // so the glyph cells blend into the box.
    if (::GetDlgCtrlID(control) == IDC_MESSAGE_TEXT && message == WM_CTLCOLORSTATIC) {
        ::SetTextColor(dc, kTipColour);
        ::SetBkColor(dc, kAcceptFill);
        return static_cast<HBRUSH>(acceptFill_.get());
    }
    return CSkinPage::OnCtlColor(dc, control, message);
}

void CLicenseDlg::loadAgreement() {
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    const std::string name = agreementFileName(config.productType(), language_);
    // The result of liberateToTemp decides whether the text is loaded and also whether print may
    // run later.
    agreementWritten_ = Base::liberateToTemp(name, agreementResourceId(config.productType(), language_), "RTF");
    if (!agreementWritten_) return;  // no agreement in this build: the text stays empty
    Base::UniqueHandle file(CreateFileW(Base::toWide(Base::tempDir() + name).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;  // no agreement in this build: the text stays empty
    ::SetWindowTextW(text_.m_hWnd, L"");
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(file.get());
    stream.pfnCallback = readRtf;
    ::SendMessageW(text_.m_hWnd, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    // Invalidates the control's area of the page so the skinned background is repainted under the
    // new text.
    RECT area = text_.rectInParent();
    ::InvalidateRect(m_hWnd, &area, TRUE);
}

BOOL CLicenseDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        // The close button is the page's only way out. A ticked box returns IDOK and an unticked
        // one IDCANCEL, whatever the box started as.
        case IDC_CLOSE_BUTTON: EndDialog(acceptBox_.GetCheck() == BST_CHECKED ? IDOK : IDCANCEL); return TRUE;
        case IDC_LICENSE_PRINT: print(); return TRUE;
        case IDC_LICENSE_CHECK: return TRUE;  // the box only records the answer
        default: return CSkinPage::OnCommand(id, code, control);
    }
}

void CLicenseDlg::print() {
    if (!agreementWritten_) return;  // never print a file this run did not write
    const std::string name = language_ == kSimplifiedChinese ? kChineseAgreementFile : kAgreementFile;
    const std::wstring document = Base::toWide(Base::tempDir() + name);
    PRINTDLGW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = m_hWnd;
    // PD_RETURNDC hands back a printer device context, which this method deletes at the end.
    // PD_NOPAGENUMS and PD_NOSELECTION leave printing the whole document as the only choice.
    dialog.Flags =
        PD_ALLPAGES | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE | PD_RETURNDC;
    const PrintDialogFn showPrintDialog = printDialog();
    if (!showPrintDialog || !showPrintDialog(&dialog)) return;
    // The device-mode and device-names blocks are not used after the dialog, so they are freed at
    // once.
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    if (!dialog.hDC) return;
    HDC printer = dialog.hDC;
    // A copy count of zero or less is treated as one copy.
    const int copies = dialog.nCopies > 0 ? dialog.nCopies : 1;

    // The agreement is laid out on the printer's page in twips, page after page.
    const int dpiX = GetDeviceCaps(printer, LOGPIXELSX), dpiY = GetDeviceCaps(printer, LOGPIXELSY);
    // There are 1440 twips to the inch: a page 5100 device pixels wide at 600 dpi is 12240 twips,
    // which is 8.5 inches.
    RECT page = {0, 0, MulDiv(GetDeviceCaps(printer, PHYSICALWIDTH), 1440, dpiX),
                 MulDiv(GetDeviceCaps(printer, PHYSICALHEIGHT), 1440, dpiY)};
    // 720 twips leave a half-inch margin on every side.
    RECT body = {720, 720, page.right - 720, page.bottom - 720};
    const LONG length = static_cast<LONG>(::SendMessageW(text_.m_hWnd, WM_GETTEXTLENGTH, 0, 0));
    DOCINFOW info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = document.c_str();
    // Each copy is a print job of its own, laid out again from the first character.
    for (int copy = 0; copy < copies; ++copy) {
        // When a job cannot start, the remaining copies are dropped as well.
        if (StartDocW(printer, &info) <= 0) break;
        FORMATRANGE range = {};
        range.hdc = range.hdcTarget = printer;
        range.rcPage = page;
        range.chrg.cpMin = 0;
        // A cpMax of -1 means up to the end of the text.
        range.chrg.cpMax = -1;
        do {
            // rc is set afresh for every page so that each page starts with the full body area.
            range.rc = body;
            StartPage(printer);
            LONG next =
                static_cast<LONG>(::SendMessageW(text_.m_hWnd, EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&range)));
            EndPage(printer);
            // A page that advances nothing would repeat for ever, so this copy stops there.
            if (next <= range.chrg.cpMin) break;
            range.chrg.cpMin = next;
        } while (range.chrg.cpMin < length);
        ::SendMessageW(text_.m_hWnd, EM_FORMATRANGE, FALSE, 0);
        EndDoc(printer);
    }
    // Releases the printer context that PD_RETURNDC handed over.
    DeleteDC(printer);
}
