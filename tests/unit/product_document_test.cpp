// Built once per configuration document: the embedded document loads with the product
// type, brand and install type that the build was made for (EXPECT_* in the environment).
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/product_config.h"

namespace {
int expected(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : -1;
}
}  // namespace

TEST(ProductDocument, LoadsWithItsProductBrandAndInstallType) {
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    ASSERT_TRUE(config.isLoaded());
    EXPECT_EQ(config.productType(), expected("EXPECT_PRODUCT"));
    EXPECT_EQ(config.brandType(), expected("EXPECT_BRAND"));
    EXPECT_EQ(config.installType(), expected("EXPECT_INSTALL_TYPE"));
    EXPECT_EQ(config.version(), "1.7.0");
    EXPECT_FALSE(config.brandName().empty());
    EXPECT_FALSE(config.clientName().empty());
    EXPECT_FALSE(config.companyName().empty());
}
