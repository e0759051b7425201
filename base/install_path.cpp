#include "base/install_path.h"

#include <algorithm>
#include <cstring>
#include <regex>

namespace Base {

namespace {
// ECMAScript, case-sensitive as written; matched against the whole text.
constexpr const char* kInstallPathPattern = R"re(^[c-zC-Z](:\\)?[\/\\A-Za-z0-9\(\) _-]+$)re";
// std::regex matches one recursion level per character, so a pasted text of some thousand
// characters would overflow the stack. The pattern therefore sees only the head of the text; past
// its drive part the pattern takes only characters of its last class, which the tail is held to.
constexpr size_t kMatchedHead = 260;
constexpr const char* kPathPunctuation = "/\\() _-";

bool isPathCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           (c != '\0' && std::strchr(kPathPunctuation, c) != nullptr);
}
}  // namespace

bool isValidInstallPath(const std::string& path) {
    static const std::regex pattern(kInstallPathPattern, std::regex::ECMAScript);
    const size_t head = std::min(path.size(), kMatchedHead);
    return std::regex_match(path.begin(), path.begin() + head, pattern) &&
           std::all_of(path.begin() + head, path.end(), isPathCharacter);
}

}  // namespace Base
