/*
 * Runs each installer once under measurement. Every entry point resets the deployment, starts the
 * installer as a Launched with a PeakMemorySampler on its handle, and records steady_clock times
 * in seconds and peaks in MiB. Wizard runs walk the pages by waiting for windows that hold known
 * control ids and clicking them through the E2E helpers. Silent runs just wait for the process to
 * exit and check its exit code. Apart from the cancel run, a run counts as complete only when the
 * deployment then reports no shortfall; runOursCancel instead presses Cancel partway through the
 * job and times the confirmation and the rollback.
 */
#include "roads.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>

#include "base/text.h"
#include "driver.h"
#include "probes.h"

namespace Bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kPageTimeoutMs = 60000;
constexpr DWORD kJobTimeoutMs = 1800000;  // a 1 GB payload takes minutes
constexpr double kMiB = 1024.0 * 1024.0;

double secondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Returns a copy so callers can record the reason and return in one statement.
RunResult failed(RunResult& result, const std::string& reason) {
    result.failure = reason;
    return result;
}

std::wstring quoted(const std::string& path) { return L"\"" + Base::toWide(path) + L"\""; }

// Builds a full path from the system directory rather than relying on a search-path lookup.
std::wstring msiexec() {
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    return L"\"" + std::wstring(system) + L"\\msiexec.exe\"";
}

// Start to first page: the window of the page that holds `controlId`, then its pixels on screen.
bool reachFirstPage(const Launched& process, const PeakMemorySampler& memory, int controlId, Clock::time_point started,
                    RunResult& result, HWND& page) {
    page = waitForWindowWith(process, controlId, kPageTimeoutMs);
    if (!page) {
        result.failure = "failed: no first page";
        return false;
    }
    // windowShown and firstPage share the start time, so their difference is the wait from visible
    // window to painted page. The peak is read without stopping the sampler.
    result.windowShown = secondsSince(started);
    if (!waitPainted(page, kPageTimeoutMs)) {
        result.failure = "failed: first page never painted";
        return false;
    }
    result.firstPage = secondsSince(started);
    result.peakAtFirstPage = static_cast<double>(memory.peak()) / kMiB;
    return true;
}

bool deployedEverything(const Deployment& deployment, RunResult& result) {
    // Any earlier failure text is overwritten; an empty shortfall means everything is in place.
    result.failure = deployment.shortfall();
    return result.failure.empty();
}

bool startFresh(const Deployment& deployment, RunResult& result) {
    if (deployment.reset()) return true;
    result.failure = "failed: the client folder could not be reset";
    return false;
}

// A silent installer whose process is the whole job.
RunResult runSilent(const std::wstring& commandLine, const Deployment& deployment) {
    RunResult result;
    if (!startFresh(deployment, result)) return result;
    // Taken before CreateProcess, so process creation is timed too.
    const auto started = Clock::now();
    Launched process(commandLine);
    if (!process.started()) return failed(result, "failed: could not be started");
    PeakMemorySampler memory(process.handle());
    DWORD exitCode = 0;
    const bool ended = process.waitForExit(kJobTimeoutMs, &exitCode);
    result.deploy = secondsSince(started);
    // Stopped even after a time-out, so failed runs still report a peak. A process still running
    // is terminated by the Launched destructor on return.
    result.peak = static_cast<double>(memory.stop()) / kMiB;
    if (!ended) return failed(result, "failed: did not end");
    if (exitCode != 0) return failed(result, "failed: exit code " + std::to_string(exitCode));
    deployedEverything(deployment, result);
    return result;
}

// From "Install Now" to the finish page, noting when the installing page appears and when its
// progress bar reaches each step of the job (read with PBM_GETPOS, as often as the page answers).
HWND followJob(const Launched& process, Clock::time_point installNow, RunResult& result) {
    constexpr int kProgressBar = 1121;
    constexpr int kFinishButton = 1123;
    HWND installing = waitForWindowWith(process, kProgressBar, kPageTimeoutMs);
    if (!installing) return nullptr;
    result.stages.push_back(secondsSince(installNow));
    HWND bar = findDescendant(installing, kProgressBar);
    const auto deadline = Clock::now() + std::chrono::milliseconds(kJobTimeoutMs);
    // Returns nullptr if the process ends or the deadline passes before a finish page appears.
    while (Clock::now() < deadline && process.running()) {
        DWORD_PTR position = 0;
        // SMTO_ABORTIFHUNG with 200 ms keeps a hung page from stalling the loop; a failed send
        // just skips this pass.
        if (IsWindow(bar) && SendMessageTimeoutW(bar, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 200, &position) != 0) {
            // stages[0] is the installing page. Position p means 1 + p * 5 / 100 entries reached
            // in integer arithmetic, so 40 % gives 3 and 19 % still gives 1. Entries skipped
            // between polls all get the current time.
            const size_t reached = 1 + static_cast<size_t>(position) * kJobSteps / 100;
            while (result.stages.size() < reached) result.stages.push_back(secondsSince(installNow));
        }
        // When the finish page shows, missing steps are filled in and one more entry marks the
        // page, 7 entries in all.
        if (HWND finish = waitForWindowWith(process, kFinishButton, 0)) {
            while (result.stages.size() < 1 + kJobSteps) result.stages.push_back(secondsSince(installNow));
            result.stages.push_back(secondsSince(installNow));
            return finish;
        }
        Sleep(5);
    }
    return nullptr;
}

}  // namespace

