// Module archives: taken out of the resources and unpacked into their directories, and the
// staging of the ADS family's archives by a nested installer.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace SetUp {

// Where one module's archive lives and goes.
struct ModuleArchive {
    int moduleId;
    const char* archiveName;
    const char* targetDir;  // relative to the installation path
    int resourceId;         // type "ZIP"
};
std::optional<ModuleArchive> moduleArchive(int moduleId);

// Writes archive resource (resourceType, resourceId) to the temporary folder as archiveName when
// `extract` is set, then unpacks it into targetDir (created when missing), overwriting files.
// An archive that was to be staged beforehand but is missing, or one this build does not carry, is
// logged and passes. Otherwise true only when the archiver ended with 0 and targetDir holds
// something afterwards.
bool unrarComponents(const std::string& targetDir, const std::string& archiveName, int resourceId, bool extract,
                     const std::string& resourceType);

// Unpacks one module's archive under the installation path. The database of a repair or upgrade
// keeps its files: only what is missing is added. False when an archive did not unpack or its
// folder did not arrive (logged): the module must not be set up over what is there.
bool unpackModule(const std::string& installPath, int moduleId, bool extract, bool restoreMode, int installedState);

// The nested ADS installer's work: the ADS family's archives and the runtime installers are
// written to the temporary folder for the platform installation that started it. False when one
// of them could not be written.
bool unrarADSComponentsToTempDir();

// Whether a staged archive lies in the temporary folder to be unpacked in place of the module's own
// resource. The folder holds only what this run or a nested run of ours wrote (see
// base/temp_folder.h); an archive whose staging write failed in this run is never taken.
bool stagedArchiveAvailable(const std::string& archiveName);

// Before a client installation: folders that older clients left in the way are removed; false
// (after telling the user) when one of them stays.
bool CheckClientCachePath();

}  // namespace SetUp
