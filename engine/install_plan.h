// The plan of a job: which modules a selection of features stands for, given what the machine
// already holds, and which features an installed product's modules stand for.
#pragma once

#include <vector>

namespace SetUp {

// What the machine already holds that changes how a selection expands into modules.
struct FeatureFacts {
    bool platformWithSys = false;          // the server platform is installed and the service "SYS" exists
    bool sacInstalled = false;             // the storage access product is installed
    bool streamServiceBesideHost = false;  // (server platform or OpenAPI installed) and the streaming service exists
};

// Feature ids of a selection.
enum FeatureId : int {
    kFeaturePlatform = 9,
    kFeatureOpenApi = 10,
    kFeatureAds = 11,
    kFeatureStream = 12,
    kFeatureClient = 13,
    kFeatureSac = 14,
};

// Module ids of the selection in order (duplicates kept), given the machine's facts.
std::vector<int> expandFeatures(const std::vector<int>& features, const FeatureFacts& facts);
// The features a product's installed modules stand for (repair and modify).
std::vector<int> installedFeatures(int productType, const std::vector<int>& modules);

}  // namespace SetUp
