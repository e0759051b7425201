// The module ids of the suite, one name each, shared by the engine, the recipes and the pages.
#pragma once

namespace SetUp {

enum ModuleId : int {
    kDatabaseModule = 0,
    kDbUpgradeModule = 1,
    kZorModule = 2,
    kSysModule = 3,
    kAdsModule = 4,
    kWebServiceModule = 5,
    kStreamingGatewayModule = 6,
    kSwmsModule = 7,
    kKpsModule = 8,
    kThirdPluginModule = 9,
    kZdspServerModule = 10,
    kClientModule = 101,
    kStreamMediaModule = 102,
    kAgentModule = 103,
    kSacModule = 300,
    kMdbModule = 301,
};

// Modules 0 to this one make up the server platform.
constexpr int kLastPlatformModule = kZdspServerModule;

// The OpenAPI bundle's modules, 200 to 207: one recipe family for the whole range.
constexpr int kFirstOpenApiModule = 200;
constexpr int kLastOpenApiModule = 207;
constexpr bool isOpenApiModule(int id) { return id >= kFirstOpenApiModule && id <= kLastOpenApiModule; }

}  // namespace SetUp
