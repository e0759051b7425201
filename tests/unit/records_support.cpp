/*
 * Seeds, reads and deletes uninstall records in the registry for the records tests, always through
 * the 64-bit view. A record lives in one of three places chosen by Where: the machine Wow6432Node
 * path, the plain machine path, or the plain path under the current user. makeConfig writes a
 * small configuration XML to a fresh numbered file and loads it. NativeArch and Scope override the
 * reported native architecture and the install scope for their lifetime, and their destructors put
 * back the defaults.
 */
#include "records_support.h"

#include "base/system_info.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_scope.h"
#include "foundation/product_tables.h"
#include "test_support.h"

namespace RecordsTest {
namespace {

constexpr const wchar_t* kWowBase = L"SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr const wchar_t* kPlainBase = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
// This GUID is not in the product-type table, so wipeRecords deletes it explicitly.
constexpr const char* kSmallServerGuid = "{47E18D35-3B57-497E-B6FB-F7DC682DCCE9}";

HKEY rootOf(Where where) { return where == Where::User ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }
std::wstring pathOf(Where where, const std::string& guid) {
    // Only MachineWow uses the Wow6432Node base. MachinePlain and User share the plain base and
    // differ only in root key.
    return std::wstring(where == Where::MachineWow ? kWowBase : kPlainBase) + Base::toWide(guid);
}

}  // namespace

SetUp::CProductConfig makeConfig(const std::string& productWord, int brand, const std::string& version) {
    // The serial gives each call its own file name, so a configuration loaded earlier in the
    // process is not overwritten.
    static int serial = 0;
    std::string dir = TestSupport::makeScratchDir("config");
    std::string path = dir + "\\config" + std::to_string(++serial) + ".xml";
    // Brand 1 gets one name and every other brand the other; the company name is built from the
    // same name.
    std::string brandName = brand == 1 ? "VUD Ovuvevoz" : "Zelvanthor";
    TestSupport::writeFile(path,
                           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configs>\n"
                           "<BrandType><Value>" +
                               std::to_string(brand) +
                               "</Value></BrandType>\n"
                               "<BrandName><Value>" +
                               brandName +
                               "</Value></BrandName>\n"
                               "<Version><Value>" +
                               version +
                               "</Value></Version>\n"
                               "<ProductType><Value>" +
                               productWord +
                               "</Value></ProductType>\n"
                               "<CompanyName><Value>" +
                               brandName +
                               " Technologies Co., Ltd.</Value></CompanyName>\n"
                               "<ClientName><Value>ZelvanthorControlClient.exe</Value></ClientName>\n"
                               "</Configs>\n");
    return SetUp::CProductConfig::fromFile(path, 0x0409);
}

// The literal paths are opened in the 64-bit view: that is where a 64-bit registry editor (and any
// other program) sees the records, whichever way the installer reached them.
void seedRecord(Where where, const std::string& guid, const std::map<std::string, std::string>& values) {
    Base::UniqueHKey key;
    // KEY_WOW64_64KEY keeps a 32-bit process from being redirected, so the Wow6432Node path is
    // written literally. If the key cannot be created, nothing is seeded and no error is reported.
    if (RegCreateKeyExW(rootOf(where), pathOf(where, guid).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                        nullptr, key.put(), nullptr) != ERROR_SUCCESS)
        return;
    for (const auto& value : values) {
        std::wstring text = Base::toWide(value.second);
        // The byte count includes the terminating null, as REG_SZ data expects.
        RegSetValueExW(key.get(), Base::toWide(value.first).c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
}

bool recordAt(Where where, const std::string& guid) {
    Base::UniqueHKey key;
    return RegOpenKeyExW(rootOf(where), pathOf(where, guid).c_str(), 0, KEY_READ | KEY_WOW64_64KEY, key.put()) ==
           ERROR_SUCCESS;
}

std::optional<std::string> rawValue(Where where, const std::string& guid, const std::string& name) {
    Base::UniqueHKey key;
    if (RegOpenKeyExW(rootOf(where), pathOf(where, guid).c_str(), 0, KEY_READ | KEY_WOW64_64KEY, key.put()) !=
        ERROR_SUCCESS)
        return std::nullopt;
    wchar_t buffer[4096] = {};
    DWORD size = sizeof(buffer) - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key.get(), Base::toWide(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                         &size) != ERROR_SUCCESS)
        return std::nullopt;
    // size comes back in bytes and is converted to characters. Trailing nulls are dropped because
    // the stored size usually counts the terminator.
    std::wstring text(buffer, size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return Base::toNarrow(text);
}

void wipeRecords() {
    for (Where where : {Where::MachineWow, Where::MachinePlain, Where::User}) {
        // Covers product types 0 to 31 in all three places, skipping types with no GUID. Deleting
        // a key that is not there just fails without effect.
        for (int type = 0; type < 32; ++type) {
            std::string guid = SetUp::productGuidByType(type);
            if (!guid.empty()) RegDeleteKeyExW(rootOf(where), pathOf(where, guid).c_str(), KEY_WOW64_64KEY, 0);
        }
        RegDeleteKeyExW(rootOf(where), pathOf(where, kSmallServerGuid).c_str(), KEY_WOW64_64KEY, 0);
    }
}

NativeArch::NativeArch(WORD architecture) {
    // The lambda captures the architecture by value, so the source keeps working after the
    // constructor returns.
    Base::setNativeArchitectureSource([architecture] { return architecture; });
}
NativeArch::~NativeArch() { Base::setNativeArchitectureSource(nullptr); }

Scope::Scope(bool perMachine) { SetUp::InstallScope::instance().setPerMachine(perMachine); }
// The destructor always returns to per-machine scope.
Scope::~Scope() { SetUp::InstallScope::instance().setPerMachine(true); }

}  // namespace RecordsTest
