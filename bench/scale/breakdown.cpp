/*
 * Prints where one payload's install time goes. The wizard's stage times come from the input; each
 * primitive the job performs is then timed over runs repetitions on the same archive and temporary
 * paths. Each result is gathered in a Series and printed as a median with its min-max range, or as
 * its failure text. The resource is written two ways, with the working set sampled around the
 * first write of each. Unpacking, a plain per-file copy, two ways of removing that copy, and the
 * uninstaller copy follow in one loop that cleans its outputs between steps. Finally the
 * unexplained remainder is derived from the medians.
 */
#include "breakdown.h"

#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/archiver.h"
#include "base/child_process.h"
#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "sizes.h"

namespace Bench {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
// Divisor that turns byte counts into MiB, e.g. 3145728 bytes / kMiB = 3.00.
constexpr double kMiB = 1024.0 * 1024.0;

// Returns the wall-clock seconds of one call. It uses the monotonic steady_clock, so a system
// clock change cannot skew a sample. The work reports its own success through its captures.
template <typename Work>
double timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// This process's working set now: its peak is of no use here, as the archive was read whole to
// be carried in the image.
double workingSetMiB() {
    // cb must be set before the call. If the call fails, the zeroed struct reads as 0 MiB.
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.WorkingSetSize) / kMiB;
}

// A Series with no measurement prints its failure text, or "n/a" when none was set. Otherwise it
// prints median, unit and range, e.g. "12.34 s  (11.90-13.02)". The fixed widths keep every line's
// columns aligned.
void line(const std::string& label, const std::string& what, const Series& series, const char* unit = "s") {
    if (!series.measured()) {
        std::printf("%-13s   %-62s %s\n", label.c_str(), what.c_str(),
                    series.unavailable.empty() ? "n/a" : series.unavailable.c_str());
        return;
    }
    std::printf("%-13s   %-62s %8.2f %s  (%.2f-%.2f)\n", label.c_str(), what.c_str(), series.median(), unit,
                series.min(), series.max());
}

void removeTree(const std::string& path) {
    std::error_code error;
    // Errors are ignored because the folder being absent already is the usual case.
    fs::remove_all(path, error);
}

// 7za as the job runs it (base/archiver.cpp), with extra switches.
bool unpackWith(const std::string& outputDir, const std::string& archive, const std::string& switches) {
    // The cd into the temporary folder makes .\7za.exe name the copy there. -aoa overwrites
    // existing files without asking. The extra switches go last, e.g. "-mmt=1".
    const std::string text = "cd /d " + Base::quoteArgument(Base::tempDir()) + " && .\\7za.exe x " +
                             Base::quoteArgument(archive) + " -o" + Base::quoteArgument(outputDir) + " -aoa " +
                             switches;
    return Base::runChild(Base::cmdLine(text), INFINITE).succeeded();
}

// The archive unpacked as the job does it (all cores), then with one thread; the folder emptied after each.
void timeUnpacks(const std::string& archive, const std::string& unpacked, Series& allCores, Series& oneCore) {
    bool complete = false;
    // The time is recorded even when the unpack fails; fail then marks the series so it prints the
    // failure instead.
    allCores.add(timed([&] { complete = Base::unpackArchive(unpacked, archive); }));
    if (!complete) allCores.fail("failed: 7za did not end with 0");
    // Emptying the folder between the two unpacks makes the one-thread run extract into an empty
    // folder, just as the all-cores run did.
    removeTree(unpacked);
    oneCore.add(timed([&] { complete = unpackWith(unpacked, archive, "-mmt=1"); }));
    if (!complete) oneCore.fail("failed: 7za did not end with 0");
    removeTree(unpacked);
}

