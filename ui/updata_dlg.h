// The page of the upgrade road (an older version is installed): both versions, then "Upgrade"
// hands over to the installing page or "Later" gives up.
#pragma once

#include "base/unique_handle.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

class CUpdataDlg : public CSkinPage {
public:
    explicit CUpdataDlg(HWND parent = nullptr);

    // The check before the upgrade; false after the tip that stops it was shown.
    bool CheckBeforeUpdata();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    void onUpgrade();
    void onLater();

    const int productType_;
    CStatic productIcon_;
    Base::UniqueGdiObject productIconBitmap_;
    CMyButton upgradeButton_;
    CMyButton laterButton_;
};
