/*
 * Looks up file existence, modification times, the clock and full paths. The existence checks
 * share one attribute query and differ only in the directory bit, and both time functions go
 * through the same field-by-field conversion, which other Windows sources use too.
 */
#include <windows.h>

#include <vector>

#include "framework/platform/CodePage.h"
#include "framework/platform/FileInfo.h"
#include "framework/platform/win32/LocalTimes.h"
#include "framework/platform/win32/WidePath.h"

namespace platform {
namespace {

DWORD Attributes(const std::string& path) {
    // The value for an empty path is the one Windows gives for a missing file, so callers need one
    // test.
    return path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(WidePath(path).c_str());
}

}  // namespace

LocalTime ToLocalTime(const SYSTEMTIME& parts) {
    LocalTime time;
    time.Year = parts.wYear;
    time.Month = parts.wMonth;
    time.Day = parts.wDay;
    time.Hour = parts.wHour;
    time.Minute = parts.wMinute;
    time.Second = parts.wSecond;
    time.Milliseconds = parts.wMilliseconds;
    return time;
}

bool FileExists(const std::string& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileModifiedTime(const std::string& path, LocalTime& time) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    // Folders are refused, and the caller's time is left untouched on every failure.
    if (path.empty() || !GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    FILETIME local;
    SYSTEMTIME parts;
    if (!FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) || !FileTimeToSystemTime(&local, &parts)) return false;
    time = ToLocalTime(parts);
    return true;
}

LocalTime CurrentLocalTime() {
    SYSTEMTIME parts;
    GetLocalTime(&parts);
    return ToLocalTime(parts);
}

int LocalTimeBiasMinutes() {
    TIME_ZONE_INFORMATION zone;
    // A zone nine hours ahead of UTC gives -540; 0 also stands for a failed query.
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return 0;
    return static_cast<int>(zone.Bias);
}

std::string FullPathName(const std::string& path) {
    const std::wstring wide = WidePath(path);
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        if (length == 0) return path;
        // On success the length leaves out the closing zero; otherwise it is the size needed, and
        // the loop tries again with a larger buffer.
        if (length < buffer.size()) {
            const std::u16string full(buffer.data(), buffer.data() + length);
            return WideToAnsi(full);
        }
        buffer.resize(length + 1);
    }
}

// Windows ignores case in file names by default, so the path is returned unchecked.
std::string ExistingFileNameIgnoringCase(const std::string& path) { return path; }

}  // namespace platform
