// Measures the language pack (our setup.exe) against installers people already use, carrying the
// same payload into the same per-user client: an NSIS installer and an MSI package, both built from
// bench/peers at benchmark time. Prints one table; bench/run.sh builds everything and starts it.
//   SETUP_EXE            our installer (Unix path)
//   BENCH_NSIS_EXE       the NSIS peer, or BENCH_NSIS_UNAVAILABLE with the reason it cannot run here
//   BENCH_MSI            the MSI peer
//   BENCH_PAYLOAD_DIR    payload/Language (checks every deployment, and the size figure)
//   BENCH_RUNS           runs per figure (5), BENCH_WARMUP untimed runs first (1)
//   BENCH_PROFILE        "auto" (breakdown when a target is missed), "always" or "never"
//   BENCH_FLAVOUR        text naming the build measured, for the header
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "deployment.h"
#include "driver.h"
#include "figures.h"
#include "profile.h"
#include "roads.h"
#include "sizes.h"

namespace {

using Bench::Series;

// Everything main needs from the environment; runs and warmup hold the same defaults envInt falls
// back to.
struct Settings {
    std::string ours, nsis, nsisUnavailable, msi, payloadDir, flavour, profile;
    int runs = 5;
    int warmup = 1;
};

// An unset variable and an empty one alike give the fallback.
std::string env(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// atoi turns text that is not a number into 0. So BENCH_RUNS=abc or 0 falls below its least of 1
// and gives 5, while BENCH_WARMUP=0 is kept because its least is 0.
int envInt(const char* name, int fallback, int least) {
    const int value = std::atoi(env(name, std::to_string(fallback).c_str()).c_str());
    return value < least ? fallback : value;
}

Settings readSettings() {
    Settings s;
    s.ours = E2E::windowsPathFromEnv("SETUP_EXE");
    s.nsis = E2E::windowsPathFromEnv("BENCH_NSIS_EXE");
    s.nsisUnavailable = env("BENCH_NSIS_UNAVAILABLE");
    s.msi = E2E::windowsPathFromEnv("BENCH_MSI");
    s.payloadDir = E2E::windowsPathFromEnv("BENCH_PAYLOAD_DIR");
    s.flavour = env("BENCH_FLAVOUR", "as built");
    s.profile = env("BENCH_PROFILE", "auto");
    s.runs = envInt("BENCH_RUNS", 5, 1);
    s.warmup = envInt("BENCH_WARMUP", 1, 0);
    // A non-empty nsisUnavailable is what makes main skip NSIS, so an unbuilt installer with no
    // reason given still gets one.
    if (s.nsis.empty() && s.nsisUnavailable.empty()) s.nsisUnavailable = "n/a: no NSIS installer was built";
    // The reason is made to start with n/a like every other unavailable figure: "no display"
    // becomes "n/a: no display".
    if (!s.nsisUnavailable.empty() && s.nsisUnavailable.rfind("n/a", 0) != 0)
        s.nsisUnavailable = "n/a: " + s.nsisUnavailable;
    return s;
}

// The figures of one installer's road over all runs.
struct RoadFigures {
    // Failed runs and figures that cannot be taken are held in these series as reasons rather than
    // values, so printRow shows the reason in that figure's row.
    Series windowShown, firstPage, deploy, peakAtFirstPage, peak;
    std::vector<std::vector<double>> stages;  // per timed run (ours only)

    void add(const Bench::RunResult& run, bool timed) {
        // This is checked before the timed test, so a failure even in a warm-up run marks all five
        // figures, and the first failure's text is the one kept.
        if (!run.failure.empty()) {
            for (Series* series : {&windowShown, &firstPage, &deploy, &peakAtFirstPage, &peak})
                series->fail(run.failure);
            return;
        }
        if (!timed) return;
        if (!run.stages.empty()) stages.push_back(run.stages);
        // A run with a negative firstPage adds nothing to the three start-up series, yet still
        // adds its deploy and peak values.
        if (run.firstPage >= 0) {
            windowShown.add(run.windowShown);
            firstPage.add(run.firstPage);
            peakAtFirstPage.add(run.peakAtFirstPage);
        }
        deploy.add(run.deploy);
        peak.add(run.peak);
    }
    // Main calls this before any run, so a reason set here wins over any later run failure.
    void markUnavailable(const std::string& reason) {
        for (Series* series : {&windowShown, &firstPage, &deploy, &peakAtFirstPage, &peak}) series->fail(reason);
    }
};

// ---- table ----

constexpr const char* kRule =
    "------------------------------------------------------------------------------------------------------------------";

void printRow(const char* figure, const char* installer, const Series& series, int decimals,
              const std::string& ratio = "", const std::string& target = "") {
    // An unmeasured figure prints its reason in place of the numbers, or "n/a: not measured" when
    // neither a value nor a reason was recorded.
    if (!series.measured()) {
        const std::string why = series.unavailable.empty() ? "n/a: not measured" : series.unavailable;
        std::printf("%-30s %-36s %s\n", figure, installer, why.c_str());
        return;
    }
    std::printf("%-30s %-36s %8.*f %8.*f %8.*f %6s  %s\n", figure, installer, decimals, series.median(), decimals,
                series.min(), decimals, series.max(), ratio.c_str(), target.c_str());
}

std::string ratioText(double ratio) {
    // A negative value is how ratioOfMedians signals a missing figure; 1.234 prints as 1.23.
    if (ratio < 0) return "n/a";
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", ratio);
    return text;
}

// The target line: "<= 1.50 x MSI: met" / "MISSED"; "n/a" when the ratio could not be formed.
std::string verdict(double ratio, double limit, const std::string& peer, bool& missed) {
    // missed is only ever set, never cleared, so it carries any missed target across all rows. A
    // ratio of 1.6 against a limit of 1.5 gives "<= 1.50 x NSIS: MISSED", while an n/a ratio
    // leaves missed alone.
    char text[96];
    if (ratio < 0) {
        std::snprintf(text, sizeof(text), "<= %.2f x %s: n/a", limit, peer.c_str());
        return text;
    }
    const bool met = ratio <= limit;
    if (!met) missed = true;
    std::snprintf(text, sizeof(text), "<= %.2f x %s: %s", limit, peer.c_str(), met ? "met" : "MISSED");
    return text;
}

void printSize(const char* installer, const std::string& path, uint64_t payloadBytes) {
    // A size of 0, from an empty path or from fileBytes, prints as not built; the payload ratio
    // drops to 0 when the payload size is 0.
    const uint64_t bytes = path.empty() ? 0 : Bench::fileBytes(path);
    if (bytes == 0) {
        std::printf("%-30s %-36s n/a: not built\n", "", installer);
        return;
    }
    std::printf("%-30s %-36s %8.1f KiB = %.2f x payload\n", "", installer, static_cast<double>(bytes) / 1024,
                payloadBytes ? static_cast<double>(bytes) / static_cast<double>(payloadBytes) : 0.0);
}

// What our executable's size is made of: its resources by type, and the rest (code, data, symbols).
void printResources(const std::string& exe) {
    // Every resource type counts toward the total, but only types of 8 KiB or more are listed. The
    // rest is the file size minus that total, held at 0 when the resources are not smaller than
    // the file.
    const std::map<std::string, uint64_t> resources = Bench::resourceBytesByType(exe);
    if (resources.empty()) return;
    uint64_t total = 0;
    std::string text;
    for (const auto& [type, bytes] : resources) {
        total += bytes;
        if (bytes < 8 * 1024) continue;
        char part[64];
        std::snprintf(part, sizeof(part), "%s%s %.0f", text.empty() ? "" : ", ", type.c_str(),
                      static_cast<double>(bytes) / 1024);
        text += part;
    }
    const uint64_t file = Bench::fileBytes(exe);
    std::printf("%-30s   of which resources (KiB): %s; code, data and the rest %.0f\n", "", text.c_str(),
                file > total ? static_cast<double>(file - total) / 1024 : 0.0);
}

void printProfile(const Bench::DeploymentProfile& p, const Bench::StartupProfile& start, const RoadFigures& ours,
                  const RoadFigures& nsis, int runs) {
    // Prints one profile row: the median with its min-max range, or the series' reason, or n/a.
    auto line = [](const char* what, const Series& series, const char* unit = "s") {
        if (!series.measured()) {
            std::printf("  %-66s %s\n", what, series.unavailable.empty() ? "n/a" : series.unavailable.c_str());
            return;
        }
        std::printf("  %-66s %8.3f %s  (%.3f-%.3f)\n", what, series.median(), unit, series.min(), series.max());
    };
    std::printf("\nWhere our time goes (medians of %d runs; the same machine, the same moment)\n%s\n", runs, kRule);
    std::printf(" start-up\n");
    line("ours: process start to start page window shown", ours.windowShown);
    line("ours: process start to start page painted", ours.firstPage);
    line("NSIS: process start to licence page window shown", nsis.windowShown);
    line("NSIS: process start to licence page painted", nsis.firstPage);
    line("first text drawn in a process, dialog font (NSIS's pages; once)", start.dialogFontText);
    line("then text in the pages' font \"Microsoft YaHei\" (its stand-in here; once)", start.pageFontText);
    char background[96];
    std::snprintf(background, sizeof(background), "background bitmap 395 (%.0f KiB) by LoadImage (pages: once shown)",
                  start.backgroundKiB);
    line(background, start.backgroundLoad);
    std::printf(" deployment\n");
    line("wizard road, \"Install Now\" to finish page", ours.deploy);
    // Each mark of the wizard's timeline, as the time since the mark before it.
    auto stage = [&](const char* what, size_t from, size_t to) {
        Series between;
        // Runs whose timeline stops before mark `to` are skipped. When from == to the mark is
        // taken as recorded, so stage(0, 0) is mark 0 itself, and marks of 0.2 and 1.0 give 0.8
        // for stage(0, 1).
        for (const std::vector<double>& run : ours.stages)
            if (run.size() > to) between.add(from == to ? run[to] : run[to] - run[from]);
        // When the deployment figure failed, each stage row shows that same reason instead of
        // numbers from partial timelines.
        if (!ours.deploy.measured()) between.fail(ours.deploy.unavailable);
        line(what, between);
    };
    stage("  installing page shown", 0, 0);
    stage("  step 1 on the bar: unpacking (resource writes, cmd, 7za)", 0, 1);
    stage("  steps 2-4: platform, ADS, machine-wide client (none here) + pacing", 1, 4);
    stage("  step 5: per-user client (cmd xcopy x 3, settings) + pacing", 4, 5);
    stage("  finish page shown: last 100 ms pacing, WM_INSTALL_DONE, page change", 5, 6);
    line("the same engine job in-process, no pages", p.job);
    line("  unpacking step: resource write, cmd, 7za (archiver already written)", p.unpackStep);
    line("  copy steps: records, cmd xcopy per folder, language settings", p.copySteps);
    char pacing[96];
    // The report count is printed as its median, or 0 when it was not measured.
    std::snprintf(pacing, sizeof(pacing), "  paced progress callback: %.0f reports x 100 ms on the job thread",
                  p.progressReports.measured() ? p.progressReports.median() : 0.0);
    line(pacing, p.pacing);
    Series pageChanges;  // the wizard's own share: to the installing page, and from 100 % to the finish page
    // Each run's share is mark 0 plus the gap from mark 5 to mark 6, for example 0.15 + (3.30 -
    // 3.10) = 0.35 s; runs with fewer than seven marks are left out.
    for (const std::vector<double>& run : ours.stages)
        if (run.size() > 6) pageChanges.add(run[0] + run[6] - run[5]);
    line("page changes in the wizard (installing page shown + finish page shown)", pageChanges);
    std::printf(" primitives, each alone\n");
    char resource[96], archiver[96];
    std::snprintf(resource, sizeof(resource), "resource write: \"ZIP\" 405 Language.7z (%.1f KiB)", p.resourceKiB);
    std::snprintf(archiver, sizeof(archiver), "resource write: \"EXE\" 326 7za.exe (%.1f KiB, once per process)",
                  p.archiverKiB);
    line(resource, p.resourceWrite);
    line(archiver, p.archiverWrite);
    line("process start: cmd /c exit (hidden, waited for)", p.cmdStart);
    line("process start: 7za.exe with nothing to do", p.archiverStart);
    line("unpack: cmd /c 7za x Language.7z", p.unpack);
    line("folder copy: cmd /c xcopy Client\\Translations (one of three)", p.folderCopy);
    line("language settings write (SetClientLanguage)", p.settingsWrite);
    std::printf(" memory\n");
    line("ours: peak working set when the start page is painted", ours.peakAtFirstPage, "MiB");
    line("ours: peak working set over the road", ours.peak, "MiB");
    line("NSIS: peak working set when the licence page is painted", nsis.peakAtFirstPage, "MiB");
    line("NSIS: peak working set over the road", nsis.peak, "MiB");
    std::printf("  %-66s %8.1f MiB\n", "working set added by the first dialog-font text", start.dialogFontMiB);
    std::printf("  %-66s %8.1f MiB\n", "working set added by the pages' font", start.pageFontMiB);
    std::printf("  %-66s %8.1f MiB\n", "working set added by one background bitmap", start.backgroundMiB);
}

}  // namespace

int main() {
    const Settings s = readSettings();
    // Without a recorded per-user client there is nothing to deploy into, so the benchmark stops
    // with 2 before any run.
    const std::string client = Bench::recordedUserClientLocation();
    if (client.empty()) {
        std::fprintf(stderr, "bench_installers: no per-user client recorded (run it through bench/run.sh)\n");
        return 2;
    }
    const Bench::ClientDeployment deployment(s.payloadDir, client);
    // An empty list means the payload walk failed or found no files. In that case missingFiles
    // would always be 0 and every shortfall check would pass with nothing checked.
    if (deployment.expectedFiles().empty()) {
        std::fprintf(stderr, "bench_installers: cannot read the payload at [%s] (BENCH_PAYLOAD_DIR)\n",
                     s.payloadDir.c_str());
        return 2;
    }

    // The NSIS and MSI figures are marked first, so their rows print the reason instead of numbers
    // and the loop below skips them.
    RoadFigures ours, nsisWizard, nsisSilent, msi;
    if (!s.nsisUnavailable.empty()) {
        nsisWizard.markUnavailable(s.nsisUnavailable);
        nsisSilent.markUnavailable(s.nsisUnavailable);
    }
    if (s.msi.empty()) msi.markUnavailable("n/a: no MSI package was built");

    // Interleaved, so that a busy moment of the machine falls on every installer alike.
    for (int run = 0; run < s.warmup + s.runs; ++run) {
        // With warmup 1 and runs 5 the loop makes six passes: pass 0 is the warm-up, and passes 1
        // to 5 log as run 1 to run 5.
        const bool timed = run >= s.warmup;
        std::fprintf(stderr, "bench_installers: %s %d\n", timed ? "run" : "warm-up",
                     timed ? run - s.warmup + 1 : run + 1);
        ours.add(Bench::runOursWizard(s.ours, deployment), timed);
        if (s.nsisUnavailable.empty()) {
            nsisWizard.add(Bench::runNsisWizard(s.nsis, deployment), timed);
            nsisSilent.add(Bench::runNsisSilent(s.nsis, deployment), timed);
        }
        if (!s.msi.empty()) msi.add(Bench::runMsiSilent(s.msi, deployment), timed);
    }

    bool missed = false;
    std::printf("\nInstaller benchmark: the language pack against NSIS and MSI, same payload, same per-user client\n");
    std::printf("build measured: %s; %d runs per figure after %d warm-up; ratio = our median / the peer's median\n",
                s.flavour.c_str(), s.runs, s.warmup);
    std::printf("%s\n%-30s %-36s %8s %8s %8s %6s  %s\n%s\n", kRule, "figure", "installer", "median", "min", "max",
                "ratio", "target", kRule);

    // Target: our start page is painted no later than the NSIS licence page, a limit of 1.0 times
    // its median.
    const double startRatio = Bench::ratioOfMedians(ours.firstPage, nsisWizard.firstPage);
    printRow("start to first page painted", "ours: start page", ours.firstPage, 3, ratioText(startRatio),
             verdict(startRatio, 1.0, "NSIS", missed));
    printRow("  [s]", "NSIS: licence page", nsisWizard.firstPage, 3);

    // MSI is the peer when NSIS /S is unmeasured or MSI's median is lower. When neither is
    // measured, MSI is picked and the ratio and verdict read n/a.
    const bool msiFaster =
        !nsisSilent.deploy.measured() || (msi.deploy.measured() && msi.deploy.median() < nsisSilent.deploy.median());
    const Series& fasterPeer = msiFaster ? msi.deploy : nsisSilent.deploy;
    const double deployRatio = Bench::ratioOfMedians(ours.deploy, fasterPeer);
    printRow("deployment, job start to end", "ours: wizard, Install Now to finish", ours.deploy, 3,
             ratioText(deployRatio),
             verdict(deployRatio, 1.5, msiFaster ? "MSI (faster peer)" : "NSIS /S (faster peer)", missed));
    printRow("  [s]", "NSIS /S: process start to exit", nsisSilent.deploy, 3);
    printRow("", "MSI msiexec /qn: start to exit", msi.deploy, 3);
    printRow("", "(info) NSIS wizard: Install to end", nsisWizard.deploy, 3,
             ratioText(Bench::ratioOfMedians(ours.deploy, nsisWizard.deploy)));

    // Peak memory is judged against the NSIS wizard road, not the silent runs.
    const double memoryRatio = Bench::ratioOfMedians(ours.peak, nsisWizard.peak);
    printRow("peak working set", "ours: wizard road", ours.peak, 1, ratioText(memoryRatio),
             verdict(memoryRatio, 1.5, "NSIS", missed));
    printRow("  [MiB, PeakWorkingSetSize]", "NSIS: wizard road", nsisWizard.peak, 1);
    printRow("", "(info) NSIS /S", nsisSilent.peak, 1);
    printRow("", "(info) MSI msiexec /qn", msi.peak, 1);

    // The payload's byte count is the base of each installer's size ratio below.
    const Bench::TreeSize payload = Bench::treeSize(s.payloadDir);
    std::printf("installer size                 payload/Language: %.1f KiB in %zu files\n",
                static_cast<double>(payload.bytes) / 1024, payload.files);
    printSize("ours: setup.exe", s.ours, payload.bytes);
    printResources(s.ours);
    printSize("NSIS: the peer's .exe", s.nsis, payload.bytes);
    printSize("MSI: the peer's .msi", s.msi, payload.bytes);
    std::printf("%s\n", kRule);
    // Targets whose ratio was n/a never set missed, so this line reads met even when nothing could
    // be compared.
    std::printf("targets %s\n", missed ? "MISSED: see the breakdown below" : "met (or not measurable here)");

    // Any other BENCH_PROFILE value, such as never, skips the breakdown.
    if (s.profile == "always" || (s.profile == "auto" && missed)) {
        std::fprintf(stderr, "bench_installers: profiling\n");
        // Start-up is profiled into a variable first because the order in which function arguments
        // are evaluated is unspecified; this makes the start-up pass always run before the
        // deployment pass.
        const Bench::StartupProfile startup = Bench::profileStartup(s.runs, s.ours);
        printProfile(Bench::profileDeployment(s.runs, deployment), startup, ours, nsisWizard, s.runs);
    }
    std::fflush(stdout);
    return 0;
}
