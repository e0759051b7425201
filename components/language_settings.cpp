// The language component's settings writers: the user's UI language and the list of available
// languages go into the settings of an installed client and of the watchdog agent's interface.
#include <tinyxml2.h>

#include "base/file_utils.h"
#include "base/versions.h"
#include "base/xml_settings.h"
#include "components/component.h"
#include "foundation/install_layout.h"
#include "foundation/product_config.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

namespace {

struct LanguageCodeRow {
    unsigned short langId;
    const char* code;
};

constexpr LanguageCodeRow kLanguageCodes[] = {
    {0x0401, "37"}, {0x0402, "14"}, {0x0404, "11"}, {0x0405, "4"},  {0x0406, "25"}, {0x0407, "19"},
    {0x040A, "16"}, {0x040B, "21"}, {0x040C, "6"},  {0x040D, "13"}, {0x040E, "18"}, {0x0410, "7"},
    {0x0411, "23"}, {0x0412, "9"},  {0x0413, "3"},  {0x0415, "17"}, {0x0419, "8"},  {0x041E, "10"},
    {0x041F, "24"}, {0x0422, "40"}, {0x042A, "22"}, {0x0804, "1"},  {0x0816, "15"}, {0x0C0A, "16"},
};

constexpr const char* kAvailableLanguages = "0,1,3,14,8,18,17,25,10,23,15,16,11,6,24,19,7,4,9,21,22,13,37,40";

// Clients older than this keep their settings beside the program; newer ones in the public folder.
constexpr const char* kPublicClientSettingsSince = "1.3.0";
constexpr const char* kClientSettingsFile = "\\Setup.xml";
constexpr const char* kPublicClientFolder = "ZelvanthorClient";
constexpr const char* kClientSettingsBenchmark = "\\maintain\\Setup.xml.benchmark";
constexpr const char* kAgentGuiProgram = "\\TendAgentGUI.exe";
constexpr const char* kAgentGuiSettings = "\\Setup.xml";

}  // namespace

std::string CComponent::languageCode(unsigned short langId) {
    for (const auto& row : kLanguageCodes)
        if (row.langId == langId) return row.code;
    return "0";
}

void CComponent::WriteTranslator(const std::string& file) {
    const std::string code = languageCode(GetSystemDefaultUILanguage());
    editXmlFile(file, [&](tinyxml2::XMLElement& root) { setTextAt(root, {"Translator", "Value"}, code); });
}

void CComponent::WriteLanguageList(const std::string& file) {
    const std::string code = languageCode(GetSystemDefaultUILanguage());
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        setTextAt(root, {"Languages", "Value"}, kAvailableLanguages);
        setTextAt(root, {"LanguageActive", "Value"}, code);
    });
}

void CComponent::SetClientLanguage(HKEY registryRoot) const {
    CRegeditInfo records;
    const std::string location = records.installLocation(PT_Client, registryRoot);
    const std::string version = records.displayVersion(PT_Client, registryRoot);
    const std::string settings = Base::compareVersions(version, kPublicClientSettingsSince) == Base::kVersionOlder
                                     ? location + kClientSettingsFile
                                     : publicRootDir() + kPublicClientFolder + kClientSettingsFile;
    if (Base::pathExists(settings)) {
        WriteTranslator(settings);
    } else if (Base::pathExists(location + kClientSettingsBenchmark)) {
        WriteTranslator(location + kClientSettingsBenchmark);
    }
}

void CComponent::SetAgentGuiLanguage() const {
    CRegeditInfo records;
    std::string location = records.installLocation(PT_FULL, HKEY_LOCAL_MACHINE);
    if (location.empty()) location = records.installLocation(PT_ADS, HKEY_LOCAL_MACHINE);
    const std::string gui = location + Layout::kAgentGui;
    // Without an installed agent interface the folder exists only because the translations were
    // copied into it: take it away again.
    if (!Base::pathExists(gui) || !Base::pathExists(gui + kAgentGuiProgram)) {
        DeleteDirByCmd(gui);
    } else {
        WriteLanguageList(gui + kAgentGuiSettings);
    }
}

}  // namespace SetUp
