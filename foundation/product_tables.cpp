/*
 * Holds the constant tables that map product words, product and install types, brands, component
 * ids and runtime keys to their values, and the lookups over them. Each table is a fixed array
 * searched front to back, so the first row with a matching key wins; a missed key gives
 * std::nullopt or an empty string. installTypeFor combines a product type and a brand into the
 * install type that keys the GUID table, and the runtime functions share one row per (version,
 * architecture) key.
 */
#include "foundation/product_tables.h"

#include "foundation/install_layout.h"

#include <algorithm>
#include <iterator>

namespace SetUp {
namespace {

// One key/value pair of a lookup table, an aggregate so the tables can be constexpr arrays.
template <typename K, typename V>
struct Row {
    K key;
    V value;
};

// Linear search: the tables are tiny and looked up a handful of times per run.
template <typename K, typename V, size_t N>
std::optional<V> find(const Row<K, V> (&table)[N], const K& key) {
    // Keys compare with ==, which for const char* keys would compare addresses, not text;
    // productTypeByName walks its word table itself so that each comparison is std::string against
    // the word.
    for (const auto& row : table)
        if (row.key == key) return row.value;
    return std::nullopt;
}

template <typename K, size_t N>
std::string findText(const Row<K, const char*> (&table)[N], const K& key) {
    // A miss becomes an empty string.
    auto v = find(table, key);
    return v ? std::string(*v) : std::string();
}

// The four "Platfrom" words are spelled exactly so in every shipped configuration.
constexpr Row<const char*, ProductType> kProductTypeByName[] = {
    {"FULL", PT_FULL},
    {"Client", PT_Client},
    {"ADS", PT_ADS},
    {"OpenAPI", PT_OpenAPI},
    {"SAC", PT_SAC},
    {"ClientMSI", PT_ClientMSI},
    {"QLNClient", PT_QLNClient},
    {"QLNPROMAIN", PT_QLNPROMAIN},
    {"QLNADS", PT_QLNADS},
    {"Language", PT_Language},
    {"PlatfromClient", PT_PlatfromClient},
    {"PlatfromPROMAIN", PT_PlatfromPROMAIN},
    {"PlatfromADS", PT_PlatfromADS},
    {"PlatfromOpenAPI", PT_PlatfromOpenAPI},
};

// Install type per product type and brand 0, 1, 2; other products and brands keep their value.
struct InstallTypeRow {
    int32_t productType;
    // Indexed by brand 0, 1 or 2; installTypeFor checks that range before indexing.
    InstallType byBrand[3];
};
// For example PT_Client under brand 1 becomes 10 and PT_FULL under brand 2 becomes 7, while PT_SAC
// stays 4 for all three brands.
constexpr InstallTypeRow kInstallTypes[] = {
    {PT_FULL, {0, 11, 7}}, {PT_Client, {1, 10, 6}}, {PT_ADS, {2, 12, 8}}, {PT_OpenAPI, {3, 13, 3}}, {PT_SAC, {4, 4, 4}},
};

// No row for 9 (the language pack has no record of its own); 14 exists but no configuration yields it.
constexpr Row<InstallType, const char*> kProductGuidByType[] = {
    {0, "{0C3CB84E-DC40-42E1-9841-3D47C5863A0D}"},  {1, "{E4197C07-D076-43DE-8122-0F96E1A6A516}"},
    {2, "{A0731D0D-62F1-4E43-82C3-5CF9CBEC981A}"},  {3, "{4793F6FC-D3B2-403C-B567-6F95081E0E22}"},
    {4, "{3BC75284-06F6-4988-8FEF-5A91272C2921}"},  {5, "{D74979FF-25BB-4E43-8633-5E9D9C57FFF9}"},
    {6, "{0B81FFAC-5921-44EE-B6C6-0E7D3FD24E74}"},  {7, "{6324FFE3-09D4-407F-AF61-8115F3A8111C}"},
    {8, "{E123EFEF-CB5C-41CB-99F0-2E7E894396FF}"},  {10, "{2EEC3128-4975-40AD-ACD6-E60258AA4A15}"},
    {11, "{CE04A0C0-1967-4A81-A470-649C787FC055}"}, {12, "{257136A1-983E-490C-949A-3541E73A7CED}"},
    {13, "{A0259094-2270-4C93-AE81-48AF5DF2D281}"}, {14, "{332C371A-645B-406B-B2E4-F26B5B5822FC}"},
};

// Only the first five product types have a short word; any other type gives an empty string.
constexpr Row<int32_t, const char*> kProductShortNameByType[] = {
    {0, "Site"}, {1, "Client"}, {2, "ADS"}, {3, "OpenAPI"}, {4, "SAC"},
};

constexpr Row<int32_t, const char*> kComponentNameById[] = {
    {0, "PostgreSQL9.6.13"},
    {1, "DBUpgradeTool"},
    {2, "SMS"},
    {3, "SYS"},
    {4, "ADS"},
    {5, "Web Service"},
    {6, "Streaming Gateway"},
    {7, "SWMS"},
    {8, "KPS"},
    {9, "ThirdPluginServer"},
    {10, "ZDSPServer"},
    {11, "CallFile"},
    {101, "Client"},
    {102, "Stream Media Server"},
    {103, "TendAgent"},
    {107, "TendAgent"},
    {200, "jre"},
    {201, "nodejs"},
    {202, "redis"},
    {203, "minio"},
    {204, "belvane"},
    {205, "OpenDataServer"},
    {206, "Document"},
    {207, "QxVidioSDK"},
    {300, "sac"},
    {301, "mdb"},
};

// Only these three feature ids have a group directory; every other id gives an empty string.
constexpr Row<int32_t, const char*> kComponentGroupDirById[] = {
    {9, Layout::kServersGroup},
    {12, Layout::kStreamServersGroup},
    {13, Layout::kClientGroup},
};

struct RuntimeRow {
    RuntimeKey key;
    const char* fileName;
    uint16_t resourceId;
    const char* productCode;
};
// Sorted by key; (2, 1) does not exist. Each code is braced: the uninstall keys are named so.
constexpr RuntimeRow kRuntimes[] = {
    {{0, 0}, "vcredist2008x86.exe", 286, "{86CE1746-9EFF-3C9C-8755-81EA8903AC34}"},
    {{0, 1}, "vcredist2008x64.exe", 289, "{0DF3AE91-E533-3960-8516-B23737F8B7A2}"},
    {{1, 0}, "vcredist2013x86.exe", 287, "{f65db027-aff3-4070-886a-0d87064aabb1}"},
    {{1, 1}, "vcredist2013x64.exe", 288, "{1b103cea-f037-4504-81de-956057b442c3}"},
    {{2, 0}, "vcredist2010x86.exe", 258, "{196BB40D-1578-3D01-B289-BEFC77A11A1E}"},
    {{3, 0}, "vcredist2015x86.exe", 290, "{A2563E55-3BEC-3828-8D67-E5E8B9E8B675}"},
    {{3, 1}, "vcredist2015x64.exe", 291, "{A2563E55-3BEC-3828-8D67-E5E8B9E8B675}"},
};
// Must hold the same keys as kRuntimes in the same ascending order; runtimeKeysBegin and
// runtimeKeysEnd walk this array, not the table.
const RuntimeKey kRuntimeKeys[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}};

// Returns a pointer into the static table, valid for the whole run, or nullptr; key (2, 1) has no
// row and so yields nullptr.
const RuntimeRow* findRuntime(RuntimeKey key) {
    for (const auto& row : kRuntimes)
        if (row.key == key) return &row;
    return nullptr;
}

// Types 3, 5 to 8 and 10 onwards have no row, so their lookup gives std::nullopt.
constexpr Row<int32_t, uint16_t> kBannerBitmapByProductType[] = {
    {0, 311}, {1, 311}, {2, 311}, {4, 311}, {9, 311},
};

}  // namespace

