/*
 * Turns each module's file, folder, script and service steps into command lines and hands them to
 * one receiver, and reads and writes single values in its XML settings files. Every primitive
 * quotes its paths and ends in RunNoWait, RunCmdAndWait or RunProgramAndWait. Those build a
 * Base::CommandLine, runLine packs it into a Command, and run passes that Command to the test
 * runner if one is set, or to runOnSystem. The helpers that need a payload program or script first
 * write it to the temporary folder with Base::prepareHelper and stop if that fails. The XML
 * writers and readers go through editXmlFile/readXmlFile with a path of element names under the
 * root.
 */
#include "components/component_imp.h"

#include <windows.h>

#include <cstdlib>
#include <vector>

#include <tinyxml2.h>

#include "base/archiver.h"
#include "base/child_process.h"
#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "base/xml_settings.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/module_ids.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

std::string quoted(const std::string& text) { return Base::quoteArgument(text); }

// Payload helpers the primitives write to the temporary folder.
constexpr const char* kKillProcessScript = "killprocess.bat";
constexpr int kKillProcessResourceId = 392;  // type "BAT"
// Both log names start with a backslash because root_ carries no trailing one; they join as root_
// + folder + file.
constexpr const char* kKillProcessLogFolder = "\\installation log";
constexpr const char* kKillProcessLogFile = "\\killprocess.log";
constexpr const char* kCertArchive = "OpensslCreateCert.7z";
constexpr int kCertArchiveResourceId = 399;  // type "ZIP"
constexpr const char* kCertFolderPrefix = "OpensslCreateCert-";
constexpr const char* kCertScript = "createCert.bat";
constexpr const char* kInternalCertScript = "createInternalCert.bat";
constexpr const char* kServiceConfigProgram = "service_config.exe";
constexpr int kServiceConfigResourceId = 422;  // type "EXE"

// Guards g_runner, which test code may replace while other threads hand over commands; an empty
// runner means runOnSystem.
std::mutex g_runnerLock;
CComponentImp::CommandRunner g_runner;

// Undoes runLine's packing for a command that is not waited for: parameters holds the whole line
// with the quoted program first, so that prefix and one following blank are cut off before
// startChild gets program and arguments apart. If the line does not start with the quoted program,
// all of parameters is passed as arguments.
void runOnSystem(const CComponentImp::Command& command) {
    if (!command.waits) {
        // The whole line begins with the quoted program (see Command).
        const std::string program = Base::quoteArgument(command.program);
        const bool prefixed = command.parameters.compare(0, program.size(), program) == 0;
        std::string arguments = prefixed ? command.parameters.substr(program.size()) : command.parameters;
        if (!arguments.empty() && arguments.front() == ' ') arguments.erase(0, 1);
        Base::startChild({command.program, arguments});
        return;
    }
    // A waited command already keeps program and arguments apart, so they go to runChild unchanged
    // with no time limit.
    Base::runChild({command.program, command.parameters}, INFINITE);
}

}  // namespace

void CComponentImp::setCommandRunnerForTesting(CommandRunner runner) {
    std::lock_guard<std::mutex> lock(g_runnerLock);
    g_runner = std::move(runner);
}

// The runner is copied under the lock and called after it is released, so a long command or a
// runner that calls setCommandRunnerForTesting does not hold or deadlock on the lock.
void CComponentImp::run(const Command& command) {
    CommandRunner runner;
    {
        std::lock_guard<std::mutex> lock(g_runnerLock);
        runner = g_runner;
    }
    if (runner) runner(command);
    else runOnSystem(command);
}

// Keeps the Command contract: a waited command gets only the arguments, while one not waited for
// gets line.text(), the full line with the program in front.
void CComponentImp::runLine(const Base::CommandLine& line, bool waits) {
    if (waits) run({true, line.program, line.arguments});
    else run({false, line.program, line.text()});
}

void CComponentImp::RunNoWait(const std::string& cmdText) { runLine(Base::cmdLine(cmdText), false); }

