// Every string table carries exactly the English keys, with the same placeholders in the same
// order and the same line-break escapes, so that no language shows a raw key or crashes a
// printf-style caller.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <set>

#include "base/text.h"
#include "foundation/character_mgr.h"
#include "foundation/languages.h"

using namespace SetUp;

namespace {

std::vector<std::wstring> placeholders(const std::wstring& text) {
    static const std::wregex pattern(LR"(%[-+ #0]*\d*(?:\.\d+)?(?:l|h|ll)?[sdufxXc])");
    std::vector<std::wstring> found;
    for (std::wsregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back(it->str());
    return found;
}

size_t countEscapedNewlines(const std::wstring& text) {
    size_t count = 0;
    for (size_t pos = text.find(L"\\n"); pos != std::wstring::npos; pos = text.find(L"\\n", pos + 2)) ++count;
    return count;
}

TranslationMap loadTable(int languageId) {
    TranslationMap table;
    ReadTranslateFromXml(table, kLanguagePackages[languageId].fileName, kLanguagePackages[languageId].resourceId);
    return table;
}

}  // namespace

// The keys the sources look up (scanned at build time: see cmake/scan-translation-keys.cmake).
const char* const kLookedUpKeys[] = {
#include "translation_keys.inc"
};

TEST(StringTables, EnglishHoldsEveryKeyTheInstallerLooksUp) {
    TranslationMap english = loadTable(kEnglish);
    ASSERT_FALSE(english.empty());
    // The scan must have found the lookups at all, the fixed messages among them.
    const std::set<std::string> keys(std::begin(kLookedUpKeys), std::end(kLookedUpKeys));
    for (const char* known : {"InitializationFailed", "ok", "DATAPORTUSE", "installlowversiontip", "INSTALLSYSERROR"})
        EXPECT_TRUE(keys.count(known)) << "the scan misses " << known;
    for (const std::string& key : keys) EXPECT_TRUE(english.count(key)) << "English lacks the key " << key;
    EXPECT_EQ(english[u8"InitializationFailed"], L"Initialization failed.");
    EXPECT_EQ(english["ok"], L"OK");
}

TEST(StringTables, EveryLanguageMatchesEnglish) {
    TranslationMap english = loadTable(kEnglish);
    ASSERT_FALSE(english.empty());
    for (int id = 1; id < static_cast<int>(kLanguageCount); ++id) {
        SCOPED_TRACE(kLanguagePackages[id].fileName);
        TranslationMap table = loadTable(id);
        ASSERT_FALSE(table.empty());
        for (const auto& entry : table) EXPECT_TRUE(english.count(entry.first)) << "extra key " << entry.first;
        for (const auto& entry : english) {
            auto found = table.find(entry.first);
            if (found == table.end()) {
                ADD_FAILURE() << "missing key " << entry.first;
                continue;
            }
            EXPECT_EQ(placeholders(found->second), placeholders(entry.second)) << "placeholders of " << entry.first;
            EXPECT_EQ(countEscapedNewlines(found->second), countEscapedNewlines(entry.second)) << entry.first;
        }
    }
}
