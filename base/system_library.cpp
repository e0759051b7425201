#include "base/system_library.h"

#include <string>

namespace Base {

namespace {
using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
bool g_searchFlagsKnown = false;  // the loader takes LOAD_LIBRARY_SEARCH_* flags
}  // namespace

void restrictLibrarySearch() {
    // Looked up, not imported: a Windows 7 without its loader update lacks it, and the image must
    // still start there (the full paths below protect it then).
    HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");  // mapped in every process: not ours to free
    auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(GetProcAddress(kernel32, "SetDefaultDllDirectories")));
    g_searchFlagsKnown = setDefault && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Takes the current folder out of the classic search order as well.
    SetDllDirectoryW(L"");
}

HMODULE loadSystemLibrary(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    // The full path names the file; the flag keeps its own imports in the system folder too.
    return LoadLibraryExW(path.c_str(), nullptr, g_searchFlagsKnown ? LOAD_LIBRARY_SEARCH_SYSTEM32 : 0);
}

}  // namespace Base
