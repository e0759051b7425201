// The installation jobs of the server platform against stub modules: which thread installs what,
// the step budget, cancel with rollback, and uninstall.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "base/file_utils.h"
#include "base/port_checker.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "components/component_imp.h"
#include "engine/ads_staging.h"
#include "engine/payload.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/exit_codes.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/tip_presenter.h"
#include "foundation/uninstall_records.h"
#include "machine_snapshot.h"
#include "test_support.h"

using SetUp::CProcessMgr;
using namespace TestSupport;

namespace {

// The platform module whose service tells the machine that the platform is installed.
std::string serviceOf(int moduleId) { return moduleId == 3 ? "SYS" : "StubModule" + std::to_string(moduleId); }

bool serviceExists(const std::string& name) { return Base::CServerManager::instance().serviceExists(name); }

// Deletes the stub services a test registered and waits until the service list no longer shows
// them: a service marked for deletion stays listed while any handle to it is open, and a later
// test's snapshot must not see it vanish.
bool removeStubServices(std::initializer_list<int> modules) {
    for (int module : modules)
        if (serviceExists(serviceOf(module))) Base::CServerManager::instance().deleteService(serviceOf(module));
    for (int i = 0; i < 100; ++i) {
        const std::set<std::string> machine = machineSnapshot({});
        bool listed = false;
        for (int module : modules) listed = listed || machine.count("service " + serviceOf(module)) != 0;
        if (!listed) return true;
        Sleep(100);
    }
    return false;
}

// What the stub components saw: module ids in the order each thread installed them.
struct Recorder {
    std::mutex lock;
    std::map<std::thread::id, std::vector<int>> byThread;
    std::vector<int> uninstalled;
    // Optional faults: run as a module starts (before its archive is unpacked) and once it is installed.
    std::function<void(int)> onInstalling, onInstalled;
    void installing(int id) {
        std::lock_guard<std::mutex> guard(lock);
        byThread[std::this_thread::get_id()].push_back(id);
    }
    std::set<std::vector<int>> sequences() {
        std::lock_guard<std::mutex> guard(lock);
        std::set<std::vector<int>> result;
        for (const auto& entry : byThread) result.insert(entry.second);
        return result;
    }
};

// A module recipe: once its archive is unpacked it registers a stub service; removal deletes it.
class StubModule : public SetUp::CComponentImp {
public:
    StubModule(int id, const std::string& root, Recorder& recorder) : CComponentImp(id, root), recorder_(recorder) {}
    void installing() override {
        recorder_.installing(id());
        if (recorder_.onInstalling) recorder_.onInstalling(id());
    }
    void installed() override {
        registerService();
        if (recorder_.onInstalled) recorder_.onInstalled(id());
    }
    void registerService() {
        auto archive = SetUp::moduleArchive(id());
        if (!archive || !Base::pathExists(root() + archive->targetDir + "\\module.txt")) return;
        Base::UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
        const std::wstring name = Base::toWide(serviceOf(id()));
        const std::wstring binary = Base::toWide("\"" + stubServicePath() + "\"");
        Base::UniqueServiceHandle service(CreateServiceW(
            manager.get(), name.c_str(), name.c_str(), SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
            SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL, binary.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
    }
    void unistall() override {
        {
            std::lock_guard<std::mutex> guard(recorder_.lock);
            recorder_.uninstalled.push_back(id());
        }
        if (serviceExists(serviceOf(id()))) Base::CServerManager::instance().deleteService(serviceOf(id()));
    }

private:
    Recorder& recorder_;
};

// An engine of its own (never destroyed: the cancel watcher is a detached thread) on stub modules.
struct Job {
    CProcessMgr* engine = new CProcessMgr;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::mutex lock;
    std::vector<int> reported;
    std::string root = makeScratchDir("jobs");
    std::string path = root + "\\Product";
    Job() {
        // This program carries no nested ADS image: the staging it would do ("u") is done here.
        SetUp::setAdsStagerForTesting([] {
            SetUp::unrarADSComponentsToTempDir();
            return true;
        });
        auto rec = recorder;
        engine->setComponentFactoryForTesting(
            [rec](int id, const std::string& path) { return std::make_shared<StubModule>(id, path, *rec); });
        engine->setOnProgress([this](int percent) {
            std::lock_guard<std::mutex> guard(lock);
            reported.push_back(percent);
        });
    }
    int lastReport() {
        std::lock_guard<std::mutex> guard(lock);
        return reported.empty() ? -1 : reported.back();
    }
};

// Log lines written under `name` that contain `text`.
int logLines(const std::string& name, const std::string& text) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    int found = 0;
    for (const auto& line : splitLines(readFile(log.directory() + "/" + SetUp::CInstallLog::fileNameFor(now))))
        if (line.find("[" + name + "]") != std::string::npos && line.find(text) != std::string::npos) ++found;
    return found;
}

const char* kDatabaseLambda =
    "SetUp::CProcessMgr::installComponents::<lambda_e19839f4d2feb70c45aec2bac6ed069a>::operator ()";
const char* kGroup1Lambda =
    "SetUp::CProcessMgr::installComponents::<lambda_48b007256d4b55104432bcd9f1637334>::operator ()";
const char* kGroup2Lambda =
    "SetUp::CProcessMgr::installComponents::<lambda_d84fef5080ef89051b4b14d9653061fe>::operator ()";
const char* kClientLambda =
    "SetUp::CProcessMgr::installComponents::<lambda_866b41b6edab1c5bc8b02bd7060104d7>::operator ()";

}  // namespace

TEST(ProcessJobs, CompletePlatformRunsFourGroupThreadsAndStreamServersNone) {
    Job platform;
    const std::thread::id job = std::this_thread::get_id();
    platform.engine->beginJob(100);
    platform.engine->unzipAdsResource({9});  // what the job stages before the modules
    platform.engine->installComponents({9, 13}, platform.path);
    EXPECT_EQ(platform.engine->groupThreadsStarted(), 4u);
    EXPECT_EQ(platform.recorder->sequences(),
              (std::set<std::vector<int>>{{0, 1}, {2, 5, 6, 7, 8}, {3, 9, 10, 4, 103}}));
    EXPECT_EQ(platform.recorder->byThread.count(job), 0u) << "the job thread installs no platform module itself";
    ASSERT_GE(waitForProcessLogLines("Client install time:"), 1);
    EXPECT_EQ(logLines(kDatabaseLambda, "install and initialize database time: "), 1);
    EXPECT_EQ(logLines(kGroup1Lambda, "Other server1 install time: "), 1);
    EXPECT_EQ(logLines(kGroup2Lambda, "Other server2 install time: "), 1);
    EXPECT_EQ(logLines(kClientLambda, "Client install time: "), 1);
    EXPECT_EQ(logLines("SetUp::CProcessMgr::installComponents", "Web Service install time: "), 1)
        << "every module writes its timing line";

    Job stream;
    stream.engine->beginJob(100);
    stream.engine->installComponents({12}, stream.path);
    EXPECT_EQ(stream.engine->groupThreadsStarted(), 0u);
    ASSERT_EQ(stream.recorder->byThread.size(), 1u);
    EXPECT_EQ(stream.recorder->byThread.begin()->first, job);
    EXPECT_EQ(stream.recorder->byThread.begin()->second, (std::vector<int>{102, 103}));
}

// The stream servers alone install the agent (103) of the ADS family: its archive is staged like the
// platform's, with the status text and the timing line; the client alone stages nothing.
TEST(ProcessJobs, StreamServersAloneStageTheAgentArchive) {
    const std::string staged = Base::tempDir() + "TendAgent.7z";
    const int before = waitForProcessLogLines("unzip ads time is ", 1 << 30, 0);
    Job stream;
    std::vector<std::wstring> texts;
    stream.engine->setOnStatusText([&](const std::wstring& text) { texts.push_back(text); });
    DeleteFileW(Base::toWide(staged).c_str());
    stream.engine->beginJob(100);
    stream.engine->unzipAdsResource({12});
    EXPECT_TRUE(Base::pathExists(staged));
    EXPECT_EQ(texts, std::vector<std::wstring>{L"Extracting ADS..."});
    EXPECT_EQ(waitForProcessLogLines("unzip ads time is ", before + 1), before + 1);
    EXPECT_EQ(logLines("SetUp::CProcessMgr::UnzipAdsResource", "unzip ads time is "), before + 1);
    EXPECT_EQ(stream.engine->currentStep(), 1);

    Job client;
    DeleteFileW(Base::toWide(staged).c_str());
    client.engine->beginJob(100);
    client.engine->unzipAdsResource({13});
    EXPECT_FALSE(Base::pathExists(staged));
    EXPECT_EQ(client.engine->currentStep(), 1) << "the step is spent all the same";
}

TEST(ProcessJobs, PlatformInstallationSpendsItsBudgetAndUninstallRemovesIt) {
    Job& job = *new Job;  // the uninstall job is detached: what it reports to must outlive it
    int allDone = 0;
    job.engine->setOnAllDone([&] { ++allDone; });
    job.engine->startServerInstall({9}, job.path, true);
    EXPECT_EQ(allDone, 1) << "a waited installation reports its end";
    EXPECT_EQ(job.engine->totalSteps(), 12 + 8);
    EXPECT_EQ(job.reported.size(), 20u) << "each step of the job reports once";
    EXPECT_EQ(job.lastReport(), 100);
    for (int module : {0, 3, 4, 5, 6, 7, 8, 9, 10, 103})
        EXPECT_TRUE(serviceExists(serviceOf(module))) << "module " << module << " unpacked and registered";
    EXPECT_TRUE(Base::pathExists(job.path + "\\ZOR Servers\\Web Service\\module.txt"));

    // A repair of what the machine shows installed: the platform feature again, in restore mode.
    Job repair;
    repair.engine->setInstallPath(job.path);
    repair.engine->restore(true);
    EXPECT_TRUE(repair.engine->restoreMode());
    EXPECT_EQ(repair.engine->totalSteps(), 12 + 8);
    EXPECT_EQ(repair.lastReport(), 100);
    EXPECT_EQ(repair.recorder->sequences(), (std::set<std::vector<int>>{{0, 1}, {2, 5, 6, 7, 8}, {3, 9, 10, 4, 103}}));

    // The uninstall road: job on its own thread up to 100 %, then the page removes what is left.
    {
        std::lock_guard<std::mutex> guard(job.lock);
        job.reported.clear();
    }
    std::vector<std::wstring> texts;
    std::mutex textLock;
    job.engine->setOnStatusText([&](const std::wstring& text) {
        std::lock_guard<std::mutex> guard(textLock);
        texts.push_back(text);
    });
    job.engine->startUninstall();
    for (int i = 0; i < 300 && job.lastReport() != 100; ++i) Sleep(100);
    ASSERT_EQ(job.lastReport(), 100);
    {
        std::lock_guard<std::mutex> guard(textLock);
        EXPECT_FALSE(texts.empty());
        EXPECT_EQ(std::count(texts.begin(), texts.end(), SetUp::translate("cancelinstall")), 0)
            << "a removal the user asked for cancels nothing";
    }
    job.engine->setOnStatusText(nullptr);
    EXPECT_EQ(job.engine->totalSteps(), 12 + 2);
    job.engine->removeLeftovers();
    for (int module : {0, 3, 4, 5, 6, 7, 8, 9, 10, 103}) EXPECT_FALSE(serviceExists(serviceOf(module))) << module;
    EXPECT_FALSE(Base::pathExists(job.path));
    EXPECT_TRUE(job.engine->removeProductFolder());
}

TEST(ProcessJobs, ModifyRemovesADeselectedFeature) {
    Job job;
    job.engine->startServerInstall({9}, job.path, true);
    ASSERT_TRUE(serviceExists("SYS"));
    Job& modify = *new Job;  // the modify job is detached: what it reports to must outlive it
    modify.engine->setInstallPath(job.path);
    modify.engine->startModify({});
    EXPECT_EQ(modify.engine->totalSteps(), 12 + 6);
    for (int i = 0; i < 300 && modify.lastReport() != 100; ++i) Sleep(100);
    ASSERT_EQ(modify.lastReport(), 100);
    EXPECT_EQ(modify.recorder->uninstalled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 103}));
    for (int module : {0, 3, 4, 5, 6, 7, 8, 9, 10, 103}) EXPECT_FALSE(serviceExists(serviceOf(module))) << module;
    EXPECT_TRUE(modify.recorder->byThread.empty()) << "nothing was added";
    // A modify is no removal: the installation folder stays.
    EXPECT_TRUE(Base::pathExists(job.path));

    // Clean-up for the next tests, itself checked: the removal of what is left empties the machine.
    modify.engine->removeLeftovers();
    EXPECT_FALSE(Base::pathExists(job.path));
    EXPECT_TRUE(removeStubServices({0, 3, 4, 5, 6, 7, 8, 9, 10, 103})) << "deleted services leave the list";
}

