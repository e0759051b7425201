// The application object: its start-up operation is the whole control flow of a run.
#pragma once

#include <string>

class CsetupApp {
public:
    explicit CsetupApp(std::wstring commandLine) : commandLine_(std::move(commandLine)) {}

    // TRUE only on the early exits (configuration unreadable, another installer running);
    // the run ends when it returns either way.
    int InitInstance();

private:
    void startLog();

    std::wstring commandLine_;  // raw text after the program name, untokenised
};
