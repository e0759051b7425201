/*
 * Checks and undoes the deployment of one synthetic payload. The constructor lists every payload
 * file with its size, makes sure the installer's log folder exists, and then snapshots the watched
 * folders, so that folder counts as part of the baseline. shortfall asks root_ after a run and
 * compares each listed file's size on disk. reset removes every new file, folder or Uninstall
 * record that a fresh snapshot shows. residue describes whatever difference remains.
 */
#include "tree_deployment.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "machine_snapshot.h"

namespace Bench {

namespace fs = std::filesystem;

namespace {

// Uninstall records are deleted under this key in HKCU and in both registry views of HKLM.
constexpr const wchar_t* kUninstallKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr const char* kRecordPrefix = "record ";
constexpr const char* kFilePrefix = "file ";
// The installer's log folder is there before and after every run: no product state.
constexpr const char* kLogFolder = "C:\\users\\Public\\Zelvanthor\\install_log";

std::set<std::string> snapshot() { return TestSupport::machineSnapshot(watchedFolders()); }

// rfind starting at position 0 can only match at the very start of the text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void deleteRecord(const std::string& name) {
    const std::wstring key = kUninstallKey + Base::toWide(name);
    RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
    // Both views are tried because 32-bit and 64-bit installers write to different HKLM keys. A
    // view that cannot be opened with full access is skipped.
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        Base::UniqueHKey uninstall;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_ALL_ACCESS | view, uninstall.put()) ==
            ERROR_SUCCESS)
            RegDeleteTreeW(uninstall.get(), Base::toWide(name).c_str());
    }
}

}  // namespace

const std::vector<std::string>& watchedFolders() {
    static const std::vector<std::string> folders = {"C:\\Program Files (x86)", "C:\\Program Files", "C:\\ProgramData",
                                                     "C:\\users\\Public"};
    return folders;
}

TreeDeployment::TreeDeployment(const std::string& payloadDir, std::function<std::string()> root)
    : root_(std::move(root)) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(payloadDir, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const uint64_t size = it->file_size();
        files_.push_back({fs::relative(it->path(), payloadDir).string(), size});
        bytes_ += size;
    }
    // A walk that failed part way leaves an empty list, so shortfall checks no files rather than a
    // partial set.
    if (error) files_.clear();
    Base::createDirectories(kLogFolder);
    before_ = snapshot();
}

std::string TreeDeployment::shortfall() const {
    const std::string root = root_();
    if (root.empty()) return "failed: no installation folder";
    size_t missing = 0;
    for (const File& file : files_) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        // The size is built from its two 32-bit halves, e.g. a high part of 1 and a low part of 16
        // give 4294967312. An absent file or any other size counts as missing or short.
        if (!GetFileAttributesExW(Base::toWide(root + "\\" + file.relative).c_str(), GetFileExInfoStandard, &data) ||
            ((uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow) != file.bytes)
            ++missing;
    }
    if (missing == 0) return "";
    return "failed: " + std::to_string(missing) + " of " + std::to_string(files_.size()) +
           " payload files missing or short";
}

bool TreeDeployment::reset() const {
    const std::set<std::string> now = snapshot();
    std::string removedFolder;  // entries below a folder already removed are gone with it
    bool complete = true;
    for (const std::string& entry : now) {  // sorted: a folder comes before what it holds
        if (before_.count(entry)) continue;
        if (startsWith(entry, kRecordPrefix)) {
            deleteRecord(entry.substr(std::char_traits<char>::length(kRecordPrefix)));
            continue;
        }
        if (!startsWith(entry, kFilePrefix)) continue;  // a service: none of the payloads installs one
        const std::string path = entry.substr(std::char_traits<char>::length(kFilePrefix));
        if (!removedFolder.empty() && path.rfind(removedFolder + "\\", 0) == 0) continue;
        std::error_code error;
        fs::remove_all(path, error);
        // A failure is remembered, but the remaining entries are still removed.
        if (error) complete = false;
        removedFolder = path;
    }
    return complete;
}

std::string TreeDeployment::residue() const { return TestSupport::describeChange(before_, snapshot()); }

}  // namespace Bench
