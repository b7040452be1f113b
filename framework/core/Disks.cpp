/*
 * Answers questions about drives and file names through the platform layer, giving -1 where a
 * drive's space cannot be read and making names full before they are converted.
 */
#include "framework/core/Disks.h"

#include "framework/core/FileNames.h"
#include "framework/platform/FileDetails.h"

std::int64_t DiskFree(std::uint8_t drive) {
    std::int64_t freeBytes = 0, totalBytes = 0;
    return platform::DiskSpace(drive, freeBytes, totalBytes) ? freeBytes : -1;
}

std::int64_t DiskSize(std::uint8_t drive) {
    std::int64_t freeBytes = 0, totalBytes = 0;
    return platform::DiskSpace(drive, freeBytes, totalBytes) ? totalBytes : -1;
}

// A relative name is first completed by ExpandFileName.
std::string ExpandUNCFileName(const std::string& fileName) { return platform::UniversalName(ExpandFileName(fileName)); }

std::string ExtractShortPathName(const std::string& fileName) { return platform::ShortPathName(ExpandFileName(fileName)); }
