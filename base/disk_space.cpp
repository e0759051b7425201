/*
 * Converts a drive's free clusters into whole megabytes, and finds the drive's free space by its
 * root directory, built from the path's first character.
 */
#include "base/disk_space.h"

#include <windows.h>

namespace Base {

int freeMegabytes(uint64_t freeClusters, uint64_t sectorsPerCluster, uint64_t bytesPerSector) {
    const double bytes = static_cast<double>(freeClusters) * static_cast<double>(sectorsPerCluster) *
                         static_cast<double>(bytesPerSector);
    // Example: 1000 clusters × 8 sectors × 512 bytes = 4,096,000 bytes, which gives 3.906 and
    // truncates to 3.
    return static_cast<int>(bytes / (1024.0 * 1024.0 * 1024.0) * 1024.0);
}

int freeSpaceMB(const std::string& path) {
    if (path.empty()) return 0;
    // The byte goes through unsigned char, so a letter above 127 is not sign-extended into the
    // wchar_t.
    const std::wstring root = {static_cast<wchar_t>(static_cast<unsigned char>(path[0])), L':', L'\\'};
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!GetDiskFreeSpaceW(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters)) return 0;
    return freeMegabytes(freeClusters, sectorsPerCluster, bytesPerSector);
}

}  // namespace Base