// Exact, case-sensitive match: "full" or " FULL" gives std::nullopt.
std::optional<ProductType> productTypeByName(const std::string& word) {
    for (const auto& row : kProductTypeByName)
        if (word == row.key) return row.value;
    return std::nullopt;
}

InstallType installTypeFor(int32_t productType, BrandType brand) {
    // A brand outside 0 to 2 skips the table and keeps the product type, as does a product type
    // without a row (PT_Language stays 9).
    if (brand < 0 || brand > 2) return productType;
    for (const auto& row : kInstallTypes)
        if (row.productType == productType) return row.byBrand[brand];
    return productType;
}

std::string productGuidByType(InstallType type) { return findText(kProductGuidByType, type); }
std::string productShortNameByType(int32_t type) { return findText(kProductShortNameByType, type); }
std::string componentNameById(int32_t id) { return findText(kComponentNameById, id); }
std::string componentGroupDirById(int32_t id) { return findText(kComponentGroupDirById, id); }

std::string runtimeFileNameByKey(RuntimeKey key) {
    const RuntimeRow* row = findRuntime(key);
    return row ? row->fileName : "";
}

std::optional<uint16_t> runtimeResourceIdByKey(RuntimeKey key) {
    const RuntimeRow* row = findRuntime(key);
    if (!row) return std::nullopt;
    return row->resourceId;
}

std::string runtimeProductCodeByKey(RuntimeKey key) {
    const RuntimeRow* row = findRuntime(key);
    return row ? row->productCode : "";
}

// Begin and one-past-the-end pointers over kRuntimeKeys, for range iteration.
const RuntimeKey* runtimeKeysBegin() { return std::begin(kRuntimeKeys); }
const RuntimeKey* runtimeKeysEnd() { return std::end(kRuntimeKeys); }

std::optional<uint16_t> bannerBitmapByProductType(int32_t productType) {
    return find(kBannerBitmapByProductType, productType);
}

// Brands 0 and 2 share both names and `current` chooses between them; brand 1 has one name
// whatever `current` is; any other brand gets an empty string.
std::string StreamServiceName(BrandType brand, bool current) {
    switch (brand) {
        case 0:
        case 2: return current ? "Zelvanthor STREAM" : "Zelvanthor Professional STREAM";
        case 1: return "VUD Ovuvevoz STREAM";
        default: return "";
    }
}

// Same brand rule as StreamServiceName.
std::string ClientExeName(BrandType brand, bool current) {
    switch (brand) {
        case 0:
        case 2: return current ? "ZelvanthorControlClient.exe" : "ZelvanthorProfessionalClient.exe";
        case 1: return "VUDOvuvevozControlClient.exe";
        default: return "";
    }
}

}  // namespace SetUp