// A modify that adds the stream servers where no platform record exists writes the record: that
// step is in its budget, so 100 % (which lets the page end) comes with the last step, once.
TEST(ProcessJobs, AModifyThatWritesTheRecordReachesItsEndWithItsLastStep) {
    Job& modify = *new Job;  // the modify job is detached: what it reports to must outlive it
    modify.engine->setInstallPath(modify.path);
    ASSERT_TRUE(modify.engine->startModify({SetUp::kFeatureStream}));
    EXPECT_EQ(modify.engine->totalSteps(), 2 + 6 + 1);
    for (int i = 0; i < 300 && !modify.engine->isFinished(); ++i) Sleep(100);
    ASSERT_TRUE(modify.engine->isFinished());
    std::lock_guard<std::mutex> guard(modify.lock);
    EXPECT_EQ(modify.reported.size(), 9u) << "each step reports once";
    EXPECT_EQ(std::count(modify.reported.begin(), modify.reported.end(), 100), 1);
    EXPECT_EQ(modify.reported.back(), 100);
    modify.engine->removeLeftovers();
    SetUp::CRegeditInfo().deleteRecord();
    EXPECT_TRUE(removeStubServices({102, 103})) << "the stream servers' services are gone";
}

TEST(ProcessJobs, CancelDuringAModuleCompletesItSkipsTheRestAndRollsBackToTheSnapshot) {
    const std::string root = makeScratchDir("cancel-root");
    Job job;
    job.path = root + "\\Product";
    const std::set<std::string> before = snapshot(root);
    std::atomic<int> cancelReports{0};
    const std::wstring moduleFiveStarts = SetUp::translate("startInstall") + Base::toWide(SetUp::componentNameById(5));
    job.engine->setOnStatusText([&](const std::wstring& text) {
        if (text == moduleFiveStarts) job.engine->requestCancel();
    });
    job.engine->setOnCancelFinished([&] { ++cancelReports; });

    job.engine->startServerInstall({9}, job.path, true);
    std::vector<int> groupOne;
    for (const auto& seq : job.recorder->sequences())
        if (!seq.empty() && seq.front() == 2) groupOne = seq;
    EXPECT_EQ(groupOne, (std::vector<int>{2, 5})) << "module 5 completes, 6 to 8 are skipped";
    EXPECT_TRUE(serviceExists(serviceOf(5))) << "the module under way at the cancel ran to its end";
    EXPECT_GE(waitForProcessLogLines("Web Service install time: "), 1);
    for (int i = 0; i < 50 && cancelReports == 0; ++i) Sleep(100);
    Sleep(300);
    EXPECT_EQ(cancelReports, 1);
    EXPECT_GE(logLines("SetUp::CProcessMgr::installAllProcess", "product [0] install time = ["), 1);

    // The page lets the process end at the rollback's 100 %: the machine is clean by then.
    std::set<std::string> atHundred;
    bool hundred = false;
    job.engine->setOnProgress([&](int percent) {
        if (percent == 100 && !hundred) {
            hundred = true;
            atHundred = snapshot(root);
        }
    });
    job.engine->resumeAfterCancel();
    job.engine->waitForRollback();
    ASSERT_TRUE(hundred);
    EXPECT_TRUE(before == atHundred) << describeChange(before, atHundred);
    const std::set<std::string> after = snapshot(root);
    EXPECT_TRUE(before == after) << describeChange(before, after);
}

