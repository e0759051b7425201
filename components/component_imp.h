// The component model: one object per installable module, carrying its recipes for before and
// after the module's archive is unpacked and for its removal, built from command-line primitives
// and XML settings writers.
#pragma once

#include <mutex>
#include <string>

namespace SetUp {

// What a component knows of the job it runs in; fixed when the component is made.
struct ComponentContext {
    bool isUpgrade = false;       // an older version is installed
    bool isRepair = false;        // the process manager runs a repair; never true together with isUpgrade
    std::string previousVersion;  // version found on the machine, or this build's when none
    int installMode = 0;          // 0 ordinary, 1 and 2 the hot-spare deployments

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

    // Commands handed to the system hidden, not waited for.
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
    static void RunScript(const std::string& directory, const std::string& script);

    // add: enclose in double quotes; otherwise strip a pair that encloses the whole text.
    static void QuotePath(std::string& text, bool add);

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

protected:
    ComponentContext context_;
};

}  // namespace SetUp
