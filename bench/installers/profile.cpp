/*
 * Times the language-pack deployment inside this process. profileDeployment runs the engine's
 * CProcessMgr job with a callback paced like the installing page, then times each primitive of
 * that job separately, adding every duration to a Series of the DeploymentProfile. profileStartup
 * likewise times text drawn in two fonts and the background bitmap loaded from the setup
 * executable, and weighs them by the growth of this process's working set. Failures go into a
 * Series through fail() rather than being thrown.
 */
#include "profile.h"

#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "base/archiver.h"
#include "base/child_process.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "components/component.h"
#include "components/component_imp.h"
#include "deployment.h"
#include "engine/process_mgr.h"
#include "sizes.h"

namespace Bench {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

template <typename Work>
double timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return secondsSince(start);
}

// The installing page's pacing: it keeps the job thread for 100 ms after every report.
constexpr DWORD kPagePacingMs = 100;

// Splits one job run using the callback's timestamps: unpackStep is the time to the first report,
// pacing is the measured time in the callback's sleeps, and copySteps is the rest. For example, a
// total of 3.0 s with the first report at 1.2 s and 0.5 s of pacing gives 3.0 - 1.2 - 0.5 = 1.3 s.
void profileJob(DeploymentProfile& profile, const ClientDeployment& deployment) {
    deployment.reset();
    SetUp::CProcessMgr engine;
    std::mutex lock;
    std::vector<double> reports;  // seconds from the job's start
    double paced = 0;
    const auto start = Clock::now();
    // The callback runs on the job thread, so the lock guards the shared vector and sum. The
    // timestamp is taken before the sleep, and the sleep itself is measured rather than assumed to
    // be 100 ms.
    engine.setOnProgress([&](int) {
        {
            std::lock_guard<std::mutex> guard(lock);
            reports.push_back(secondsSince(start));
        }
        const auto slept = Clock::now();
        Sleep(kPagePacingMs);
        std::lock_guard<std::mutex> guard(lock);
        paced += secondsSince(slept);
    });
    engine.beginJob(5);
    engine.installLanguagePack();
    const double total = secondsSince(start);
    if (reports.empty()) {
        profile.job.fail("failed: the job reported no progress");
        return;
    }
    if (deployment.missingFiles() != 0) profile.job.fail("failed: the job left translation files missing");
    profile.job.add(total);
    profile.unpackStep.add(reports.front());
    profile.copySteps.add(total - reports.front() - paced);
    profile.pacing.add(paced);
    profile.progressReports.add(static_cast<double>(reports.size()));
}

// Starts a console program hidden, its output thrown away, and waits for it.
bool startAndWait(const std::wstring& commandLine) {
    // The NUL handle is inheritable and the child is created with bInheritHandles TRUE, so it can
    // use it as stdout and stderr. The result says only whether the process started, not how it
    // ended.
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    Base::UniqueHandle discard(
        CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr));
    std::wstring line = commandLine;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = startup.hStdError = discard.get();
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &info))
        return false;
    Base::UniqueHandle process(info.hProcess), thread(info.hThread);
    WaitForSingleObject(process.get(), INFINITE);
    return true;
}

}  // namespace

