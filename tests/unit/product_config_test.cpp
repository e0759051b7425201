/*
 * Checks how CProductConfig reads a setup document and what it derives from it. Each case builds
 * XML from per-setting elements, writes it to a scratch file and loads it with a chosen Windows UI
 * language id. The tests then check the product type, install type, names and language code that
 * come back. A final test reads the process-wide instance loaded from the embedded document,
 * together with the public folders and launcher paths derived from it.
 */
#include <gtest/gtest.h>

#include "base/file_utils.h"
#include "foundation/product_config.h"
#include "test_support.h"

using SetUp::CProductConfig;
using namespace TestSupport;

namespace {

// This is the LANGID for English (United States), used wherever a test does not care about the
// language.
constexpr unsigned short kEnglishUs = 0x0409;

// The value is wrapped as name/Value elements; for example, setting("Version", "1.7.0") gives
// <Version><Value>1.7.0</Value></Version>.
std::string setting(const char* name, const std::string& value) {
    return std::string("<") + name + "><Value>" + value + "</Value></" + name + ">";
}

// A document with the given settings; brand 0, version 1.7.0 and a Zelvanthor name unless overridden.
std::string document(const std::string& productType, const std::string& brandType = "0",
                     const std::string& extra = setting("ClientName", "ZelvanthorControlClient.exe")) {
    // The extra text is inserted unchanged, so a test can pass a malformed element such as an
    // empty ClientName.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configs>" + setting("BrandType", brandType) +
           setting("BrandName", "Zelvanthor") + setting("Version", "1.7.0") + setting("ProductType", productType) +
           setting("CompanyName", "Zelvanthor Technologies Co., Ltd.") + extra + "</Configs>\n";
}

// The file takes the name that the embedded copy is also written under in the temp folder.
CProductConfig load(const std::string& xml, unsigned short uiLanguage = kEnglishUs) {
    std::string path = makeScratchDir("config") + "\\SetupClientAndServer.xml";
    writeFile(path, xml);
    return CProductConfig::fromFile(path, uiLanguage);
}

}  // namespace

// The stem is the text before the first underscore, and the build counts as 64-bit only when the
// rest is exactly x64. So ADS_x64_extra yields ADS with is64 false, and the _arm and _x86 suffixes
// also give false.
TEST(ProductConfig, ProductTypeWordAndArchitectureSuffix) {
    struct Case {
        const char* word;
        int32_t type;
        const char* stem;
        bool is64;
    };
    const Case cases[] = {
        {"Client_x64", 1, "Client", true},  {"Client_arm", 1, "Client", false}, {"FULL_x86", 0, "FULL", false},
        {"Language", 9, "Language", false}, {"ADS_x64_extra", 2, "ADS", false},
    };
    for (const auto& c : cases) {
        CProductConfig config = load(document(c.word));
        ASSERT_TRUE(config.isLoaded()) << c.word;
        EXPECT_EQ(config.productType(), c.type) << c.word;
        EXPECT_EQ(config.productTypeWord(), c.stem) << c.word;
        EXPECT_EQ(config.is64BitBuild(), c.is64) << c.word;
    }
}

// The install type depends on both the product word and the brand, and the brand is read from its
// leading digits only. For FULL, brand 0 gives 0, brand 1 gives 11, and both 2 and 2abc give 7.
TEST(ProductConfig, InstallTypeAndDisplayNameByBrand) {
    struct Case {
        const char* word;
        const char* brand;
        int32_t installType;
        const char* displayName;
    };
    const Case cases[] = {
        {"ADS", "2", 8, "Zelvanthor ADS"},
        {"Language", "0", 9, "Zelvanthor Professional Language"},
        {"Client", "0", 1, "Zelvanthor Professional Control Client"},
        {"FULL", "1", 11, "Zelvanthor"},
        {"OpenAPI", "2", 3, "Zelvanthor OpenAPI"},
        {"SAC", "1", 4, "Zelvanthor SAC"},
        {"FULL", "2abc", 7, "Zelvanthor"},           // leading digits count
        {"FULL", "", 0, "Zelvanthor Professional"},  // no digits: brand 0
    };
    for (const auto& c : cases) {
        CProductConfig config = load(document(c.word, c.brand));
        ASSERT_TRUE(config.isLoaded()) << c.word << " brand " << c.brand;
        EXPECT_EQ(config.installType(), c.installType) << c.word << " brand " << c.brand;
        EXPECT_EQ(config.displayName(), c.displayName) << c.word << " brand " << c.brand;
    }
}