void CComponentImp::RunCmdAndWait(const std::string& cmdText) { runLine(Base::cmdLine(cmdText), true); }

// Unlike the two above, the program is started directly and not through cmd, so the parameter text
// gets no cmd parsing.
void CComponentImp::RunProgramAndWait(const std::string& program, const std::string& parameters) {
    runLine(Base::programWithText(program, parameters), true);
}

CComponentImp::CComponentImp(int id, std::string root, ComponentContext context)
    : CBasicElement(id, std::move(root)), context_(std::move(context)) {
    // The recipes test isRepair() before isUpgrade(), so a context marked as both would take the
    // repair branch; clearing it keeps the two exclusive.
    if (context_.isUpgrade) context_.isRepair = false;
}

// These five return as soon as the command is started, so a following step cannot count on the
// copy, move or delete having finished.
void CComponentImp::CopyFileByCmd(const std::string& source, const std::string& destination) {
    RunNoWait("copy /y " + quoted(source) + " " + quoted(destination));
}

void CComponentImp::DeleteFileByCmd(const std::string& path) { RunNoWait("del /q " + quoted(path)); }

void CComponentImp::MoveFileByCmd(const std::string& source, const std::string& destination) {
    RunNoWait("move /Y " + quoted(source) + " " + quoted(destination));
}

void CComponentImp::DeleteDirByCmd(const std::string& directory) { RunNoWait("rd /s/q " + quoted(directory)); }

void CComponentImp::CopyDirByCmd(const std::string& source, const std::string& destination) {
    RunNoWait("xcopy /E /Y /I " + quoted(source) + " " + quoted(destination));
}

void CComponentImp::DeleteDirAndWait(const std::string& directory) { RunCmdAndWait("rd /s/q " + quoted(directory)); }

void CComponentImp::DeleteFileAndWait(const std::string& path) { RunCmdAndWait("del /q " + quoted(path)); }

void CComponentImp::CopyFileAndWait(const std::string& source, const std::string& destination) {
    RunCmdAndWait("copy /y " + quoted(source) + " " + quoted(destination));
}

// The caller supplies the tool and its switches in command, for example "xcopy /E /Y /I"; only the
// two paths are quoted here.
void CComponentImp::CopyDirAndWait(const std::string& command, const std::string& source,
                                   const std::string& destination) {
    RunCmdAndWait(command + " " + quoted(source) + " " + quoted(destination));
}

// command goes in unquoted, so its caller must quote any paths inside it; an empty extra adds
// nothing, not even a blank.
void CComponentImp::RunCommand(const std::string& command, const std::string& extra) {
    RunCmdAndWait(extra.empty() ? command : command + " " + quoted(extra));
}

// The second parameter is ignored. The script name is not quoted and the argument is always
// appended quoted, so a script name with blanks breaks the line.
void CComponentImp::RunScriptInDir(const std::string& script, const std::string&, const std::string& directory,
                                   const std::string& argument) {
    RunCmdAndWait("cd /d " + quoted(directory) + " && .\\" + script + " " + quoted(argument));
}

void CComponentImp::RunScriptWithPath(const std::string& directory, const std::string& script,
                                      const std::string& argument) {
    RunScriptWithArguments(directory, script, {argument});
}

void CComponentImp::RunScriptWithArguments(const std::string& directory, const std::string& script,
                                           const std::vector<std::string>& arguments) {
    // With cd /d the drive changes too, and && runs the script only if the change of folder
    // worked; unlike RunScriptInDir, ".\\" + script is quoted as one unit.
    std::string text = "cd /d " + quoted(directory) + " && " + quoted(".\\" + script);
    for (const std::string& argument : arguments) text += " " + quoted(argument);
    RunCmdAndWait(text);
}

void CComponentImp::RunScript(const std::string& directory, const std::string& script) {
    // The command line of Base::runBatchInDir, handed over like every other primitive's.
    RunCmdAndWait("cd /d " + quoted(directory) + " && " + quoted(".\\" + script));
}

