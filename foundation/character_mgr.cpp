/*
 * Loads translation tables from XML resources and looks keys up in them. ReadTranslateFromXml
 * parses one resource table into a key-to-text map. CCharacterMgr fills the table of the chosen
 * language and, when that language is not English, the English table as fallback. translate
 * searches the chosen table, then the fallback, and otherwise returns the key itself. The single
 * instance is built on first use from the configured language.
 */
#include "foundation/character_mgr.h"

#include <cstdlib>

#include <tinyxml2.h>

#include "base/file_utils.h"
#include "base/single_instance.h"
#include "base/text.h"
#include "foundation/install_log.h"
#include "foundation/languages.h"
#include "foundation/product_config.h"

namespace SetUp {

void ReadTranslateFromXml(TranslationMap& target, const std::string& fileName, int resourceId) {
    SETUP_LOG_NAME("SetUp::ReadTranslateFromXml");
    // Read from the resource itself; the copy in the temporary directory is written meanwhile.
    const std::string_view table = Base::liberateToTempLater(fileName, resourceId, "XML");

    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    // With no data the document stays empty, the root is null, and target is left untouched.
    if (table.data()) doc.Parse(table.data(), table.size());
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) {
        SLOG("Open Xml File [%s] failed", fileName.c_str());
        return;
    }
    const tinyxml2::XMLElement* language = root->FirstChildElement("language");
    const char* languageText = language ? language->GetText() : nullptr;
    SLOG("read language type is %d", languageText ? std::atoi(languageText) : 0);

    for (const tinyxml2::XMLElement* entry = root->FirstChildElement("character"); entry;
         entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        if (!key) continue;
        const char* text = entry->GetText();
        // A repeated key overwrites the earlier text; an empty element stores empty text, which
        // translate still returns as found.
        target[key] = text ? Base::utf8ToWide(text) : std::wstring();
    }
}

CCharacterMgr::CCharacterMgr(int languageId) { init(languageId); }

void CCharacterMgr::init(int languageId) {
    // An id out of range, such as -1 or kLanguageCount, falls back to English.
    if (languageId < 0 || static_cast<size_t>(languageId) >= kLanguageCount) languageId = kEnglish;
    const LanguagePackage& chosen = kLanguagePackages[languageId];
    ReadTranslateFromXml(primary_, chosen.fileName, chosen.resourceId);
    // When English is chosen, fallback_ stays empty and a missing key goes straight to the key
    // itself.
    if (languageId != kEnglish) {
        const LanguagePackage& english = kLanguagePackages[kEnglish];
        ReadTranslateFromXml(fallback_, english.fileName, english.resourceId);
    }
}

CCharacterMgr& CCharacterMgr::instance() {
    static SingleInstance<CCharacterMgr> single;
    return single.get([] { return new CCharacterMgr(CProductConfig::instance().language()); });
}

std::wstring CCharacterMgr::translate(const std::string& key) const {
    auto found = primary_.find(key);
    if (found != primary_.end()) return found->second;
    found = fallback_.find(key);
    if (found != fallback_.end()) return found->second;
    // A key found in neither table comes back widened: "cancelinstall" becomes L"cancelinstall".
    return Base::toWide(key);
}

std::wstring translate(const std::string& key) { return CCharacterMgr::instance().translate(key); }

}  // namespace SetUp
