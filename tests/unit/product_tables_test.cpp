/*
 * Checks the lookup tables: exact parsing of product words, the install type chosen for each
 * product and brand pair, and lookups that return an empty string or nullopt on a miss. It also
 * checks that the three runtime tables share one ascending key list, and that service and client
 * names depend on brand.
 */
#include <gtest/gtest.h>

#include "foundation/product_tables.h"

using namespace SetUp;

TEST(ProductTables, ProductWordsMatchExactly) {
    EXPECT_EQ(productTypeByName("Language"), PT_Language);
    EXPECT_EQ(productTypeByName("PlatfromOpenAPI"), PT_PlatfromOpenAPI);
    // Matching is exact and case-sensitive: a lower-case word, a different spelling and the empty
    // string all give nullopt rather than falling back to some product.
    EXPECT_EQ(productTypeByName("language"), std::nullopt);
    EXPECT_EQ(productTypeByName("PlatformClient"), std::nullopt);
    EXPECT_EQ(productTypeByName(""), std::nullopt);
}

TEST(ProductTables, InstallTypeByProductAndBrand) {
    struct Case {
        int32_t product;
        BrandType brand;
        InstallType expected;
    };
    // Each row is product, brand and expected install type. One product can give different types
    // by brand: OpenAPI gives 3 with brand 2 and 13 with brand 1. SAC gives 4 for brands 0, 1 and
    // 7 alike. Brands 5 and -1 are covered too.
    const Case cases[] = {
        {PT_Client, 1, 10}, {PT_FULL, 2, 7}, {PT_OpenAPI, 2, 3},  {PT_OpenAPI, 1, 13}, {PT_ADS, 2, 8},  {PT_SAC, 0, 4},
        {PT_SAC, 1, 4},     {PT_SAC, 7, 4},  {PT_Language, 1, 9}, {PT_FULL, 5, 0},     {PT_ADS, -1, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(installTypeFor(c.product, c.brand), c.expected) << "product " << c.product << " brand " << c.brand;
}

TEST(ProductTables, LookupsReportMisses) {
    // String lookups report a miss as an empty string, while bannerBitmapByProductType reports one
    // as nullopt. Type 9 has no GUID and no short name, yet it still has a banner.
    EXPECT_EQ(productGuidByType(9), "");
    EXPECT_EQ(productGuidByType(14), "{332C371A-645B-406B-B2E4-F26B5B5822FC}");
    EXPECT_EQ(productGuidByType(0), "{0C3CB84E-DC40-42E1-9841-3D47C5863A0D}");
    // Ids 103 and 107 map to the same name, so the component name table is not one-to-one.
    EXPECT_EQ(componentNameById(103), "TendAgent");
    EXPECT_EQ(componentNameById(107), "TendAgent");
    EXPECT_EQ(componentNameById(207), "QxVidioSDK");
    EXPECT_EQ(componentNameById(104), "");
    EXPECT_EQ(componentGroupDirById(12), "Stream Servers");
    EXPECT_EQ(componentGroupDirById(10), "");
    EXPECT_EQ(productShortNameByType(0), "Site");
    EXPECT_EQ(productShortNameByType(9), "");
    EXPECT_EQ(bannerBitmapByProductType(9), 311);
    EXPECT_EQ(bannerBitmapByProductType(3), std::nullopt);
}

TEST(ProductTables, RuntimeTablesShareTheirKeys) {
    EXPECT_EQ(runtimeFileNameByKey({2, 0}), "vcredist2010x86.exe");
    EXPECT_EQ(runtimeResourceIdByKey({2, 0}), 258);
    EXPECT_EQ(runtimeProductCodeByKey({0, 1}), "{0DF3AE91-E533-3960-8516-B23737F8B7A2}");
    EXPECT_EQ(runtimeProductCodeByKey({3, 0}), runtimeProductCodeByKey({3, 1}));
    // (2, 1) exists in none of the tables.
    EXPECT_EQ(runtimeFileNameByKey({2, 1}), "");
    EXPECT_EQ(runtimeResourceIdByKey({2, 1}), std::nullopt);
    EXPECT_EQ(runtimeProductCodeByKey({2, 1}), "");
    // Exactly seven keys exist. The loop checks that each one has a file name and a 38-character
    // braced product code. Comparing neighbours with EXPECT_LT also rules out duplicate keys.
    EXPECT_EQ(runtimeKeysEnd() - runtimeKeysBegin(), 7);
    for (const RuntimeKey* key = runtimeKeysBegin(); key != runtimeKeysEnd(); ++key) {
        EXPECT_NE(runtimeFileNameByKey(*key), "");
        // The uninstall key of a runtime is its braced product code; a bare GUID names no key.
        const std::string code = runtimeProductCodeByKey(*key);
        EXPECT_TRUE(code.size() == 38 && code.front() == '{' && code.back() == '}') << code;
        if (key + 1 != runtimeKeysEnd()) {
            EXPECT_LT(*key, *(key + 1)) << "keys walk in ascending order";
        }
    }
}

TEST(ProductTables, NamingFunctionsByBrand) {
    // The bool changes the name for brands 0 and 2 but not for brand 1. Unknown brands, 3 and -1,
    // give an empty string.
    EXPECT_EQ(StreamServiceName(0, true), "Zelvanthor STREAM");
    EXPECT_EQ(StreamServiceName(2, false), "Zelvanthor Professional STREAM");
    EXPECT_EQ(StreamServiceName(1, true), "VUD Ovuvevoz STREAM");
    EXPECT_EQ(StreamServiceName(1, false), "VUD Ovuvevoz STREAM");
    EXPECT_EQ(StreamServiceName(3, true), "");
    EXPECT_EQ(ClientExeName(0, true), "ZelvanthorControlClient.exe");
    EXPECT_EQ(ClientExeName(2, false), "ZelvanthorProfessionalClient.exe");
    EXPECT_EQ(ClientExeName(1, false), "VUDOvuvevozControlClient.exe");
    EXPECT_EQ(ClientExeName(-1, true), "");
}
