// Editing of the modules' XML settings files: loaded with entities processed and whitespace kept,
// elements found by name as direct children, saved back indented to the same path.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace SetUp {

// Loads `file`, lets `edit` change its root element and saves it. Nothing happens when the file
// does not load or has no root. True when the file loaded.
bool editXmlFile(const std::string& file, const std::function<void(tinyxml2::XMLElement& root)>& edit);
// Reads `file` without saving; false when it does not load.
bool readXmlFile(const std::string& file, const std::function<void(const tinyxml2::XMLElement& root)>& read);

// The element reached from `from` through direct children of these names, or null.
tinyxml2::XMLElement* childPath(tinyxml2::XMLElement* from, std::initializer_list<const char*> names);
const tinyxml2::XMLElement* childPath(const tinyxml2::XMLElement* from, std::initializer_list<const char*> names);

// Sets the text of the element at `names` under `root`; a missing element is skipped.
void setTextAt(tinyxml2::XMLElement& root, std::initializer_list<const char*> names, const std::string& value);
// The text of the element at `names`; empty when it or its text is missing.
std::string textAt(const tinyxml2::XMLElement& root, std::initializer_list<const char*> names);

}  // namespace SetUp
