#include "ui/installing_dlg.h"

#include <cstdlib>

#include "base/folder_security.h"
#include "base/text.h"
#include "engine/agent_steps.h"
#include "engine/installed_state.h"
#include "foundation/install_choices.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/exit_codes.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "foundation/uninstall_records.h"
#include "ui/fonts.h"
#include "ui/install_finish_dlg.h"
#include "ui/job_progress.h"
#include "ui/page_ids.h"
#include "ui/resource_ids.h"
#include "ui/restart_dialog.h"
#include "ui/tip_certain_dlg.h"
#include "ui/tip_dlg.h"

namespace {

constexpr PageLook kInstallingLook = {720, 456, IDB_BACKGROUND_WIZARD, true, true, true};
constexpr COLORREF kProgressBackground = RGB(26, 29, 33);
constexpr COLORREF kTextColour = RGB(178, 178, 178);
constexpr int kTooltipWidth = 300;
constexpr int kTooltipShowMs = 10000;
constexpr const char* kKeyDeploymentIncomplete = "languagedeployincomplete";
constexpr const char* kKeyClientShortcut = "zelproclient";
constexpr const char* kKeyUninstallShortcut = "uninstallzelclient";
constexpr const wchar_t* kPlayerShortcut = L"QvPlayer";

bool isServerProduct(int productType) {
    return productType == SetUp::PT_FULL || productType == SetUp::PT_ADS || productType == SetUp::PT_OpenAPI ||
           productType == SetUp::PT_SAC;
}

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
      brandName_(Base::toWide(SetUp::CProductConfig::instance().brandName())) {}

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

    setupButton(cancelButton_, IDC_INSTALLING_CANCEL, translate("cancel"), ButtonRole::secondary, {584, 464, 96, 32});

    registerCallbacks();

    // Another instance that changed what is installed since this run looked would make every
    // decision of this run wrong: stop before anything starts.
    if (SetUp::CInstallOptions::instance().roadKind() != CInstallState::readNow()) {
        CTipDlg tip(m_hWnd);
        tip.setMessage(translate("installingMutextip"));
        tip.DoModal();
        std::exit(SetUp::kExitAlreadyRunning);
    }
    startJob();
    return TRUE;
}

void CInstallingDlg::registerCallbacks() {
    connectJobProgress(m_hWnd, progress_.m_hWnd, status_.m_hWnd, doneNotices_);
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    HWND page = m_hWnd;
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
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    const SetUp::CInstallOptions& options = SetUp::CInstallOptions::instance();
    const int roadKind = options.roadKind();
    const bool client = productType_ == SetUp::PT_Client;
    if (roadKind == CInstallState::kNotInstalled) {
        if (productType_ == SetUp::PT_Language) {
            // The language pack cannot be stopped half-way: no close and no cancel.
            closeButton_.ShowWindow(SW_HIDE);
            cancelButton_.ShowWindow(SW_HIDE);
            engine.startLanguageInstall();
            return;
        }
        closeButton_.EnableWindow(TRUE);
        cancelButton_.ShowWindow(SW_SHOW);
        const std::string path = Base::toNarrow(options.programPath());
        if (isServerProduct(productType_)) engine.startServerInstall(options.features(), path, false);
        else if (client) engine.startClientInstall(path, false);
        else SLOG("product type %d has no installation job", productType_);
        return;
    }
    // Maintenance and upgrade change an installation in place: they cannot be cancelled.
    closeButton_.ShowWindow(SW_HIDE);
    cancelButton_.ShowWindow(SW_HIDE);
    if (roadKind == CInstallState::kOlderInstalled) {
        closeButton_.SetBitmaps(IDB_CLOSE_PAGE_DISABLED, IDB_CLOSE_PAGE_DISABLED, IDB_CLOSE_PAGE_DISABLED);
    } else if (options.maintenanceAction() == SetUp::kActionModify) {
        if (!engine.startModify(options.features())) offerWayOutWithoutJob();
        return;
    } else if (client) {
        removeOldClientShortcuts();
    }
    if (client) engine.startClientInstall(clientLocation(), false);
    else if (!engine.restore(false)) offerWayOutWithoutJob();
}

void CInstallingDlg::offerWayOutWithoutJob() {
    SETUP_LOG_NAME("CInstallingDlg::OnInitDialog");
    SLOG("no installation path: nothing to repair or modify");
    noJob_ = true;
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_NORMAL);
    closeButton_.EnableWindow(TRUE);
    closeButton_.ShowWindow(SW_SHOW);
}

std::string CInstallingDlg::clientLocation() {
    if (Base::processElevated()) {
        const std::string machine = SetUp::clientRecordLocation(true);
        if (!machine.empty()) return machine;
    }
    return SetUp::clientRecordLocation(false);
}

void CInstallingDlg::removeOldClientShortcuts() {
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    const std::wstring product = config.productName(std::nullopt, false);
    SetUp::CMenuAndDesk menu(SetUp::CProcessMgr::instance().installPath());
    for (const std::wstring& name :
         {SetUp::formatTranslated(kKeyClientShortcut, product), SetUp::formatTranslated(kKeyUninstallShortcut, product),
          std::wstring(kPlayerShortcut)}) {
        menu.DelStartMenuShortcutIcon(name, false, L"");
        menu.deleteDesktopShortcut(name);
    }
}

BOOL CInstallingDlg::PreTranslateMessage(MSG* message) {
    tooltip_.RelayEvent(message);
    return CSkinPage::PreTranslateMessage(message);
}

