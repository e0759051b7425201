// Validation of an installation path typed by the user.
#pragma once

#include <string>

namespace Base {

// True when the whole text is a drive letter c-z (either case), optionally ":\", then one or more
// of "/", "\", ASCII letters, digits, "(", ")", space, "_" and "-".
bool isValidInstallPath(const std::string& path);

}  // namespace Base
