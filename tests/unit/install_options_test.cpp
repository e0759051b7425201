#include <gtest/gtest.h>

#include "engine/install_options.h"

namespace {

// A second attempt on the start page after a refused first one adds its features after the first's.
TEST(InstallOptions, FeaturesAreOnlyAppended) {
    SetUp::CInstallOptions options;
    options.appendFeatures({9, 12, 13});
    options.appendFeatures({9, 13});
    EXPECT_EQ((std::vector<int>{9, 12, 13, 9, 13}), options.features());
}

}  // namespace
