#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/process_mgr.h"

using SetUp::CProcessMgr;

namespace {
// An engine of its own with its progress reports collected.
struct Job {
    CProcessMgr engine;
    std::vector<int> reported;
    explicit Job() {
        engine.setOnProgress([this](int percent) { reported.push_back(percent); });
    }
};
}  // namespace

TEST(ProcessMgr, ProgressIsClampedAtTheBudget) {
    Job job;
    job.engine.beginJob(5);
    for (int i = 0; i < 6; ++i) job.engine.progressStep();
    EXPECT_EQ(job.reported, (std::vector<int>{20, 40, 60, 80, 100, 100}));
}

TEST(ProcessMgr, ConcurrentStepsNeverReportBackwards) {
    Job job;
    job.engine.beginJob(400);
    std::vector<std::thread> groups;
    for (int g = 0; g < 4; ++g)
        groups.emplace_back([&job] {
            for (int i = 0; i < 100; ++i) job.engine.progressStep();
        });
    for (auto& t : groups) t.join();
    ASSERT_EQ(job.reported.size(), 400u);
    for (size_t i = 1; i < job.reported.size(); ++i) ASSERT_LE(job.reported[i - 1], job.reported[i]);
    EXPECT_EQ(job.reported.back(), 100);
}

TEST(ProcessMgr, ProgressHoldsWhileACancelIsPendingAndTheWatcherReportsOnce) {
    auto* engine = new CProcessMgr;  // the watcher thread is detached: the engine must outlive it
    std::atomic<int> cancelReports{0};
    std::vector<int> reported;
    engine->setOnProgress([&](int percent) { reported.push_back(percent); });
    engine->setOnCancelFinished([&] { ++cancelReports; });
    engine->beginJob(4);
    engine->progressStep();
    engine->requestCancel();
    EXPECT_TRUE(engine->isCancelled());
    engine->progressStep();  // skipped: cancel pending, job not finished
    EXPECT_EQ(reported, (std::vector<int>{25}));
    Sleep(200);
    EXPECT_EQ(cancelReports, 0) << "the watcher waits for the job to run out";
    engine->markFinished();
    for (int i = 0; i < 50 && cancelReports == 0; ++i) Sleep(100);
    Sleep(200);
    EXPECT_EQ(cancelReports, 1);
    engine->progressStep();  // a finished job may still report (the rollback's progress)
    EXPECT_EQ(reported, (std::vector<int>{25, 50}));
}

TEST(ProcessMgr, StatusTextIsDroppedOnceCancelled) {
    auto* engine = new CProcessMgr;
    std::vector<std::wstring> texts;
    engine->setOnStatusText([&](const std::wstring& text) { texts.push_back(text); });
    engine->setStatusText(L"Installing Client");
    engine->requestCancel();
    engine->setStatusText(L"Installed Client");
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Installing Client"}));
    engine->markFinished();
}
