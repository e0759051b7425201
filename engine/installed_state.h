// What this machine already holds of the configured product: computed once per run, before the
// first page, and read by the pages and the engine.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "foundation/install_choices.h"
#include "foundation/product_config.h"
#include "foundation/uninstall_records.h"

class CInstallState {
public:
    enum State : int {
        kNotInstalled = 1,
        kSameVersion = 2,
        kOlderInstalled = 3,  // an upgrade
        kNewerInstalled = 6,  // refused
    };

    // The process-wide record; the first call reads the uninstall records.
    static CInstallState& instance();

    // Reads the records through `reader` for the product of `config` (which must outlive the record).
    CInstallState(std::shared_ptr<SetUp::CRegeditInfo> reader, const SetUp::CProductConfig& config);

    int state() const { return state_; }
    // The state as the records say it now, read afresh: another instance may have installed or
    // removed the product since the process-wide record was computed.
    static int readNow();
    // The installed version when the product is installed, else the configuration's version.
    const std::string& installedVersion() const { return installedVersion_; }
    const std::shared_ptr<SetUp::CRegeditInfo>& registryReader() const { return reader_; }

    // An InstallMode.
    std::atomic<int> installMode{SetUp::kModeNormal};
    // Feature selection of the start page.
    std::atomic<bool> serverSelected{false};
    std::atomic<bool> streamSelected{false};
    std::atomic<bool> clientSelected{false};
    // Maintenance page: the MaintenanceAction chosen, and whether a modify that drops the installed
    // server deletes the database data folder after the job.
    std::atomic<int> maintenanceChoice{SetUp::kActionNone};
    std::atomic<bool> dropDatabaseData{false};

private:
    std::shared_ptr<SetUp::CRegeditInfo> reader_;
    int state_ = kNotInstalled;
    std::string installedVersion_;
};
