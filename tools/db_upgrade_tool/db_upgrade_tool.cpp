// Test stand-in for the database upgrade tool: reads "UpgradeSetup.xml" beside itself and writes
// "UpgradeResult.xml" there; it touches no database. What it reports comes from, in this order,
// the environment and the file "UpgradeToolControl.txt" beside it (lines "NAME=value"):
//   DB_UPGRADE_TOOL_ERROR_CODE   "ErrorCode" of the result; without it 0, or 1 when the request
//                                does not load and 5 when it names no versions
//   DB_UPGRADE_TOOL_ROLES        role names whose transfer failed (result, on success only)
//   DB_UPGRADE_TOOL_USERS        user names whose transfer failed (result, on success only)
//   DB_UPGRADE_TOOL_DATA_PATH    on success, written back as the request's "DstDataPath" (the
//                                folder the upgraded data ended up in); without it, the data
//                                folder named by the main server's settings (ZORPath +
//                                "\maintain\Storage.xml", "DatabaseData"/"Path") when there is one,
//                                which is where a real upgrade leaves the data
// The result also echoes the request it answered ("Request"), and every run appends its command
// line to "UpgradeTool.log" beside the program.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include <tinyxml2.h>

#include "../test_marker.h"

namespace {

constexpr const wchar_t* kSetupFile = L"UpgradeSetup.xml";
constexpr const wchar_t* kResultFile = L"UpgradeResult.xml";
constexpr const wchar_t* kControlFile = L"UpgradeToolControl.txt";
constexpr const wchar_t* kRunLog = L"UpgradeTool.log";
constexpr const char* kConfigurationError = "1";
constexpr const char* kVersionCheckFailed = "5";

std::string toUtf8(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), &out[0], size, nullptr, nullptr);
    return out;
}

std::wstring ownFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::map<std::string, std::string> readControlFile(const std::wstring& path) {
    std::map<std::string, std::string> values;
    std::ifstream in(path.c_str());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// The environment first, then the control file; `found` tells whether either had the name.
std::string setting(const std::map<std::string, std::string>& control, const char* name, bool* found = nullptr) {
    wchar_t value[4096] = {};
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    if (GetEnvironmentVariableW(wideName.c_str(), value, 4096) > 0) {
        if (found) *found = true;
        return toUtf8(value);
    }
    auto entry = control.find(name);
    if (found) *found = entry != control.end();
    return entry != control.end() ? entry->second : std::string();
}

bool loadDocument(tinyxml2::XMLDocument& document, const std::wstring& path) {
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return false;
    const bool loaded = document.LoadFile(file) == tinyxml2::XML_SUCCESS && document.RootElement();
    fclose(file);
    return loaded;
}

std::wstring fromAnsi(const std::string& text) {
    if (text.empty()) return std::wstring();
    int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size);
    return out;
}

bool saveDocument(tinyxml2::XMLDocument& document, const std::wstring& path) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file) return false;
    const bool saved = document.SaveFile(file, false) == tinyxml2::XML_SUCCESS;
    fclose(file);
    return saved;
}

std::string textAt(tinyxml2::XMLElement* root, const char* parent, const char* child) {
    tinyxml2::XMLElement* element = parent ? root->FirstChildElement(parent) : root;
    if (element && child) element = element->FirstChildElement(child);
    return element && element->GetText() ? element->GetText() : "";
}

tinyxml2::XMLElement* addText(tinyxml2::XMLElement* parent, const char* name, const std::string& text) {
    tinyxml2::XMLElement* element = parent->InsertNewChildElement(name);
    element->SetText(text.c_str());
    return element;
}

void appendRunLog(const std::wstring& path, const std::string& line) {
    std::ofstream out(path.c_str(), std::ios::app);
    out << line << "\n";
}

}  // namespace

int wmain(int, wchar_t**) {
    leaveTestMarker();
    const std::wstring folder = ownFolder();
    appendRunLog(folder + kRunLog, toUtf8(GetCommandLineW()));
    const std::map<std::string, std::string> control = readControlFile(folder + kControlFile);

    tinyxml2::XMLDocument request(true, tinyxml2::PRESERVE_WHITESPACE);
    const bool requestLoaded = loadDocument(request, folder + kSetupFile);
    tinyxml2::XMLElement* setup = requestLoaded ? request.RootElement() : nullptr;
    const std::string from = setup ? textAt(setup, "UpgradeFrom", "Version") : "";
    const std::string to = setup ? textAt(setup, "UpgradeTo", "Version") : "";

    bool forced = false;
    std::string code = setting(control, "DB_UPGRADE_TOOL_ERROR_CODE", &forced);
    if (!forced) code = !setup ? kConfigurationError : (from.empty() || to.empty()) ? kVersionCheckFailed : "0";

    tinyxml2::XMLDocument result;
    result.InsertEndChild(result.NewDeclaration());
    tinyxml2::XMLElement* root = result.NewElement("UpgradeResult");
    result.InsertEndChild(root);
    addText(root, "ErrorCode", code);
    if (setup) {
        tinyxml2::XMLElement* echo = root->InsertNewChildElement("Request");
        addText(echo, "From", from);
        addText(echo, "To", to);
        addText(echo, "DstVer", textAt(setup, "DataBaseVersion", "DstVer"));
        addText(echo, "DstDBMSPath", textAt(setup, "UpgradeInfo", "DstDBMSPath"));
        addText(echo, "DstDataPath", textAt(setup, "UpgradeInfo", "DstDataPath"));
        addText(echo, "ZORPath", textAt(setup, "ZORPath", nullptr));
        addText(echo, "HotStandy", textAt(setup, "HotStandy", nullptr));
    }
    if (code == "0") {
        tinyxml2::XMLElement* v1100 = root->InsertNewChildElement("UpgradeInfo")->InsertNewChildElement("V1100");
        addText(v1100->InsertNewChildElement("RoleInfo"), "RoleNames", setting(control, "DB_UPGRADE_TOOL_ROLES"));
        addText(v1100->InsertNewChildElement("UserRelatedRoleInfo"), "UserNames",
                setting(control, "DB_UPGRADE_TOOL_USERS"));
        std::string dataPath = setting(control, "DB_UPGRADE_TOOL_DATA_PATH");
        if (dataPath.empty() && setup) {
            // The installer writes its paths in the system code page.
            tinyxml2::XMLDocument storage;
            const std::wstring storageFile = fromAnsi(textAt(setup, "ZORPath", nullptr)) + L"\\maintain\\Storage.xml";
            if (loadDocument(storage, storageFile)) dataPath = textAt(storage.RootElement(), "DatabaseData", "Path");
        }
        tinyxml2::XMLElement* dstData = setup ? setup->FirstChildElement("UpgradeInfo") : nullptr;
        if (dstData) dstData = dstData->FirstChildElement("DstDataPath");
        if (!dataPath.empty() && dstData) {
            dstData->SetText(dataPath.c_str());
            saveDocument(request, folder + kSetupFile);
        }
    }
    return saveDocument(result, folder + kResultFile) ? 0 : 2;
}
