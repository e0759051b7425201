// First page of the maintenance road (the same version is installed): Modify, Repair or Remove.
// Modify and Repair hand over to the installing page, Remove to the uninstalling page.
#pragma once

#include <string>
#include <vector>

#include "base/unique_handle.h"
#include "foundation/install_choices.h"
#include "ui/controls/button_st.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

class CSecondInstallDlg : public CSkinPage {
public:
    explicit CSecondInstallDlg(HWND parent = nullptr);

    // The checks before each action; false after the tip that stops it was shown.
    bool CheckBeforeModify();
    bool CheckBeforeRepair();
    bool CheckBeforeRemove();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    bool drawBackground(HDC dc) override;

private:
    void layout();
    void setupFeatureBox(CButtonST& box, int boxId, int labelId, const char* key, bool ticked);
    void chooseAction(int action);
    // Enables the feature boxes and the database row as the action and the ticks allow.
    void refreshFeatureControls();
    void setDatabaseRowEnabled(bool enabled);
    void setLabelEnabled(int labelId, bool enabled);
    void showDatabasePath(const std::string& path);
    void onBrowse();
    void onNext();
    void onModify();
    void onRepair();
    void onRemove();
    void onCancel();
    void showTip(const std::wstring& message);
    void repaintControl(int controlId);
    bool ticked(const CButtonST& box) const { return box.GetCheck() == BST_CHECKED; }

    const int productType_;
    const bool showsFeatures_;            // only the platform lets the user choose its features
    std::vector<int> installedFeatures_;  // read once at construction
    bool serverInstalled_ = false;
    int action_ = SetUp::kActionNone;  // a MaintenanceAction
    std::string databasePath_;         // shown in the edit; changed only by browsing

    CButtonST closeButton_;
    CButtonST modifyRadio_;
    CButtonST repairRadio_;
    CButtonST removeRadio_;
    CButtonST serverBox_;
    CButtonST clientBox_;
    CButtonST streamBox_;
    CEdit databaseEdit_;
    CButtonST browseButton_;
    CMyButton nextButton_;
    CMyButton cancelButton_;
    Base::UniqueGdiObject editFill_;
    CToolTipCtrl tooltip_;
};
