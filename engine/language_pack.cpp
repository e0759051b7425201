// The language pack job: the translation folders of the payload go into every installed product
// of the suite, then each product's language settings are written.
#include "base/copy_check.h"
#include "base/file_utils.h"
#include "base/versions.h"
#include "components/component.h"
#include "engine/payload.h"
#include "engine/process_mgr.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

namespace {

constexpr int kLanguageArchiveId = 405;
constexpr const char* kLanguageArchive = "Language.7z";
constexpr const char* kLanguageFolder = "Language";
constexpr int kLanguageComponentId = 9;
// Clients from this version on have the remote-configuration tool with translations of its own.
constexpr const char* kRemoteConfigSince = "1.7.0";
constexpr const char* kXcopyTree = "xcopy /E /Y /I";

// Payload folders (under the unpacked "Language" folder) and their places in an installation.
struct TranslationCopy {
    const char* source;
    const char* target;
};
constexpr Layout::Path<char> kAgentTranslationsTarget = Layout::join(Layout::kAgentGui, "\\translations");
constexpr Layout::Path<char> kWebTranslationsTarget = Layout::join(Layout::kWebService, "\\www\\locales");
constexpr Layout::Path<char> kClientTranslationsTarget = Layout::join(Layout::kClient, "\\translations");
constexpr Layout::Path<char> kRemoteConfigTranslationsTarget =
    Layout::join(Layout::kClient, "\\RemoteConfig\\translations");
constexpr TranslationCopy kAgentTranslations = {"\\Watchdog\\translations", kAgentTranslationsTarget};
constexpr TranslationCopy kWebTranslations = {"\\Web Service\\www\\locales", kWebTranslationsTarget};
constexpr TranslationCopy kClientTranslations = {"\\Client\\Translations", kClientTranslationsTarget};
constexpr TranslationCopy kRemoteConfigTranslations = {"\\Client\\RemoteConfigTranslations",
                                                       kRemoteConfigTranslationsTarget};
constexpr TranslationCopy kClientPlugins = {"\\Client\\MultiLanguagePlugin", Layout::kClient};
// Every folder the job copies from: a payload that unpacked without one of them is damaged.
constexpr const TranslationCopy* kPayloadLayout[] = {&kAgentTranslations, &kWebTranslations, &kClientTranslations,
                                                     &kRemoteConfigTranslations, &kClientPlugins};

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The copies are waited for: the settings writers that follow look at what they produced, and the
// temporary folder they copy from is removed when the wizard closes. The copy command's own result
// is not reliable (a file held open or a folder that cannot be written only shows on its console),
// so what arrived is compared with the payload. Returns the target folder when files are missing.
std::string copyTranslations(const std::string& unpacked, const std::string& location, const TranslationCopy& copy) {
    SETUP_LOG_NAME("SetUp::CProcessMgr::installLanguagePack");
    const std::string source = unpacked + copy.source;
    const std::string target = location + copy.target;
    SLOG("copy [%s] to [%s]", source.c_str(), target.c_str());
    CComponentImp::CopyDirAndWait(kXcopyTree, source, target);
    const std::vector<std::string> missing = Base::filesNotCopied(source, target);
    if (missing.empty()) return "";
    SLOG("not deployed to [%s]: %u file(s) missing or different: %s", target.c_str(),
         static_cast<unsigned>(missing.size()), joined(missing).c_str());
    return target;
}

// The first payload folder missing under `unpacked`; empty when the layout is complete.
std::string missingPayloadFolder(const std::string& unpacked) {
    for (const TranslationCopy* copy : kPayloadLayout)
        if (!Base::pathExists(unpacked + copy->source)) return unpacked + copy->source;
    return "";
}

}  // namespace

std::vector<std::string> CProcessMgr::undeployedTranslations() const {
    std::lock_guard<std::mutex> lock(undeployedLock_);
    return undeployed_;
}

void CProcessMgr::installLanguagePack() {
    SETUP_LOG_NAME("SetUp::CProcessMgr::installLanguagePack");
    {
        std::lock_guard<std::mutex> lock(undeployedLock_);
        undeployed_.clear();
    }
    auto deployTranslations = [this](const std::string& unpacked, const std::string& location,
                                     const TranslationCopy& copy) {
        const std::string notDeployed = copyTranslations(unpacked, location, copy);
        if (notDeployed.empty()) return;
        std::lock_guard<std::mutex> lock(undeployedLock_);
        undeployed_.push_back(notDeployed);
    };
    const std::string unpacked = Base::tempDir() + kLanguageFolder;
    // The finish page leaves the temporary folder behind: without this, a damaged archive would
    // pass for complete over the folders an earlier run unpacked.
    (void)Base::deletePath(unpacked, false);
    unrarComponents(unpacked, kLanguageArchive, kLanguageArchiveId, true, "ZIP");
    const std::string missing = missingPayloadFolder(unpacked);
    if (!missing.empty()) {
        // Nothing has been copied yet: stop here so that no product is left half-translated, and
        // let the page tell the user instead of reporting success.
        SLOG("language payload damaged, [%s] missing after unpacking; nothing deployed", missing.c_str());
        if (onAbort_) onAbort_();
        markFinished();
        return;
    }
    progressStep();

    const std::string platform = regeditInfo_->installLocation(PT_FULL, HKEY_LOCAL_MACHINE);
    const std::string ads = regeditInfo_->installLocation(PT_ADS, HKEY_LOCAL_MACHINE);
    const std::string machineClient = regeditInfo_->installLocation(PT_Client, HKEY_LOCAL_MACHINE);
    const std::string userClient = regeditInfo_->installLocation(PT_Client, HKEY_CURRENT_USER);
    SLOG("platform [%s], ads [%s], client [%s], user client [%s]", platform.c_str(), ads.c_str(), machineClient.c_str(),
         userClient.c_str());
    CComponent language(kLanguageComponentId, "");

    if (!platform.empty() && !isCancelled()) {
        deployTranslations(unpacked, platform, kAgentTranslations);
        deployTranslations(unpacked, platform, kWebTranslations);
        language.SetAgentGuiLanguage();
    }
    progressStep();

    if (!ads.empty() && !isCancelled()) {
        deployTranslations(unpacked, ads, kAgentTranslations);
        language.SetAgentGuiLanguage();
    }
    progressStep();

    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        const std::string& client = root == HKEY_LOCAL_MACHINE ? machineClient : userClient;
        if (!client.empty() && !isCancelled()) {
            deployTranslations(unpacked, client, kClientTranslations);
            if (Base::versionMatches(regeditInfo_->displayVersion(PT_Client, root), kRemoteConfigSince,
                                     Base::kVersionEqual | Base::kVersionNewer))
                deployTranslations(unpacked, client, kRemoteConfigTranslations);
            deployTranslations(unpacked, client, kClientPlugins);
            language.SetClientLanguage(root);
        }
        if (root == HKEY_CURRENT_USER) {
            // Settled before the last step: its 100 % makes the page ask for the outcome.
            const std::vector<std::string> undeployed = undeployedTranslations();
            if (undeployed.empty()) SLOG("language deployment complete");
            else SLOG("language deployment incomplete, not deployed: %s", joined(undeployed).c_str());
        }
        progressStep();
    }
    markFinished();
}

}  // namespace SetUp
