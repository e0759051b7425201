/*
 * Controls Windows services through the service control manager. Each operation opens the manager
 * and the named service anew with openService, acts on the service, and lets OpenedService close
 * both handles on return. startService and stopService act only from the stopped or running state,
 * then poll at the interval and limit held in the instance. They succeed when the last status read
 * shows the wanted state, so a service that is already in that state counts as success.
 */
#include "base/service_control.h"

#include "base/single_instance.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"

namespace Base {

namespace {

// Both handles of one operation; closed in reverse order when the operation returns.
struct OpenedService {
    UniqueServiceHandle manager;
    UniqueServiceHandle service;
    explicit operator bool() const { return manager && service; }
};

OpenedService openService(const std::string& name, DWORD access) {
    OpenedService opened;
    // SC_MANAGER_ALL_ACCESS is asked for by every operation. If the manager cannot be opened,
    // service stays empty and the bool is false.
    opened.manager.reset(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    if (opened.manager) opened.service.reset(OpenServiceW(opened.manager.get(), toWide(name).c_str(), access));
    return opened;
}

enum class WaitResult { Reached, TimedOut, QueryFailed };

// Polls: read the status, wait one interval, done when the status read before the wait shows
// `wanted`; gives up after `limit` polls or at the first failed read. `last` keeps the last status read.
WaitResult pollForState(SC_HANDLE service, DWORD wanted, SERVICE_STATUS& last, unsigned long intervalMs, int limit) {
    for (int poll = 1;; ++poll) {
        SERVICE_STATUS current = {};
        if (!QueryServiceStatus(service, &current)) return WaitResult::QueryFailed;
        last = current;
        // The sleep comes after the read, so every poll costs one interval even when the state was
        // already reached. With a limit of 3, the wait ends after at most three reads and three
        // intervals.
        Sleep(intervalMs);
        if (last.dwCurrentState == wanted) return WaitResult::Reached;
        if (poll >= limit) return WaitResult::TimedOut;
    }
}

}  // namespace

CServerManager& CServerManager::instance() {
    static SetUp::SingleInstance<CServerManager> single;
    return single.get([] { return new CServerManager(); });
}

void CServerManager::setPollingForTesting(unsigned long intervalMs, int limit) {
    pollIntervalMs_ = intervalMs;
    pollLimit_ = limit;
}

bool CServerManager::startService(const std::string& name) {
    SETUP_LOG_NAME("Base::CServerManager::startService");
    SLOG("start %s service", name.c_str());
    OpenedService opened = openService(name, SERVICE_ALL_ACCESS);
    if (!opened) return false;

    SERVICE_STATUS status = {};
    // A failed read leaves haveStatus false, skips the start and makes the result false.
    bool haveStatus = QueryServiceStatus(opened.service.get(), &status) != FALSE;
    if (haveStatus && status.dwCurrentState == SERVICE_STOPPED) {
        if (!StartServiceW(opened.service.get(), 0, nullptr)) {
            SLOG("start service failed...");
            return false;
        }
        // pollForState overwrites status, so the result below reads the last polled state. A
        // timeout or a failed query then yields false unless that state was running.
        if (pollForState(opened.service.get(), SERVICE_RUNNING, status, pollIntervalMs_, pollLimit_) ==
            WaitResult::TimedOut)
            SLOG("start service timeout...");
    }
    // Any state other than stopped, such as start pending, is not acted on and reports false
    // unless the service is already running.
    return haveStatus && status.dwCurrentState == SERVICE_RUNNING;
}

bool CServerManager::stopService(const std::string& name) {
    SETUP_LOG_NAME("Base::CServerManager::stopService");
    SLOG("stop %s service", name.c_str());
    OpenedService opened = openService(name, SERVICE_ALL_ACCESS);
    if (!opened) return false;

    SERVICE_STATUS status = {};
    bool haveStatus = QueryServiceStatus(opened.service.get(), &status) != FALSE;
    // This mirrors startService: only a running service is sent the stop control.
    if (haveStatus && status.dwCurrentState == SERVICE_RUNNING) {
        SERVICE_STATUS answer = {};
        if (!ControlService(opened.service.get(), SERVICE_CONTROL_STOP, &answer)) {
            SLOG("stop service failed...");
            return false;
        }
        if (pollForState(opened.service.get(), SERVICE_STOPPED, status, pollIntervalMs_, pollLimit_) ==
            WaitResult::TimedOut)
            SLOG("stop service timeout...");
    }
    return haveStatus && status.dwCurrentState == SERVICE_STOPPED;
}

bool CServerManager::deleteService(const std::string& name) {
    OpenedService opened = openService(name, SERVICE_ALL_ACCESS);
    if (!opened) return false;
    // The outcome of the request is not part of the result: callers only need the request made.
    DeleteService(opened.service.get());
    return true;
}

bool CServerManager::setStartType(const std::string& name, bool automatic) {
    OpenedService opened = openService(name, SERVICE_CHANGE_CONFIG);
    if (!opened) return false;
    return ChangeServiceConfigW(opened.service.get(), SERVICE_NO_CHANGE,
                                automatic ? SERVICE_AUTO_START : SERVICE_DEMAND_START, SERVICE_NO_CHANGE, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != FALSE;
}

bool CServerManager::queryServiceStatus(const std::string& name, SERVICE_STATUS& status) {
    OpenedService opened = openService(name, SERVICE_ALL_ACCESS);
    if (!opened) return false;
    return QueryServiceStatus(opened.service.get(), &status) != FALSE;
}

bool CServerManager::serviceExists(const std::string& name) {
    // Because the service is opened with SERVICE_CHANGE_CONFIG, a service whose configuration this
    // process may not change also reads as missing.
    return static_cast<bool>(openService(name, SERVICE_CHANGE_CONFIG));
}

}  // namespace Base
