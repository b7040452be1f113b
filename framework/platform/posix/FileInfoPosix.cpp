/*
 * Looks up what a path names, gives file and clock times in local time, and works out full path
 * names. The file queries go through StatPath, which refuses an empty path and follows symbolic
 * links, and both time queries convert through ToLocalTime. Failures come back as false or as the
 * path unchanged rather than as exceptions.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "framework/platform/FileInfo.h"
#include "framework/platform/posix/LocalTimes.h"

namespace platform {
namespace {

bool StatPath(const std::string& path, struct stat& info) { return !path.empty() && ::stat(path.c_str(), &info) == 0; }

// Only A to Z are folded; other bytes, such as those of accented letters in UTF-8, must be equal.
bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

LocalTime ToLocalTime(std::time_t seconds, long nanoseconds) {
    std::tm parts{};
    ::localtime_r(&seconds, &parts);
    LocalTime time;
    time.Year = parts.tm_year + 1900;
    time.Month = parts.tm_mon + 1;
    time.Day = parts.tm_mday;
    time.Hour = parts.tm_hour;
    time.Minute = parts.tm_min;
    time.Second = parts.tm_sec;
    // Nanoseconds are cut, not rounded, so 999999999 gives 999 and never reaches 1000.
    time.Milliseconds = static_cast<int>(nanoseconds / 1000000);
    return time;
}

bool FileExists(const std::string& path) {
    struct stat info;
    // Anything that exists and is not a folder counts as a file, devices included.
    return StatPath(path, info) && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat info;
    return StatPath(path, info) && S_ISDIR(info.st_mode);
}

bool FileModifiedTime(const std::string& path, LocalTime& time) {
    struct stat info;
    if (!StatPath(path, info) || S_ISDIR(info.st_mode)) return false;
    time = ToLocalTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    return true;
}

LocalTime CurrentLocalTime() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return ToLocalTime(now.tv_sec, now.tv_nsec);
}

int LocalTimeBiasMinutes() {
    // tzset reads TZ afresh and sets the standard time's offset, in seconds west of UTC.
    ::tzset();
    // The sign is positive west of UTC: nine hours east is -32400 seconds and gives -540.
    return static_cast<int>(::timezone / 60);
}

std::string FullPathName(const std::string& path) {
    std::string joined = path;
    if (path.empty() || path[0] != '/') {
        std::vector<char> buffer(4096);
        while (!::getcwd(buffer.data(), buffer.size())) {
            // ERANGE means the buffer is too small, so it is doubled; any other failure gives the
            // path back as it came.
            if (errno != ERANGE) return path;
            buffer.resize(buffer.size() * 2);
        }
        joined = std::string(buffer.data()) + "/" + path;
    }
    // The path is resolved by its text alone, without following links or checking that it exists.
    // "/a/./b//../c" collects a and b, drops b at "..", and ends as "/a/c"; a ".." at the root is
    // ignored.
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        const std::string name = joined.substr(start, end - start);
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& name : names) result += "/" + name;
    // A trailing slash survives, and a path with no names left becomes "/".
    if (result.empty() || (!joined.empty() && joined.back() == '/' && !names.empty())) result += "/";
    return result;
}

std::string ExistingFileNameIgnoringCase(const std::string& path) {
    struct stat info;
    // An exact match wins, so the folder is searched only when the name as given is not found.
    if (StatPath(path, info)) return path;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return path;
    std::string found = path;
    while (const dirent* entry = ::readdir(dir)) {
        if (SameIgnoringAsciiCase(entry->d_name, name)) {
            // Only the last name is matched loosely; the folder part must already have the right
            // case. If several names fit, the first one readdir returns is taken.
            found = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace platform
