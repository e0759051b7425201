// The access rules the installer puts on folders it creates for itself: the private temporary
// folder, and the per-machine product data folder and installation root.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Base {

enum class FolderRights {
    // Full control for the current user only; Administrators and SYSTEM too when elevated.
    PrivateToUser,
    // Like "Program Files": Administrators and SYSTEM full control, Users read and execute.
    ProgramFilesLike,
};

// A self-relative security descriptor with a protected DACL (nothing inherited from the parent).
class FolderDescriptor {
public:
    explicit FolderDescriptor(std::unique_ptr<unsigned char[]> bytes) : bytes_(std::move(bytes)) {}
    void* get() const { return bytes_.get(); }
    // The DACL in SDDL form (advapi32's own conversion), for logs and checks.
    std::string daclSddl() const;

private:
    std::unique_ptr<unsigned char[]> bytes_;
};

// Null when the descriptor cannot be built (no token, no SID).
std::unique_ptr<FolderDescriptor> buildFolderDescriptor(FolderRights rights, bool elevated);

// Whether this process's token is elevated.
bool processElevated();

// The SID of this process's user, as bytes; empty when the token cannot be read.
std::vector<unsigned char> currentUserSid();

// Creates one folder (its parent must exist) with the rights from the start. False when it exists
// already or cannot be created.
bool createFolderWithRights(const std::string& path, FolderRights rights);
// Replaces the DACL of an existing folder; its subfolders and files inherit the new rules.
bool applyFolderRights(const std::string& path, FolderRights rights);

// Told of every folder that was given rights, with the rights. Empty by default.
using FolderRightsObserver = std::function<void(const std::string& path, FolderRights rights)>;
void setFolderRightsObserver(FolderRightsObserver observer);

}  // namespace Base
