#include <gtest/gtest.h>

#include "foundation/install_options.h"

namespace {

// A second attempt on the start page after a refused first one sends only its own selection.
TEST(InstallOptions, EachAttemptReplacesTheFeatures) {
    SetUp::CInstallOptions options;
    options.setFeatures({9, 12, 13});
    options.setFeatures({9});
    EXPECT_EQ((std::vector<int>{9}), options.features());
    options.setFeatures({});
    EXPECT_TRUE(options.features().empty());
}

}  // namespace
