// First page of a fresh installation: licence acceptance and "Install Now", and behind a toggle a
// custom view in which the user picks features, an installation mode and the program and database
// directories (the language pack has nothing to customise and hides the toggle).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/install_choices.h"
#include "ui/controls/button_st.h"
#include "ui/controls/my_button.h"
#include "ui/controls/my_text_button.h"
#include "ui/controls/path_edit.h"
#include "ui/page.h"

class CStartDlg : public CSkinPage {
public:
    explicit CStartDlg(HWND parent = nullptr);

    // Chosen by the road selection before the modal run: 0 FULL, 5 SAC, 6 control client, 8 ADS;
    // the OpenAPI page takes its own from the installation options; unset for the language pack.
    void setInstallScenario(int scenario) { installScenario_ = scenario; }

    // What the running machine must not have for this product (running client, agent or player,
    // a 32-bit system for the platform). Needs no window: the silent road runs it on a page that
    // is never shown. False refuses; some refusals tell the user why.
    bool productPreChecks();

    // The checks and decisions of "Install Now": selection, paths, directories to clear, free
    // space; on success the installation options and state hold the user's choices. False leaves
    // the page as it was.
    bool InstallProcess();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;
    bool drawBackground(HDC dc) override;

private:
    void initLicenceControls();
    void initCustomView();
    void initPathGroups();

    void toggleCustomView();
    void applyScenarioView();
    // The storage access component beside the platform or OpenAPI (view 5), and OpenAPI beside the
    // storage access component (its view 2), go under the root of the installation they join.
    bool joinsExistingRoot() const;
    void offerExistingServerLocation();

    void onServerBox();
    void onStreamBox();
    void onModeRadio(int clicked);
    void setDatabaseBrowseEnabled(bool enabled);

    void browse(bool database);
    void refreshFreeSpace(bool database);
    // A transparent text whose old text must not show through the new one.
    void replaceText(int controlId, const std::wstring& text);

    bool collectSelection(std::vector<int>& features);
    void recordMode(bool withSharedStorage);
    bool acceptPath(const CPathEdit& edit, std::wstring& base);
    bool takeExistingPlatformPaths(int scenario);
    // Asks whether to empty `directory`; false when the installation must stop here.
    bool offerToClear(const std::string& directory, const char* questionKey, const char* failureKey,
                      const char* closedLog);
    void tip(const std::wstring& message);

    void onLicenceBox();
    void openLicence();
    void onInstallNow();
    void onClose();
    void setInstallEnabled(bool enabled);

    int scenario() const { return installScenario_.value_or(SetUp::kScenarioNone); }

    const int brandType_;
    const int productType_;
    const int language_;
    const std::wstring brandName_;
    const bool adminMode_;
    std::optional<int> installScenario_;
    bool licenceFirstTime_ = true;  // the next tick of the licence box opens the licence page
    bool customShown_ = false;
    std::wstring programBase_;
    std::wstring databaseBase_;
    int databaseFreeMB_ = 0;
    int programFreeMB_ = 0;

    CButtonST closeButton_;
    CButtonST licenceBox_;
    CMyTextButton licenceLink_;
    CMyButton installNow_;
    CMyTextButton customLink_;
    CButtonST customToggle_;
    CButtonST serverBox_;
    CButtonST clientBox_;
    CButtonST streamBox_;
    CButtonST normalRadio_;
    CButtonST mirrorRadio_;
    CButtonST sharedRadio_;
    CPathEdit databaseEdit_;
    CPathEdit programEdit_;
    CButtonST databaseBrowse_;
    CButtonST programBrowse_;
};
