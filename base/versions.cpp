#include "base/versions.h"

#include <cstdlib>
#include <vector>

namespace Base {
namespace {

std::vector<std::string> splitParts(const std::string& version) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

// strtol rules: leading blanks and a sign are accepted, digits are read up to the first other
// character, no digits give 0, and a part too large for the type saturates instead of wrapping.
long long partValue(const std::string& part) { return std::strtoll(part.c_str(), nullptr, 10); }

}  // namespace

int compareVersions(const std::string& newVersion, const std::string& installedVersion) {
    std::vector<std::string> newParts = splitParts(newVersion);
    std::vector<std::string> installedParts = splitParts(installedVersion);
    size_t common = newParts.size() < installedParts.size() ? newParts.size() : installedParts.size();
    for (size_t i = 0; i < common; ++i) {
        long long n = partValue(newParts[i]);
        long long installed = partValue(installedParts[i]);
        if (n > installed) return kVersionNewer;
        if (n < installed) return kVersionOlder;
    }
    return kVersionEqual;
}

bool versionMatches(const std::string& newVersion, const std::string& installedVersion, int mask) {
    return (compareVersions(newVersion, installedVersion) & mask) != 0;
}

}  // namespace Base
