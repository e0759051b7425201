// Probes of what the machine holds and the checks that refuse an installation which cannot share
// the machine with what is there. They only read the registry, the service list and the process
// list; a check may show one message.
#pragma once

#include <functional>
#include <string>

#include "foundation/product_config.h"
#include "foundation/uninstall_records.h"

// Conflict messages are shown through SetUp::presentTip (foundation/tip_presenter.h).

// True on a 64-bit operating system (native architecture AMD64 or IA64).
bool is64BitSystem();

class CInstallProbes {
public:
    // How the probes reach services and processes. Empty members use the system: the service
    // control manager for services, the process list for processes.
    struct Hooks {
        std::function<bool(const std::string&)> serviceExists;
        std::function<bool(const std::string&)> isProcessRunning;  // by executable file name
        std::function<void(const std::string&)> killProcess;       // by executable file name
        std::function<void()> stopWatchdogProcesses;
    };

    // `config` must outlive the probes.
    explicit CInstallProbes(const SetUp::CProductConfig& config = SetUp::CProductConfig::instance(), Hooks hooks = {});

    // The record of the product type's install type (under the configured brand) exists.
    bool isProductInstalled(int productType) const;
    bool isBrand2FamilyInstalled() const;
    bool isPlatformFamilyInstalled() const;
    bool isNormalFamilyInstalled() const;
    bool isSmallServerInstalled() const;

    // Each returns true when a conflict was found; unless `silent`, its message is shown.
    bool CheckBeforeInstall() const;
    bool CheckFULL(bool silent) const;
    bool CheckADS(bool silent) const;
    bool CheckSAC(bool silent) const;
    bool CheckOpenAPI(bool silent) const;
    bool CheckClient(bool silent) const;
    // Silent runs: true when the run may go on (running client and watchdog processes are ended).
    bool CheckBeforeSlient() const;
    // True when the upgrade must not go on (its message was shown).
    bool CheckBeforeUpdate() const;
    // The conflict message of a client upgrade; empty when none.
    std::wstring CheckClientUpdata() const;
    // A client installed as part of the server platform.
    bool isClientInPlatform() const;
    // The language pack needs one of the products it translates.
    bool hasBaseProduct() const;

    // Row kinds of the check tables (public so that the tables can live beside the code).
    enum class Probe {
        SmallServer,
        Not64Bit,
        Not64BitFor64BitBuild,
        FullInstalled,
        AdsInstalled,
        OpenApiInstalled,
        SacInstalled,
        Brand2Family,
        PlatformFamily,
        NormalFamily,
        StreamingOnlyServer
    };
    enum class BrandIs { Any, Zero, NotZero, NotTwo };
    struct Condition {
        Probe probe;
        BrandIs brand;
        const char* logWord;     // nullptr: the hit is not logged
        const char* messageKey;  // translation key
        const char* arg1;        // inserted for the text's placeholders, in order
        const char* arg2;
    };

private:
    bool holds(const Condition& condition) const;
    // Tests the rows in order; the first that holds is logged under `logName` and gives the message.
    template <size_t N>
    std::wstring firstHit(const Condition (&rows)[N], const char* logName) const;
    bool report(const std::wstring& message, bool silent) const;
    void endClientProcesses() const;
    void stopWatchdog() const;

    const SetUp::CProductConfig* config_;
    Hooks hooks_;
    SetUp::CRegeditInfo reader_;
};