// Passing true drops Professional from the name, a numeric argument names another product type,
// and brandProductName joins the brand words with the given separator.
TEST(ProductConfig, ProductNameVariants) {
    CProductConfig language = load(document("Language"));
    EXPECT_EQ(language.productName(), L"Zelvanthor Professional Language");
    EXPECT_EQ(language.productName(std::nullopt, true), L"Zelvanthor Language");
    EXPECT_EQ(language.productName(1), L"Zelvanthor Professional");
    EXPECT_EQ(language.productName(0, true), L"Zelvanthor");
    EXPECT_EQ(language.brandProductName(false, "_"), "Zelvanthor_Professional");
    EXPECT_EQ(language.brandProductName(false, " "), "Zelvanthor Professional");
    EXPECT_EQ(language.brandProductName(true, " "), "Zelvanthor");

    // Under brand 1, the names carry no Professional, and installType(2) gives 12 for the ADS type
    // under that brand.
    CProductConfig neutral = load(document("Client", "1"));
    EXPECT_EQ(neutral.productName(), L"Zelvanthor");
    EXPECT_EQ(neutral.brandProductName(false, "_"), "Zelvanthor");
    EXPECT_EQ(neutral.installType(2), 12) << "another product type under the configured brand";
}

// An empty element yields an empty string while the other settings still load.
TEST(ProductConfig, MissingValuesAreEmptyAndTextIsKeptAsWritten) {
    CProductConfig noValue = load(document("Client", "0", "<ClientName></ClientName>"));
    ASSERT_TRUE(noValue.isLoaded());
    EXPECT_EQ(noValue.clientName(), "");
    EXPECT_EQ(noValue.version(), "1.7.0");

    CProductConfig padded = load(document("Client", "0", setting("ClientName", "  Padded Client.exe ")));
    ASSERT_TRUE(padded.isLoaded());
    EXPECT_EQ(padded.clientName(), "  Padded Client.exe ") << "values are not trimmed";

    CProductConfig entity = load(document("Client", "0", setting("ClientName", "A&amp;B.exe")));
    EXPECT_EQ(entity.clientName(), "A&B.exe") << "entities are processed";
}

// A document that fails to load leaves the getters at empty or zero. Product words are matched
// with case, so language is rejected, and a missing file is treated like an unreadable one.
TEST(ProductConfig, UnreadableDocumentsStayUnloaded) {
    const char* cases[] = {
        "<Configs><BrandType><Value>0</Value></BrandType>",  // truncated
        "not xml at all",
        "",
    };
    for (const char* xml : cases) {
        CProductConfig config = load(xml);
        EXPECT_FALSE(config.isLoaded()) << xml;
        EXPECT_EQ(config.brandName(), "");
        EXPECT_EQ(config.language(), 0);
    }
    EXPECT_FALSE(load(document("language")).isLoaded()) << "unknown product word (wrong case)";
    EXPECT_FALSE(load(document("")).isLoaded()) << "missing product type";
    EXPECT_FALSE(CProductConfig::fromFile(makeScratchDir("config") + "\\absent.xml", kEnglishUs).isLoaded());
}

// Only the UI language id changes between these loads: 0x0C04 maps to 20, 0x1401 to 21, and 0x0809
// and 0x0414 both fall back to 0.
TEST(ProductConfig, LanguageFollowsTheWindowsUiLanguage) {
    EXPECT_EQ(load(document("Language"), 0x0C04).language(), 20);
    EXPECT_EQ(load(document("Language"), 0x0C04).language(false), 20);
    EXPECT_EQ(load(document("Language"), 0x0809).language(), 0);
    EXPECT_EQ(load(document("Language"), 0x0414).language(), 0);
    EXPECT_EQ(load(document("Language"), 0x1401).language(), 21);
}

// The process configuration comes from this program's embedded document (a FULL build of brand 0).
TEST(ProductConfig, EmbeddedDocumentAndDerivedNames) {
    // The instance is loaded once for the process from the embedded document.
    const CProductConfig& config = CProductConfig::instance();
    ASSERT_TRUE(config.isLoaded());
    // Its copy to the temp folder is written in the background, so the check must wait for it.
    Base::awaitTempCopies();  // the copy is written in the background
    EXPECT_TRUE(Base::pathExists(Base::tempDir() + "SetupClientAndServer.xml"));
    EXPECT_EQ(config.productType(), 0);
    EXPECT_EQ(SetUp::publicRootDir(), "C:\\Users\\Public\\");
    auto names = SetUp::siteNames();
    EXPECT_EQ(names.first, "Zelvanthor Site");
    EXPECT_EQ(names.second, "Zelvanthor Client");
    EXPECT_EQ(SetUp::siteDataDir(), "C:\\Users\\Public\\Zelvanthor Site");
    EXPECT_EQ(SetUp::launcherPath(true), "/Zelvanthor Site/Zelvanthor Client/Client/Zelvanthor.Framework.C.exe");
    EXPECT_EQ(SetUp::launcherPath(false), "/Zelvanthor Site/Zelvanthor Client/Server/Zelvanthor.Framework.S.exe");
    // Reading the data directory also creates it on disk, and argument 1 selects the folder under
    // another GUID.
    std::string data = SetUp::productDataDir();
    EXPECT_EQ(data, "C:\\Users\\Public\\Zelvanthor\\{0C3CB84E-DC40-42E1-9841-3D47C5863A0D}");
    EXPECT_TRUE(Base::pathExists(data)) << "the data directory is created";
    EXPECT_EQ(SetUp::productDataDir(1), "C:\\Users\\Public\\Zelvanthor\\{E4197C07-D076-43DE-8122-0F96E1A6A516}");
}
