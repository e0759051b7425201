// Runs under a real locale (LC_ALL set by ctest): Wine reports the matching Windows UI language,
// and the translation manager picks its table with the English fallback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/file_utils.h"
#include "foundation/character_mgr.h"
#include "foundation/product_config.h"
#include "test_support.h"

using namespace SetUp;

namespace {
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
}  // namespace

TEST(LanguageSelection, TheUiLanguageChoosesTheTable) {
    ASSERT_EQ(GetSystemDefaultUILanguage(), std::strtoul(env("EXPECT_LANGID").c_str(), nullptr, 16))
        << "Wine did not take the UI language from LC_ALL=" << env("LC_ALL");
    const int language = std::atoi(env("EXPECT_LANGUAGE").c_str());
    EXPECT_EQ(CProductConfig::instance().language(), language);

    CCharacterMgr& manager = CCharacterMgr::instance();
    Base::awaitTempCopies();  // the table is read from the resource; its copy is written meanwhile
    EXPECT_TRUE(Base::pathExists(Base::tempDir() + env("EXPECT_TABLE")));
    const int tablesRead = language == 0 ? 1 : 2;
    EXPECT_EQ(TestSupport::waitForProcessLogLines("[SetUp::ReadTranslateFromXml]", tablesRead), tablesRead)
        << "one 'read language type' line per table read";
    EXPECT_EQ(TestSupport::waitForProcessLogLines("read language type is " + std::to_string(language)), 1);

    if (language == 0) {
        EXPECT_TRUE(manager.fallback().empty()) << "English needs no fallback";
        EXPECT_EQ(translate("cancel"), L"Cancel");
    } else {
        EXPECT_FALSE(manager.fallback().empty());
        EXPECT_NE(translate("installguide"), manager.fallback().at("installguide")) << "the primary table answers";
    }
    EXPECT_EQ(translate("no such key"), L"no such key");
}

TEST(LanguageSelection, KeysMissingFromTheTableFallBackToEnglish) {
    if (std::atoi(env("EXPECT_LANGUAGE").c_str()) != 5) GTEST_SKIP() << "the German test table lacks 'cancel'";
    EXPECT_EQ(CCharacterMgr::instance().primary().count("cancel"), 0u);
    EXPECT_EQ(translate("cancel"), L"Cancel");
    EXPECT_EQ(translate("close"), CCharacterMgr::instance().primary().at("close"));
}
