// The application object: its start-up operation is the whole control flow of a run.
#pragma once

#include <string>

class CsetupApp {
public:
    explicit CsetupApp(std::wstring commandLine) : commandLine_(std::move(commandLine)) {}

    // Start-up, then exactly one road. TRUE only on the early exits (configuration unreadable,
    // another installer running, ADS staging done, client cache check failed); the run ends
    // when it returns either way.
    int InitInstance();

private:
    void startLog();
    // False when the run must end here (the scope forbids this user's installation).
    bool settleClientScope();
    // Chooses and runs the road for the installed state and the command line.
    int selectRoad();
    int runWizard();
    int runSilent();
    int runSilentServerInstall(int productType);
    int runMaintenance();
    int runUpgrade();

    std::wstring commandLine_;  // raw text after the program name, untokenised
    std::string narrowCommandLine_;
};

// Shows a one-button message with the text of a translation key (or a ready text).
void showTip(const std::wstring& text);
void showTipKey(const std::string& key);
// Whether this process runs with an elevated (administrator) token.
bool isElevated();