namespace {
// A fault of the platform's job: a recipe that fails fatally once its module is installed, or a
// module archive that the archiver cannot unpack (the staged archive overwritten as it starts).
struct Fault {
    const char* name;
    int moduleId;
    bool damagedArchive;
    std::wstring text() const {
        return damagedArchive ? Base::formatWide(SetUp::translate("moduleunpackfailed").c_str(),
                                                 Base::toWide(SetUp::componentNameById(moduleId)).c_str())
                              : L"the recipe of module " + std::to_wstring(moduleId) + L" failed";
    }
};
const Fault kFaults[] = {{"recipe", 5, false}, {"archive", 4, true}};

// The stub services earlier cases left registered: a rollback removes those of the modules it
// touched, which would differ from a snapshot that holds them.
void removeStubServices() {
    for (int module : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102, 103})
        if (serviceExists(serviceOf(module))) Base::CServerManager::instance().deleteService(serviceOf(module));
}

void plant(Job& job, const Fault& fault) {
    CProcessMgr* engine = job.engine;
    if (fault.damagedArchive) {
        job.recorder->onInstalling = [fault](int id) {
            if (id == fault.moduleId)
                writeFile(Base::tempDir() + SetUp::moduleArchive(id)->archiveName, "not an archive");
        };
    } else {
        job.recorder->onInstalled = [engine, fault](int id) {
            if (id == fault.moduleId) engine->abortJob(fault.text());
        };
    }
}
}  // namespace