namespace {

// From our start page through the licence (ticked, then closed) to "Install Now" enabled.
bool reachInstallNow(const Launched& process, const PeakMemorySampler& memory, Clock::time_point started,
                     RunResult& result, HWND& start) {
    // On failure, reachFirstPage has already set result.failure.
    if (!reachFirstPage(process, memory, 1120, started, result, start)) return false;
    E2E::clickControl(start, 1011);  // the first tick opens the licence page
    HWND licence = waitForWindowWith(process, 1044, kPageTimeoutMs);
    if (!licence) {
        result.failure = "failed: no licence page";
        return false;
    }
    E2E::clickControl(licence, 1118);
    if (E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, 1120)) != FALSE; }, kPageTimeoutMs)) return true;
    result.failure = "failed: \"Install Now\" stayed disabled";
    return false;
}

// Our message box (360 x 200 client area) showing `text`; nullptr when none came in time.
HWND waitForBoxSaying(const Launched& process, const std::string& text, DWORD timeoutMs) {
    constexpr int kMessageArea = -1;
    HWND found = nullptr;
    E2E::waitUntil(
        [&] {
            // Each poll walks every top-level window in z-order and keeps the first visible window
            // of the process with exactly a 360 x 200 client area and exactly this text. The wait
            // also ends once the process is gone, returning nullptr.
            for (HWND window = GetTopWindow(nullptr); window && !found; window = GetWindow(window, GW_HWNDNEXT)) {
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner != process.pid() || !IsWindowVisible(window)) continue;
                const SIZE size = E2E::clientSize(window);
                if (size.cx == 360 && size.cy == 200 && Base::toNarrow(E2E::controlText(window, kMessageArea)) == text)
                    found = window;
            }
            return found != nullptr || !process.running();
        },
        timeoutMs);
    return found;
}

}  // namespace

RunResult runOursWizard(const std::string& exe, const Deployment& deployment) {
    RunResult result;
    if (!startFresh(deployment, result)) return result;
    const auto started = Clock::now();
    Launched process(quoted(exe));
    if (!process.started()) return failed(result, "failed: could not be started");
    PeakMemorySampler memory(process.handle());
    HWND start = nullptr;
    if (!reachInstallNow(process, memory, started, result, start)) return result;

    const auto installNow = Clock::now();
    E2E::clickControl(start, 1120);
    HWND finish = followJob(process, installNow, result);
    if (!finish) return failed(result, "failed: no finish page");
    // deploy runs from the Install Now click until the finish page's window is found, before that
    // page is painted.
    result.deploy = secondsSince(installNow);
    // The finish page's drawing counts too, as NSIS is sampled until it ends (an ended process no
    // longer answers under Wine, so ours is sampled up to its last page drawn).
    if (!waitPainted(finish, kPageTimeoutMs)) return failed(result, "failed: finish page never painted");
    result.peak = static_cast<double>(memory.stop()) / kMiB;
    // On a shortfall, Finish is not clicked, and the Launched destructor terminates the installer
    // on return.
    if (!deployedEverything(deployment, result)) return result;
    E2E::clickControl(finish, 1123);
    if (!process.waitForExit(kPageTimeoutMs)) result.failure = "failed: \"Finish\" did not end the installer";
    return result;
}

