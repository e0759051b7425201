// The page that runs a job: hands the wizard's choices to the engine, shows its progress and
// current step, and opens the finish page when the engine reports the end.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ui/controls/button_st.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/controls/my_progress.h"
#include "ui/page.h"
#include "ui/tip_dlg.h"

class CInstallingDlg : public CSkinPage {
public:
    explicit CInstallingDlg(HWND parent = nullptr);

    // The text in front of "Installing…" for an install type.
    static std::wstring productLabel(int installType, const std::wstring& brandName);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;
    BOOL PreTranslateMessage(MSG* message) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    void registerCallbacks();
    void startJob();
    void onInstallDone();
    void onCancel();
    // The cancel watcher reported the job's end (after a cancel or a failure): the rollback starts.
    void onCancelFinished();
    // A recipe failed fatally: the page stops offering a cancel and waits for the job's end.
    void onJobFailed();
    // After the rollback of a cancelled or failed run (or at once when a failed job changed an
    // installation in place): its message, then the end of the process with its exit code.
    [[noreturn]] void endStoppedRun();
    // Repair or modify found no installation to work on: no job runs, the close button ends the run.
    void offerWayOutWithoutJob();
    // The agent's recovery after a cancelled or aborted run: started again where it was installed.
    void recoverAgent();
    // Repair and upgrade of the client run where its record says it is installed.
    static std::string clientLocation();
    void removeOldClientShortcuts();
    // The language job reported a payload it could not deploy: tell the user and end the run.
    void onLanguageAbort();
    // The language job ended with translation folders it could not fill: tell the user and end.
    void onLanguageIncomplete();

    std::atomic<int> doneNotices_{1};   // the completion message is posted only while it is 1
    bool succeeded_ = true;             // false once the user cancelled or a fatal step failed
    bool rollbackStarted_ = false;      // the 100 % reported from here on is the rollback's
    bool confirmingCancel_ = false;     // the cancel question is open
    bool doneWhileConfirming_ = false;  // the job ended while the question was open
    bool noJob_ = false;                // repair or modify found nothing to work on
    std::atomic<bool> engineReported_{false};
    const int productType_;
    const int installType_;
    const std::wstring brandName_;

    CButtonST closeButton_;
    CStatic label_;
    CStatic status_;
    CMyProgress progress_;
    CMyButton cancelButton_;
    CToolTipCtrl tooltip_;
    std::unique_ptr<CTipDlg> waitTip_;  // the waiting box while a cancel is in progress
};
