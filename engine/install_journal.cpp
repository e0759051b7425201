/*
 * Keeps a journal of what setup creates inside an installation folder that already held other
 * files, so that removal deletes only setup's own entries. begin loads a matching journal or, when
 * allowed and the folder is not empty, starts a new one. inventory then marks everything else
 * present as the user's. record later sweeps the folder and journals each new entry, and
 * removeCreated deletes journaled entries within a scope after checking that each lies inside the
 * root. All state is guarded by lock_ and keyed by case-folded paths, and save writes to a side
 * file before moving it over the journal.
 */
#include "engine/install_journal.h"

#include <windows.h>

#include <cctype>
#include <cwctype>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"

namespace SetUp {

namespace {

// The file holds this header, a root line, one created line per entry, and kEnd last; load rejects
// any other shape.
constexpr const char* kHeader = "setup install journal 1";
constexpr const char* kRootTag = "root\t";
constexpr const char* kCreatedTag = "created\t";
constexpr const char* kEnd = "end";
// save writes to the journal's name plus this suffix and then moves the result into place, so a
// partly written file never replaces a good journal.
constexpr const char* kPending = ".new";

// Windows compares file names without regard to case.
std::string folded(const std::string& path) {
    std::wstring wide = Base::toWide(path);
    for (wchar_t& c : wide) c = static_cast<wchar_t>(std::towlower(c));
    return Base::toNarrow(wide);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// `path` lies strictly inside `folder` (both folded).
bool inside(const std::string& path, const std::string& folder) {
    // A backslash must follow the folder, with at least one more character after it: "c:\a\b" is
    // inside "c:\a", but "c:\ab", "c:\a\" and "c:\a" itself are not.
    return path.size() > folder.size() + 1 && startsWith(path, folder) && path[folder.size()] == '\\';
}

// Drive-absolute ("X:\a\b"), backslashes only, no empty, "." or ".." element.
bool plainAbsolute(const std::string& path) {
    // Example: "C:\app" passes. "C:\" is too short, "C:\a\\b" and "C:\a\" have an empty element,
    // "C:\a\..\b" has "..", and a UNC path has no drive letter, so all of these fail.
    if (path.size() < 4 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':' || path[2] != '\\')
        return false;
    if (path.find('/') != std::string::npos) return false;
    size_t start = 3;
    for (;;) {
        const size_t end = path.find('\\', start);
        const std::string element = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (element.empty() || element == "." || element == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

template <typename Visit>
void forEachEntry(const std::string& folder, Visit visit) {
    // Lists only the folder's direct entries; a folder that cannot be listed yields no calls. The
    // bool passed to visit is true only for a real subfolder.
    WIN32_FIND_DATAW entry = {};
    Base::UniqueFindHandle find(FindFirstFileW(Base::toWide(folder + "\\*").c_str(), &entry));
    if (!find) return;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        // A link is an entry of its own: never followed into what it points at.
        const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                            (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
        visit(Base::toNarrow(name), folder);
    } while (FindNextFileW(find.get(), &entry));
}

// Deletes a file, or a folder with everything in it; links are removed, not followed.
bool deleteTree(const std::string& path) {
    // A missing path counts as deleted. The read-only flag is cleared first because Windows
    // refuses to delete read-only items. Failures of children are not returned; only the final
    // RemoveDirectoryW decides, and it fails while anything is left inside.
    const std::wstring wide = Base::toWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    if (attributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileW(wide.c_str()) != FALSE;
    // A directory reparse point is removed as the link itself, and the contents of its target stay
    // untouched.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        forEachEntry(path, [&](const std::string& name, bool) { deleteTree(path + "\\" + name); });
    return RemoveDirectoryW(wide.c_str()) != FALSE;
}

bool exists(const std::string& path) {
    return GetFileAttributesW(Base::toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

// Both paths must be plain absolute and the path must lie strictly inside the root after folding,
// so the root itself and any ".." escape are refused.
bool CInstallJournal::safeToDelete(const std::string& path, const std::string& root) {
    return plainAbsolute(root) && plainAbsolute(path) && inside(folded(path), folded(root));
}

bool CInstallJournal::begin(const std::string& root, const std::string& journalFile, bool mayStart) {
    SETUP_LOG_NAME("SetUp::CInstallJournal::begin");
    // All state is reset first, so a begin that fails leaves the journal inactive.
    std::lock_guard<std::mutex> guard(lock_);
    std::string base = root;
    while (base.size() > 3 && base.back() == '\\') base.pop_back();
    root_ = base;
    file_ = journalFile;
    created_.clear();
    userItems_.clear();
    if (!plainAbsolute(base)) {
        root_.clear();
        return false;
    }
    // An existing journal for the same root is continued, and its created entries are then kept
    // out of the user inventory below.
    if (load()) {
        SLOG("continue the journal of [%s]: %d created entries", root_.c_str(), static_cast<int>(created_.size()));
    } else {
        bool holdsSomething = false;
        forEachEntry(base, [&](const std::string&, bool) { holdsSomething = true; });
        // Without a journal, one is started only if allowed and the folder already holds
        // something; an empty or missing folder needs none, and a stale journal file is deleted.
        if (!mayStart || !holdsSomething) {
            root_.clear();
            created_.clear();
            DeleteFileW(Base::toWide(file_).c_str());
            return false;
        }
        SLOG("the installation folder [%s] already holds files: keep a journal in [%s]", base.c_str(), file_.c_str());
        // The journal's folder is created first so that save can write into it.
        Base::createDirectories(file_.substr(0, file_.find_last_of('\\')));
    }
    // Everything now present that is not journaled counts as the user's. The journal is saved at
    // once, so it is on disk from begin onward.
    inventory(root_);
    save();
    return true;
}

bool CInstallJournal::active() const {
    std::lock_guard<std::mutex> guard(lock_);
    return !root_.empty();
}

// Does not descend into journaled folders, because all of their content belongs to setup.
void CInstallJournal::inventory(const std::string& folder) {
    forEachEntry(folder, [&](const std::string& name, bool isFolder) {
        const std::string path = folder + "\\" + name;
        if (created_.count(folded(path))) return;
        userItems_.insert(folded(path));
        if (isFolder) inventory(path);
    });
}

// An entry missing from the user inventory is journaled as a whole, without descending into it.
// User folders are descended to find new content inside them, and items the user deleted simply
// stay absent.
void CInstallJournal::sweep(const std::string& folder) {
    forEachEntry(folder, [&](const std::string& name, bool isFolder) {
        const std::string path = folder + "\\" + name;
        const std::string key = folded(path);
        if (userItems_.count(key)) {
            if (isFolder) sweep(path);
        } else {
            created_.insert(key);
        }
    });
}

// Saves only when the sweep added an entry.
void CInstallJournal::record() {
    std::lock_guard<std::mutex> guard(lock_);
    if (root_.empty()) return;
    const size_t before = created_.size();
    sweep(root_);
    if (created_.size() != before) save();
}

// True for the root itself and for anything below it.
bool CInstallJournal::covers(const std::string& path) const {
    std::lock_guard<std::mutex> guard(lock_);
    if (root_.empty()) return false;
    const std::string key = folded(path), root = folded(root_);
    return key == root || inside(key, root);
}

// An entry covers everything below it, because sweep journals new folders without their content.
bool CInstallJournal::created(const std::string& path) const {
    std::lock_guard<std::mutex> guard(lock_);
    const std::string key = folded(path);
    for (const std::string& entry : created_)
        if (key == entry || inside(key, entry)) return true;
    return false;
}

std::vector<std::string> CInstallJournal::createdEntries() const {
    std::lock_guard<std::mutex> guard(lock_);
    return {created_.begin(), created_.end()};
}

// An empty folder argument means the whole root. An entry inside the scope is deleted; when the
// scope lies inside an entry, only the scope is deleted and the entry stays journaled. An entry is
// erased only once its whole path is gone, and the result is false if anything was left.
bool CInstallJournal::removeCreated(const std::string& folder) {
    SETUP_LOG_NAME("SetUp::CInstallJournal::removeCreated");
    std::lock_guard<std::mutex> guard(lock_);
    if (root_.empty()) return true;
    const std::string scope = folded(folder.empty() ? root_ : folder);
    bool allGone = true;
    for (auto it = created_.begin(); it != created_.end();) {
        const std::string& entry = *it;
        std::string target;
        if (entry == scope || inside(entry, scope)) target = entry;
        else if (inside(scope, entry)) target = scope;  // the folder is created content itself
        if (target.empty()) {
            ++it;
            continue;
        }
        // Entries come from a file on disk, so each target is checked against the root before it
        // is deleted.
        if (!safeToDelete(target, root_)) {
            SLOG("journal entry [%s] is not under [%s]: left alone", target.c_str(), root_.c_str());
            allGone = false;
            ++it;
            continue;
        }
        deleteTree(target);
        if (exists(target)) {
            SLOG("delete [%s] failed.", target.c_str());
            allGone = false;
            ++it;
        } else if (target == entry) {
            it = created_.erase(it);
        } else {
            ++it;
        }
    }
    // What could not go stays in the journal for the next removal; the journal's folder may
    // already be gone with the product's data.
    if (exists(file_.substr(0, file_.find_last_of('\\')))) save();
    return allGone;
}

// Afterwards active, covers and created return false, and removeCreated has nothing to delete.
void CInstallJournal::discard() {
    std::lock_guard<std::mutex> guard(lock_);
    if (!file_.empty()) DeleteFileW(Base::toWide(file_).c_str());
    root_.clear();
    created_.clear();
    userItems_.clear();
}

// Reads the whole file and splits it on '\n'. On any rejection created_ is left as it was.
bool CInstallJournal::load() {
    SETUP_LOG_NAME("SetUp::CInstallJournal::load");
    Base::UniqueHandle file(CreateFileW(Base::toWide(file_).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0) text.append(buffer, read);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    // At least the header, root and end lines are needed, so a journal with no entries is still
    // valid; the root line is compared in folded form.
    if (lines.size() < 3 || lines.front() != kHeader || lines.back() != kEnd ||
        folded(lines[1]) != folded(kRootTag + root_)) {
        SLOG("journal [%s] is not one of [%s]: not used", file_.c_str(), root_.c_str());
        return false;
    }
    std::set<std::string> entries;
    for (size_t i = 2; i + 1 < lines.size(); ++i) {
        // Any middle line without the created tag rejects the whole file.
        if (!startsWith(lines[i], kCreatedTag)) return false;
        // Entries are folded again, so a journal written with different case still matches.
        entries.insert(folded(lines[i].substr(std::string(kCreatedTag).size())));
    }
    created_ = std::move(entries);
    return true;
}

void CInstallJournal::save() {
    SETUP_LOG_NAME("SetUp::CInstallJournal::save");
    std::string text = std::string(kHeader) + "\n" + kRootTag + root_ + "\n";
    // Entries are written in the set's sorted order.
    for (const std::string& entry : created_) text += kCreatedTag + entry + "\n";
    text += kEnd;
    const std::wstring target = Base::toWide(file_);
    const std::wstring pending = target + Base::toWide(kPending);
    bool written = false;
    {
        Base::UniqueHandle file(
            CreateFileW(pending.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD done = 0;
        written = file && WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &done, nullptr) &&
                  done == text.size() && FlushFileBuffers(file.get());
    }
    // A failed write or move leaves the previous journal in place and removes the side file.
    if (!written || !MoveFileExW(pending.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        SLOG("write journal [%s] failed: %lu", file_.c_str(), GetLastError());
        DeleteFileW(pending.c_str());
    }
}

}  // namespace SetUp