DeploymentProfile profileDeployment(int runs, const ClientDeployment& deployment) {
    DeploymentProfile profile;
    const std::string temp = Base::tempDir();
    const std::string archive = "bench_Language.7z";
    const std::string unpacked = temp + "bench_Language";
    const std::string copyTarget = temp + "bench_translations";
    // Written once before the loop so both file sizes can be read; each run then times these
    // writes again.
    Base::liberateToTemp(archive, 405, "ZIP");
    Base::prepareArchiver();  // the job's own 7za.exe, written once per process as in the wizard
    profile.resourceKiB = static_cast<double>(fileBytes(temp + archive)) / 1024;
    profile.archiverKiB = static_cast<double>(fileBytes(temp + "7za.exe")) / 1024;
    SetUp::CComponent language(9, "");

    for (int run = 0; run < runs; ++run) {
        profileJob(profile, deployment);
        profile.resourceWrite.add(timed([&] { Base::liberateToTemp(archive, 405, "ZIP"); }));
        // Written under its own name, so the 7za.exe that the job and archiverStart run stays as
        // prepared.
        profile.archiverWrite.add(timed([&] { Base::liberateToTemp("bench_7za.exe", 326, "EXE"); }));
        profile.cmdStart.add(timed([] { Base::runChild(Base::cmdLine("exit"), INFINITE); }));
        profile.archiverStart.add(timed([&] { startAndWait(L"\"" + Base::toWide(temp) + L"7za.exe\" i"); }));
        (void)Base::deletePath(unpacked, false);
        profile.unpack.add(timed([&] { Base::unpackArchive(unpacked, temp + archive); }));
        (void)Base::deletePath(copyTarget, false);
        profile.folderCopy.add(timed([&] {
            SetUp::CComponentImp::CopyDirAndWait("xcopy /E /Y /I", unpacked + "\\Client\\Translations", copyTarget);
        }));
        profile.settingsWrite.add(timed([&] { language.SetClientLanguage(HKEY_CURRENT_USER); }));
    }
    (void)Base::deletePath(unpacked, false);
    (void)Base::deletePath(copyTarget, false);
    return profile;
}

namespace {

// This is the current working set, not the peak, so two readings give the growth across one step;
// a failed query reads as 0.
double workingSetMiB() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

// Draws a line of the start page's text (Latin and CJK, as the string tables hold) in a font.
void drawText(const wchar_t* face, int height) {
    // Draws into a 720 x 40 off-screen bitmap, so nothing reaches the screen. Locals are destroyed
    // in reverse order, so the font and bitmap are deselected before they are deleted.
    Base::UniqueGdiObject font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, face));
    HDC screen = GetDC(nullptr);
    Base::UniqueMemoryDc memory(CreateCompatibleDC(screen));
    Base::UniqueGdiObject bitmap(CreateCompatibleBitmap(screen, 720, 40));
    ReleaseDC(nullptr, screen);
    Base::SelectedObject selectedBitmap(memory.get(), bitmap.get());
    Base::SelectedObject selectedFont(memory.get(), font.get());
    RECT area = {0, 0, 720, 40};
    DrawTextW(memory.get(), L"I agree to the terms in License Agreement \x5B89\x88C5 Install Now", -1, &area,
              DT_SINGLELINE | DT_LEFT);
}

}  // namespace

StartupProfile profileStartup(int runs, const std::string& setupExe) {
    StartupProfile profile;
    double before = workingSetMiB();
    // The dialog font goes first, so any one-time text setup of this process lands in its time and
    // growth, not in the page font's.
    profile.dialogFontText.add(timed([] { drawText(L"MS Shell Dlg", 13); }));
    profile.dialogFontMiB = workingSetMiB() - before;
    before = workingSetMiB();
    profile.pageFontText.add(timed([] { drawText(L"Microsoft YaHei", 17); }));
    profile.pageFontMiB = workingSetMiB() - before;

    Base::UniqueLibrary image(LoadLibraryExW(Base::toWide(setupExe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!image) {
        profile.backgroundLoad.fail("n/a: setup.exe could not be read");
        return profile;
    }
    // Type 2 is RT_BITMAP. The size is that of the stored resource, not of the loaded picture.
    if (HRSRC found = FindResourceW(image.get(), MAKEINTRESOURCEW(395), MAKEINTRESOURCEW(2)))
        profile.backgroundKiB = static_cast<double>(SizeofResource(image.get(), found)) / 1024;
    for (int run = 0; run < runs; ++run) {
        before = workingSetMiB();
        // Declared inside the loop, so each run's bitmap is freed before the next load. Only the
        // first run's growth is recorded, and a failed load is noted without ending the loop.
        Base::UniqueGdiObject picture;
        profile.backgroundLoad.add(timed([&] {
            picture.reset(LoadImageW(image.get(), MAKEINTRESOURCEW(395), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        }));
        if (!picture) profile.backgroundLoad.fail("failed: bitmap 395 did not load");
        if (run == 0) profile.backgroundMiB = workingSetMiB() - before;
    }
    return profile;
}

}  // namespace Bench
