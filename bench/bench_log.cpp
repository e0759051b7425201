// Prints the throughput of the installation log: write() calls per second from 4 threads,
// and how long the writer takes to drain 100,000 queued lines to disk.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "base/file_utils.h"
#include "foundation/install_log.h"

using Clock = std::chrono::steady_clock;

static std::string scratch(const char* name) {
    std::string dir = Base::tempDir() + name;
    (void)Base::deletePath(dir, false);
    Base::createDirectories(dir);
    return dir;
}

static double writesPerSecond(int threads, int linesPerThread) {
    SetUp::CInstallLog log;
    log.setDirectory(scratch("bench_log_writes"));
    log.startWriter();
    auto start = Clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&log, t, linesPerThread] {
            for (int i = 0; i < linesPerThread; ++i) log.writef("Bench::write", __LINE__, "thread %d line %d", t, i);
        });
    for (auto& w : workers) w.join();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    log.shutdown();
    return threads * linesPerThread / seconds;
}

static double drainSeconds(int lines) {
    SetUp::CInstallLog log;
    std::string dir = scratch("bench_log_drain");
    log.setDirectory(dir);
    for (int i = 0; i < lines; ++i) log.writef("Bench::drain", __LINE__, "queued line %d of the drain benchmark", i);
    auto start = Clock::now();
    log.startWriter();
    // The writer works in the background; the shutdown drain writes whatever it has not reached.
    log.shutdown();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int main() {
    const int runs = 5;
    std::printf("%-42s %s\n", "figure", "runs");
    std::printf("%-42s", "log write() calls/s, 4 threads x 50,000");
    for (int r = 0; r < runs; ++r) std::printf(" %10.0f", writesPerSecond(4, 50000));
    std::printf("\n%-42s", "drain of 100,000 queued lines (s)");
    for (int r = 0; r < runs; ++r) std::printf(" %10.3f", drainSeconds(100000));
    std::printf("\n");
    return 0;
}
