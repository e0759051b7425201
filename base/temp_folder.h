// The private temporary folder "%TEMP%\InstallationTempFile": made anew by each run, kept only for
// a run of ours that one of our own installers started and waits for.
//
// The rule: the run that makes the folder holds a named mutex for the rest of its life, in the
// session's own namespace, named after the user's SID and the folder's path. A run that finds that
// mutex, owned by its own user (or by Administrators or SYSTEM, the owner of objects an elevated
// process creates), is a nested run of ours and keeps the folder as it is; any other run removes
// the folder and everything in it (links are removed, never followed) and creates it anew with
// rights for the current user only (plus Administrators and SYSTEM when elevated).
#pragma once

#include <string>

#include "base/unique_handle.h"

namespace Base {

enum class TempFolderOutcome {
    Created,        // removed if present, created anew with private rights; the lock is ours
    KeptForParent,  // a parent run of ours holds the lock: the folder stays as it is
    CannotRemove,   // the folder (or something in it) could not be removed
    CannotCreate,   // removed (or absent) but it could not be made anew
};

struct TempFolderPreparation {
    TempFolderOutcome outcome = TempFolderOutcome::CannotCreate;
    std::string folder;       // "%TEMP%\InstallationTempFile", without a trailing "\"
    unsigned long error = 0;  // the Windows error of the step that failed
};

// Done once, first thing in a run, before anything is written to the folder. When the folder
// cannot be made ours, tempDir() hands out a fresh private folder beside it for the rest of this
// run (only long enough to read the configuration and tell the user); removeRefusedTempFolder
// removes that one again.
TempFolderPreparation prepareTempFolder();
void removeRefusedTempFolder();

// The name of the lock that tells nested runs to keep `folder`.
std::wstring tempFolderLockName(const std::string& folder);
// Creates or opens the lock of `folder`, naming this user as the owner when it creates it (the
// owner is what a nested run checks). What a parent run holds while its children run. `existed`
// tells whether the lock was there before.
UniqueHandle createTempFolderLock(const std::string& folder, bool* existed = nullptr);

// The folder by its fixed name, whatever this run uses.
std::string defaultTempFolder();
// The folder this run uses (set by prepareTempFolder; the default folder before that).
std::string currentTempFolder();

// Removes a file or a folder tree without following a link: a symbolic link or junction is
// removed itself, never what it points to. True when nothing is left.
bool removeTreeNoFollow(const std::string& path);

}  // namespace Base
