// Helpers of the database and core server recipe tests: component contexts, stub services, the
// commands of the recipes run for real (each waited for) or only recorded, and readers of the
// settings files and of the process log.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "components/component_imp.h"

namespace RecipeTests {

SetUp::ComponentContext context(bool upgrade, bool repair, const std::string& previous = "1.7.0", int installMode = 0);

// The stub service program (Windows path), from SETUP_STUB_SERVICE.
std::string stubServicePath();
// Registers a stub service (replacing one of that name); `arguments` follow the program path.
void createStubService(const std::string& name, DWORD startType = SERVICE_DEMAND_START,
                       const std::string& arguments = "");
// A service whose program does not exist: it never starts.
void createBrokenService(const std::string& name);
// Stops and deletes a service and waits until it is gone.
void removeService(const std::string& name);
bool serviceExists(const std::string& name);
DWORD serviceState(const std::string& name);  // 0 when it cannot be queried
DWORD serviceStartType(const std::string& name);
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

}  // namespace RecipeTests
