// Control of existing Windows services through the service control manager of this machine.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

namespace Base {

class CServerManager {
public:
    // The process-wide manager (created on first use). It holds no service state.
    static CServerManager& instance();

    static constexpr unsigned long kDefaultPollIntervalMs = 1000;
    static constexpr int kDefaultPollLimit = 120;

    // Starts a stopped service and waits until it runs. True when it runs at the end; a service that
    // runs already gives true at once, one in a pending state false without a start request.
    bool startService(const std::string& name);
    // Stops a running service and waits until it stopped. True when it is stopped at the end.
    bool stopService(const std::string& name);
    // Requests the deletion; true when the service could be opened for it.
    bool deleteService(const std::string& name);
    // Automatic start (2) when `automatic`, on demand (3) otherwise; nothing else is changed.
    bool setStartType(const std::string& name, bool automatic);
    bool queryServiceStatus(const std::string& name, SERVICE_STATUS& status);
    // True when the service can be opened for changing its configuration (whatever its state).
    bool serviceExists(const std::string& name);

    // Test seam: shortens the waits of start/stop. The product always uses the defaults.
    void setPollingForTesting(unsigned long intervalMs, int limit);

private:
    std::atomic<unsigned long> pollIntervalMs_{kDefaultPollIntervalMs};
    std::atomic<int> pollLimit_{kDefaultPollLimit};
};

}  // namespace Base
