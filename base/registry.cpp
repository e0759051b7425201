/*
 * Wraps the wide-character registry API. Each call converts the narrow path and name with toWide,
 * opens or creates the key with the access combined with the View flag, and closes it through
 * UniqueHKey on return. Writes go through writeValue, which logs the root, path, name and error
 * code when they fail. createKey logs the same way, while deleteKey, keyExists and readString
 * report only through their result.
 */
#include "base/registry.h"

#include <vector>

#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"

namespace Base::Registry {

namespace {

const char* rootName(HKEY root) {
    if (root == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    if (root == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
    // Any other root is logged under this generic name.
    return "HKEY";
}

// The enum's values are the WOW64 access flags themselves (0 for Shared), so the view is ORed
// straight into the requested access.
REGSAM viewFlag(View view) { return static_cast<REGSAM>(view); }

bool writeValue(HKEY root, const std::string& path, const std::string& name, DWORD type, const BYTE* data, DWORD size,
                View view) {
    SETUP_LOG_NAME("Base::Registry::writeValue");
    UniqueHKey key;
    // Only KEY_SET_VALUE is asked for, so the key must already exist; a missing key fails here and
    // is logged with its error code.
    LONG result = RegOpenKeyExW(root, toWide(path).c_str(), 0, KEY_SET_VALUE | viewFlag(view), key.put());
    if (result == ERROR_SUCCESS) result = RegSetValueExW(key.get(), toWide(name).c_str(), 0, type, data, size);
    if (result == ERROR_SUCCESS) return true;
    SLOG("write reg %s\\%s-%s failed (%ld)", rootName(root), path.c_str(), name.c_str(), static_cast<long>(result));
    return false;
}

}  // namespace

bool createKey(HKEY root, const std::string& path, View view) {
    SETUP_LOG_NAME("Base::Registry::createKey");
    UniqueHKey key;
    const LONG result = RegCreateKeyExW(root, toWide(path).c_str(), 0, nullptr, 0, KEY_CREATE_SUB_KEY | viewFlag(view),
                                        nullptr, key.put(), nullptr);
    if (result == ERROR_SUCCESS) return true;
    SLOG("create reg %s\\%s failed (%ld)", rootName(root), path.c_str(), static_cast<long>(result));
    return false;
}

bool setString(HKEY root, const std::string& path, const std::string& name, const std::string& value, View view) {
    const std::wstring wide = toWide(value);
    return writeValue(root, path, name, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                      static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)), view);
}

bool setDword(HKEY root, const std::string& path, const std::string& name, DWORD value, View view) {
    return writeValue(root, path, name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value), view);
}

bool deleteKey(HKEY root, const std::string& path, const std::string& name, View view) {
    UniqueHKey key;
    // RegDeleteKeyExW takes the view as its own argument as well, and fails on a key that still
    // has subkeys.
    return RegOpenKeyExW(root, toWide(path).c_str(), 0, KEY_SET_VALUE | viewFlag(view), key.put()) == ERROR_SUCCESS &&
           RegDeleteKeyExW(key.get(), toWide(name).c_str(), viewFlag(view), 0) == ERROR_SUCCESS;
}

bool keyExists(HKEY root, const std::string& path, View view) {
    UniqueHKey key;
    return RegOpenKeyExW(root, toWide(path).c_str(), 0, KEY_READ | viewFlag(view), key.put()) == ERROR_SUCCESS;
}

std::optional<std::wstring> readString(HKEY root, const std::string& path, const std::string& name, View view,
                                       DWORD maxBytes) {
    UniqueHKey key;
    if (RegOpenKeyExW(root, toWide(path).c_str(), 0, KEY_QUERY_VALUE | viewFlag(view), key.put()) != ERROR_SUCCESS)
        return std::nullopt;
    // One wide character past maxBytes stays zero, so the text always ends in a terminator; for
    // example, maxBytes 520 gives 261 characters. A longer value makes the query fail, which
    // returns nothing.
    std::vector<wchar_t> buffer(maxBytes / sizeof(wchar_t) + 1, L'\0');
    DWORD type = 0, size = maxBytes;
    if (RegQueryValueExW(key.get(), toWide(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // The stored data may or may not carry its terminator.
    std::wstring text(buffer.data(), size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
}

}  // namespace Base::Registry
