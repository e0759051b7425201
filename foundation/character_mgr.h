// Translation tables: key -> text in the user's language, English fallback, then the key itself.
#pragma once

#include <map>
#include <string>

namespace SetUp {

using TranslationMap = std::map<std::string, std::wstring>;

// Fills `target` from string table resource ("XML", resourceId) and writes the table to the
// temporary directory as fileName in the background (Base::liberateToTempLater). A table that cannot be read leaves
// `target` as it was.
void ReadTranslateFromXml(TranslationMap& target, const std::string& fileName, int resourceId);

class CCharacterMgr {
public:
    // Created on first use; loads the table of the configured language (and English as fallback).
    static CCharacterMgr& instance();

    // Loads the tables for a language id (what the first instance() call does with the configured one).
    explicit CCharacterMgr(int languageId);

    std::wstring translate(const std::string& key) const;

    const TranslationMap& primary() const { return primary_; }
    const TranslationMap& fallback() const { return fallback_; }

private:
    void init(int languageId);

    TranslationMap primary_;   // the chosen language; never changes after init
    TranslationMap fallback_;  // English, filled only when the chosen language is not English
};

// Shorthand for CCharacterMgr::instance().translate(key).
std::wstring translate(const std::string& key);

}  // namespace SetUp