CancelResult runOursCancel(const std::string& exe, const Deployment& deployment, double atSeconds,
                           const std::function<std::string()>& residue) {
    constexpr int kProgressBar = 1121, kCancelButton = 1003;
    CancelResult cancel;
    RunResult result;
    // These braced returns set only the first member, failure, leaving the timings at -1.
    if (!startFresh(deployment, result)) return {result.failure};
    Launched process(quoted(exe));
    if (!process.started()) return {"failed: could not be started"};
    PeakMemorySampler memory(process.handle());
    HWND start = nullptr;
    // The timings reachFirstPage writes go into the local result and are not kept; only reaching
    // Install Now matters here.
    if (!reachInstallNow(process, memory, Clock::now(), result, start)) return {result.failure};

    const auto installNow = Clock::now();
    E2E::clickControl(start, 1120);
    HWND installing = waitForWindowWith(process, kProgressBar, kPageTimeoutMs);
    if (!installing) return {"failed: no installing page"};
    // The press comes atSeconds after the click, not after the installing page showed. For
    // example, atSeconds 2.5 with the page found after 0.8 s sleeps 1700 ms; a page that shows
    // later still means no sleep.
    const DWORD wait = static_cast<DWORD>(std::max(0.0, atSeconds - secondsSince(installNow)) * 1000);
    Sleep(wait);
    // A finish page already up means the job is over, which is reported as not applicable rather
    // than as failed.
    if (waitForWindowWith(process, 1123, 0)) return {kEndedBeforePress};
    DWORD_PTR position = 0;
    // If the send fails, the position stays 0.
    SendMessageTimeoutW(findDescendant(installing, kProgressBar), PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 200, &position);
    cancel.barAtPress = static_cast<int>(position);
    cancel.pressedAt = secondsSince(installNow);
    E2E::clickControl(installing, kCancelButton);
    HWND question = waitForBoxSaying(process, "Confirm to cancel installation?", kPageTimeoutMs);
    if (!question)
        return {waitForWindowWith(process, 1123, 0) ? kEndedBeforePress : "failed: no question after Cancel"};
    const auto confirmed = Clock::now();
    E2E::clickControl(question, IDOK);
    // The waiting box shows until the running step has ended; the rollback starts as it closes.
    // The message comes after the rollback's last clean-up: the machine is as it was while it shows.
    constexpr int kWaitingText = 1188;
    HWND cancelled = nullptr;
    bool waiting = false;
    // untilRollback is set on the first poll after the waiting box was seen and has gone. If the
    // box was never seen, the full latency is used below.
    E2E::waitUntil(
        [&] {
            HWND box = waitForWindowWith(process, kWaitingText, 0);
            const bool shown = box && IsWindowVisible(GetDlgItem(box, kWaitingText));
            if (shown) waiting = true;
            else if (waiting && cancel.untilRollback < 0) cancel.untilRollback = secondsSince(confirmed);
            cancelled = waitForBoxSaying(process, "Installation cancelled", 0);
            return cancelled || waitForWindowWith(process, 1123, 0) || !process.running();
        },
        kJobTimeoutMs);
    if (!cancelled)
        return {waitForWindowWith(process, 1123, 0) ? kEndedBeforePress
                                                    : "failed: no \"Installation cancelled\" message"};
    cancel.latency = secondsSince(confirmed);
    if (cancel.untilRollback < 0) cancel.untilRollback = cancel.latency;
    cancel.residue = residue();
    E2E::clickControl(cancelled, IDCANCEL);
    DWORD exitCode = 0;
    if (!process.waitForExit(kPageTimeoutMs, &exitCode)) cancel.failure = "failed: the installer did not end";
    return cancel;
}

RunResult runNsisWizard(const std::string& exe, const Deployment& deployment) {
    constexpr int kAgreementBox = 1034;  // the licence page's check box (LicenseForceSelection checkbox)
    RunResult result;
    if (!startFresh(deployment, result)) return result;
    const auto started = Clock::now();
    Launched process(quoted(exe));
    if (!process.started()) return failed(result, "failed: could not be started");
    PeakMemorySampler memory(process.handle());
    HWND main = nullptr;
    // Here the first page is the licence page, found by its agreement box.
    if (!reachFirstPage(process, memory, kAgreementBox, started, result, main)) return result;

    E2E::click(findDescendant(main, kAgreementBox));
    // Install is looked up directly as the main dialog's IDOK button, while the agreement box may
    // sit deeper.
    HWND install = GetDlgItem(main, IDOK);
    if (!install || !E2E::waitUntil([&] { return IsWindowEnabled(install) != FALSE; }, kPageTimeoutMs))
        return failed(result, "failed: \"Install\" stayed disabled");

    const auto installClicked = Clock::now();
    E2E::click(install);
    DWORD exitCode = 0;
    const bool ended = process.waitForExit(kJobTimeoutMs, &exitCode);
    // deploy runs from the Install click to process exit.
    result.deploy = secondsSince(installClicked);
    result.peak = static_cast<double>(memory.stop()) / kMiB;
    if (!ended) return failed(result, "failed: the progress page did not close");
    if (exitCode != 0) return failed(result, "failed: exit code " + std::to_string(exitCode));
    deployedEverything(deployment, result);
    return result;
}

RunResult runNsisSilent(const std::string& exe, const Deployment& deployment) {
    return runSilent(quoted(exe) + L" /S", deployment);
}

RunResult runMsiSilent(const std::string& package, const Deployment& deployment) {
    // The removal runs whatever the install's outcome. Its own failure is recorded only when the
    // install had none, so the install's reason wins.
    RunResult result = runSilent(msiexec() + L" /i " + quoted(package) + L" /qn", deployment);
    Launched removal(msiexec() + L" /x " + quoted(package) + L" /qn");
    if (!removal.waitForExit(kJobTimeoutMs) && result.failure.empty())
        result.failure = "failed: msiexec /x did not end";
    return result;
}

}  // namespace Bench
