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
// An archive that is missing altogether is logged and passes. False (and logged) when the
// archiver failed on it or the target folder is still empty afterwards.
bool unrarComponents(const std::string& targetDir, const std::string& archiveName, int resourceId, bool extract,
                     const std::string& resourceType);

// Unpacks one module's archive under the installation path. The database of a repair or upgrade
// keeps its files: only what is missing is added. False when the module's archive did not unpack
// (see unrarComponents); true for modules without an archive of their own here.
bool unpackModule(const std::string& installPath, int moduleId, bool extract, bool restoreMode, int installedState);

// The nested ADS installer's work: the ADS family's archives and the runtime installers are
// written to the temporary folder for the platform installation that started it.
void unrarADSComponentsToTempDir();

// Before a client installation: folders that older clients left in the way are removed; false
// (after telling the user) when one of them stays.
bool CheckClientCachePath();

}  // namespace SetUp