void CComponentImp::QuotePath(std::string& text, bool add) {
    if (add) {
        text = quoted(text);
    } else if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
}

// process is passed on as given, so the caller quotes it; the path is quoted here. Runs through
// RunCommand and so waits for the script.
void CComponentImp::KillProcessByName(const std::string& process, const std::string& path) const {
    SETUP_LOG_NAME("SetUp::CComponentImp::KillProcessByName");
    SLOG("kill process is %s, path at %s.", process.c_str(), path.c_str());
    std::string quotedPath = path;
    QuotePath(quotedPath, true);
    // If the script cannot be written to the temporary folder, nothing is run or logged beyond the
    // first line.
    if (!Base::prepareHelper(kKillProcessScript, kKillProcessResourceId, "BAT")) return;
    const std::string script = Base::tempDir() + kKillProcessScript;
    // cmd runs nothing when it cannot open the redirection's file: its folder must be there first.
    const std::string logFolder = root_ + kKillProcessLogFolder;
    Base::createDirectories(logFolder);
    RunCommand(quoted(script) + " " + process + " " + quotedPath + " >> " + quoted(logFolder + kKillProcessLogFile),
               "");
}

void CComponentImp::UninstallService(const std::string& name) {
    if (name.empty()) return;
    SETUP_LOG_NAME("SetUp::CComponentImp::UninstallService");
    SLOG("delete service '%s'", name.c_str());
    Base::CServerManager& manager = Base::CServerManager::instance();
    // The service is stopped before it is deleted.
    manager.stopService(name);
    manager.deleteService(name);
}

// Every exit returns the same folder path, so a caller gets it even when the archive could not be
// written or unpacked and no certificate was made.
std::string CComponentImp::CreateServer(const std::string& name, bool internal) {
    SETUP_LOG_NAME("SetUp::CComponentImp::CreateServer");
    const std::string archive = Base::tempDir() + kCertArchive;
    const std::string folder = Base::tempDir() + kCertFolderPrefix + name;
    bool written = false;
    if (!Base::prepareHelper(kCertArchive, kCertArchiveResourceId, "ZIP", &written)) return folder;
    // written is set only when prepareHelper actually wrote the archive, so a copy already present
    // is not logged again.
    if (written) SLOG("free resource '%s'", kCertArchive);
    Base::createDirectories(folder);
    if (!Base::unpackArchive(folder, archive)) return folder;
    SLOG("unzip '%s' to [%s]", kCertArchive, folder.c_str());
    RunScript(folder, kCertScript);
    // The internal script runs only after the general one has finished, in the same folder.
    if (internal) RunScript(folder, kInternalCertScript);
    return folder;
}

void CComponentImp::SetXmlAttribute(const std::string& file1, const std::string& file2, const std::string& elementPath,
                                    const std::string& attribute) {
    // The helper is written once and reused for both files; a missing file is skipped without
    // error.
    if (!Base::prepareHelper(kServiceConfigProgram, kServiceConfigResourceId, "EXE")) return;
    const std::string program = Base::tempDir() + kServiceConfigProgram;
    for (const std::string* file : {&file1, &file2}) {
        if (!Base::pathExists(*file)) continue;
        // A path with blanks (every module lies under "ZOR Servers") must reach the helper as one argument.
        const std::string fileArgument = quoted("--xml-filepath=" + *file);
        RunProgramAndWait(program,
                          fileArgument + " --xml-path=" + elementPath + " --type=attr --attr=" + attribute + " " + "1");
    }
}

// Example: id 300 gives "StorageAccessComponent\\" plus its table name, and id 101 gives "..\\"
// plus its name, one folder above "ZOR Servers".
std::string CComponentImp::ComponentSubDir() const {
    // Module 2 is "SMS" in the component table, but its archive and recipes use the folder "ZOR".
    if (id_ == 2) return "ZOR";
    std::string name = componentNameById(id_);
    if (id_ == 101 || id_ == 102) return "..\\" + name;
    if (isOpenApiModule(id_)) return "OpenAPI\\" + name;
    if (id_ == 300 || id_ == 301) return "StorageAccessComponent\\" + name;
    return name;
}

