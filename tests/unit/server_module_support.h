// Helpers of the server module tests: a module run the way the engine runs it (recipe, archive,
// recipe) over this program's payload archives, the services the payload scripts register, and
// TCP ports held the way the port checker sees them under Wine.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "components/component_imp.h"

namespace ModuleTests {

SetUp::ComponentContext context(bool upgrade, bool repair, const std::string& previous = "1.7.0", int installMode = 0);

// installing, the module's archive (a resource of this program) unpacked under `root`, installed.
void installModule(SetUp::CComponentImp& component, int moduleId, const std::string& root);

// Service state (0 when the service cannot be queried) and start type (0 when unknown).
DWORD serviceState(const std::string& name);
DWORD startType(const std::string& name);
bool serviceExists(const std::string& name);
// The service's binary path as registered; empty when unknown.
std::string serviceBinary(const std::string& name);
// Stops and deletes a service left by an earlier case, and waits until it is gone.
void removeService(const std::string& name);

// Reads the text of root / names... of an XML file; empty when missing.
std::string xmlText(const std::string& file, const std::vector<std::string>& names);
std::string xmlAttribute(const std::string& file, const std::vector<std::string>& names, const std::string& attribute);

// A TCP connection of this process whose local end is `port`. Wine 8 reports listening and accepted
// sockets with owner pid 0 (the port checker counts them free); a connecting socket carries our pid,
// as every socket does on Windows. Closed without lingering, so the port is free again at once.
class HeldPort {
public:
    explicit HeldPort(uint16_t port);
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;
    bool held() const { return held_; }

private:
    uintptr_t listener_ = ~uintptr_t(0), client_ = ~uintptr_t(0), accepted_ = ~uintptr_t(0);
    bool held_ = false;
};

// Registry string value under HKEY_LOCAL_MACHINE; `exists` tells whether it was there.
std::string machineValue(const std::string& key, const std::string& name, bool* exists = nullptr);

}  // namespace ModuleTests
