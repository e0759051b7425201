// Test stand-ins leave a marker when SETUP_TEST_MARKERS names a folder: "<full path of the
// program>.ran" with ":" and "\" made "_", as the test payload scripts do, so that an end-to-end
// test sees every program a road really ran (and, given a library's module, every library loaded).
#pragma once

#include <windows.h>

#include <string>

inline void leaveTestMarker(HMODULE module = nullptr) {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"SETUP_TEST_MARKERS", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    wchar_t self[MAX_PATH] = {};
    if (GetModuleFileNameW(module, self, MAX_PATH) == 0) return;
    std::wstring name = self;
    for (wchar_t& c : name)
        if (c == L':' || c == L'\\') c = L'_';
    HANDLE marker = CreateFileW((std::wstring(folder) + L"\\" + name + L".ran").c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
}
