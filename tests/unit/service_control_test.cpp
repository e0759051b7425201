/*
 * Exercises CServerManager against a stub service program whose command-line options set start and
 * stop delays or a marker file. Each test registers a demand-start stub service, then drives
 * start, stop, query, start type or deletion. It checks the return value, the resulting state and
 * the exact log lines the call wrote. Those lines are captured between two numbered fence lines
 * written around the action, and ShortPolling shrinks the manager's polling for one scope so that
 * stuck services time out within seconds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"
#include "test_support.h"

using Base::CServerManager;
using Base::UniqueServiceHandle;
using namespace TestSupport;

namespace {

// Creates an on-demand own-process service running the stub with the given options.
void createStubService(const std::string& name, const std::string& options = "") {
    UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    ASSERT_TRUE(manager);
    // The stub path is quoted so a path with spaces stays one argument; options follow after a
    // single space.
    std::string binary = "\"" + stubServicePath() + "\"" + (options.empty() ? "" : " " + options);
    UniqueServiceHandle service(CreateServiceW(manager.get(), Base::toWide(name).c_str(), Base::toWide(name).c_str(),
                                               SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START,
                                               SERVICE_ERROR_NORMAL, Base::toWide(binary).c_str(), nullptr, nullptr,
                                               nullptr, nullptr, nullptr));
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(service) << "CreateService " << name << " failed: " << GetLastError();
}

DWORD currentState(const std::string& name) {
    SERVICE_STATUS status = {};
    if (!CServerManager::instance().queryServiceStatus(name, status)) return 0;
    return status.dwCurrentState;
}

struct ServiceConfig {
    DWORD startType = 0;
    DWORD errorControl = 0;
    std::wstring binaryPath;
};

// Connect access is enough to open a service for configuration queries; a service that cannot be
// opened or queried yields the zero-filled default.
ServiceConfig configOf(const std::string& name) {
    ServiceConfig config;
    UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
    UniqueServiceHandle service(OpenServiceW(manager.get(), Base::toWide(name).c_str(), SERVICE_QUERY_CONFIG));
    if (!service) return config;
    DWORD needed = 0;
    // A first call without a buffer reports the size needed, which then sizes the vector for the
    // real query.
    QueryServiceConfigW(service.get(), nullptr, 0, &needed);
    std::vector<unsigned char> buffer(needed);
    auto* query = reinterpret_cast<QUERY_SERVICE_CONFIGW*>(buffer.data());
    if (!QueryServiceConfigW(service.get(), query, needed, &needed)) return config;
    config.startType = query->dwStartType;
    config.errorControl = query->dwErrorControl;
    config.binaryPath = query->lpBinaryPathName ? query->lpBinaryPathName : L"";
    return config;
}

// The log lines (as "name: message") that `action` writes: the log is fenced by two marker lines.
std::vector<std::string> loggedDuring(const std::function<void()>& action) {
    // The counter persists across calls, so each capture uses two fresh numbers: the first call
    // fences 1 and 2, the second 3 and 4.
    static int fence = 0;
    auto writeFence = [](int id) {
        SETUP_LOG_NAME("ServiceControlTest::fence");
        SLOG("fence %d", id);
    };
    int before = ++fence, after = ++fence;
    writeFence(before);
    action();
    writeFence(after);
    // Waits until the closing fence reaches the log file; otherwise the returned marker makes the
    // comparison fail visibly.
    if (waitForProcessLogLines(Base::formatString("] fence %d", after)) < 1) return {"(log not written)"};

    SYSTEMTIME now;
    GetLocalTime(&now);
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    std::vector<std::string> lines;
    bool inside = false;
    // Lines before the opening fence are skipped, and capture stops at the closing fence, which
    // leaves only the action's lines.
    for (const std::string& line : splitLines(readFile(log.directory() + "/" + SetUp::CInstallLog::fileNameFor(now)))) {
        if (line.find(Base::formatString("] fence %d", before)) != std::string::npos) {
            inside = true;
            continue;
        }
        if (line.find(Base::formatString("] fence %d", after)) != std::string::npos) break;
        if (!inside) continue;
        // "[date time] [name] [line] message" -> "name: message"
        size_t nameStart = line.find("] [") + 3;
        size_t nameEnd = line.find("] [", nameStart);
        size_t messageStart = line.find("] ", nameEnd + 3) + 2;
        lines.push_back(line.substr(nameStart, nameEnd - nameStart) + ": " + line.substr(messageStart));
    }
    return lines;
}

// Measured on the steady clock, so changes to the system clock cannot distort the seconds.
double secondsOf(const std::function<void()>& action) {
    auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Shortens the waits of start/stop for one test and restores the product's values afterwards.
class ShortPolling {
public:
    // Applies for the object's lifetime and the destructor restores the product's defaults, so the
    // scope decides which calls poll quickly.
    ShortPolling(unsigned long intervalMs, int limit) {
        CServerManager::instance().setPollingForTesting(intervalMs, limit);
    }
    ~ShortPolling() {
        CServerManager::instance().setPollingForTesting(CServerManager::kDefaultPollIntervalMs,
                                                        CServerManager::kDefaultPollLimit);
    }
};

// The logger names as loggedDuring renders them, with the colon and space it inserts.
const std::string kStart = "Base::CServerManager::startService: ";
const std::string kStop = "Base::CServerManager::stopService: ";

}  // namespace

TEST(ServiceControl, StubServiceIsBuilt) {
    ASSERT_FALSE(stubServicePath().empty());
    EXPECT_TRUE(Base::pathExists(stubServicePath())) << stubServicePath();
}

TEST(ServiceControl, StartsAStoppedServiceAndStopsARunningOne) {
    const std::string name = "StubStartStop";
    // The stub writes its state into this file, so its contents show that the service process
    // itself went through start and stop.
    const std::string marker = makeScratchDir("svc_marker") + "\\state.txt";
    createStubService(name, "--marker=\"" + marker + "\"");
    ASSERT_EQ(currentState(name), static_cast<DWORD>(SERVICE_STOPPED));

    CServerManager& manager = CServerManager::instance();
    bool started = false;
    // A successful start logs exactly one line, the opening one, and no failure line follows it.
    EXPECT_EQ(loggedDuring([&] { started = manager.startService(name); }),
              std::vector<std::string>{kStart + "start " + name + " service"});
    EXPECT_TRUE(started);
    EXPECT_EQ(currentState(name), static_cast<DWORD>(SERVICE_RUNNING));
    EXPECT_EQ(readFile(marker), "running");

    bool stopped = false;
    EXPECT_EQ(loggedDuring([&] { stopped = manager.stopService(name); }),
              std::vector<std::string>{kStop + "stop " + name + " service"});
    EXPECT_TRUE(stopped);
    EXPECT_EQ(currentState(name), static_cast<DWORD>(SERVICE_STOPPED));
    EXPECT_EQ(readFile(marker), "stopped");
}

TEST(ServiceControl, AlreadyInTheWantedStateAnswersAtOnceWithoutARequest) {
    const std::string name = "StubAlreadyThere";
    createStubService(name);
    CServerManager& manager = CServerManager::instance();

    // Stopped already: no stop control (a stopped service would refuse it) and no wait.
    bool stopped = false;
    double seconds = 0;
    // No ShortPolling is in force here, so any wait would use the product's default polling.
    EXPECT_EQ(loggedDuring([&] { seconds = secondsOf([&] { stopped = manager.stopService(name); }); }),
              std::vector<std::string>{kStop + "stop " + name + " service"});
    EXPECT_TRUE(stopped);
    EXPECT_LT(seconds, 0.9) << "no poll may happen";

    // Starting it sets up the running case; the closing stop leaves the service stopped.
    ASSERT_TRUE(manager.startService(name));
    // Running already: a second start request would be refused ("start service failed...").
    bool started = false;
    EXPECT_EQ(loggedDuring([&] { seconds = secondsOf([&] { started = manager.startService(name); }); }),
              std::vector<std::string>{kStart + "start " + name + " service"});
    EXPECT_TRUE(started);
    EXPECT_LT(seconds, 0.9) << "no poll may happen";
    EXPECT_EQ(currentState(name), static_cast<DWORD>(SERVICE_RUNNING));
    EXPECT_TRUE(manager.stopService(name));
}

TEST(ServiceControl, MissingServiceIsFalseEverywhereAndLogsOnlyTheFirstLine) {
    const std::string name = "NoSuchService";
    CServerManager& manager = CServerManager::instance();
    bool result = true;
    // A missing service still logs the opening line of stop and start, and every call below
    // returns false.
    EXPECT_EQ(loggedDuring([&] { result = manager.stopService(name); }),
              std::vector<std::string>{kStop + "stop " + name + " service"});
    EXPECT_FALSE(result);
    EXPECT_EQ(loggedDuring([&] { result = manager.startService(name); }),
              std::vector<std::string>{kStart + "start " + name + " service"});
    EXPECT_FALSE(result);

    SERVICE_STATUS status = {};
    EXPECT_FALSE(manager.queryServiceStatus(name, status));
    EXPECT_FALSE(manager.serviceExists(name));
    EXPECT_FALSE(manager.setStartType(name, true));
    EXPECT_FALSE(manager.deleteService(name));
}

// Pending states are polled at the (shortened) interval until the wanted state or the poll limit.
TEST(ServiceControl, PendingStatesArePolledUntilTheStateOrTheLimit) {
    // Each case names its own service, so a case left pending does not stand in another case's
    // way.
    struct Case {
        const char* name;
        const char* options;
        bool stopping;  // drive a stop (after a plain start) instead of a start
        int pollLimit;
        bool expected;
        DWORD finalState;
    };
    // With 100 ms polls, StubSlowStart's 1500 ms delay fits within a limit of 120 polls (12 s) and
    // returns true after at least 1.4 s. StubStuckStart gives up after 6 polls, about 0.6 s, and
    // stays START_PENDING.
    const Case cases[] = {
        {"StubSlowStart", "--start-delay-ms=1500", false, 120, true, SERVICE_RUNNING},
        {"StubStuckStart", "--start-delay-ms=600000", false, 6, false, SERVICE_START_PENDING},
        {"StubSlowStop", "--stop-delay-ms=1500", true, 120, true, SERVICE_STOPPED},
        {"StubStuckStop", "--stop-delay-ms=600000", true, 6, false, SERVICE_STOP_PENDING},
    };
    constexpr unsigned long kIntervalMs = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        createStubService(c.name, c.options);
        CServerManager& manager = CServerManager::instance();
        // Created inside the loop, so each case gets its own limit and the defaults return at the
        // end of every iteration.
        ShortPolling polling(kIntervalMs, c.pollLimit);
        if (c.stopping) {
            // A plain start comes first, since these options delay only the stop.
            ASSERT_TRUE(manager.startService(c.name));
        }

        // Starts as the opposite of the expected value, so a call that never assigned it cannot
        // pass.
        bool result = !c.expected;
        double seconds = 0;
        std::vector<std::string> lines = loggedDuring([&] {
            seconds =
                secondsOf([&] { result = c.stopping ? manager.stopService(c.name) : manager.startService(c.name); });
        });
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(currentState(c.name), c.finalState);
        std::vector<std::string> expectedLines{c.stopping ? kStop + "stop " + c.name + " service"
                                                          : kStart + "start " + c.name + " service"};
        // A timeout adds a second line after the opening one.
        if (!c.expected)
            expectedLines.push_back(c.stopping ? kStop + "stop service timeout..."
                                               : kStart + "start service timeout...");
        EXPECT_EQ(lines, expectedLines);
        if (c.expected) {
            EXPECT_GE(seconds, 1.4) << "returned before the service got there";
        } else {
            // For a limit of 6 this is 6 × 100 / 1000 − 0.05 = 0.55 s, allowing for timer slack.
            EXPECT_GE(seconds, c.pollLimit * kIntervalMs / 1000.0 - 0.05) << "fewer polls than the limit";
            // The stub would stay pending for 600000 ms, so this upper bound catches a wait that
            // ignored the limit.
            EXPECT_LT(seconds, 30.0);
        }
    }
}

TEST(ServiceControl, PendingServiceIsNotStartedAgain) {
    const std::string name = "StubPendingAgain";
    createStubService(name, "--start-delay-ms=600000");
    CServerManager& manager = CServerManager::instance();
    {
        // Two polls of 50 ms leave the service START_PENDING, and the block ends the short polling
        // before the second start.
        ShortPolling polling(50, 2);
        ASSERT_FALSE(manager.startService(name));
    }
    ASSERT_EQ(currentState(name), static_cast<DWORD>(SERVICE_START_PENDING));
    bool result = true;
    double seconds = 0;
    // A second start on a pending service returns false at once, logging only its opening line.
    EXPECT_EQ(loggedDuring([&] { seconds = secondsOf([&] { result = manager.startService(name); }); }),
              std::vector<std::string>{kStart + "start " + name + " service"});
    EXPECT_FALSE(result);
    EXPECT_LT(seconds, 0.9) << "a pending service is not polled";
}

TEST(ServiceControl, ExistenceStartTypeAndDeletion) {
    const std::string name = "StubConfig";
    createStubService(name, "--stop-delay-ms=0");
    CServerManager& manager = CServerManager::instance();
    // The configuration as created, whose error control and binary path the later comparisons use.
    const ServiceConfig original = configOf(name);
    ASSERT_EQ(original.startType, static_cast<DWORD>(SERVICE_DEMAND_START));

    EXPECT_TRUE(manager.serviceExists(name)) << "a stopped service exists";
    SERVICE_STATUS status = {};
    ASSERT_TRUE(manager.queryServiceStatus(name, status));
    EXPECT_EQ(status.dwCurrentState, static_cast<DWORD>(SERVICE_STOPPED));

    // true selects automatic start and false selects demand start, as the two reads of the
    // configuration show.
    EXPECT_TRUE(manager.setStartType(name, true));
    ServiceConfig changed = configOf(name);
    EXPECT_EQ(changed.startType, static_cast<DWORD>(SERVICE_AUTO_START));
    EXPECT_EQ(changed.errorControl, original.errorControl) << "only the start type changes";
    EXPECT_EQ(changed.binaryPath, original.binaryPath) << "only the start type changes";
    EXPECT_TRUE(manager.setStartType(name, false));
    EXPECT_EQ(configOf(name).startType, static_cast<DWORD>(SERVICE_DEMAND_START));

    EXPECT_TRUE(manager.deleteService(name));
    EXPECT_FALSE(manager.serviceExists(name));
    // Deleting again fails because the service no longer exists.
    EXPECT_FALSE(manager.deleteService(name));
}
