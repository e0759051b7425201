// Dotted-version comparison ("1.7.0" against "1.6.9").
#pragma once

#include <string>

namespace Base {

// Results of compareVersions; single bits so that callers can test a set of them with a mask.
enum VersionOrder : int {
    kVersionEqual = 1,
    kVersionNewer = 2,  // the new version is higher than the installed one
    kVersionOlder = 4,  // the new version is lower than the installed one
};

// Compares part by part from the left; each part is read as a decimal integer (leading digits,
// none gives 0). Parts beyond the shorter text are ignored, so "1.7" equals "1.7.0".
int compareVersions(const std::string& newVersion, const std::string& installedVersion);
// True when the comparison result shares a bit with `mask` (3: equal or higher).
bool versionMatches(const std::string& newVersion, const std::string& installedVersion, int mask);

}  // namespace Base
