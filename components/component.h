// The component of every product but ADS: recipes dispatched on the component id.
#pragma once

#include <windows.h>

#include <string>

#include "components/component_imp.h"

namespace SetUp {

class CComponent : public CComponentImp {
public:
    CComponent(int id, std::string root, ComponentContext context = ComponentContext::current());

    // Language settings of the language pack (written after its translation folders are copied).
    // The installed client's translator setting, for the client recorded under `registryRoot`.
    void SetClientLanguage(HKEY registryRoot) const;
    // The watchdog agent's user interface: active language and the list of languages.
    void SetAgentGuiLanguage() const;
    static void WriteTranslator(const std::string& file);
    static void WriteLanguageList(const std::string& file);

    // The product's code for a Windows UI language; "0" for every language it does not number.
    static std::string languageCode(unsigned short langId);

protected:
    std::string resDir_ = "res";  // folder of the auxiliary scripts
    std::string buildVersion_;    // version of the product being installed
};

}  // namespace SetUp
