// Last page when Windows must restart: after an installation (mode 0) or an uninstallation (mode 1).
#pragma once

#include <functional>
#include <string>

#include "base/command_line.h"
#include "base/unique_handle.h"
#include "foundation/product_tables.h"
#include "ui/controls/button_st.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

class CRestartDialog : public CSkinPage {
public:
    static constexpr int kAfterInstall = 0;
    static constexpr int kAfterUninstall = 1;

    explicit CRestartDialog(HWND parent = nullptr);

    void setMode(int mode) { mode_ = mode; }
    // The watchdog agent's step when the user restarts later (mode 1: start the agent, mode 0: show
    // its window); set by the opener, which holds the agent component.
    void setAgentStep(std::function<void(int mode)> step) { agentStep_ = std::move(step); }
    // Runs the restart command line (default: the system's cmd /c ..., hidden); true when it started.
    void setCommandRunner(std::function<bool(const Base::CommandLine&)> runner) { runCommand_ = std::move(runner); }

protected:
    BOOL OnInitDialog() override;
    void OnPaint() override;
    BOOL OnCommand(int id, int code, HWND control) override;

private:
    void onComplete();
    void setText(int id, const std::wstring& text, int x, int y, int width, int height, bool tooltip);

    int mode_ = kAfterInstall;
    SetUp::BrandType brandType_;
    int32_t productType_;
    int language_;
    std::wstring brandName_;
    std::wstring productName_;
    int bannerBitmapId_;
    std::function<void(int)> agentStep_;
    std::function<bool(const Base::CommandLine&)> runCommand_;

    CStatic picture_;
    Base::UniqueGdiObject pictureBitmap_;
    CButtonST restartNow_;
    CButtonST restartLater_;
    CMyButton finish_;
    CToolTipCtrl tooltip_;
};
