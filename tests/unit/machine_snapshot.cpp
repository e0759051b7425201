/*
 * Lists what is installed on the machine as a sorted set of labelled strings, so two snapshots can
 * be diffed. machineSnapshot fills one std::set in a fixed order: services, then uninstall subkeys
 * from three registry views, then a recursive walk of each given folder. Because the result is a
 * set, the same name found twice (for example in both registry views) appears once, and entries
 * come out sorted. describeChange then walks two such sets and lists what was added before what
 * was removed.
 */
#include "machine_snapshot.h"

#include <windows.h>

#include <functional>
#include <utility>

#include "base/text.h"
#include "base/unique_handle.h"

namespace TestSupport {

namespace {

constexpr const wchar_t* kUninstallKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr const char* kInstallerLogFolder = "\\install_log";

void addServices(std::set<std::string>& items) {
    Base::UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE));
    DWORD needed = 0, count = 0, resume = 0;
    // This first call passes no buffer and a size of zero, so it only fills `needed` with the byte
    // count the list takes.
    EnumServicesStatusExW(manager.get(), SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_STATE_ALL, nullptr, 0, &needed,
                          &count, &resume, nullptr);
    // The extra 1024 bytes give slack if services are added between the two calls.
    std::vector<BYTE> buffer(needed + 1024);
    // Resets `resume` so the second call enumerates from the first service, not from where the
    // sizing call left off.
    resume = 0;
    // If this call fails, no service entries are added and the snapshot holds only records and
    // files.
    if (!EnumServicesStatusExW(manager.get(), SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_STATE_ALL, buffer.data(),
                               static_cast<DWORD>(buffer.size()), &needed, &count, &resume, nullptr))
        return;
    // The buffer starts with `count` fixed-size structs, and their name pointers point further
    // into the same buffer.
    auto* rows = reinterpret_cast<ENUM_SERVICE_STATUS_PROCESSW*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) items.insert("service " + Base::toNarrow(rows[i].lpServiceName));
}

void addRecords(std::set<std::string>& items) {
    // The 64-bit and 32-bit views of HKLM show different Uninstall keys, and HKCU holds per-user
    // records. The third view passes 0, which adds no view flag to KEY_READ.
    const std::pair<HKEY, REGSAM> views[] = {
        {HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY}, {HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY}, {HKEY_CURRENT_USER, 0}};
    for (const auto& view : views) {
        Base::UniqueHKey key;
        if (RegOpenKeyExW(view.first, kUninstallKey, 0, KEY_READ | view.second, key.put()) != ERROR_SUCCESS) continue;
        wchar_t name[256];
        for (DWORD i = 0;; ++i) {
            // RegEnumKeyExW overwrites `length` with the name's length, so it must be reset to the
            // buffer size before each call.
            DWORD length = 256;
            // Enumeration stops at the first failing index, which is normally ERROR_NO_MORE_ITEMS
            // after the last subkey.
            if (RegEnumKeyExW(key.get(), i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            items.insert("record " + Base::toNarrow(name));
        }
    }
}

// Walks depth first. Each folder is listed as an entry of its own before its contents, so an
// emptied but still present folder counts as unchanged.
void addFiles(std::set<std::string>& items, const std::string& folder) {
    WIN32_FIND_DATAW entry;
    Base::UniqueFindHandle find(FindFirstFileW(Base::toWide(folder + "\\*").c_str(), &entry));
    if (!find) return;
    do {
        const std::string name = Base::toNarrow(entry.cFileName);
        // Skipping "." and ".." keeps the recursion from revisiting the same folder or its parent
        // forever.
        if (name == "." || name == "..") continue;
        const std::string path = folder + "\\" + name;
        // Any path containing "\install_log" is skipped before the recursion below, so nothing
        // inside that folder is listed either.
        if (path.find(kInstallerLogFolder) != std::string::npos) continue;
        items.insert("file " + path);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) addFiles(items, path);
    } while (FindNextFileW(find.get(), &entry));
}

}  // namespace

std::set<std::string> machineSnapshot(const std::vector<std::string>& folders) {
    std::set<std::string> items;
    addServices(items);
    addRecords(items);
    for (const std::string& folder : folders) addFiles(items, folder);
    return items;
}

// Both loops follow set order, so the output is stable. For example, from {a, b} to {b, c} gives
// "+ c\n- a\n", and two equal sets give an empty string.
std::string describeChange(const std::set<std::string>& from, const std::set<std::string>& to) {
    std::string text;
    for (const auto& item : to)
        if (!from.count(item)) text += "+ " + item + "\n";
    for (const auto& item : from)
        if (!to.count(item)) text += "- " + item + "\n";
    return text;
}

}  // namespace TestSupport