// As the installing page runs it: the failure stops the job, the watcher reports its end, the
// rollback runs, and its 100 % (where the page shows the text and ends the run) finds the machine
// as it was before.
TEST(ProcessJobs, AFatalFailureStopsTheJobAndRollsBackToTheSnapshot) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        const std::string root = makeScratchDir(std::string("failure-") + fault.name);
        Job& job = *new Job;  // detached threads report to it
        job.path = root + "\\Product";
        plant(job, fault);
        removeStubServices();
        const std::set<std::string> before = snapshot(root);
        std::atomic<int> ended{0}, aborts{0};
        job.engine->setOnCancelFinished([&] { ++ended; });
        job.engine->setOnAbort([&] { ++aborts; });
        job.engine->startServerInstall({9}, job.path, false);
        for (int i = 0; i < 600 && ended == 0; ++i) Sleep(100);
        ASSERT_EQ(ended, 1);
        EXPECT_EQ(aborts, 1);
        EXPECT_TRUE(job.engine->jobFailed());
        EXPECT_EQ(job.engine->failureText(), fault.text());
        EXPECT_TRUE(job.engine->rollsBackOnFailure());
        EXPECT_NE(job.lastReport(), 100) << "a failed job never reports its end as done";

        std::set<std::string> atHundred;
        std::atomic<bool> hundred{false};
        job.engine->setOnProgress([&](int percent) {
            if (percent == 100 && !hundred.exchange(true)) atHundred = snapshot(root);
        });
        job.engine->resumeAfterCancel();
        job.engine->waitForRollback();
        ASSERT_TRUE(hundred);
        EXPECT_TRUE(before == atHundred) << describeChange(before, atHundred);
        EXPECT_EQ(job.engine->failureText(), fault.text()) << "kept for the page";
    }
}

