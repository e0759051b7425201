// The watchdog agent's list of supervised services, written from what is installed under a root
// (see agent_services.cpp for the rule).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace SetUp {

struct SupervisedService {
    int moduleId;
    std::string module;   // the module's component name
    std::string service;  // the Windows service the agent watches
    std::string folder;   // the module's folder
};

// Whether a Windows service of this name is registered.
using ServiceProbe = std::function<bool(const std::string& name)>;

// The services of the modules installed under `root`, in module order.
std::vector<SupervisedService> installedSupervisedServices(const std::string& root, const ServiceProbe& serviceExists);
// Every service name the list may hold; "Services\<name>.config" is the installer's file for it.
std::vector<std::string> supervisedServiceNames();
// Rewrites "ComponentDetail.config" (its "Components" element) and the per-service files of the
// agent under `root`; nothing when the agent is not installed there.
void writeSupervisedServices(const std::string& root, const ServiceProbe& serviceExists);

}  // namespace SetUp
