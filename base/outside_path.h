// The one check for a path that comes from outside this run (uninstall records, which any user may
// write under HKEY_CURRENT_USER; XML settings files; the command line; the configuration) before it
// is pasted into a command line, used as a deletion target or written into a service definition.
#pragma once

#include <string>

namespace Base {

enum class PathFault {
    kNone,
    kNotDriveRooted,   // not "<letter>:\..."
    kQuote,            // a double quote would close the quoted argument it is pasted into
    kControl,          // a control character
    kShellCharacter,   // & | < > ^ % reach cmd's parser or its variable expansion
    kParentElement,    // a ".." element climbs out of the folder it names
    kTooLong,          // not under kOutsidePathLimit characters
    kProtectedFolder,  // a drive root, the Windows folder (or inside it) or a folder of the system layout
};

// Paths are held under the classic limit: every folder the installer makes below one still fits.
constexpr size_t kOutsidePathLimit = 248;

// The first fault of `path`, or kNone. An empty path is not judged here: callers read it as "none
// recorded".
PathFault checkOutsidePath(const std::string& path);
// A short English name of the fault for the log.
const char* pathFaultName(PathFault fault);

}  // namespace Base
