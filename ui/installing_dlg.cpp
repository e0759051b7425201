#include "ui/installing_dlg.h"

#include <cstdlib>

#include "app/installed_state.h"
#include "base/text.h"
#include "engine/install_options.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "ui/fonts.h"
#include "ui/install_finish_dlg.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"
#include "ui/tip_dlg.h"

namespace {

constexpr PageLook kInstallingLook = {720, 456, IDB_BACKGROUND_WIZARD, true, true, true};
constexpr COLORREF kProgressBackground = RGB(26, 29, 33);
constexpr COLORREF kTextColour = RGB(178, 178, 178);
constexpr int kTooltipWidth = 300;
constexpr int kTooltipShowMs = 10000;
constexpr int kProgressPacingMs = 100;
// Exit code of a run whose language payload could not be deployed, so that whoever started the
// installer learns it too.
constexpr int kDeploymentFailedExit = 1;

struct LabelRow {
    int installType;
    const wchar_t* text;  // nullptr: composed from the brand name
    const wchar_t* suffix;
};
constexpr LabelRow kProductLabels[] = {
    {0, L"Zelvanthor Professional", nullptr},
    {1, L"Zelvanthor Professional Control Client", nullptr},
    {2, L"Zelvanthor Professional ADS", nullptr},
    {3, L"Zelvanthor Professional OpenAPI", nullptr},
    {4, L"Zelvanthor Professional Sac", nullptr},
    {9, L"Zelvanthor Professional language", nullptr},
    {10, nullptr, L" Control"},
    {11, nullptr, L""},
    {12, nullptr, L" ADS"},
    {13, nullptr, L" OpenAPI"},
};

}  // namespace

std::wstring CInstallingDlg::productLabel(int installType, const std::wstring& brandName) {
    for (const auto& row : kProductLabels)
        if (row.installType == installType) return row.text ? row.text : brandName + row.suffix;
    return L"";
}

CInstallingDlg::CInstallingDlg(HWND parent)
    : CSkinPage(IDD_INSTALLING_DIALOG, kInstallingLook, parent),
      productType_(SetUp::CProductConfig::instance().productType()),
      installType_(SetUp::CProductConfig::instance().installType()),
      brandName_(Base::toWide(SetUp::CProductConfig::instance().brandName())),
      observedState_(CInstallState::instance().state()) {}

BOOL CInstallingDlg::OnInitDialog() {
    CSkinPage::OnInitDialog();
    using SetUp::translate;

    ::SetWindowTextW(m_hWnd, SetUp::CProductConfig::instance().productName().c_str());
    ::ShowWindow(GetDlgItem(IDC_PRODUCT_ICON), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_PAGE_TITLE), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_BANNER), SW_HIDE);

    closeButton_.SubclassDlgItem(IDC_CLOSE_BUTTON, m_hWnd);
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_NORMAL);
    placeControl(IDC_CLOSE_BUTTON, 688, 10, 24, 24);
    addPictureButton(closeButton_);

    const std::wstring labelText = productLabel(installType_, brandName_) + L" " + translate("YouAreSettingUpfHmXPufG");
    label_.SubclassDlgItem(IDC_INSTALLING_LABEL, m_hWnd);
    label_.SetWindowText(labelText);
    label_.SetFont(Font3);
    placeControl(IDC_INSTALLING_LABEL, 60, 309, 600, 24);
    setTextColour(IDC_INSTALLING_LABEL, kTextColour);
    tooltip_.Create(m_hWnd);
    tooltip_.AddTool(label_.m_hWnd, labelText);
    tooltip_.SetMaxTipWidth(kTooltipWidth);
    tooltip_.SetAutoPopDelay(kTooltipShowMs);
    addTooltip(tooltip_);

    status_.SubclassDlgItem(IDC_INSTALLING_STATUS, m_hWnd);
    status_.SetFont(Font3);
    placeControl(IDC_INSTALLING_STATUS, 12, 420, 350, 20);
    setTextColour(IDC_INSTALLING_STATUS, kTextColour);

    progress_.SubclassDlgItem(IDC_INSTALLING_PROGRESS, m_hWnd);
    progress_.setTrackColour(kProgressBackground);
    progress_.SetRange(0, 100);
    progress_.SetPos(0);
    placeControl(IDC_INSTALLING_PROGRESS, 12, 408, 696, 4);

    cancelButton_.SubclassDlgItem(IDC_INSTALLING_CANCEL, m_hWnd);
    cancelButton_.setPrimary(false);
    cancelButton_.SetWindowText(translate("cancel"));
    cancelButton_.SetFont(Font2);
    placeControl(IDC_INSTALLING_CANCEL, 584, 464, 96, 32);

    registerCallbacks();

    // Another instance that changed what is installed since this run looked would make every
    // decision of this run wrong: stop before anything starts.
    if (SetUp::CInstallOptions::instance().roadKind() != observedState_) {
        CTipDlg tip(m_hWnd);
        tip.setMessage(translate("installingMutextip"));
        tip.DoModal();
        std::exit(0);
    }
    startJob();
    return TRUE;
}

