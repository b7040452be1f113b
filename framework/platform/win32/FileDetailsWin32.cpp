/*
 * Answers questions about files, folders and drives through the wide Windows calls, converting
 * paths on the way in and names on the way out. Failures are reported by return value: some
 * functions give a Windows error number with 0 for success, others false, -1, an empty string or
 * the path unchanged. Times pass through the local time zone in both directions.
 */
#include <windows.h>
#include <winnetwk.h>

#include <vector>

#include "framework/platform/CodePage.h"
#include "framework/platform/FileDetails.h"
#include "framework/platform/win32/LocalTimes.h"
#include "framework/platform/win32/WidePath.h"

namespace platform {
namespace {

std::string AnsiOf(const wchar_t* wide) {
    // Windows wide characters are UTF-16 units, so copying them one by one into a u16string
    // changes nothing but the type.
    const std::wstring text(wide);
    return WideToAnsi(std::u16string(text.begin(), text.end()));
}

LocalTime LocalTimeOf(const FILETIME& stamp) {
    FILETIME local;
    SYSTEMTIME parts{};
    // A stamp that cannot be converted gives a default LocalTime, not an error.
    if (!FileTimeToLocalFileTime(&stamp, &local) || !FileTimeToSystemTime(&local, &parts)) return {};
    return ToLocalTime(parts);
}

TFolderEntry EntryOf(const WIN32_FIND_DATAW& data) {
    TFolderEntry entry;
    entry.Name = AnsiOf(data.cFileName);
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined. High 1 and low
    // 5 give 4294967301.
    entry.Size = (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    entry.Attributes = static_cast<int>(data.dwFileAttributes);
    entry.Modified = LocalTimeOf(data.ftLastWriteTime);
    return entry;
}

HANDLE AsHandle(FileHandle::THandle handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

// Appends to the list without clearing it. A pattern that matches nothing returns the Windows
// error number and leaves the list as it was.
int ListMatchingEntries(const std::string& pattern, std::vector<TFolderEntry>& entries) {
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW(WidePath(pattern).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
    // The opening call has already filled in the first match, so it is stored before the next one
    // is fetched.
    do {
        entries.push_back(EntryOf(data));
    } while (FindNextFileW(search, &data));
    FindClose(search);
    return 0;
}

int NoMoreFilesCode() { return ERROR_NO_MORE_FILES; }

int FileAttributes(const std::string& path) {
    // An empty path counts as missing without asking Windows.
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(WidePath(path).c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ? -1 : static_cast<int>(attributes);
}

int ChangeFileAttributes(const std::string& path, int attributes) {
    if (SetFileAttributesW(WidePath(path).c_str(), static_cast<DWORD>(attributes))) return 0;
    return static_cast<int>(GetLastError());
}

bool HandleModifiedTime(FileHandle::THandle handle, LocalTime& time) {
    FILETIME written;
    if (!GetFileTime(AsHandle(handle), nullptr, nullptr, &written)) return false;
    time = LocalTimeOf(written);
    return true;
}

int ChangeHandleModifiedTime(FileHandle::THandle handle, const LocalTime& time) {
    // Fields not set here stay zero, so the milliseconds of the given time are dropped.
    SYSTEMTIME parts{};
    parts.wYear = static_cast<WORD>(time.Year);
    parts.wMonth = static_cast<WORD>(time.Month);
    parts.wDay = static_cast<WORD>(time.Day);
    parts.wHour = static_cast<WORD>(time.Hour);
    parts.wMinute = static_cast<WORD>(time.Minute);
    parts.wSecond = static_cast<WORD>(time.Second);
    FILETIME local, written;
    // The chain stops at the first failure, so the error number belongs to the call that failed.
    if (!SystemTimeToFileTime(&parts, &local) || !LocalFileTimeToFileTime(&local, &written) ||
        !SetFileTime(AsHandle(handle), nullptr, nullptr, &written))
        return static_cast<int>(GetLastError());
    return 0;
}

// Drive 1 is A and 3 is C ('A' + 3 - 1); 0 means the current drive, asked for with a null root.
// The free bytes are those available to the calling user, which a quota can lower.
bool DiskSpace(int drive, std::int64_t& freeBytes, std::int64_t& totalBytes) {
    if (drive < 0 || drive > 26) return false;
    const wchar_t root[] = {static_cast<wchar_t>(L'A' + drive - 1), L':', L'\\', 0};
    ULARGE_INTEGER available, total;
    if (!GetDiskFreeSpaceExW(drive == 0 ? nullptr : root, &available, &total, nullptr)) return false;
    freeBytes = static_cast<std::int64_t>(available.QuadPart);
    totalBytes = static_cast<std::int64_t>(total.QuadPart);
    return true;
}

std::string UniversalName(const std::string& fullPath) {
    const std::wstring wide = WidePath(fullPath);
    std::vector<char> buffer(4096);
    DWORD size = static_cast<DWORD>(buffer.size());
    // A path without a network name, such as one on a local disk, fails here and comes back
    // unchanged, as does a result too long for the buffer.
    if (WNetGetUniversalNameW(wide.c_str(), UNIVERSAL_NAME_INFO_LEVEL, buffer.data(), &size) != NO_ERROR)
        return fullPath;
    // The name pointer leads into the buffer, so the text is copied out before the buffer goes.
    return AnsiOf(reinterpret_cast<UNIVERSAL_NAME_INFOW*>(buffer.data())->lpUniversalName);
}

std::string ShortPathName(const std::string& path) {
    const std::wstring wide = WidePath(path);
    // With no buffer the call returns the size needed, or 0 if it fails, for instance when the
    // file does not exist.
    const DWORD length = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (length == 0) return {};
    std::vector<wchar_t> buffer(length + 1);
    if (GetShortPathNameW(wide.c_str(), buffer.data(), length + 1) == 0) return {};
    return AnsiOf(buffer.data());
}

}  // namespace platform
