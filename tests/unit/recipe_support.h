// Helpers of the component recipe tests: component contexts, modules run the way the engine runs
// them over this program's payload archives, stub services and the service control manager, the
// commands of the recipes run for real (each waited for) or only recorded, readers of settings
// files, registry values and the process log, and TCP ports held the way the port checker sees them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "components/component_imp.h"

namespace RecipeTests {

SetUp::ComponentContext context(bool upgrade, bool repair, const std::string& previous = "1.7.0", int installMode = 0);

// installing, the module's archive (a resource of this program) unpacked under `root`, installed.
void installModule(SetUp::CComponentImp& component, int moduleId, const std::string& root);

// Writes a file, creating its missing parent folders.
void put(const std::string& path, const std::string& content);
bool exists(const std::string& path);

// Registers the stub service (TestSupport::stubServicePath) under `name`, replacing a service of
// that name; `arguments` follow the program path.
void createStubService(const std::string& name, DWORD startType = SERVICE_DEMAND_START,
                       const std::string& arguments = "");
// A service whose program does not exist: it never starts.
void createBrokenService(const std::string& name);
// Stops and deletes a service and waits until it is gone.
void removeService(const std::string& name);
bool serviceExists(const std::string& name);
DWORD serviceState(const std::string& name);      // 0 when it cannot be queried
DWORD serviceStartType(const std::string& name);  // 0 when unknown
// The service's binary path as registered; empty when unknown.
std::string serviceBinary(const std::string& name);

// Receives the recipes' commands for its lifetime. A command that `skip` answers true for is only
// recorded; every other one is run as the system would run it, but waited for also when the
// recipe hands it over without waiting, so that its effect is there when the step returns.
class CommandRunner {
public:
    using Command = SetUp::CComponentImp::Command;
    using Skip = std::function<bool(const Command&)>;
    explicit CommandRunner(Skip skip = skipKillsAndModuleScripts);
    ~CommandRunner();
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    std::vector<Command> commands() const;
    // The parameters (or the whole line of a command that was not waited for) of each command
    // holding `fragment`, in order.
    std::vector<std::string> matching(const std::string& fragment) const;

    // "killprocess.bat" runs and the modules' own "install.bat" runs.
    static bool skipKillsAndModuleScripts(const Command& command);
    static bool skipKills(const Command& command);

private:
    Skip skip_;
    mutable std::mutex lock_;
    std::vector<Command> commands_;
};

// Runs one command the way the system would, and waits for it.
void runForReal(const SetUp::CComponentImp::Command& command);

// Text of root / names... of an XML file; empty when missing.
std::string xmlText(const std::string& file, const std::vector<std::string>& names);
// Attribute of root / names... of an XML file; empty when missing.
std::string xmlAttribute(const std::string& file, const std::vector<std::string>& names, const std::string& attribute);

// Registry string value under HKEY_LOCAL_MACHINE; `exists` tells whether it was there.
std::string machineValue(const std::string& key, const std::string& name, bool* exists = nullptr);

// Messages of today's process-log lines written under `name`, in order, once a line holding
// `waitFor` has been written (the log is written behind the caller's back).
std::vector<std::string> logMessages(const std::string& name, const std::string& waitFor);
// Returns once every line queued so far is in the log file.
void flushLog();

// Sets (and afterwards restores) a variable of this process's environment, which the programs it
// starts inherit.
class ScopedEnvironment {
public:
    ScopedEnvironment(const std::string& name, const std::string& value);
    ~ScopedEnvironment();

private:
    std::string name_;
};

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

// The service the database recipes register.
constexpr const char* kDatabaseService = "PostgreSQL";

// Cases around the database service: the service control manager polled quickly, the tips the
// recipes show recorded in `tips_` (with `echoTips` also on stderr, where the end of a run that a
// recipe ended can be read), and the database service removed after each case.
class DatabaseServiceTest : public testing::Test {
protected:
    explicit DatabaseServiceTest(bool echoTips = false) : echoTips_(echoTips) {}
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    std::vector<std::wstring> tips_;

private:
    bool echoTips_;
};

}  // namespace RecipeTests
