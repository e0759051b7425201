/*
 * Turns a selection of features into the module ids to install, and turns an installed product's
 * modules back into features for repair and modify. expandFeatures walks the selection in order
 * and appends each matching table row's modules, then adds the tails that depend on what the
 * machine already holds. Nothing is removed, so overlapping rows repeat ids. installedFeatures
 * goes the other way and depends on the product type.
 */
#include "engine/install_plan.h"

#include <set>

#include "foundation/module_ids.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

// Modules each feature expands into, before the machine-dependent tails of OpenAPI and SAC.
struct FeatureModules {
    int feature;
    std::vector<int> modules;
};
// A feature without a row adds no modules here. Only OpenAPI and SAC can still get tail modules
// below.
const FeatureModules kFeatureModules[] = {
    {0, {0, 4, 2, 12, 101, 106, 103, 112}},
    {1, {1, 102}},
    {2, {3, 104}},
    {3, {5, 6, 107, 108}},
    {4, {7, 109}},
    {5, {8, 110}},
    {6, {9, 111}},
    {7, {10}},
    {8, {11}},
    {kFeaturePlatform, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 103}},
    {kFeatureOpenApi, {200, 201, 202, 203, 204, 205, 206, 207}},
    {kFeatureAds, {0, 1, 4, 103}},
    {kFeatureStream, {102, 103}},
    {kFeatureClient, {101}},
    {kFeatureSac, {301, 300}},
};

}  // namespace

// Example: {kFeatureOpenApi} on a machine with neither the platform nor SAC gives 200 to 207, then
// kWebServiceModule, kDatabaseModule and kAgentModule. {kFeaturePlatform, kFeatureAds} lists
// module 0 twice.
std::vector<int> expandFeatures(const std::vector<int>& features, const FeatureFacts& facts) {
    std::vector<int> modules;
    for (int feature : features) {
        for (const auto& row : kFeatureModules)
            if (row.feature == feature) modules.insert(modules.end(), row.modules.begin(), row.modules.end());
        if (feature == kFeatureOpenApi && !facts.platformWithSys) {
            modules.push_back(kWebServiceModule);
            modules.push_back(kDatabaseModule);
            if (!facts.sacInstalled) modules.push_back(kAgentModule);
        }
        if (feature == kFeatureSac && !facts.streamServiceBesideHost) modules.push_back(kAgentModule);
    }
    return modules;
}

// For PT_FULL, the std::set keeps each feature once, in ascending id order. Every other known type
// maps to its single feature whatever the modules are, and an unknown type maps to none.
std::vector<int> installedFeatures(int productType, const std::vector<int>& modules) {
    switch (productType) {
        case PT_FULL: {
            std::set<int> features;
            for (int module : modules) {
                if (module >= 0 && module <= kLastPlatformModule) features.insert(kFeaturePlatform);
                if (module == kClientModule) features.insert(kFeatureClient);
                if (module == kStreamMediaModule) features.insert(kFeatureStream);
            }
            return {features.begin(), features.end()};
        }
        case PT_Client: return {kFeatureClient};
        case PT_ADS: return {kFeatureAds};
        case PT_OpenAPI: return {kFeatureOpenApi};
        case PT_SAC: return {kFeatureSac};
        default: return {};
    }
}

}  // namespace SetUp
