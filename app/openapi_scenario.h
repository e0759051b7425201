// Which view of the start page the OpenAPI bundle's installation shows, derived from what of the
// platform is installed: the bundle shares the platform's database, web service and agent when they
// are there, and the agent of the storage access component otherwise.
#pragma once

namespace SetUp {

// What of the platform and its neighbours the machine holds.
struct OpenApiFacts {
    bool platformRecord = false;  // the server platform's uninstall record (HKEY_LOCAL_MACHINE)
    bool systemServer = false;    // the platform's system server, the service "SYS"
    bool sacRecord = false;       // the storage access component's uninstall record
};

// The start page's StartScenario of an OpenAPI installation:
//   kScenarioOpenApiOnPlatform    the platform with its system server: root and database are the
//                                 platform's; only the mode is asked
//   kScenarioOpenApiBesideRecord  the platform's record without its system server: root from that
//                                 record, the bundle's own database is asked for
//   kScenarioOpenApiBesideSac     the storage access component without the platform: the bundle joins
//                                 its root (shown, not changed) and keeps its database under it
//   kScenarioOpenApiAlone         neither: mode, database and program directories are asked for
int openApiScenario(const OpenApiFacts& facts);

// The facts of this machine.
OpenApiFacts openApiFactsOfThisMachine();

}  // namespace SetUp
