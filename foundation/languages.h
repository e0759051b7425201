// The installer's 25 languages: string table file and resource per language id,
// and the mapping from the Windows UI language.
#pragma once

#include <cstddef>

namespace SetUp {

struct LanguagePackage {
    const char* fileName;  // name under which the table is written to the temporary directory
    int resourceId;        // resource of type "XML"
};

constexpr int kEnglish = 0;
constexpr size_t kLanguageCount = 25;

// Indexed by language id.
extern const LanguagePackage kLanguagePackages[kLanguageCount];

// The language id for a LANGID (exact values, not only the primary language); English otherwise.
int languageIdForLangId(unsigned short langId);

}  // namespace SetUp