// The silent roads wait for the job: a failed one is rolled back, its text logged, and the process
// ends with the code of a failed and rolled-back installation. The child process compares the
// machine with the snapshot as it ends.
TEST(ProcessJobs, AWaitedJobThatFailsRollsBackAndEndsWithItsCode) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        EXPECT_EXIT(
            {
                static std::string root;
                static std::set<std::string> before;
                root = makeScratchDir(std::string("waited-failure-") + fault.name);
                Job& job = *new Job;
                job.path = root + "\\Product";
                plant(job, fault);
                removeStubServices();
                before = snapshot(root);
                std::atexit([] {
                    const std::set<std::string> after = snapshot(root);
                    fprintf(stderr, "%s",
                            before == after ? "the machine is as before\n" : describeChange(before, after).c_str());
                });
                job.engine->startServerInstall({9}, job.path, true);
            },
            ::testing::ExitedWithCode(SetUp::kExitFailedRolledBack), "the machine is as before");
    }
}

// The installation folder already holds the user's files (the user kept them): a cancelled
// installation rolls back to the snapshot with those files in place, and the removal of a finished
// one, run by an engine of its own as the uninstaller would, takes everything else.
TEST(ProcessJobs, AFolderThatHeldTheUserFilesKeepsThemThroughRollbackAndRemoval) {
    // Where the installer's own log lives in production: there before any installation.
    Base::createDirectories(SetUp::publicRootDir() + SetUp::CProductConfig::instance().brandName());
    const std::pair<const char*, const char*> userFiles[] = {{"\\mine.txt", "mine"},
                                                             {"\\ZOR Servers\\notes.txt", "notes"}};
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "removal");
        const std::string root = makeScratchDir(cancel ? "kept-cancel" : "kept-removal");
        Job& job = *new Job;  // the rollback and uninstall jobs are detached
        job.path = root + "\\Product";
        for (const auto& file : userFiles) {
            Base::createDirectories(job.path + "\\ZOR Servers");
            writeFile(job.path + file.first, file.second);
        }
        const std::set<std::string> before = snapshot(root);
        auto cancelReports = std::make_shared<std::atomic<int>>(0);
        job.engine->setOnCancelFinished([cancelReports] { ++*cancelReports; });
        if (cancel) {
            const std::wstring moduleFiveStarts =
                SetUp::translate("startInstall") + Base::toWide(SetUp::componentNameById(5));
            job.engine->setOnStatusText([&job, moduleFiveStarts](const std::wstring& text) {
                if (text == moduleFiveStarts) job.engine->requestCancel();
            });
        }
        job.engine->startServerInstall({9}, job.path, true);
        EXPECT_TRUE(Base::pathExists(job.path + "\\ZOR Servers\\Web Service\\module.txt"));
        EXPECT_TRUE(job.engine->journal().active()) << "the folder held files: a journal is kept";
        if (cancel) {
            for (int i = 0; i < 50 && *cancelReports == 0; ++i) Sleep(100);
            ASSERT_EQ(*cancelReports, 1);
            job.engine->resumeAfterCancel();
            job.engine->waitForRollback();
        } else {
            ASSERT_TRUE(Base::pathExists(CProcessMgr::journalFile()));
            Job& removal = *new Job;
            removal.engine->setInstallPath(job.path);
            removal.engine->startUninstall();
            for (int i = 0; i < 300 && removal.lastReport() != 100; ++i) Sleep(100);
            ASSERT_EQ(removal.lastReport(), 100);
            removal.engine->removeLeftovers();
            EXPECT_TRUE(removal.engine->removeProductFolder()) << "no restart is needed for the user's files";
        }
        for (const auto& file : userFiles) EXPECT_EQ(readFile(job.path + file.first), file.second) << file.first;
        const std::set<std::string> after = snapshot(root);
        EXPECT_TRUE(before == after) << describe(before, after);
    }
}

