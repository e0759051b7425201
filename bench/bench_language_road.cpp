// Times the language pack as a user meets it, over several runs of the real setup.exe (SETUP_EXE):
// process start to the start page on screen, and "Install Now" to the finish page on screen.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "driver.h"
#include "foundation/install_scope.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"

using Clock = std::chrono::steady_clock;

namespace {

// Each figure is a median over this many runs; with five, print reports the third-fastest value.
constexpr int kRuns = 5;

// Returns the first window of the setup process that has a child control with this ID; main treats
// null as the page never appearing within the timeout.
HWND waitForControl(const E2E::SetupProcess& setup, int controlId, DWORD timeoutMs) {
    return setup.waitForWindow([controlId](HWND window) { return GetDlgItem(window, controlId) != nullptr; },
                               timeoutMs);
}

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Takes a copy so the sort leaves the caller's vector alone; the median is the element at size/2,
// so an even count would give the upper of the two middle values.
void print(const char* name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%-36s median %7.3f s   min %7.3f   max %7.3f   (%zu runs)\n", name, values[values.size() / 2],
                values.front(), values.back(), values.size());
}

}  // namespace

int main() {
    // A per-user client for the pack to translate.
    SetUp::InstallScope::instance().setPerMachine(false);
    SetUp::CRegeditInfo records;
    records.productType = SetUp::PT_Client;
    records.machineWide = false;
    char profile[MAX_PATH] = {};
    GetEnvironmentVariableA("USERPROFILE", profile, MAX_PATH);
    // With USERPROFILE unset the buffer stays zeroed and the location begins at \AppData.
    records.setValue(SetUp::RegeditNames::kInstallLocation, std::string(profile) + "\\AppData\\Roaming\\Zelvanthor");
    records.setValue(SetUp::RegeditNames::kDisplayVersion, "1.7.0");

    std::vector<double> toStartPage, job;
    for (int run = 0; run < kRuns; ++run) {
        auto started = Clock::now();
        E2E::SetupProcess setup;
        HWND start = waitForControl(setup, 1120, 60000);
        // The comma operator prints the reason and then returns 1, ending the whole benchmark on
        // the first page that never appears.
        if (!start) return std::fprintf(stderr, "no start page\n"), 1;
        toStartPage.push_back(seconds(started));

        E2E::clickControl(start, 1011);
        HWND licence = waitForControl(setup, 1044, 30000);
        if (!licence) return std::fprintf(stderr, "no licence page\n"), 1;
        E2E::clickControl(licence, 1118);
        // Timing starts only once control 1120 on the start window is enabled, so the click that
        // starts the clock is not sent to a disabled control.
        E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, 1120)) != FALSE; });

        auto installNow = Clock::now();
        E2E::clickControl(start, 1120);
        HWND finish = waitForControl(setup, 1123, 300000);
        if (!finish) return std::fprintf(stderr, "no finish page\n"), 1;
        job.push_back(seconds(installNow));
        E2E::clickControl(finish, 1123);
        setup.waitForExit(30000);
    }
    print("process start to start page", toStartPage);
    print("Install Now to finish page", job);
    return 0;
}
