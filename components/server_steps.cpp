/*
 * Every copy and delete goes through the CComponentImp helpers that wait for completion, and
 * backups are named only by backupPathOf, so saveCopy and restoreCopy always agree on the "_bak"
 * path. The agent queries first choose the component-detail file by the previous version, then
 * read one child of its root.
 */
#include "base/command_line.h"
#include "components/server_steps.h"

#include <windows.h>

#include <cctype>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/xml_settings.h"
#include "components/component.h"
#include "foundation/install_choices.h"
#include "foundation/install_layout.h"

namespace SetUp {
namespace ServerSteps {

namespace {
constexpr const char* kBackupSuffix = "_bak";
constexpr const char* kCrashMonitor = "CrashServerDamon.exe";
constexpr Layout::Path<char> kOldAgentDetail =
    Layout::join(Layout::kOldAgent, "\\WatchDogServer\\ComponentDetail.config");
constexpr Layout::Path<char> kAgentDetail = Layout::join(Layout::kAgent, "\\ComponentDetail.config");
constexpr const char* kOldAgentLayoutBefore = "1.05.000";

// Stays empty unless readXmlFile calls back with the root element, so callers get "" for a file
// that is not read.
std::string detailText(const std::string& root, const std::string& previousVersion, const char* element) {
    std::string text;
    readXmlFile(agentComponentDetail(root, previousVersion),
                [&](const tinyxml2::XMLElement& top) { text = textAt(top, {element}); });
    return text;
}
}  // namespace

std::string quoted(const std::string& text) { return Base::quoteArgument(text); }

std::string backupPathOf(const std::string& file) {
    const size_t nameStart = file.find_last_of("\\/");
    const size_t dot = file.rfind('.');
    // A dot right after the last separator starts the name, so ".conf" gets "_bak" appended
    // (".conf_bak"), and a dot in a folder name ("a.b\\file") does not count.
    const bool hasExtension = dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart + 1);
    if (!hasExtension) return file + kBackupSuffix;
    return file.substr(0, dot) + kBackupSuffix + file.substr(dot);
}

void saveCopy(const std::string& file) { CComponentImp::CopyFileAndWait(file, backupPathOf(file)); }

void restoreCopy(const std::string& file, bool dropBackup) {
    const std::string backup = backupPathOf(file);
    // A missing backup leaves the current file untouched and is not an error.
    if (!Base::pathExists(backup)) return;
    CComponentImp::CopyFileAndWait(backup, file);
    if (dropBackup) CComponentImp::DeleteFileAndWait(backup);
}

void copyCertificates(const std::string& newSet, const std::string& certFolder,
                      std::initializer_list<const char*> names) {
    Base::createDirectories(certFolder);
    // Each name is appended to certFolder without a separator, so certFolder must end with one.
    for (const char* name : names) CComponentImp::CopyFileAndWait(newSet + "\\" + name, certFolder + name);
}

void manualStartWhenHotSpare(int installMode, const std::string& service) {
    if (isHotSpare(installMode)) Base::CServerManager::instance().setStartType(service, false);
}

void writeDeploymentKind(int installMode, const std::string& configFile) {
    // Modes other than shared storage and mirror write nothing.
    if (installMode == kModeSharedStorage) CComponentImp::SetSetupInstallType(configFile, "1");
    else if (installMode == kModeMirror) CComponentImp::SetXmlValue(configFile, "InstallType", "2");
}

void killServerImages(const CComponentImp& component, const std::string& folder, const std::string& image) {
    // The crash monitor is killed after the module image, both looked up in the same folder.
    component.KillProcessByName(quoted(image), folder + "\\" + image);
    component.KillProcessByName(quoted(kCrashMonitor), folder + "\\" + kCrashMonitor);
}

std::string comparablePath(std::string path) {
    // Example: "C:/Prog/Web//" becomes "c:\\prog\\web"; a bare "C:\\" becomes "c:".
    for (char& c : path) c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

bool serviceRunning(const std::string& name) {
    SERVICE_STATUS status = {};
    // A failed query, such as for a missing service, returns false rather than a state.
    return Base::CServerManager::instance().queryServiceStatus(name, status) &&
           status.dwCurrentState == SERVICE_RUNNING;
}

std::string agentComponentDetail(const std::string& root, const std::string& previousVersion) {
    return root + (versionBefore(previousVersion, kOldAgentLayoutBefore) ? kOldAgentDetail : kAgentDetail);
}

std::string adsNodeType(const std::string& root, const std::string& previousVersion) {
    return detailText(root, previousVersion, "ADSNodeType");
}

std::string agentServerType(const std::string& root, const std::string& previousVersion) {
    return detailText(root, previousVersion, "ServerType");
}

}  // namespace ServerSteps
}  // namespace SetUp
