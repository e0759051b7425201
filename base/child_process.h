// Starting the programs of the installation: every child of this process starts here, from a
// command line of the builder (base/command_line.h), hidden, with the system folder as the current
// folder of this process and of the child.
#pragma once

#include <string>

#include "base/command_line.h"

namespace Base {

struct ChildResult {
    bool started = false;        // the program could be started
    bool finished = false;       // it ended within the time-out
    unsigned long exitCode = 0;  // valid when finished
    bool succeeded() const { return started && finished && exitCode == 0; }
};

// Makes the system folder this process's current folder, so that no program or script is ever
// found in the folder setup.exe was started from. Called before every start (cheap, idempotent).
void leaveWorkingFolder();

// Starts the line (hidden unless `shown`: a program the user is to see) and returns at once; true
// when it started.
bool startChild(const CommandLine& line, bool shown = false);

// Starts the line hidden inside a job object and waits up to timeoutMs (INFINITE: no limit). On
// time-out the whole job ends: cmd and every program it started. A child that ended in time leaves
// what it started running (services, servers a script launched).
ChildResult runChild(const CommandLine& line, unsigned long timeoutMs);

}  // namespace Base
