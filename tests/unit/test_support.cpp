#include "test_support.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"

namespace TestSupport {

std::string makeScratchDir(const std::string& stem) {
    static std::atomic<int> counter{0};
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::string dir = Base::toNarrow(temp) + Base::formatString("%s_%lu_%d", stem.c_str(), GetCurrentProcessId(), ++counter);
    Base::createDirectories(dir);
    return dir;
}

std::string readFile(const std::string& path) {
    std::ifstream in(Base::toWide(path).c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(Base::toWide(path).c_str(), std::ios::binary | std::ios::trunc);
    out << content;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace TestSupport

#include "foundation/install_log.h"

namespace TestSupport {

int waitForProcessLogLines(const std::string& text, int atLeast, int timeoutMs) {
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    int found = 0;
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        found = 0;
        for (const auto& line : splitLines(readFile(log.directory() + "/" + SetUp::CInstallLog::fileNameFor(now))))
            if (line.find(text) != std::string::npos) ++found;
        if (found >= atLeast) return found;
        Sleep(50);
    }
    return found;
}

std::string selfPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return Base::toNarrow(path);
}

std::string stubServicePath() {
    const char* unixPath = std::getenv("SETUP_STUB_SERVICE");
    if (!unixPath) return std::string();
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

}  // namespace TestSupport

#include "engine/regedit_info.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/install_scope.h"

namespace TestSupport {

std::set<std::string> fileNames(const std::string& directory) {
    std::set<std::string> names;
    WIN32_FIND_DATAW entry;
    Base::UniqueFindHandle find(FindFirstFileW(Base::toWide(directory + "\\*").c_str(), &entry));
    if (!find) return names;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(Base::toNarrow(entry.cFileName));
    } while (FindNextFileW(find.get(), &entry));
    return names;
}

void seedProductRecord(int productType, bool machineWide, const std::string& location, const std::string& version) {
    SetUp::InstallScope& scope = SetUp::InstallScope::instance();
    const bool perMachine = scope.perMachine();
    scope.setPerMachine(machineWide);
    SetUp::CRegeditInfo records;
    records.productType = productType;
    records.machineWide = machineWide;
    records.setValue(SetUp::RegeditNames::kInstallLocation, location);
    records.setValue(SetUp::RegeditNames::kDisplayVersion, version);
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    records.setValue(SetUp::RegeditNames::kProductGuid, SetUp::productGuidByType(config.installType(productType)));
    scope.setPerMachine(perMachine);
}

}  // namespace TestSupport

#include <functional>

namespace TestSupport {

std::set<std::string> snapshot(const std::string& root) {
    std::set<std::string> items;
    Base::UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE));
    DWORD needed = 0, count = 0, resume = 0;
    EnumServicesStatusExW(manager.get(), SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_STATE_ALL, nullptr, 0, &needed,
                          &count, &resume, nullptr);
    std::vector<BYTE> buffer(needed + 1024);
    resume = 0;
    if (EnumServicesStatusExW(manager.get(), SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_STATE_ALL, buffer.data(),
                              static_cast<DWORD>(buffer.size()), &needed, &count, &resume, nullptr)) {
        auto* rows = reinterpret_cast<ENUM_SERVICE_STATUS_PROCESSW*>(buffer.data());
        for (DWORD i = 0; i < count; ++i) items.insert("service " + Base::toNarrow(rows[i].lpServiceName));
    }
    const std::pair<HKEY, REGSAM> views[] = {{HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY},
                                             {HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY},
                                             {HKEY_CURRENT_USER, 0}};
    for (const auto& view : views) {
        Base::UniqueHKey key;
        if (RegOpenKeyExW(view.first, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0,
                          KEY_READ | view.second, key.put()) != ERROR_SUCCESS)
            continue;
        wchar_t name[256];
        for (DWORD i = 0;; ++i) {
            DWORD length = 256;
            if (RegEnumKeyExW(key.get(), i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            items.insert("record " + Base::toNarrow(name));
        }
    }
    std::function<void(const std::string&)> walk = [&](const std::string& dir) {
        WIN32_FIND_DATAW entry;
        Base::UniqueFindHandle find(FindFirstFileW(Base::toWide(dir + "\\*").c_str(), &entry));
        if (!find) return;
        do {
            const std::string name = Base::toNarrow(entry.cFileName);
            if (name == "." || name == ".." || name == "install_log") continue;
            items.insert("file " + dir + "\\" + name);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) walk(dir + "\\" + name);
        } while (FindNextFileW(find.get(), &entry));
    };
    walk(root);
    walk("C:\\Users\\Public");
    return items;
}

std::string describe(const std::set<std::string>& from, const std::set<std::string>& to) {
    std::string text;
    for (const auto& item : to)
        if (!from.count(item)) text += "+ " + item + "\n";
    for (const auto& item : from)
        if (!to.count(item)) text += "- " + item + "\n";
    return text;
}

}  // namespace TestSupport
