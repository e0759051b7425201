// The component model: one object per installable module, carrying its recipes for before and
// after the module's archive is unpacked and for its removal, built from command-line primitives
// and XML settings writers.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "foundation/install_choices.h"

namespace SetUp {

// What a component knows of the job it runs in; fixed when the component is made.
struct ComponentContext {
    bool isUpgrade = false;         // an older version is installed
    bool isRepair = false;          // the process manager runs a repair; never true together with isUpgrade
    std::string previousVersion;    // version found on the machine, or this build's when none
    int installMode = kModeNormal;  // an InstallMode
    bool serverSelected = false;    // feature selection: server platform, stream servers
    bool streamSelected = false;
    int installedState = 1;  // installed-state record: 1 none, 2 same version, 3 older, 6 newer

    // The context of the running job: upgrade and version from the installed state, repair from the
    // process manager. An upgrade never counts as a repair.
    static ComponentContext current();
};

class CBasicElement {
public:
    CBasicElement(int id, std::string root) : root_(std::move(root)), id_(id) {}

    const std::string& root() const { return root_; }
    int id() const { return id_; }
    void setId(int id) { id_ = id; }

protected:
    std::string root_;  // installation root chosen by the user, without trailing backslash
    int id_;            // component id (module id)
};

class CComponentImp : public CBasicElement {
public:
    CComponentImp(int id, std::string root, ComponentContext context = ComponentContext::current());
    virtual ~CComponentImp() = default;

    virtual void installing() {}
    virtual void installed() {}
    virtual void unistall() {}

    bool isRepair() const { return context_.isRepair; }
    bool isUpgrade() const { return context_.isUpgrade; }
    const std::string& previousVersion() const { return context_.previousVersion; }

    // Commands handed to the system hidden, not waited for. Every command runs through the system's
    // cmd by full path; a tool named first (xcopy, sc, ...) is taken from the system folder.
    static void CopyFileByCmd(const std::string& source, const std::string& destination);
    static void DeleteFileByCmd(const std::string& path);
    static void MoveFileByCmd(const std::string& source, const std::string& destination);
    static void DeleteDirByCmd(const std::string& directory);
    static void CopyDirByCmd(const std::string& source, const std::string& destination);

    // Commands run through "cmd" and waited for without limit.
    static void DeleteDirAndWait(const std::string& directory);
    static void DeleteFileAndWait(const std::string& path);
    static void CopyFileAndWait(const std::string& source, const std::string& destination);
    static void CopyDirAndWait(const std::string& command, const std::string& source, const std::string& destination);
    static void RunCommand(const std::string& command, const std::string& extra);
    static void RunScriptInDir(const std::string& script, const std::string& unused, const std::string& directory,
                               const std::string& argument);
    static void RunScriptWithPath(const std::string& directory, const std::string& script, const std::string& argument);
    // As RunScriptWithPath, with each argument quoted on its own.
    static void RunScriptWithArguments(const std::string& directory, const std::string& script,
                                       const std::vector<std::string>& arguments);
    static void RunScript(const std::string& directory, const std::string& script);

    // add: enclose in double quotes; otherwise strip a pair that encloses the whole text.
    static void QuotePath(std::string& text, bool add);

    // Ends every process of the image `process` (given in double quotes) whose path is `path`,
    // through the payload's "killprocess.bat"; its output goes to the installation's log folder.
    void KillProcessByName(const std::string& process, const std::string& path) const;
    // Stops and deletes a service; an empty name does nothing, a missing service is no error.
    static void UninstallService(const std::string& name);
    // Makes a certificate set with the payload's scripts and returns the folder that holds it
    // ("A-server", "Distributed-Server", ...). The same name reuses (and overwrites) its folder.
    static std::string CreateServer(const std::string& name, bool internal);
    // Sets `attribute` of the element at `elementPath` to "1" in each of the two files that exists.
    static void SetXmlAttribute(const std::string& file1, const std::string& file2, const std::string& elementPath,
                                const std::string& attribute);

    // Runs `cmd /c` with the text (wrapped as cmd needs it, base/command_line.h), hidden, and
    // returns at once.
    static void RunNoWait(const std::string& cmdText);
    // The same, waited for without limit.
    static void RunCmdAndWait(const std::string& cmdText);
    // Runs `program` (full path) with the parameter text, hidden, and waits without limit.
    static void RunProgramAndWait(const std::string& program, const std::string& parameters);

    // How the primitives hand over their commands; `program` is always a full path. `waits` false:
    // `parameters` is the whole command line (the quoted program first), started hidden, not waited
    // for. `waits` true: `program` is started with `parameters`, hidden, and waited for without limit.
    struct Command {
        bool waits;
        std::string program;
        std::string parameters;
    };
    using CommandRunner = std::function<void(const Command&)>;
    // Test seam: replaces the system as the receiver of the commands (empty: the system again).
    static void setCommandRunnerForTesting(CommandRunner runner);

    // Folder of the module relative to "ZOR Servers".
    std::string ComponentSubDir() const;

    // XML settings writers and readers. A file that does not load is left untouched and an element
    // that is missing is skipped; documents keep their whitespace and are saved indented.
    static void SetXmlValue(const std::string& file, const std::string& element, const std::string& value);
    static void SetServerType(const std::string& file, const std::string& value);
    static void SetUpgradeVersion(const std::string& file, const std::string& from, const std::string& to);
    static void SetDbDstVersion(const std::string& file, const std::string& version);
    static void SetUpgradeDstPaths(const std::string& file, const std::string& databaseFolder);
    static void ReadUpgradeRoleUsers(const std::string& file, std::string& roles, std::string& users);
    static int ReadErrorCode(const std::string& file);
    static std::string ReadCheck(const std::string& file);
    static std::string ReadResult(const std::string& file);
    void SetPostgreSQLPath(const std::string& file) const;
    static void SetDatabaseDataPath(const std::string& file, const std::string& dataFolder);
    static void SetLanguageActive(const std::string& file);
    static void SetSetupInstallType(const std::string& file, const std::string& value);

    int installMode() const { return context_.installMode; }

protected:
    static void run(const Command& command);
    static void runLine(const Base::CommandLine& line, bool waits);

    ComponentContext context_;
};

}  // namespace SetUp
