/*
 * Loads an XML settings file with its whitespace preserved and lets a callback read or change the
 * root element. A changed document is written back through a temporary file. The path helpers walk
 * first child elements by name and read or set their text, doing nothing when an element is
 * missing.
 */
#include "base/xml_settings.h"

#include <windows.h>

#include <tinyxml2.h>

#include "base/text.h"

namespace SetUp {

namespace {
bool load(tinyxml2::XMLDocument& doc, const std::string& file) {
    // A file that parses but has no root element counts as a failure, so the callbacks always get
    // a root.
    return doc.LoadFile(file.c_str()) == tinyxml2::XML_SUCCESS && doc.RootElement();
}

std::string printed(const tinyxml2::XMLDocument& doc) {
    // The document is printed to memory only, to compare it before and after the edit.
    tinyxml2::XMLPrinter printer(nullptr, false);
    doc.Print(&printer);
    return printer.CStr();
}
}  // namespace

bool editXmlFile(const std::string& file, const std::function<void(tinyxml2::XMLElement& root)>& edit) {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!load(doc, file)) return false;
    const std::string before = printed(doc);
    edit(*doc.RootElement());
    // A file the edit did not change keeps its bytes. A changed one is written beside it and then
    // moved over it, so that a failed write never leaves a truncated settings file.
    if (printed(doc) == before) return true;
    // The ".saving" sibling is deleted when writing it or moving it fails. The function still
    // returns true, so false means only that the file could not be loaded.
    const std::string written = file + ".saving";
    if (doc.SaveFile(written.c_str(), false) != tinyxml2::XML_SUCCESS ||
        !MoveFileExW(Base::toWide(written).c_str(), Base::toWide(file).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        DeleteFileW(Base::toWide(written).c_str());
    return true;
}

bool readXmlFile(const std::string& file, const std::function<void(const tinyxml2::XMLElement& root)>& read) {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!load(doc, file)) return false;
    read(*doc.RootElement());
    return true;
}

tinyxml2::XMLElement* childPath(tinyxml2::XMLElement* from, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A missing element anywhere on the way ends the walk with nullptr; an empty name list
        // returns the start element.
        if (!from) return nullptr;
        from = from->FirstChildElement(name);
    }
    return from;
}

const tinyxml2::XMLElement* childPath(const tinyxml2::XMLElement* from, std::initializer_list<const char*> names) {
    return childPath(const_cast<tinyxml2::XMLElement*>(from), names);
}

void setTextAt(tinyxml2::XMLElement& root, std::initializer_list<const char*> names, const std::string& value) {
    if (tinyxml2::XMLElement* element = childPath(&root, names)) element->SetText(value.c_str());
}

std::string textAt(const tinyxml2::XMLElement& root, std::initializer_list<const char*> names) {
    const tinyxml2::XMLElement* element = childPath(&root, names);
    const char* text = element ? element->GetText() : nullptr;
    // A missing element and an element without text both give an empty string.
    return text ? text : "";
}

}  // namespace SetUp
