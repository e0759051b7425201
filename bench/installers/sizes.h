// Sizes for the installer-size figure: files, folders, and what an executable's resources weigh.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Bench {

struct TreeSize {
    uint64_t bytes = 0;
    size_t files = 0;
};
TreeSize treeSize(const std::string& directory);
uint64_t fileBytes(const std::string& path);
// Bytes of the executable's resources by type ("BITMAP", "EXE", "XML", ... or "#<number>" for the
// other numbered types); empty when it cannot be read.
std::map<std::string, uint64_t> resourceBytesByType(const std::string& exe);

}  // namespace Bench
