// What an installation created inside a folder that already held the user's files, so that its
// rollback and its removal take away only that and leave the user's files where they were.
//
// Kept beside the product's uninstall program (the folder "UninstallString" names) as the UTF-8
// text file "install_journal.txt", one entry a line:
//     setup install journal 1
//     root <TAB> <installation root>
//     created <TAB> <absolute path of a file or folder the installation created>
//     ...
//     end
// Only the topmost created entries are listed: a created folder holds nothing that was there
// before, so it goes as a whole, with whatever the product wrote into it while it ran. The file
// is replaced atomically (written beside, flushed, then renamed over the old one): a crash
// mid-write leaves the previous journal complete; one without its "end" line is not trusted.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace SetUp {

class CInstallJournal {
public:
    static constexpr const char* kFileName = "\\install_journal.txt";

    // Starts or continues the journal of an installation into `root`, kept in `journalFile`:
    // - a journal of the same root in that file is continued (repair, modify, a run after a crash);
    // - otherwise, when `mayStart` and `root` already holds something, a new journal begins and
    //   what `root` holds now is the user's;
    // - otherwise there is none (the folder is the product's alone) and a stale file is removed.
    // True when a journal is kept.
    bool begin(const std::string& root, const std::string& journalFile, bool mayStart);
    bool active() const;
    const std::string& root() const { return root_; }

    // Adds what appeared under the root since the journal began (beside the user's entries) and
    // saves the journal. Thread-safe: the install groups call it after each module.
    void record();

    // Deletes the created entries inside `folder` (the root when empty), and `folder` itself when
    // it lies inside a created one. Entries that fail validation (not absolute, not strictly under
    // the root, a "." or ".." element) are logged and left. True when none of them remains.
    bool removeCreated(const std::string& folder = {});
    // True when a journal is kept and `path` is its root or lies under it.
    bool covers(const std::string& path) const;
    // True when `path` is, or lies inside, an entry this installation created.
    bool created(const std::string& path) const;
    // The created entries, as saved.
    std::vector<std::string> createdEntries() const;
    // Ends the journal and deletes its file (after the removal).
    void discard();

    // Validation of a path read back from the journal before anything is deleted.
    static bool safeToDelete(const std::string& path, const std::string& root);

private:
    bool load();
    void save();
    void inventory(const std::string& folder);
    void sweep(const std::string& folder);

    mutable std::mutex lock_;
    std::string root_;                 // empty while no journal is kept
    std::string file_;                 // where the journal is saved
    std::set<std::string> created_;    // topmost created entries, as found
    std::set<std::string> userItems_;  // lower-cased paths that were there before (this process only)
};

}  // namespace SetUp
