// Prints the job time of a complete-platform installation (feature 9) of the stub payload, with the
// parallel groups of the process manager and with the same modules installed one after the other.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "base/file_utils.h"
#include "components/component_imp.h"
#include "engine/process_mgr.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRuns = 3;

std::string freshPath() {
    std::string dir = Base::tempDir() + "bench_platform";
    (void)Base::deletePath(dir, false);
    return dir;
}

// Recipes do nothing: the figures are the engine's and the unpacking's.
std::shared_ptr<SetUp::CComponentImp> plainComponent(int id, const std::string& path) {
    return std::make_shared<SetUp::CComponentImp>(id, path);
}

double parallelSeconds() {
    SetUp::CProcessMgr engine;
    engine.setComponentFactoryForTesting(plainComponent);
    const std::string path = freshPath();
    engine.beginJob(100);
    engine.unzipAdsResource({SetUp::kFeaturePlatform});
    auto start = Clock::now();
    engine.installComponents({SetUp::kFeaturePlatform}, path);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double sequentialSeconds() {
    SetUp::CProcessMgr engine;
    engine.setComponentFactoryForTesting(plainComponent);
    const std::string path = freshPath();
    engine.beginJob(100);
    engine.unzipAdsResource({SetUp::kFeaturePlatform});
    auto start = Clock::now();
    std::shared_ptr<SetUp::CComponentImp> component = engine.makeComponent(path);
    for (int module : engine.expandFeatures({SetUp::kFeaturePlatform})) engine.installModule(module, path, component);
    engine.initDatabaseStep(path);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    for (int run = 1; run <= kRuns; ++run)
        std::printf("run %d: parallel groups %.2f s, one after the other %.2f s\n", run, parallelSeconds(),
                    sequentialSeconds());
    return 0;
}
