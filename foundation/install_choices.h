// The wizard's choices by name, wherever they are kept: the mode a server product is deployed in,
// the action of the maintenance page and the view of the start page. The stores hold them as int
// (the settings files and the logs carry the numbers), so these are plain enums.
#pragma once

namespace SetUp {

// How a server product is deployed; its settings keep the number as "InstallType".
enum InstallMode : int {
    kModeNormal = 0,
    kModeSharedStorage = 1,  // hot spare on shared storage
    kModeMirror = 2,         // mirrored hot spare
};

// A hot spare's services start by hand: the machine it stands in for runs them.
constexpr bool isHotSpare(int mode) { return mode == kModeSharedStorage || mode == kModeMirror; }

// The maintenance page's action (none until the page has been left with one).
enum MaintenanceAction : int { kActionNone = 0, kActionRepair = 1, kActionModify = 2, kActionRemove = 3 };

// The start page's view: which groups of controls it shows, and which paths it asks for.
enum StartScenario : int {
    kScenarioNone = -1,                // the plain page: no custom view
    kScenarioPlatform = 0,             // features, mode, database and program directories
    kScenarioOpenApiAlone = 1,         // OpenAPI on a machine without platform or storage access: mode and both paths
    kScenarioOpenApiBesideSac = 2,     // OpenAPI joins the storage access component's root (shown, not changed)
    kScenarioOpenApiBesideRecord = 3,  // the platform's record without its system server: the database is asked
    kScenarioOpenApiOnPlatform = 4,    // the platform with its system server: only the mode is asked
    kScenarioSac = 5,
    kScenarioClient = 6,
    kScenarioAds = 8,
};

}  // namespace SetUp
