// Free space of a drive, as the installer's space checks count it.
#pragma once

#include <cstdint>
#include <string>

namespace Base {

// Free megabytes from the three figures Windows reports: bytes / 2^30 * 1024, truncated.
int freeMegabytes(uint64_t freeClusters, uint64_t sectorsPerCluster, uint64_t bytesPerSector);
// Free megabytes of the drive whose letter starts `path` (its root "X:\"); 0 when unreadable.
int freeSpaceMB(const std::string& path);

}  // namespace Base
