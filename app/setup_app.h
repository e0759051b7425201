// The application object: its start-up operation is the whole control flow of a run.
#pragma once

#include <string>

#include "app/client_scope.h"

namespace Base {
struct TempFolderPreparation;
}

class CsetupApp {
public:
    explicit CsetupApp(std::wstring commandLine) : commandLine_(std::move(commandLine)) {}

    // Start-up, then exactly one road. Returns the process exit code (foundation/exit_codes.h) of
    // the roads that end here; the pages end the process themselves with theirs.
    int InitInstance();

private:
    void startLog();
    // Logs how the temporary folder was prepared; false (after telling the user) when it is not ours.
    bool acceptTempFolder(const Base::TempFolderPreparation& preparation);
    // kExitSuccess when the run goes on; else the exit code of the scope's refusal.
    int settleClientScope();
    // Chooses and runs the road for the installed state and the command line.
    int selectRoad();
    int runWizard();
    int runSilent();
    int runQuietClient();
    int runSilentServerInstall(int productType);
    int runMaintenance();
    int runUpgrade();
    bool quietClient() const;

    std::wstring commandLine_;  // raw text after the program name, untokenised
    std::string narrowCommandLine_;
};

// Shows a one-button message with the text of a translation key (or a ready text). A run with a
// command line (silent or quiet) never waits on a box: the text goes to the log instead.
void showTip(const std::wstring& text);
void showTipKey(const std::string& key);