// The run ends inside the death test's child: what it left is reported from there, by an exit
// hook of the child, and matched in the parent with the tip.
Job* g_portJob = nullptr;

void reportWhatTheRunLeft() {
    const bool folder = Base::pathExists(g_portJob->path);
    const bool modules = !g_portJob->recorder->sequences().empty();
    fprintf(stderr, "%s\n", !folder && !modules ? "left: nothing" : folder ? "left: the folder" : "left: modules");
    fflush(stderr);
}

TEST(ProcessJobs, TakenDatabasePortEndsTheRunBeforeAnythingChanges) {
    // Wine reports listening sockets without their owner; a port this run promised elsewhere
    // counts as taken the same way.
    Base::CPortChecker::instance().setReservedPorts({5432});
    SetUp::setTipPresenter(
        [](const std::wstring& text) { fprintf(stderr, "tip: %s\n", Base::toNarrow(text).c_str()); });
    Job job;
    g_portJob = &job;
    EXPECT_EXIT(
        {
            std::atexit(reportWhatTheRunLeft);
            job.engine->startServerInstall({9}, job.path, true);
        },
        ::testing::ExitedWithCode(SetUp::kExitFailedRolledBack),
        "tip: The port 5432 of the database is occupied. The installation will be cancelled.\\s+left: nothing");
    Base::CPortChecker::instance().setReservedPorts({});
}