void CComponentImp::SetXmlValue(const std::string& file, const std::string& element, const std::string& value) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) { setTextAt(root, {element.c_str()}, value); });
}

void CComponentImp::SetServerType(const std::string& file, const std::string& value) {
    SetXmlValue(file, "ServerType", value);
}

void CComponentImp::SetUpgradeVersion(const std::string& file, const std::string& from, const std::string& to) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        setTextAt(root, {"UpgradeFrom", "Version"}, from);
        setTextAt(root, {"UpgradeTo", "Version"}, to);
    });
}

void CComponentImp::SetDbDstVersion(const std::string& file, const std::string& version) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) { setTextAt(root, {"DataBaseVersion", "DstVer"}, version); });
}

// The data path is the folder text plus "data", so databaseFolder must end in a backslash:
// "D:\\db\\" gives "D:\\db\\data".
void CComponentImp::SetUpgradeDstPaths(const std::string& file, const std::string& databaseFolder) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        setTextAt(root, {"UpgradeInfo", "DstDBMSPath"}, databaseFolder);
        setTextAt(root, {"UpgradeInfo", "DstDataPath"}, databaseFolder + "data");
    });
}

void CComponentImp::ReadUpgradeRoleUsers(const std::string& file, std::string& roles, std::string& users) {
    // Both outputs are cleared first, so a file that does not load leaves them empty rather than
    // holding the caller's old values.
    roles.clear();
    users.clear();
    readXmlFile(file, [&](const tinyxml2::XMLElement& root) {
        roles = textAt(root, {"UpgradeInfo", "V1100", "RoleInfo", "RoleNames"});
        users = textAt(root, {"UpgradeInfo", "V1100", "UserRelatedRoleInfo", "UserNames"});
    });
}

int CComponentImp::ReadErrorCode(const std::string& file) {
    int code = 0;
    // atoi turns missing or non-numeric text into 0, so a file that does not load, an absent
    // element and a real code 0 all return 0.
    readXmlFile(file, [&](const tinyxml2::XMLElement& root) { code = std::atoi(textAt(root, {"ErrorCode"}).c_str()); });
    return code;
}

std::string CComponentImp::ReadCheck(const std::string& file) {
    std::string text;
    readXmlFile(file, [&](const tinyxml2::XMLElement& root) { text = textAt(root, {"Check"}); });
    return text;
}

std::string CComponentImp::ReadResult(const std::string& file) {
    std::string text;
    readXmlFile(file, [&](const tinyxml2::XMLElement& root) { text = textAt(root, {"Result"}); });
    return text;
}

void CComponentImp::SetPostgreSQLPath(const std::string& file) const {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        // The value always ends with a backslash after the database folder under root_.
        setTextAt(root, {"PostgreSQLPath", "Value"}, root_ + Layout::kDatabase + "\\");
    });
}

void CComponentImp::SetDatabaseDataPath(const std::string& file, const std::string& dataFolder) {
    // The product type is read once before the edit and decides which element path takes the
    // folder.
    const bool openApi = CProductConfig::instance().productType() == PT_OpenAPI;
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        if (openApi) setTextAt(root, {"PostgresSQL", "DatabaseDataPath"}, dataFolder);
        else setTextAt(root, {"DatabaseData", "Path"}, dataFolder);
    });
}

void CComponentImp::SetLanguageActive(const std::string& file) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        // Both elements are written in the same load and save of the file.
        setTextAt(root, {"LanguageActive", "Value"}, "1");
        setTextAt(root, {"Languages", "Value"}, "0,1");
    });
}

void CComponentImp::SetSetupInstallType(const std::string& file, const std::string& value) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) { setTextAt(root, {"Setup", "InstallType"}, value); });
}

}  // namespace SetUp
