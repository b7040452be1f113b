/*
 * Lists folder entries by mask and reads or changes attributes, modified times and disk figures
 * through POSIX calls, with results shaped as Windows gives them. The listing and the single-path
 * query share AttributesOf, which works attributes out from the stat mode and the name. The
 * listing and the two change functions return 0 or an errno value, while FileAttributes returns -1
 * for a path it cannot look at.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "framework/platform/FileDetails.h"
#include "framework/platform/posix/LocalTimes.h"

namespace platform {
namespace {

constexpr int ReadOnlyBit = 1, HiddenBit = 2, DirectoryBit = 16;

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// "*" any run, "?" one byte, any other byte itself regardless of ASCII case; a mask ending in ".*"
// also takes names without an extension, as Windows searches do.
bool Matches(const char* name, const char* mask) {
    if (*mask == '\0') return *name == '\0';
    // The star first tries to stand for nothing, then takes one byte of the name and tries again.
    // With "*.c" and "a.b.c" it grows until it has taken "a.b", and the remaining ".c" then
    // matches.
    if (*mask == '*') return Matches(name, mask + 1) || (*name != '\0' && Matches(name + 1, mask));
    // For "README" and "*.*" the star takes all six letters, which leaves an empty name against
    // ".*" and so a match.
    if (*name == '\0') return mask[0] == '.' && mask[1] == '*' && mask[2] == '\0';
    return (*mask == '?' || Folded(*mask) == Folded(*name)) && Matches(name + 1, mask + 1);
}

int AttributesOf(const std::string& name, const struct stat& info) {
    int attributes = 0;
    if (!(info.st_mode & S_IWUSR)) attributes |= ReadOnlyBit;
    // The size test keeps "." from counting as hidden and the last test does the same for "..",
    // while ".profile" gets the bit.
    if (name.size() > 1 && name[0] == '.' && name != "..") attributes |= HiddenBit;
    if (S_ISDIR(info.st_mode)) attributes |= DirectoryBit;
    return attributes;
}

std::string LastName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int ListMatchingEntries(const std::string& pattern, std::vector<TFolderEntry>& entries) {
    const std::size_t slash = pattern.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
    const std::string mask = LastName(pattern);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return errno;
    const std::string prefix = slash == std::string::npos ? std::string() : folder;
    while (const dirent* found = ::readdir(dir)) {
        struct stat info;
        // stat follows symbolic links, so a link is listed with its target's size and kind, and
        // one whose target is gone is left out.
        if (!Matches(found->d_name, mask.c_str()) || ::stat((prefix + found->d_name).c_str(), &info) != 0) continue;
        TFolderEntry entry;
        entry.Name = found->d_name;
        entry.Size = S_ISDIR(info.st_mode) ? 0 : static_cast<std::int64_t>(info.st_size);
        entry.Attributes = AttributesOf(entry.Name, info);
        entry.Modified = ToLocalTime(info.st_mtim.tv_sec, 0);
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    // Entries are appended without clearing the list, so the caller must pass it in empty for
    // ENOENT to mean that nothing matched.
    return entries.empty() ? ENOENT : 0;
}

int NoMoreFilesCode() { return ENOENT; }

int FileAttributes(const std::string& path) {
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return -1;
    return AttributesOf(LastName(path), info);
}

int ChangeFileAttributes(const std::string& path, int attributes) {
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return errno;
    // Only the owner's write bit follows the request: 0644 becomes 0444 when read-only is set, and
    // 0444 becomes 0644 when it is not. The other attribute bits are ignored.
    const mode_t mode = (attributes & ReadOnlyBit) ? (info.st_mode & ~S_IWUSR) : (info.st_mode | S_IWUSR);
    return ::chmod(path.c_str(), mode & 07777) == 0 ? 0 : errno;
}

bool HandleModifiedTime(FileHandle::THandle handle, LocalTime& time) {
    struct stat info;
    if (::fstat(static_cast<int>(handle), &info) != 0) return false;
    time = ToLocalTime(info.st_mtim.tv_sec, 0);
    return true;
}

int ChangeHandleModifiedTime(FileHandle::THandle handle, const LocalTime& time) {
    // mktime would make another day of a day the month does not have, as Windows does not.
    if (time.Month < 1 || time.Month > 12 || time.Day < 1 || time.Day > 31 || time.Hour > 23 || time.Minute > 59 ||
        time.Second > 59)
        return EINVAL;
    std::tm parts{};
    // tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    parts.tm_year = time.Year - 1900;
    parts.tm_mon = time.Month - 1;
    parts.tm_mday = time.Day;
    parts.tm_hour = time.Hour;
    parts.tm_min = time.Minute;
    parts.tm_sec = time.Second;
    // A negative value leaves it to mktime to find out whether daylight saving time applies at
    // that moment.
    parts.tm_isdst = -1;
    const std::time_t seconds = ::mktime(&parts);
    if (seconds == static_cast<std::time_t>(-1)) return EINVAL;
    // The first element is the access time, which UTIME_OMIT leaves as it was.
    const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    return ::futimens(static_cast<int>(handle), times) == 0 ? 0 : errno;
}

// POSIX has one tree and no drive letters: only the current folder's disk is known.
bool DiskSpace(int drive, std::int64_t& freeBytes, std::int64_t& totalBytes) {
    struct statvfs info;
    if (drive != 0 || ::statvfs(".", &info) != 0) return false;
    // f_bavail counts the blocks open to ordinary users, which can be fewer than all free blocks.
    freeBytes = static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
    totalBytes = static_cast<std::int64_t>(info.f_blocks) * static_cast<std::int64_t>(info.f_frsize);
    return true;
}

std::string UniversalName(const std::string& fullPath) { return fullPath; }

// POSIX names have no short form: an existing path is its own.
std::string ShortPathName(const std::string& path) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 ? path : std::string();
}

}  // namespace platform
