/*
 * Connects the engine singleton's progress and status callbacks to one page's controls. The
 * callbacks run on the reporting thread and reach the page only through window messages.
 */
#include "ui/job_progress.h"

#include <commctrl.h>

#include <string>

#include "engine/process_mgr.h"

namespace {
constexpr int kProgressPacingMs = 100;
}  // namespace

void connectJobProgress(HWND page, HWND bar, HWND status, std::atomic<int>& doneNotices) {
    SetUp::CProcessMgr& engine = SetUp::CProcessMgr::instance();
    engine.setOnProgress([page, bar, &doneNotices](int percent) {
        ::SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
        ::Sleep(kProgressPacingMs);
        // The exchange turns 1 into 2 only once, so any later 100 % posts nothing. The counter
        // must live as long as the engine may call back.
        int expected = 1;
        if (percent == 100 && doneNotices.compare_exchange_strong(expected, 2))
            ::PostMessageW(page, SetUp::WM_INSTALL_DONE, 0, 0);
    });
    engine.setOnStatusText([page, status](const std::wstring& text) {
        ::SetWindowTextW(status, text.c_str());
        RECT area;
        ::GetWindowRect(status, &area);
        ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&area), 2);
        ::InvalidateRect(page, &area, TRUE);
    });
}
