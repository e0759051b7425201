// The installer's registry access. Every call names the view it works in, and every write returns
// whether it took and logs why not.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace Base::Registry {

// The view of a 64-bit system a call works in. A 32-bit system has one view and ignores the choice.
enum class View : REGSAM {
    Shared = 0,                // keys both views share: services, the environment, per-user SOFTWARE
    Bits64 = KEY_WOW64_64KEY,  // the system's own view
    Bits32 = KEY_WOW64_32KEY,  // where a 32-bit program's machine-wide SOFTWARE keys are kept
};

// Creates the key, and the keys above it that are missing.
[[nodiscard]] bool createKey(HKEY root, const std::string& path, View view);
// Writes a REG_SZ value, stored with its terminator as readers expect, into an existing key.
[[nodiscard]] bool setString(HKEY root, const std::string& path, const std::string& name, const std::string& value,
                             View view);
// Writes a REG_DWORD value into an existing key.
[[nodiscard]] bool setDword(HKEY root, const std::string& path, const std::string& name, DWORD value, View view);

// Deletes the key `name` below `path`.
[[nodiscard]] bool deleteKey(HKEY root, const std::string& path, const std::string& name, View view);

bool keyExists(HKEY root, const std::string& path, View view);
// A REG_SZ or REG_EXPAND_SZ value of at most `maxBytes`, without its terminator; nothing when the
// key or the value is missing, of another type or longer.
std::optional<std::wstring> readString(HKEY root, const std::string& path, const std::string& name, View view,
                                       DWORD maxBytes);

}  // namespace Base::Registry
