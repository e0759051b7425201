#include "components/component_imp.h"

#include <cstdlib>

#include <tinyxml2.h>

#include "base/archiver.h"
#include "components/xml_settings.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

constexpr unsigned long kNoLimit = 0xFFFFFFFF;  // INFINITE

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

CComponentImp::CComponentImp(int id, std::string root, ComponentContext context)
    : CBasicElement(id, std::move(root)), context_(std::move(context)) {
    if (context_.isUpgrade) context_.isRepair = false;
}

void CComponentImp::CopyFileByCmd(const std::string& source, const std::string& destination) {
    Base::startHidden("cmd /c copy /y " + quoted(source) + " " + quoted(destination));
}

void CComponentImp::DeleteFileByCmd(const std::string& path) { Base::startHidden("cmd /c del /q " + quoted(path)); }

void CComponentImp::MoveFileByCmd(const std::string& source, const std::string& destination) {
    Base::startHidden("cmd /c move /Y " + quoted(source) + " " + quoted(destination));
}

void CComponentImp::DeleteDirByCmd(const std::string& directory) {
    Base::startHidden("cmd /c rd /s/q " + quoted(directory));
}

void CComponentImp::CopyDirByCmd(const std::string& source, const std::string& destination) {
    Base::startHidden("cmd /c xcopy /E /Y /I " + quoted(source) + " " + quoted(destination));
}

void CComponentImp::DeleteDirAndWait(const std::string& directory) {
    Base::runCmd("/c rd /s/q " + quoted(directory), kNoLimit);
}

void CComponentImp::DeleteFileAndWait(const std::string& path) { Base::runCmd("/c del /q " + quoted(path), kNoLimit); }

void CComponentImp::CopyFileAndWait(const std::string& source, const std::string& destination) {
    Base::runCmd("/c " + quoted("copy /y " + quoted(source) + " " + quoted(destination)), kNoLimit);
}

void CComponentImp::CopyDirAndWait(const std::string& command, const std::string& source, const std::string& destination) {
    Base::runCmd("/c " + quoted(command + " " + quoted(source) + " " + quoted(destination)), kNoLimit);
}

void CComponentImp::RunCommand(const std::string& command, const std::string& extra) {
    std::string parameters = "/c " + quoted(command);
    if (!extra.empty()) parameters += " " + quoted(extra);
    Base::runCmd(parameters, kNoLimit);
}

void CComponentImp::RunScriptInDir(const std::string& script, const std::string&, const std::string& directory,
                                   const std::string& argument) {
    Base::runCmd("/c cd /d " + quoted(directory) + " && .\\" + script + " " + quoted(argument), kNoLimit);
}

void CComponentImp::RunScriptWithPath(const std::string& directory, const std::string& script, const std::string& argument) {
    // The script and its argument are separate tokens, so that the script receives the path as %1.
    Base::runCmd("/c cd /d " + quoted(directory) + " && " + quoted(".\\" + script) + " " + quoted(argument), kNoLimit);
}

void CComponentImp::RunScript(const std::string& directory, const std::string& script) {
    Base::runBatchInDir(directory, script);
}

void CComponentImp::QuotePath(std::string& text, bool add) {
    if (add) {
        text = quoted(text);
    } else if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
}

std::string CComponentImp::ComponentSubDir() const {
    std::string name = componentNameById(id_);
    if (id_ == 101 || id_ == 102) return "..\\" + name;
    if (id_ >= 200 && id_ <= 207) return "OpenAPI\\" + name;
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

void CComponentImp::SetUpgradeDstPaths(const std::string& file, const std::string& databaseFolder) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        setTextAt(root, {"UpgradeInfo", "DstDBMSPath"}, databaseFolder);
        setTextAt(root, {"UpgradeInfo", "DstDataPath"}, databaseFolder + "data");
    });
}

void CComponentImp::ReadUpgradeRoleUsers(const std::string& file, std::string& roles, std::string& users) {
    roles.clear();
    users.clear();
    readXmlFile(file, [&](const tinyxml2::XMLElement& root) {
        roles = textAt(root, {"UpgradeInfo", "V1100", "RoleInfo", "RoleNames"});
        users = textAt(root, {"UpgradeInfo", "V1100", "UserRelatedRoleInfo", "UserNames"});
    });
}

int CComponentImp::ReadErrorCode(const std::string& file) {
    int code = 0;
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
        setTextAt(root, {"PostgreSQLPath", "Value"}, root_ + "\\ZOR Servers\\PostgreSQL9.6.13\\");
    });
}

void CComponentImp::SetDatabaseDataPath(const std::string& file, const std::string& dataFolder) {
    const bool openApi = CProductConfig::instance().productType() == PT_OpenAPI;
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        if (openApi) setTextAt(root, {"PostgresSQL", "DatabaseDataPath"}, dataFolder);
        else setTextAt(root, {"DatabaseData", "Path"}, dataFolder);
    });
}

void CComponentImp::SetLanguageActive(const std::string& file) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) {
        setTextAt(root, {"LanguageActive", "Value"}, "1");
        setTextAt(root, {"Languages", "Value"}, "0,1");
    });
}

void CComponentImp::SetSetupInstallType(const std::string& file, const std::string& value) {
    editXmlFile(file, [&](tinyxml2::XMLElement& root) { setTextAt(root, {"Setup", "InstallType"}, value); });
}

}  // namespace SetUp
