// Whether the control client is (or is to be) installed for all users of the machine.
#pragma once

#include <atomic>

namespace SetUp {

class InstallScope {
public:
    // The process-wide scope, created on first use.
    static InstallScope& instance();

    // True: all users (HKEY_LOCAL_MACHINE, program directory); false: the current user only
    // (HKEY_CURRENT_USER, roaming application data). Only a client build ever sets it false,
    // every other product is installed for the whole machine.
    bool perMachine() const { return perMachine_.load(); }
    void setPerMachine(bool value) { perMachine_.store(value); }

private:
    InstallScope() = default;
    std::atomic<bool> perMachine_{true};
};

}  // namespace SetUp
