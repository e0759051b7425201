// The installer's temporary directory, resources written out as files, and path primitives.
#pragma once

#include <string>
#include <string_view>

#include "base/unique_handle.h"

namespace Base {

// The user's temporary directory + "InstallationTempFile\", created on demand; always ends in "\".
std::string tempDir();

class CFileUtils {
public:
    // Writes the bytes of resource (type, id) of this executable to targetPath (created or truncated).
    // A missing resource is logged and leaves no file. True when every byte was written.
    static bool liberateFileToTargetDir(const std::string& targetPath, int resourceId, const std::string& resourceType);
};

// Writes resource (type, id) of `module` (an image or data file loaded from imagePath) to targetPath
// at once, without the settling wait or a log line. False when it is missing or a byte was not written.
bool writeResource(const std::string& imagePath, HMODULE module, int resourceId, const std::string& resourceType,
                   const std::string& targetPath);

// liberateFileToTargetDir into tempDir() + fileName.
bool liberateToTemp(const std::string& fileName, int resourceId, const std::string& resourceType);

// Reads up to `length` bytes from `offset` on in resource (type, id) of this executable out of its
// image file, without touching the resource's pages in memory: once touched they stay in the
// working set for the rest of the run. Returns how many were read: fewer at the resource's end, 0
// when it is missing or cannot be read so.
size_t readOwnResource(int resourceId, const std::string& resourceType, size_t offset, void* into, size_t length);

// liberateToTemp with its wait left for later: the file and its log line are written at once, and
// the wait is taken by awaitTempCopies. Returns the resource's bytes (valid for the life of the
// process) so that the caller reads them from memory. A missing resource is logged, writes nothing
// and gives no bytes.
std::string_view liberateToTempLater(const std::string& fileName, int resourceId, const std::string& resourceType);
// Returns once the copies written by liberateToTempLater have had their wait. Everything that reads
// or runs what lies in the temporary directory, or removes it, calls this first.
void awaitTempCopies();

// Deletes a file or directory tree through the shell; allowUndo sends it to the recycle bin.
// True when the path was deleted; false when the deletion failed (an empty path is a failure and
// touches nothing).
[[nodiscard]] bool deletePath(const std::string& path, bool allowUndo);
bool clearTempDir();

// True when the directory holds nothing but "." and "..", or cannot be listed.
bool isDirectoryEmpty(const std::string& directory);
// Creates every missing directory of the path; "/" and "\" both separate.
void createDirectories(const std::string& path);
bool pathExists(const std::string& path);

// Opens a file for appending (created when missing) without following a link in its place: a
// symbolic link or junction found there is removed (the link only, never its target) and the file
// created anew; a link raced in again gives no handle.
UniqueHandle openForAppendNoFollow(const std::string& path);
// When the folder is a link, removes the link and creates a real folder there. False when a link
// stays.
bool replaceFolderLink(const std::string& folder);
// The attributes of an opened file (GetFileInformationByHandle); a test may stand in for it, since
// not every file system it runs on can hold a link.
using HandleAttributesProbe = unsigned long (*)(HANDLE file);
void setHandleAttributesProbe(HandleAttributesProbe probe);

}  // namespace Base
