// Whether a folder copy arrived: the copy commands report nothing reliable, so the files they
// were to produce are compared with their sources.
#pragma once

#include <string>
#include <vector>

namespace Base {

// Paths, relative to `source`, of the files in the tree under `source` whose copy under `target`
// is missing, cannot be read (held open without sharing, for one) or differs in content. Empty
// when every file arrived; a `source` that cannot be listed yields its own name.
std::vector<std::string> filesNotCopied(const std::string& source, const std::string& target);

}  // namespace Base