BOOL CInstallingDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_CLOSE_BUTTON && noJob_) quitFromPage(SetUp::kExitBaseProductMissing);
    if (id == IDC_CLOSE_BUTTON || id == IDC_INSTALLING_CANCEL) {
        onCancel();
        return TRUE;
    }
    return CSkinPage::OnCommand(id, code, control);
}

void CInstallingDlg::onCancel() {
    SETUP_LOG_NAME("CInstallingDlg::OnBnClickedCancel");
    if (!::IsWindowEnabled(closeButton_.m_hWnd) && !::IsWindowEnabled(cancelButton_.m_hWnd)) return;
    CTipCertainDlg confirm(m_hWnd);
    confirm.setMessage(SetUp::translate("cancelinstalltip"));
    confirmingCancel_ = true;
    const bool confirmed = confirm.DoModal() == IDOK;
    confirmingCancel_ = false;
    // A failure that came while the question was open already stops and rolls back the job.
    if (!succeeded_) return;
    if (!confirmed) {
        if (doneWhileConfirming_) onInstallDone();
        return;
    }
    // A job that ended while the question was open is rolled back all the same: the user said so.
    doneWhileConfirming_ = false;

    succeeded_ = false;
    engineReported_ = false;
    closeButton_.SetBitmaps(IDB_CLOSE_PAGE_HOVER, IDB_CLOSE_PAGE_PRESSED, IDB_CLOSE_PAGE_DISABLED);
    closeButton_.EnableWindow(FALSE);
    cancelButton_.EnableWindow(FALSE);
    SetUp::CProcessMgr::instance().requestCancel();
    if (engineReported_) return;
    if (!waitTip_) {
        waitTip_ = std::make_unique<CTipDlg>(m_hWnd);
        waitTip_->setWaiting(true);
        waitTip_->setWaitingText(SetUp::translate("cancelinstall"));
    }
    SLOG("start wait cancel operator.");
    // The cancel watcher's message ends this box from inside its own modal loop.
    waitTip_->DoModal();
}

void CInstallingDlg::onCancelFinished() {
    if (waitTip_ && waitTip_->m_hWnd) {
        SETUP_LOG_NAME("CInstallingDlg::CancelCallBack");
        SLOG("cancel operator finished.");
        waitTip_->EndDialog(IDOK);
    }
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    if (engine.jobFailed() && !engine.rollsBackOnFailure()) endStoppedRun();
    // The job may have reached 100 % (and used up the completion message) just before the cancel:
    // the rollback's own 100 % must reach the page again.
    rollbackStarted_ = true;
    doneNotices_ = 1;
    engine.resumeAfterCancel();
}

void CInstallingDlg::onJobFailed() {
    SETUP_LOG_NAME("CInstallingDlg::OnInstallAbort");
    SLOG("a fatal step failed: the job stops and is rolled back.");
    // From here the page only waits: the cancel watcher reports the job's end, the rollback runs
    // and its 100 % shows the failure.
    succeeded_ = false;
    closeButton_.EnableWindow(FALSE);
    cancelButton_.EnableWindow(FALSE);
}

void CInstallingDlg::endStoppedRun() {
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    // The rollback's last clean-up is done before the run may end (100 % comes after it anyway).
    engine.waitForRollback();
    recoverAgent();
    const bool failed = engine.jobFailed();
    CTipDlg tip(m_hWnd);
    tip.setMessage(failed ? engine.failureText() : SetUp::translate("installstop"));
    tip.DoModal();
    quitFromPage(failed ? SetUp::kExitFailedRolledBack : SetUp::kExitUserCancelled);
}

void CInstallingDlg::recoverAgent() { SetUp::AgentSteps::start(SetUp::CProcessMgr::instance().installPath(), false); }

INT_PTR CInstallingDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    if (message == SetUp::WM_INSTALL_DONE) {
        handled = true;
        onInstallDone();
        return 0;
    }
    if (message == SetUp::WM_CANCEL_FINISHED) {
        handled = true;
        onCancelFinished();
        return 0;
    }
    if (message == SetUp::WM_INSTALL_ABORT) {
        handled = true;
        if (productType_ == SetUp::PT_Language) onLanguageAbort();
        onJobFailed();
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
    std::exit(SetUp::kExitDamagedPayload);
}

void CInstallingDlg::onLanguageIncomplete() {
    // The log names what is missing; the finish page would claim a success that did not happen.
    CTipDlg tip(m_hWnd);
    tip.setMessage(SetUp::translate(kKeyDeploymentIncomplete));
    tip.DoModal();
    // Files held open or folders that cannot be written kept part of the payload out.
    std::exit(SetUp::kExitPartialFailure);
}

void CInstallingDlg::onInstallDone() {
    // Answered once the question is closed: a finish page must not open under it.
    if (confirmingCancel_) {
        doneWhileConfirming_ = true;
        return;
    }
    // The job's own end, overtaken by a cancel or a failure: the rollback's end follows.
    if (!succeeded_ && !rollbackStarted_) return;
    if (productType_ == SetUp::PT_Language && !SetUp::CProcessMgr::instance().undeployedTranslations().empty())
        onLanguageIncomplete();
    if (!succeeded_) endStoppedRun();  // cancelled or failed, and rolled back
    EndDialog(IDCANCEL);
    if (productType_ == SetUp::PT_OpenAPI) {
        CRestartDialog restart;
        restart.setMode(CRestartDialog::kAfterInstall);
        restart.DoModal();
        return;
    }
    const CInstallState& state = CInstallState::instance();
    if (productType_ == SetUp::PT_FULL && state.state() == CInstallState::kSameVersion && state.dropDatabaseData)
        SetUp::CProcessMgr::instance().delDBPath();
    CInstallFinishDlg finish;
    finish.DoModal();
}
