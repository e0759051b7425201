// Constant tables that tell products, brands, components and runtimes apart.
// Every lookup reports a miss: the optional-returning ones by std::nullopt,
// the string-valued ones by an empty string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace SetUp {

// What a build installs (the product-type word of the configuration).
enum ProductType : int32_t {
    PT_FULL = 0,
    PT_Client = 1,
    PT_ADS = 2,
    PT_OpenAPI = 3,
    PT_SAC = 4,
    PT_ClientMSI = 5,
    PT_QLNClient = 6,
    PT_QLNPROMAIN = 7,
    PT_QLNADS = 8,
    PT_Language = 9,
    PT_PlatfromClient = 10,
    PT_PlatfromPROMAIN = 11,
    PT_PlatfromADS = 12,
    PT_PlatfromOpenAPI = 13,
};

// 0: the maker's own brand, 1: the neutral brand, 2: third brand sharing brand 0's names.
using BrandType = int32_t;

// The effective product type (key of the GUID table); same value space as ProductType.
using InstallType = int32_t;

// Version index (0 2008, 1 2013, 2 2010, 3 2015) and architecture (0 x86, 1 x64).
using RuntimeKey = std::pair<int32_t, int32_t>;

std::optional<ProductType> productTypeByName(const std::string& word);
InstallType installTypeFor(int32_t productType, BrandType brand);

std::string productGuidByType(InstallType type);
std::string productShortNameByType(int32_t productType);
std::string componentNameById(int32_t componentId);
std::string componentGroupDirById(int32_t featureId);

std::string runtimeFileNameByKey(RuntimeKey key);
std::optional<uint16_t> runtimeResourceIdByKey(RuntimeKey key);
std::string runtimeProductCodeByKey(RuntimeKey key);
// Every runtime key in ascending order, for callers that walk all of them.
const RuntimeKey* runtimeKeysBegin();
const RuntimeKey* runtimeKeysEnd();

std::optional<uint16_t> bannerBitmapByProductType(int32_t productType);

// Display name of the streaming service; `current` picks the newer name where brands have two.
std::string StreamServiceName(BrandType brand, bool current);
// File name of the control client executable.
std::string ClientExeName(BrandType brand, bool current);

}  // namespace SetUp
