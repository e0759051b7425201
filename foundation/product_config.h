// The brand-and-product configuration carried in the executable (resource "XML" 260).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/product_tables.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace SetUp {

class CProductConfig {
public:
    static constexpr int kResourceId = 260;
    static constexpr const char* kFileName = "SetupClientAndServer.xml";

    // The process-wide configuration: the first call loads the document from the resource and
    // has it written to the temporary directory in the background (Base::liberateToTempLater).
    // An unreadable document leaves it unloaded for good.
    static const CProductConfig& instance();

    // Loads a configuration document from a file or from its bytes (what instance() does with
    // the resource). uiLanguage is the Windows UI LANGID that decides the language.
    static CProductConfig fromFile(const std::string& path, unsigned short uiLanguage);
    static CProductConfig fromBytes(std::string_view document, unsigned short uiLanguage);

    bool isLoaded() const { return loaded_; }
    const std::string& version() const { return version_; }
    const std::string& companyName() const { return companyName_; }
    const std::string& brandName() const { return brandName_; }
    const std::string& clientName() const { return clientName_; }
    const std::string& displayName() const { return displayName_; }
    const std::string& productTypeWord() const { return productTypeWord_; }
    int32_t productType() const { return productType_; }
    BrandType brandType() const { return brandType_; }
    InstallType installType(std::optional<int32_t> productType = std::nullopt) const;
    // The current language when `current` is true, the system's UI language otherwise (equal after load).
    int language(bool current = true) const { return current ? language_ : systemLanguage_; }
    bool is64BitBuild() const { return is64BitBuild_; }

    // brandName [+ " Professional" for brand 0] [+ " " + product word unless FULL or Client].
    std::wstring productName(std::optional<int32_t> productType = std::nullopt, bool omitProfessional = false) const;
    // brandName [+ separator + "Professional" for brand 0].
    std::string brandProductName(bool omitProfessional, const std::string& separator) const;

private:
    static CProductConfig fromDocument(const tinyxml2::XMLDocument& doc, unsigned short uiLanguage);

    CProductConfig() = default;

    // All fields are filled once by the loader and read-only afterwards.
    std::string version_;
    std::string companyName_;
    int32_t productType_ = 0;
    InstallType installType_ = 0;
    int systemLanguage_ = 0;
    int language_ = 0;
    BrandType brandType_ = 0;
    std::string brandName_;
    std::string displayName_;
    std::string productTypeWord_;
    std::string clientName_;
    bool is64BitBuild_ = false;
    bool loaded_ = false;
};

// System drive + ":\Users\Public\".
std::string publicRootDir();
// publicRootDir + brandName + "\" + product GUID of the install type; created when missing.
std::string productDataDir(std::optional<int32_t> productType = std::nullopt);
// (brand + " " + short word, the matching client group name).
std::pair<std::string, std::string> siteNames();
std::string siteDataDir();
// Path of the installed product's launcher, relative to its installation directory.
std::string launcherPath(bool client);

}  // namespace SetUp
