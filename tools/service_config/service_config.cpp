// service_config.exe: sets one attribute of an element of an XML settings file, keeping the rest of
// the document (whitespace included) as it was.
//   service_config --xml-filepath=FILE --xml-path=PATH --type=attr --attr=NAME VALUE
// PATH names the element by a chain of element names separated by "/" or "//"; each name is
// looked up among the descendants of the element found so far (document order, first match), so
// "//config//web" is the first "web" inside the first "config".
// Exit codes: 0 set, 1 bad arguments, 2 file not loaded, 3 element not found, 4 not saved.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "../test_marker.h"

namespace {

constexpr const wchar_t* kFileOption = L"--xml-filepath=";
constexpr const wchar_t* kPathOption = L"--xml-path=";
constexpr const wchar_t* kTypeOption = L"--type=";
constexpr const wchar_t* kAttrOption = L"--attr=";
constexpr const wchar_t* kAttributeType = L"attr";

std::string toUtf8(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), &out[0], size, nullptr, nullptr);
    return out;
}

bool takeOption(const std::wstring& argument, const wchar_t* option, std::wstring& value) {
    const std::wstring prefix(option);
    if (argument.compare(0, prefix.size(), prefix) != 0) return false;
    value = argument.substr(prefix.size());
    return true;
}

std::vector<std::string> pathNames(const std::string& path) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// First element named `name` below `node`, depth first in document order.
tinyxml2::XMLElement* findDescendant(tinyxml2::XMLNode* node, const std::string& name) {
    for (tinyxml2::XMLElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (name == child->Name()) return child;
        if (tinyxml2::XMLElement* found = findDescendant(child, name)) return found;
    }
    return nullptr;
}

// The file is opened through the wide API so that any path the caller can name is reachable.
FILE* openFile(const std::wstring& path, const wchar_t* mode) { return _wfopen(path.c_str(), mode); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    leaveTestMarker();
    std::wstring file, path, type, attribute, value;
    bool haveValue = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (takeOption(argument, kFileOption, file) || takeOption(argument, kPathOption, path) ||
            takeOption(argument, kTypeOption, type) || takeOption(argument, kAttrOption, attribute))
            continue;
        value = argument;
        haveValue = true;
    }
    if (file.empty() || path.empty() || type != kAttributeType || attribute.empty() || !haveValue) {
        std::fwprintf(stderr,
                      L"usage: service_config --xml-filepath=FILE --xml-path=PATH --type=attr --attr=NAME VALUE\n");
        return 1;
    }

    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    {
        FILE* in = openFile(file, L"rb");
        if (!in) return 2;
        const bool loaded = document.LoadFile(in) == tinyxml2::XML_SUCCESS;
        std::fclose(in);
        if (!loaded) return 2;
    }
    tinyxml2::XMLNode* node = &document;
    for (const std::string& name : pathNames(toUtf8(path))) {
        node = findDescendant(node, name);
        if (!node) return 3;
    }
    tinyxml2::XMLElement* element = node->ToElement();
    if (!element) return 3;
    element->SetAttribute(toUtf8(attribute).c_str(), toUtf8(value).c_str());

    FILE* out = openFile(file, L"wb");
    if (!out) return 4;
    const bool saved = document.SaveFile(out, false) == tinyxml2::XML_SUCCESS;
    std::fclose(out);
    return saved ? 0 : 4;
}
