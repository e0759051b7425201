#include "foundation/uninstall_records.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/registry.h"
#include "base/service_control.h"
#include "base/system_info.h"
#include "base/text.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "foundation/install_scope.h"
#include "foundation/outside_value.h"

namespace SetUp {
namespace {

using Names = RegeditNames;

// The GUID table is small and sparse (no row for the language pack): its keys are found by
// asking for every install type up to this bound and keeping those with a GUID.
constexpr int kInstallTypeBound = 32;

bool containsNoCase(const std::string& text, const char* word) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string needle(word);
    std::transform(needle.begin(), needle.end(), needle.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(needle) != std::string::npos;
}

// The shipped installer is a 32-bit program, so on a 64-bit system the system redirects its
// machine-wide "SOFTWARE" keys to the 32-bit view (stored under "SOFTWARE\Wow6432Node"). The same
// sources also run as a 64-bit program (the test build), which the system does not redirect. To
// leave and find the records where the 32-bit installer does, every path under HKEY_LOCAL_MACHINE on
// a 64-bit system names its view: a path that already spells "Wow6432Node" is taken literally (64-bit
// view, where that node is the 32-bit view's storage), any other path goes through the 32-bit view.
// A 32-bit system has a single view and ignores the view flags: the 64-bit view is named there all
// the same, so that a 32-bit program told it runs on a 32-bit system (the tests' seam) meets the
// records where that system keeps them, not redirected. Per-user "SOFTWARE" keys are shared between
// the views.
Base::Registry::View recordView(HKEY root, const std::string& path) {
    using View = Base::Registry::View;
    if (root != HKEY_LOCAL_MACHINE) return View::Shared;
    if (!Base::is64BitSystem()) return View::Bits64;
    return containsNoCase(path, "Wow6432Node") ? View::Bits64 : View::Bits32;
}

// Reads a text value of at most kRecordValueMaxBytes; nullopt when it cannot be read.
std::optional<std::string> queryText(HKEY root, const std::string& path, const std::string& valueName) {
    const std::optional<std::wstring> text =
        Base::Registry::readString(root, path, valueName, recordView(root, path), kRecordValueMaxBytes);
    if (!text) return std::nullopt;
    return Base::toNarrow(*text);
}

std::string recordPath(HKEY root, const std::string& guid) {
    return guid.empty() ? std::string() : CRegeditInfo::baseKey(root) + guid;
}

}  // namespace

bool recordKeyExists(HKEY root, const std::string& path) {
    return Base::Registry::keyExists(root, path, recordView(root, path));
}

bool installTypeRecordExists(int installType) {
    std::string path = recordPath(HKEY_LOCAL_MACHINE, productGuidByType(installType));
    if (path.empty()) return false;
    return recordKeyExists(HKEY_LOCAL_MACHINE, path);
}

CRegeditInfo::CRegeditInfo(const CProductConfig& config, ServiceExists serviceExists)
    : config_(&config), serviceExists_(std::move(serviceExists)) {
    if (!serviceExists_)
        serviceExists_ = [](const std::string& name) { return Base::CServerManager::instance().serviceExists(name); };
}

std::string CRegeditInfo::baseKey(HKEY root) {
    if (root == HKEY_LOCAL_MACHINE && Base::is64BitSystem() && InstallScope::instance().perMachine())
        return Names::kUninstallBaseWow64;
    return Names::kUninstallBase;
}

std::string CRegeditInfo::keyPath(int type, HKEY root) const {
    return recordPath(root, productGuidByType(config_->installType(type)));
}

bool CRegeditInfo::recordExists(const std::string& path, HKEY root) const {
    if (path.empty()) return false;
    return recordKeyExists(root, path);
}

std::string CRegeditInfo::readValue(const std::string& valueName, int type, HKEY root) const {
    std::string path = keyPath(type, root);
    if (path.empty()) return std::string();
    return queryText(root, path, valueName).value_or(std::string());
}

std::string CRegeditInfo::displayVersion(int type, HKEY root) const {
    if (!recordExists(keyPath(type, root), root)) return std::string();
    return readValue(Names::kDisplayVersion, type, root);
}

std::string CRegeditInfo::installLocation(int type, HKEY root) const {
    const std::string path = keyPath(type, root);
    if (!recordExists(path, root)) return std::string();
    // Any user may write a record under HKEY_CURRENT_USER; the location becomes command lines and
    // deletion targets.
    const char* rootName = root == HKEY_CURRENT_USER ? "HKEY_CURRENT_USER\\" : "HKEY_LOCAL_MACHINE\\";
    return acceptOutsidePath(readValue(Names::kInstallLocation, type, root),
                             std::string("uninstall record ") + rootName + path + "\\" + Names::kInstallLocation);
}

std::string clientRecordLocation(bool machineWide) {
    InstallScope& scope = InstallScope::instance();
    const bool previous = scope.perMachine();
    scope.setPerMachine(machineWide);
    const std::string location =
        CRegeditInfo().installLocation(PT_Client, machineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
    scope.setPerMachine(previous);
    return location;
}

std::string CRegeditInfo::currentDisplayVersion() const {
    int type = config_->productType();
    if (type != PT_Client) {
        std::string version = displayVersion(type, HKEY_LOCAL_MACHINE);
        if (type == PT_FULL && version.empty()) version = displayVersion(PT_Client, HKEY_LOCAL_MACHINE);
        return version;
    }
    if (!InstallScope::instance().perMachine()) return displayVersion(PT_Client, HKEY_CURRENT_USER);
    std::string version = displayVersion(PT_Client, HKEY_LOCAL_MACHINE);
    if (version.empty()) version = displayVersion(PT_Client, HKEY_CURRENT_USER);
    return version;
}

std::string CRegeditInfo::currentInstallLocation() const {
    int type = config_->productType();
    HKEY root = InstallScope::instance().perMachine() ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::string location = installLocation(type, root);
    if (location.empty() && type == PT_FULL) location = installLocation(PT_Client, HKEY_LOCAL_MACHINE);
    if (location.empty() && type == PT_Client) location = installLocation(PT_Client, HKEY_CURRENT_USER);
    return location;
}

namespace {

// "ProductGuid" readable in the record of an install type; a client missing from the machine-wide
// records is looked for among the current user's as well.
bool installTypeHasProductGuid(int installType, bool isClient) {
    std::string guid = productGuidByType(installType);
    if (guid.empty()) return false;
    HKEY root = InstallScope::instance().perMachine() ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    if (queryText(root, recordPath(root, guid), RegeditNames::kProductGuid)) return true;
    if (isClient && root == HKEY_LOCAL_MACHINE)
        return queryText(HKEY_CURRENT_USER, recordPath(HKEY_CURRENT_USER, guid), RegeditNames::kProductGuid)
            .has_value();
    return false;
}

}  // namespace

bool CRegeditInfo::hasProductGuid(int type) const {
    return installTypeHasProductGuid(config_->installType(type), type == PT_Client);
}

std::vector<int> CRegeditInfo::installedProducts() const {
    std::vector<int> installed;
    const InstallType clientType = config_->installType(PT_Client);
    for (int type = 0; type < kInstallTypeBound; ++type)
        if (installTypeHasProductGuid(type, type == clientType)) installed.push_back(type);
    return installed;
}

bool CRegeditInfo::setValue(const std::string& valueName, const std::string& value) const {
    std::string guid = productGuidByType(config_->installType(productType));
    if (guid.empty()) return false;
    HKEY root = machineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    // The base key of the root written to, so that the readers of that root find the record. (Taking
    // the machine-wide form for both roots would put a per-user record written while the scope is per
    // machine under HKEY_CURRENT_USER\SOFTWARE\Wow6432Node, where nothing looks for it.)
    const std::string path = baseKey(root) + guid;
    const Base::Registry::View view = recordView(root, path);
    return Base::Registry::createKey(root, path, view) && Base::Registry::setString(root, path, valueName, value, view);
}

void CRegeditInfo::writeUninstallRecord(const std::string& installPath, const std::function<bool()>& isCancelled,
                                        const std::function<void()>& progressStep) {
    if (isCancelled && isCancelled()) return;
    const int type = config_->productType();
    // A platform installation that put no streaming service on the machine leaves no record.
    bool write = type != PT_FULL || serviceExists_(StreamServiceName(config_->brandType(), false));
    if (write) {
        machineWide = !(type == PT_Client && !InstallScope::instance().perMachine());
        productType = type;
        std::string guid = productGuidByType(config_->installType(type));
        std::string dataDir = publicRootDir() + config_->brandName() + "\\" + guid;
        setValue(Names::kDisplayVersion, config_->version());
        setValue(Names::kInstallLocation, installPath);
        setValue(Names::kProductGuid, guid);
        setValue(Names::kDisplayName, config_->displayName());
        setValue(Names::kPublisher, config_->companyName());
        setValue(Names::kUninstallString, "\"" + dataDir + Names::kUninstallProgram + "\"");
        setValue(Names::kDisplayIcon, dataDir + Names::kDisplayIconOfUninstaller);
        if (type == PT_FULL || type == PT_ADS || type == PT_OpenAPI)
            setValue(Names::kDataInstallString, CInstallOptions::instance().databasePath());
    }
    if (progressStep) progressStep();
}

bool CRegeditInfo::deleteRecord(int type) const {
    if (type == -1) type = config_->productType();
    std::string guid = productGuidByType(config_->installType(type));
    if (guid.empty()) return false;
    HKEY root = (InstallScope::instance().perMachine() || type != PT_Client) ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::string base = baseKey(root);
    base.pop_back();  // without its trailing backslash
    return DeleteRegByKey(base, {guid}, root);
}

bool CRegeditInfo::DeleteRegByKey(const std::string& path, const std::vector<std::string>& names, HKEY root) {
    SETUP_LOG_NAME("SetUp::CRegeditInfo::DeleteRegByKey");
    const Base::Registry::View view = recordView(root, path);
    if (!Base::Registry::keyExists(root, path, view)) {
        // Nothing below an unopened key can be deleted: every name has failed.
        for (const std::string& name : names) SLOG("delete reg %s-%s failed", path.c_str(), name.c_str());
        return false;
    }
    bool lastSucceeded = true;
    for (const std::string& name : names) {
        lastSucceeded = Base::Registry::deleteKey(root, path, name, view);
        if (!lastSucceeded) SLOG("delete reg %s-%s failed", path.c_str(), name.c_str());
    }
    return lastSucceeded;
}

bool CRegeditInfo::anyServiceExists(std::initializer_list<std::string> names) const {
    for (const std::string& name : names)
        if (!name.empty() && serviceExists_(name)) return true;
    return false;
}

bool CRegeditInfo::streamServiceExists() const {
    BrandType brand = config_->brandType();
    return anyServiceExists({StreamServiceName(brand, false), StreamServiceName(brand, true)});
}

void CRegeditInfo::installedModules(std::vector<int>& modules) const {
    auto machineRecord = [this](int type) {
        return recordExists(keyPath(type, HKEY_LOCAL_MACHINE), HKEY_LOCAL_MACHINE);
    };
    auto addRange = [&modules](int first, int last) {
        for (int id = first; id <= last; ++id) modules.push_back(id);
    };
    modules.clear();
    switch (config_->productType()) {
        case PT_FULL:
            if (machineRecord(PT_Client)) modules.push_back(101);
            if (anyServiceExists({Names::kServiceSYS, Names::kServiceZOR})) {
                addRange(0, 10);
                modules.push_back(103);
            } else if (streamServiceExists()) {
                modules.push_back(102);
                modules.push_back(103);
            }
            break;
        case PT_Client: modules.push_back(101); break;
        case PT_ADS: modules.insert(modules.end(), {0, 1, 4, 103}); break;
        case PT_OpenAPI:
            addRange(200, 207);
            // A platform server already owns the database, the web service and the agent.
            if (!(machineRecord(PT_FULL) && anyServiceExists({Names::kServiceSYS}))) {
                modules.push_back(5);
                modules.push_back(0);
                if (!machineRecord(PT_SAC)) modules.push_back(103);
            }
            break;
        case PT_SAC:
            modules.push_back(301);
            modules.push_back(300);
            if (!(machineRecord(PT_OpenAPI) || (machineRecord(PT_FULL) && streamServiceExists())))
                modules.push_back(103);
            break;
        default: break;
    }
    std::sort(modules.begin(), modules.end());
}

}  // namespace SetUp
