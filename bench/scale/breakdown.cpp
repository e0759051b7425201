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

namespace Bench {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMiB = 1024.0 * 1024.0;

template <typename Work>
double timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double peakMiB() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.PeakWorkingSetSize) / kMiB;
}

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
    fs::remove_all(path, error);
}

// 7za as the job runs it (base/archiver.cpp), with extra switches.
bool unpackWith(const std::string& outputDir, const std::string& archive, const std::string& switches) {
    const std::string text = "cd /d " + Base::quoteArgument(Base::tempDir()) + " && .\\7za.exe x " +
                             Base::quoteArgument(archive) + " -o" + Base::quoteArgument(outputDir) + " -aoa " + switches;
    return Base::runChild(Base::cmdLine(text), INFINITE).succeeded();
}

// Every file of the payload copied on its own: the least any installer has to do.
bool plainCopy(const std::string& from, const std::string& to) {
    std::error_code error;
    bool complete = true;
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        const fs::path target = fs::path(to) / fs::relative(it->path(), from);
        if (it->is_directory()) {
            fs::create_directories(target, error);
            continue;
        }
        complete = CopyFileW(it->path().wstring().c_str(), target.wstring().c_str(), FALSE) && complete;
    }
    return complete && !error;
}

}  // namespace

void printBreakdown(const std::string& label, int runs, const std::string& image, const std::string& archive,
                    const std::string& payloadDir, const Series& deploy, const std::vector<std::vector<double>>& stages) {
    std::printf("%-13s where our time goes (medians of %d runs)\n", label.c_str(), runs);
    auto stage = [&](const char* what, size_t index) {
        Series at;
        for (const std::vector<double>& run : stages)
            if (run.size() > index) at.add(run[index]);
        line(label, what, at);
    };
    line(label, "wizard: \"Install Now\" to finish page", deploy);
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
    Series write, unpack, unpackOne, copy, selfCopy;
    double writePeak = 0;
    if (!Base::prepareArchiver()) unpack.fail("failed: 7za.exe could not be written");
    Base::UniqueLibrary module(
        LoadLibraryExW(Base::toWide(image).c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE));
    if (!module) write.fail("failed: the image could not be loaded");
    for (int run = 0; run < runs && module; ++run) {
        const double before = peakMiB();
        bool complete = false;
        write.add(timed([&] { complete = Base::writeResource(image, module.get(), 403, "ZIP", written); }));
        if (!complete) write.fail("failed: the resource was not written");
        if (run == 0) writePeak = peakMiB() - before;
    }
    module.reset();
    for (int run = 0; run < runs && unpack.unavailable.empty(); ++run) {
        removeTree(unpacked);
        bool complete = false;
        unpack.add(timed([&] { complete = Base::unpackArchive(unpacked, archive); }));
        if (!complete) unpack.fail("failed: 7za did not end with 0");
        removeTree(unpacked);
        unpackOne.add(timed([&] { complete = unpackWith(unpacked, archive, "-mmt=1"); }));
        if (!complete) unpackOne.fail("failed: 7za did not end with 0");
        removeTree(unpacked);
        copy.add(timed([&] { complete = plainCopy(payloadDir, copied); }));
        if (!complete) copy.fail("failed: a file was not copied");
        removeTree(copied);
        // The job leaves a copy of its own image behind as the product's uninstaller.
        const std::wstring uninstaller = Base::toWide(temp + "bench_scale_uninstall.exe");
        selfCopy.add(timed([&] { complete = CopyFileW(Base::toWide(image).c_str(), uninstaller.c_str(), FALSE); }));
        if (!complete) selfCopy.fail("failed: the image was not copied");
        DeleteFileW(uninstaller.c_str());
    }
    DeleteFileW(Base::toWide(written).c_str());
    line(label, "resource write: \"ZIP\" 403 to the temporary folder", write);
    std::printf("%-13s   %-62s %8.1f MiB\n", label.c_str(), "  peak working set it added (first write)", writePeak);
    line(label, "7za x as the job runs it (all cores)", unpack);
    line(label, "7za x -mmt=1 (one core)", unpackOne);
    line(label, "copy of setup.exe as the uninstaller (CopyFileW), as the job does", selfCopy);
    line(label, "limit: plain copy of the payload, CopyFileW per file", copy);
    Series own;
    if (deploy.measured() && write.measured() && unpack.measured() && selfCopy.measured())
        own.add(deploy.median() - write.median() - unpack.median() - selfCopy.median());
    else
        own.fail("n/a");
    line(label, "the rest: deployment - write - unpack - uninstaller copy (medians)", own);
}

}  // namespace Bench
