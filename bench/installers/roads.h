// One measured run of each installer: ours and NSIS through their pages, NSIS and MSI silent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "deployment.h"

namespace Bench {

struct RunResult {
    std::string failure;         // empty when the run completed and deployed every file
    double windowShown = -1;     // process start to its first page's window visible (s)
    double firstPage = -1;       // process start to that page painted on the screen (s)
    double deploy = -1;          // start of the job to its end (s)
    double peakAtFirstPage = 0;  // MiB, PeakWorkingSetSize when the first page was painted
    double peak = 0;             // MiB, PeakWorkingSetSize over the run
    // Ours only, seconds after "Install Now": the installing page shown, the progress bar at each
    // of the job's five steps (20 % ... 100 %), the finish page shown.
    std::vector<double> stages;
};

constexpr int kJobSteps = 5;

// A cancel pressed during our job: the press, then the question answered "OK", then the wait for
// the rollback's end ("Installation cancelled" shows after its last clean-up).
// The failure of a cancel run whose job ended before Cancel could be pressed.
constexpr const char* kEndedBeforePress = "n/a: the job ended before the press";

struct CancelResult {
    std::string failure;        // empty when the run went as planned
    double pressedAt = -1;      // seconds after "Install Now"
    int barAtPress = -1;        // the progress bar's position then (%)
    double latency = -1;        // the question's "OK" to the message (s)
    double untilRollback = -1;  // of it, the wait for the running step: "OK" to the waiting box's end (s)
    std::string residue;        // what the machine shows that it did not before ("" when nothing)
};

// Our setup.exe: start page, licence box (licence page opened and closed), "Install Now",
// finish page (the job's end), "Finish".
RunResult runOursWizard(const std::string& exe, const Deployment& deployment);
// Our setup.exe as in runOursWizard, with Cancel pressed atSeconds after "Install Now"; `residue`
// tells what the machine shows that it did not before ("" when nothing), read while the message shows.
CancelResult runOursCancel(const std::string& exe, const Deployment& deployment, double atSeconds,
                           const std::function<std::string()>& residue);
// The NSIS peer with its pages: licence page, agreement box, "Install", the progress page closes
// itself when done (the job's end).
RunResult runNsisWizard(const std::string& exe, const Deployment& deployment);
// The NSIS peer with /S: the job is the process, start to exit.
RunResult runNsisSilent(const std::string& exe, const Deployment& deployment);
// The MSI peer with msiexec /i /qn, start to exit; removed again afterwards (msiexec /x, untimed).
RunResult runMsiSilent(const std::string& package, const Deployment& deployment);

}  // namespace Bench
