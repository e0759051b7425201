// Nested installers: images of this same program for another product of the family, carried as
// "EXE" resources (the platform's client and ADS installers). Every nested run starts here, so
// that how a nested run is started, and told apart from a run of its own, is decided in one place.
#pragma once

#include <string>

#include "base/child_process.h"

namespace Base {

// Writes the "EXE" resource `resourceId` into the temporary folder as `fileName` and runs it there
// through the command interpreter, hidden, with `arguments` (already quoted as they must reach it),
// waiting up to timeoutMs (INFINITE: no limit). Not started when the resource cannot be written.
ChildResult runNestedImage(const std::string& fileName, int resourceId, const std::string& arguments,
                           unsigned long timeoutMs);

}  // namespace Base