// Every file of the payload copied on its own: the least any installer has to do.
bool plainCopy(const std::string& from, const std::string& to) {
    std::error_code error;
    bool complete = true;
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        // Mirrors each entry's path relative to the source under the target, e.g. from\a\b.txt
        // becomes to\a\b.txt. A folder is visited before its contents, so the target folder
        // already exists when its files are copied.
        const fs::path target = fs::path(to) / fs::relative(it->path(), from);
        if (it->is_directory()) {
            fs::create_directories(target, error);
            continue;
        }
        // Copying goes on after a failed file so every file is attempted; complete stays false
        // once any copy fails. FALSE lets an existing target be overwritten.
        complete = CopyFileW(it->path().wstring().c_str(), target.wstring().c_str(), FALSE) && complete;
    }
    return complete && !error;
}

// The resource copied straight from the image in memory with one WriteFile: every page of it
// passes through this process's working set.
bool writeFromMemory(HMODULE module, const std::string& target) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(403), L"ZIP");
    // LockResource returns a pointer into the image that LoadLibraryExW mapped, so WriteFile reads
    // the bytes straight from those pages.
    const char* bytes = found ? static_cast<const char*>(LockResource(LoadResource(module, found))) : nullptr;
    Base::UniqueHandle file(CreateFileW(Base::toWide(target).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // Success needs the resource found, the file opened, and every byte written by the single
    // call.
    return bytes && file && WriteFile(file.get(), bytes, SizeofResource(module, found), &written, nullptr) &&
           written == SizeofResource(module, found);
}

}  // namespace

