// Steps the server recipes share: copies kept across an unpack under a "_bak" name, certificate
// sets, and the start type of a hot-spare deployment. Every command is waited for, so that a
// backup is complete before the archive is unpacked over its file and a restore before the
// module's own script runs.
#pragma once

#include <initializer_list>
#include <string>

namespace SetUp {

class CComponentImp;

namespace ServerSteps {

// F with "_bak" before its extension ("Storage.xml" -> "Storage_bak.xml"), or appended when the
// file name has none ("A-server" -> "A-server_bak").
std::string backupPathOf(const std::string& file);

// Copies the file to its backup.
void saveCopy(const std::string& file);
// Copies the backup back over the file; `dropBackup` then deletes the backup. Nothing happens
// when no backup was made (the file the archive brought stays).
void restoreCopy(const std::string& file, bool dropBackup);

// Copies the named files of a fresh certificate set into `certFolder` (created when missing).
void copyCertificates(const std::string& newSet, const std::string& certFolder,
                      std::initializer_list<const char*> names);

// A hot spare starts the module's service on demand.
void manualStartWhenHotSpare(int installMode, const std::string& service);
// The install mode into a maintenance "Config.xml": shared storage as "Setup"/"InstallType", mirror
// as the root's "InstallType"; a normal installation writes nothing.
void writeDeploymentKind(int installMode, const std::string& configFile);

// The ends of a killed module image: its executable and the crash monitor beside it.
void killServerImages(const CComponentImp& component, const std::string& folder, const std::string& image);

std::string quoted(const std::string& text);

// The same folder, whatever the case, the separators or a trailing separator.
std::string comparablePath(std::string path);

// True when the service exists and runs.
bool serviceRunning(const std::string& name);

// The watchdog agent's component list ("ComponentDetail.config"): in its folder of before
// 1.05.000 when the installed version is older, else in the current one.
std::string agentComponentDetail(const std::string& root, const std::string& previousVersion);
// Texts of its root's children: the role of an ADS node ("standy" for a hot-standby node) and
// the kind of server the agent watches.
std::string adsNodeType(const std::string& root, const std::string& previousVersion);
std::string agentServerType(const std::string& root, const std::string& previousVersion);

}  // namespace ServerSteps
}  // namespace SetUp
