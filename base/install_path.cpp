#include "base/install_path.h"

#include <regex>

namespace Base {

namespace {
// ECMAScript, case-sensitive as written; matched against the whole text.
constexpr const char* kInstallPathPattern = R"re(^[c-zC-Z](:\\)?[\/\\A-Za-z0-9\(\) _-]+$)re";
}  // namespace

bool isValidInstallPath(const std::string& path) {
    static const std::regex pattern(kInstallPathPattern, std::regex::ECMAScript);
    return std::regex_match(path, pattern);
}

}  // namespace Base