void printBreakdown(const BreakdownInput& in) {
    const std::string& label = in.label;
    const int runs = in.runs;
    const std::string& image = in.image;
    std::printf("%-13s where our time goes (medians of %d runs)\n", label.c_str(), runs);
    // Collects the stage at this index from every run. A run with a shorter vector adds nothing,
    // so a stage's series can hold fewer points than runs.
    auto stage = [&](const char* what, size_t index) {
        Series at;
        for (const std::vector<double>& run : in.stages)
            if (run.size() > index) at.add(run[index]);
        line(label, what, at);
    };
    line(label, "wizard: \"Install Now\" to finish page", in.deploy);
    stage("  installing page shown", 0);
    stage("  bar at 20 %", 1);
    stage("  bar at 40 %", 2);
    stage("  bar at 60 %", 3);
    stage("  bar at 80 %", 4);
    stage("  bar at 100 %", 5);
    stage("  finish page shown", 6);

    const std::string temp = Base::tempDir();
    const std::string written = temp + "bench_scale_archive.7z";
    const std::string unpacked = temp + "bench_scale_unpacked";
    const std::string copied = temp + "bench_scale_copied";
    Series write, memoryWrite, unpack, unpackOne, compareUnpack, compareOne, copy, removal, cmdRemoval, selfCopy;
    double writeAdded = 0, memoryAdded = 0;
    // This failure text is also the condition of the unpack loop below, so with no 7za.exe no
    // unpack, copy, removal or uninstaller copy is timed.
    if (!Base::prepareArchiver()) unpack.fail("failed: 7za.exe could not be written");
    Base::UniqueLibrary module(LoadLibraryExW(Base::toWide(image).c_str(), nullptr,
                                              LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE));
    if (!module) write.fail("failed: the image could not be loaded");
    // Both write loops are skipped when the image failed to load.
    for (int run = 0; run < runs && module; ++run) {
        const double before = workingSetMiB();
        bool complete = false;
        write.add(timed([&] { complete = Base::writeResource(image, module.get(), 403, "ZIP", written); }));
        if (!complete) write.fail("failed: the resource was not written");
        // Only the first run's growth is kept, because later runs find the pages already resident.
        if (run == 0) writeAdded = workingSetMiB() - before;
    }
    // Afterwards: the pages it brings in stay, so what this way adds shows on top of the other's.
    for (int run = 0; run < runs && module; ++run) {
        const double before = workingSetMiB();
        bool complete = false;
        memoryWrite.add(timed([&] { complete = writeFromMemory(module.get(), written); }));
        if (!complete) memoryWrite.fail("failed: the resource was not written");
        // This first-run figure counts only the pages that the write loop above had not already
        // brought in.
        if (run == 0) memoryAdded = workingSetMiB() - before;
    }
    module.reset();
    // The loop runs only while unpack holds no failure text, so a failed archiver preparation
    // skips it entirely.
    for (int run = 0; run < runs && unpack.unavailable.empty(); ++run) {
        // Clears any leftover folder so the first unpack starts empty.
        removeTree(unpacked);
        bool complete = false;
        timeUnpacks(in.archive, unpacked, unpack, unpackOne);
        if (!in.compareArchive.empty()) timeUnpacks(in.compareArchive, unpacked, compareUnpack, compareOne);
        copy.add(timed([&] { complete = plainCopy(in.payloadDir, copied); }));
        if (!complete) copy.fail("failed: a file was not copied");
        // What any rollback of the payload costs at the least.
        removal.add(timed([&] { removeTree(copied); }));
        // A module's removal runs cmd's "rd /s/q" on its folder, and so does a rollback's.
        if (plainCopy(in.payloadDir, copied))
            cmdRemoval.add(
                timed([&] { Base::runChild(Base::cmdLine("rd /s/q " + Base::quoteArgument(copied)), INFINITE); }));
        else cmdRemoval.fail("failed: a file was not copied");
        // Clears the second copy even when rd failed or plainCopy stopped part way, so the next
        // run's copy starts fresh.
        removeTree(copied);
        // The job leaves a copy of its own image behind as the product's uninstaller.
        const std::wstring uninstaller = Base::toWide(temp + "bench_scale_uninstall.exe");
        // Only the copy is timed; the uninstaller is deleted right after so each run copies to a
        // missing target.
        selfCopy.add(timed([&] { complete = CopyFileW(Base::toWide(image).c_str(), uninstaller.c_str(), FALSE); }));
        if (!complete) selfCopy.fail("failed: the image was not copied");
        DeleteFileW(uninstaller.c_str());
    }
    // The write loops overwrote the same file on each run, so it is deleted only once, here.
    DeleteFileW(Base::toWide(written).c_str());
    line(label, "resource write: \"ZIP\" 403 to the temporary folder, as the job", write);
    std::printf("%-13s   %-62s %8.1f MiB\n", label.c_str(), "  working set it added (first write)", writeAdded);
    line(label, "resource write copied from the image in memory, one WriteFile", memoryWrite);
    std::printf("%-13s   %-62s %8.1f MiB\n", label.c_str(), "  working set it added (first write)", memoryAdded);
    line(label, "7za x as the job runs it (all cores)", unpack);
    line(label, "7za x -mmt=1 (one core)", unpackOne);
    if (!in.compareArchive.empty()) {
        // The sizes come from fileBytes, so an unreadable archive prints 0.0 MiB.
        std::printf("%-13s   the same payload packed %s: %.1f MiB (this one %.1f MiB)\n", label.c_str(),
                    in.comparePack.c_str(), static_cast<double>(fileBytes(in.compareArchive)) / kMiB,
                    static_cast<double>(fileBytes(in.archive)) / kMiB);
        line(label, "  7za x as the job runs it (all cores)", compareUnpack);
        line(label, "  7za x -mmt=1 (one core)", compareOne);
    }
    line(label, "copy of setup.exe as the uninstaller (CopyFileW), as the job does", selfCopy);
    line(label, "limit: plain copy of the payload, CopyFileW per file", copy);
    line(label, "limit: removal of that copy, file by file (std::filesystem)", removal);
    line(label, "removal of that copy by cmd's rd /s/q, as a module's removal", cmdRemoval);
    Series own;
    // With a deployment of 20.0 s, a write of 1.5, an unpack of 12.0 and an uninstaller copy of
    // 0.5, the rest is 6.0 s. These are medians of separate series, so the result can even be
    // negative. If any part lacks a measurement, "n/a" is printed instead.
    if (in.deploy.measured() && write.measured() && unpack.measured() && selfCopy.measured())
        own.add(in.deploy.median() - write.median() - unpack.median() - selfCopy.median());
    else own.fail("n/a");
    line(label, "the rest: deployment - write - unpack - uninstaller copy (medians)", own);
}

}  // namespace Bench