void CInstallingDlg::registerCallbacks() {
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    HWND page = m_hWnd;
    HWND bar = progress_.m_hWnd;
    HWND status = status_.m_hWnd;
    engine.setOnProgress([this, page, bar](int percent) {
        ::SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
        ::Sleep(kProgressPacingMs);
        int expected = 1;
        if (percent == 100 && doneNotices_.compare_exchange_strong(expected, 2))
            ::PostMessageW(page, SetUp::WM_INSTALL_DONE, 0, 0);
    });
    engine.setOnStatusText([page, status](const std::wstring& text) {
        ::SetWindowTextW(status, text.c_str());
        RECT area;
        ::GetWindowRect(status, &area);
        ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&area), 2);
        ::InvalidateRect(page, &area, TRUE);
    });
    engine.setOnCancelFinished([this, page] {
        engineReported_ = true;
        ::PostMessageW(page, SetUp::WM_CANCEL_FINISHED, 0, 0);
    });
    engine.setOnAbort([this, page] {
        engineReported_ = true;
        ::PostMessageW(page, SetUp::WM_INSTALL_ABORT, 0, 0);
    });
}

void CInstallingDlg::startJob() {
    SETUP_LOG_NAME("CInstallingDlg::OnInitDialog");
    const int roadKind = SetUp::CInstallOptions::instance().roadKind();
    if (roadKind == CInstallState::kNotInstalled && productType_ == SetUp::PT_Language) {
        // The language pack cannot be stopped half-way: no close and no cancel.
        closeButton_.ShowWindow(SW_HIDE);
        cancelButton_.ShowWindow(SW_HIDE);
        SetUp::CProcessMgr::instance().startLanguageInstall();
        return;
    }
    SLOG("road %d of product type %d has no job in this build", roadKind, productType_);
}

BOOL CInstallingDlg::PreTranslateMessage(MSG* message) {
    tooltip_.RelayEvent(message);
    return CSkinPage::PreTranslateMessage(message);
}

BOOL CInstallingDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_CLOSE_BUTTON || id == IDC_INSTALLING_CANCEL) return TRUE;  // only shown for cancellable jobs
    return CSkinPage::OnCommand(id, code, control);
}

INT_PTR CInstallingDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    if (message == SetUp::WM_INSTALL_DONE) {
        handled = true;
        onInstallDone();
        return 0;
    }
    if (message == SetUp::WM_INSTALL_ABORT && productType_ == SetUp::PT_Language) {
        handled = true;
        onLanguageAbort();
        return 0;
    }
    return CSkinPage::OnMessage(message, wParam, lParam, handled);
}

void CInstallingDlg::onLanguageAbort() {
    // The job stopped before copying anything because its payload is damaged: the installer
    // package itself is broken, which is what this message already tells at start-up.
    CTipDlg tip(m_hWnd);
    tip.setMessage(SetUp::translate("InitializationFailed"));
    tip.DoModal();
    std::exit(kDeploymentFailedExit);
}

void CInstallingDlg::onInstallDone() {
    if (!succeeded_) return;
    EndDialog(IDCANCEL);
    CInstallFinishDlg finish;
    finish.DoModal();
}
