// What the wizard decided: written by the pages and the road selection, read when a job starts.
#pragma once

#include <string>
#include <vector>

namespace SetUp {

class CInstallOptions {
public:
    // The process-wide record, created on first use.
    static CInstallOptions& instance();
    CInstallOptions() = default;

    // Feature ids to install (9 server group, 10 OpenAPI, 11 ADS, 12 stream servers, 13 client,
    // 14 storage access). Each attempt replaces the list: a retry after a refusal sends only what
    // is ticked now.
    const std::vector<int>& features() const { return features_; }
    void setFeatures(const std::vector<int>& features) { features_ = features; }

    const std::wstring& programPath() const { return programPath_; }
    void setProgramPath(const std::wstring& path) { programPath_ = path; }

    const std::string& databasePath() const { return databasePath_; }
    void setDatabasePath(const std::string& path) { databasePath_ = path; }

    // A MaintenanceAction: repair or modify (the removal road does not set it).
    int maintenanceAction() const { return maintenanceAction_; }
    void setMaintenanceAction(int action) { maintenanceAction_ = action; }

    // The installed-state record's state the road started from: not installed, same version, older.
    int roadKind() const { return roadKind_; }
    void setRoadKind(int kind) { roadKind_ = kind; }

    int openApiScenario() const { return openApiScenario_; }
    void setOpenApiScenario(int scenario) { openApiScenario_ = scenario; }

private:
    // Written on the user-interface thread before a job starts and read by the job after it
    // started (the thread start orders the accesses), so the fields need no lock.
    std::vector<int> features_;
    std::wstring programPath_;
    std::string databasePath_;
    int maintenanceAction_ = 0;
    int roadKind_ = 0;
    int openApiScenario_ = 0;
};

}  // namespace SetUp
