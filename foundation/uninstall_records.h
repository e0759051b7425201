// The products' records under the Windows "Uninstall" key: one subkey per product, named by its GUID.
// They make the product visible in the programs list and are the installer's own memory of what is
// installed, where and in which version.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/product_config.h"

namespace SetUp {

// Record layout: key paths and value names, in the order writeUninstallRecord writes the values.
struct RegeditNames {
    static constexpr const char* kUninstallBase = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
    static constexpr const char* kUninstallBaseWow64 =
        "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
    static constexpr const char* kDisplayVersion = "DisplayVersion";
    static constexpr const char* kInstallLocation = "InstallLocation";
    static constexpr const char* kProductGuid = "ProductGuid";
    static constexpr const char* kDisplayName = "DisplayName";
    static constexpr const char* kPublisher = "Publisher";
    static constexpr const char* kUninstallString = "UninstallString";
    static constexpr const char* kDataInstallString = "DataInstallString";
    // UninstallString = quote + product data directory + this + quote.
    static constexpr const char* kUninstallProgram = "\\uninstall.exe";
    // The programs list's icon: the uninstaller, a copy of the installer image, carries the
    // brand's application icon as its first icon. DisplayIcon = product data directory + this.
    static constexpr const char* kDisplayIcon = "DisplayIcon";
    static constexpr const char* kDisplayIconOfUninstaller = "\\uninstall.exe,0";
    // Services whose presence tells which server modules a platform installation holds.
    static constexpr const char* kServiceSYS = "SYS";
    static constexpr const char* kServiceZOR = "ZOR";
};

// Readers accept at most this much value data: 1023 wide characters and the terminator.
constexpr DWORD kRecordValueMaxBytes = 2048;

// The control client's install location in the machine-wide (`machineWide`) or the current
// user's records; the scope is switched to the record's own while reading, then restored.
std::string clientRecordLocation(bool machineWide);

class CRegeditInfo {
public:
    // Answers whether a Windows service of that name exists.
    using ServiceExists = std::function<bool(const std::string&)>;

    // `config` must outlive the object. An empty `serviceExists` asks the service control manager.
    explicit CRegeditInfo(const CProductConfig& config = CProductConfig::instance(), ServiceExists serviceExists = {});

    int productType = 0;      // whose record setValue writes
    bool machineWide = true;  // setValue writes under HKEY_LOCAL_MACHINE, else HKEY_CURRENT_USER

    // Base key of `root` + the GUID of the product's install type; empty for a product without GUID.
    std::string keyPath(int productType, HKEY root) const;
    // Base key (with its trailing backslash) for `root`: under HKEY_LOCAL_MACHINE the Wow6432Node
    // form on a 64-bit system when the scope is per machine.
    static std::string baseKey(HKEY root);
    bool recordExists(const std::string& keyPath, HKEY root) const;
    std::string readValue(const std::string& valueName, int productType, HKEY root) const;
    std::string displayVersion(int productType, HKEY root) const;
    std::string installLocation(int productType, HKEY root) const;
    std::string currentDisplayVersion() const;
    std::string currentInstallLocation() const;
    bool hasProductGuid(int productType) const;
    // Install types of the GUID table (ascending) whose record holds a readable "ProductGuid".
    std::vector<int> installedProducts() const;

    // Creates the record of `productType` under the root chosen by `machineWide` and sets one value.
    // A failure leaves the record unchanged and is not reported.
    // False (and logged) when the value could not be written.
    bool setValue(const std::string& valueName, const std::string& value) const;
    // Engine step: writes the configured product's record, then one progress step. Does nothing
    // (no step either) when the job is already cancelled.
    void writeUninstallRecord(const std::string& installPath, const std::function<bool()>& isCancelled,
                              const std::function<void()>& progressStep);
    // Removes a product's record (-1: the configured product). True when the deletion succeeded.
    bool deleteRecord(int productType = -1) const;
    // Deletes the subkeys `names` of `keyPath` under `root`, logging each failure and going on.
    // True when the last operation (the open, or the last deletion) succeeded.
    static bool DeleteRegByKey(const std::string& keyPath, const std::vector<std::string>& names, HKEY root);
    // Module ids the configured product has on this machine, ascending.
    void installedModules(std::vector<int>& modules) const;

private:
    bool anyServiceExists(std::initializer_list<std::string> names) const;
    // The streaming service under its legacy or its current name.
    bool streamServiceExists() const;

    const CProductConfig* config_;
    ServiceExists serviceExists_;
};

// Whether `path` under `root` exists in the registry view the installer's records use. Shared with
// the installed-state probes so that a record is always looked for where it is written.
bool recordKeyExists(HKEY root, const std::string& path);
// True when the record of that install type exists under HKEY_LOCAL_MACHINE.
bool installTypeRecordExists(int installType);

}  // namespace SetUp