// Where Windows keeps each runtime's uninstall key on a 64-bit system: the x64 runtimes in the
// 64-bit view, the x86 ones in the 32-bit view, each under its braced product code. A 32-bit
// process (the shipped image) that asks without a view flag reads the 32-bit view (WOW64 registry
// redirection). This test runs the x86-64 flavour, whose default view is the other one, so the
// view asked for is seen through the seam and the rule is modelled here.
TEST(ProcessJobs, EveryInstalledRuntimeIsFoundInTheViewWindowsKeepsItIn) {
    const std::set<std::pair<std::string, REGSAM>> machine = {
        {"{86CE1746-9EFF-3C9C-8755-81EA8903AC34}", KEY_WOW64_32KEY},  // 2008 x86
        {"{0DF3AE91-E533-3960-8516-B23737F8B7A2}", KEY_WOW64_64KEY},  // 2008 x64
        {"{f65db027-aff3-4070-886a-0d87064aabb1}", KEY_WOW64_32KEY},  // 2013 x86
        {"{1b103cea-f037-4504-81de-956057b442c3}", KEY_WOW64_64KEY},  // 2013 x64
        {"{196BB40D-1578-3D01-B289-BEFC77A11A1E}", KEY_WOW64_32KEY},  // 2010 x86
        {"{A2563E55-3BEC-3828-8D67-E5E8B9E8B675}", KEY_WOW64_32KEY},  // 2015 x86
        {"{A2563E55-3BEC-3828-8D67-E5E8B9E8B675}", KEY_WOW64_64KEY},  // 2015 x64
    };
    const std::string base = SetUp::RegeditNames::kUninstallBase;
    Job job;
    job.engine->setRuntimeProbeForTesting([&](const std::string& path, REGSAM view) {
        const REGSAM asked = view & (KEY_WOW64_32KEY | KEY_WOW64_64KEY);
        const REGSAM seen = asked ? asked : KEY_WOW64_32KEY;  // the shipped image is a 32-bit process
        return path.rfind(base, 0) == 0 && machine.count({path.substr(base.size()), seen}) == 1;
    });
    std::vector<std::wstring> texts;
    job.engine->setOnStatusText([&](const std::wstring& text) { texts.push_back(text); });
    job.engine->beginJob(1);
    job.engine->installRuntimes();
    std::vector<std::wstring> expected;
    for (const char* file : {"vcredist2008x86.exe", "vcredist2008x64.exe", "vcredist2013x86.exe", "vcredist2013x64.exe",
                             "vcredist2010x86.exe", "vcredist2015x86.exe", "vcredist2015x64.exe"})
        expected.push_back(SetUp::translate("installDone") + Base::toWide(file));
    EXPECT_EQ(texts, expected) << "nothing is installed again";
}

// A module archive that 7za cannot unpack ends the job through its abort path; the module is not
// set up over what did not arrive. An archive that unpacks sets its module up as before.
TEST(ProcessJobs, AModuleArchiveThatDoesNotUnpackAbortsTheJob) {
    struct Row {
        int moduleId;
        bool damaged;
    } rows[] = {{200, true}, {8, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moduleId);
        Job job;
        std::atomic<int> aborts{0};
        job.engine->setOnAbort([&aborts] { ++aborts; });
        struct Probe : SetUp::CComponentImp {
            using CComponentImp::CComponentImp;
            bool setUp = false;
            void installed() override { setUp = true; }
        };
        auto probe = std::make_shared<Probe>(row.moduleId, job.path);
        job.engine->installModule(row.moduleId, job.path, probe);
        EXPECT_EQ(aborts.load(), row.damaged ? 1 : 0);
        EXPECT_EQ(job.engine->isCancelled(), row.damaged);
        EXPECT_EQ(probe->setUp, !row.damaged) << "installed() runs only over an unpacked archive";
    }
    EXPECT_EQ(waitForProcessLogLines("] jre unpack failed, installation aborted"), 1);
    EXPECT_EQ(waitForProcessLogLines("jre.7z' to ["), 1) << "7za's failure is logged with its exit code";
    EXPECT_EQ(waitForProcessLogLines("KPS unpack failed", 1, 200), 0);
}
