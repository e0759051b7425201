/*
 * Works out, from three payload folders, every file path the per-user client must hold after the
 * language pack, then counts which are missing and empties the client's Client folder between
 * runs. The constructor maps each regular file under a payload folder to the same relative path
 * under its target folder in the client location; any error while walking leaves the list empty,
 * which main reads as an unreadable payload. The client location comes from the InstallLocation
 * value of an Uninstall registry record.
 */
#include "deployment.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "base/unique_handle.h"

namespace Bench {

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kClientRecord =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{E4197C07-D076-43DE-8122-0F96E1A6A516}";

// Payload folder -> folder under the client location (a client of version 1.7.0 or newer).
struct ClientCopy {
    const char* source;
    const char* target;
};
constexpr ClientCopy kClientCopies[] = {
    {"Client\\Translations", "Client\\translations"},
    {"Client\\RemoteConfigTranslations", "Client\\RemoteConfig\\translations"},
    {"Client\\MultiLanguagePlugin", "Client"},
};

}  // namespace

ClientDeployment::ClientDeployment(std::string payloadDir, std::string clientLocation)
    : clientLocation_(std::move(clientLocation)) {
    std::error_code error;
    for (const ClientCopy& copy : kClientCopies) {
        const fs::path source = fs::path(payloadDir) / copy.source;
        // A missing source folder sets error and clears the whole list. For example,
        // payload\Client\Translations\de\x.qm becomes <client>\Client\translations\de\x.qm.
        for (fs::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
            if (!it->is_regular_file()) continue;
            expected_.push_back((fs::path(clientLocation_) / copy.target / fs::relative(it->path(), source)).string());
        }
        if (error) {
            expected_.clear();
            return;
        }
    }
}

size_t ClientDeployment::missingFiles() const {
    size_t missing = 0;
    std::error_code error;
    for (const std::string& file : expected_)
        if (!fs::is_regular_file(file, error)) ++missing;
    return missing;
}

std::string ClientDeployment::shortfall() const {
    const size_t missing = missingFiles();
    if (missing == 0) return "";
    return "failed: " + std::to_string(missing) + " of " + std::to_string(expected_.size()) +
           " translation files missing";
}

bool ClientDeployment::reset() const {
    std::error_code error;
    const fs::path client = fs::path(clientLocation_) / "Client";
    fs::remove_all(client, error);
    if (error) return false;
    return fs::create_directories(client, error) && !error;
}

std::string recordedClientLocation(bool machineWide) {
    // The suite writes its machine-wide records into the 32-bit view.
    const HKEY root = machineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    Base::UniqueHKey key;
    if (RegOpenKeyExW(root, kClientRecord, 0, KEY_READ | (machineWide ? KEY_WOW64_32KEY : 0), key.put()) !=
        ERROR_SUCCESS)
        return "";
    wchar_t value[MAX_PATH] = {};
    // The byte size keeps the buffer's last zeroed wchar_t out of reach, so the string stays
    // terminated.
    DWORD size = sizeof(value) - sizeof(wchar_t);
    if (RegGetValueW(key.get(), nullptr, L"InstallLocation", RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return "";
    return fs::path(value).string();
}

}  // namespace Bench
