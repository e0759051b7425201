#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/process_mgr.h"
#include "foundation/product_tables.h"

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

// Ends the job and gives the cancel watcher time to report (and to report twice, were it to).
void finishAndLetTheWatcherReport(CProcessMgr& engine, const std::atomic<int>& reports) {
    engine.markFinished();
    for (int i = 0; i < 50 && reports == 0; ++i) Sleep(100);
    Sleep(200);
}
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
    finishAndLetTheWatcherReport(*engine, cancelReports);
    EXPECT_EQ(cancelReports, 1);
    engine->progressStep();  // a finished job may still report (the rollback's progress)
    EXPECT_EQ(reported, (std::vector<int>{25, 50}));
}

// The job's end comes in the moment between the watcher finding the job still running and its
// waiting for the end: the seam holds the watcher there while the job thread finishes. The end
// must still be reported (it cannot be, when the end is signalled without the watcher's lock).
TEST(ProcessMgr, AJobEndingWhileTheWatcherLooksIsStillReported) {
    auto* engine = new CProcessMgr;  // the watcher thread is detached: the engine must outlive it
    std::atomic<int> cancelReports{0};
    std::atomic<bool> ending{false};
    engine->setOnCancelFinished([&] { ++cancelReports; });
    engine->setWatcherPauseForTesting([&] {
        if (ending.exchange(true)) return;
        std::thread([engine] { engine->markFinished(); }).detach();
        Sleep(300);  // time enough for the job thread to signal, if nothing holds it back
    });
    engine->beginJob(4);
    engine->requestCancel();
    for (int i = 0; i < 50 && cancelReports == 0; ++i) Sleep(100);
    EXPECT_TRUE(ending);
    EXPECT_EQ(cancelReports, 1);
}

// A fatal failure stops the job like a cancel, keeps the first failure's text, tells the page at
// once and has the same watcher report the job's end (once, also when the user cancels as well).
TEST(ProcessMgr, AFailureStopsTheJobAndTheWatcherReportsItsEndOnce) {
    auto* engine = new CProcessMgr;
    std::atomic<int> cancelReports{0}, aborts{0};
    engine->setOnCancelFinished([&] { ++cancelReports; });
    engine->setOnAbort([&] { ++aborts; });
    engine->beginJob(4);
    EXPECT_FALSE(engine->jobFailed());
    engine->abortJob(L"first");
    engine->abortJob(L"second");
    engine->requestCancel();
    EXPECT_TRUE(engine->isCancelled());
    EXPECT_EQ(engine->failureText(), L"first");
    EXPECT_EQ(aborts, 2);
    Sleep(200);
    EXPECT_EQ(cancelReports, 0) << "the watcher waits for the job to run out";
    finishAndLetTheWatcherReport(*engine, cancelReports);
    EXPECT_EQ(cancelReports, 1);
    EXPECT_TRUE(engine->jobFailed());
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

// ---- feature expansion and its inverse ----

namespace {
struct ExpansionCase {
    const char* what;
    std::vector<int> features;
    SetUp::FeatureFacts facts;
    std::vector<int> modules;
};
}  // namespace

TEST(ProcessMgr, FeaturesExpandIntoModulesInSelectionOrder) {
    SetUp::FeatureFacts none;
    SetUp::FeatureFacts platformSys{true, false, false};
    SetUp::FeatureFacts sac{false, true, false};
    SetUp::FeatureFacts streamHost{false, false, true};
    const ExpansionCase cases[] = {
        {"legacy 0", {0}, none, {0, 4, 2, 12, 101, 106, 103, 112}},
        {"legacy 1..8",
         {1, 2, 3, 4, 5, 6, 7, 8},
         none,
         {1, 102, 3, 104, 5, 6, 107, 108, 7, 109, 8, 110, 9, 111, 10, 11}},
        {"platform", {9}, none, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 103}},
        {"OpenAPI alone", {10}, none, {200, 201, 202, 203, 204, 205, 206, 207, 5, 0, 103}},
        {"OpenAPI beside SAC", {10}, sac, {200, 201, 202, 203, 204, 205, 206, 207, 5, 0}},
        {"OpenAPI on a platform with SYS", {10}, platformSys, {200, 201, 202, 203, 204, 205, 206, 207}},
        {"ADS", {11}, none, {0, 1, 4, 103}},
        {"stream", {12}, none, {102, 103}},
        {"client", {13}, none, {101}},
        {"SAC alone", {14}, none, {301, 300, 103}},
        {"SAC beside a streaming host", {14}, streamHost, {301, 300}},
        {"order and duplicates kept", {13, 12, 12}, none, {101, 102, 103, 102, 103}},
        {"unknown ids add nothing", {15, -1}, none, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SetUp::expandFeatures(c.features, c.facts), c.modules) << c.what;
}

TEST(ProcessMgr, InstalledModulesMapBackToFeatures) {
    struct Case {
        int productType;
        std::vector<int> modules;
        std::vector<int> features;
    };
    const Case cases[] = {
        {SetUp::PT_FULL, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 103}, {9, 13}},
        {SetUp::PT_FULL, {102, 103}, {12}},
        {SetUp::PT_FULL, {101, 102, 103, 5}, {9, 12, 13}},
        {SetUp::PT_FULL, {103}, {}},
        {SetUp::PT_Client, {}, {13}},
        {SetUp::PT_ADS, {0}, {11}},
        {SetUp::PT_OpenAPI, {200}, {10}},
        {SetUp::PT_SAC, {300}, {14}},
        {SetUp::PT_Language, {101}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetUp::installedFeatures(c.productType, c.modules), c.features) << "product " << c.productType;
}
