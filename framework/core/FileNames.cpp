/*
 * Splits file names into folder, name and extension, rebuilds them, and asks the platform about
 * files on disk. The splitting works on the text alone: EndOfLast finds the end of the last
 * character of some kind, NameStart and ExtensionStart are built on it, and the Extract functions
 * and ChangeFileExt cut where these point. ExtractFileDir has its own scan because it must also
 * know what stands before the last delimiter.
 */
#include "framework/core/FileNames.h"

#include "framework/core/FileDates.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/FileInfo.h"
#include "framework/platform/Files.h"

namespace {

bool IsPathDelimiter(char c) { return c == '\\' || c == ':' || c == platform::PathSeparator(); }

// The index just after the last character of `name` that satisfies `is`, or 0.
template <typename Is>
size_t EndOfLast(std::string_view name, Is is) {
    // The scan runs forward from the start, because looking back from the end could not tell a
    // trail byte from a character of its own.
    size_t end = 0;
    for (size_t i = 0; i < name.size();) {
        const size_t length = AnsiCharLength(name, i);
        if (length == 1 && is(name[i])) end = i + 1;
        i += length;
    }
    return end;
}

size_t NameStart(std::string_view name) { return EndOfLast(name, IsPathDelimiter); }

// The index of the extension's "." in the name part, or npos.
size_t ExtensionStart(std::string_view name) {
    // Delimiters are searched for along with the dot, so that a dot in a folder's name does not
    // count: in "a.b\c" the last hit is the backslash, and there is no extension.
    const size_t end = EndOfLast(name, [](char c) { return c == '.' || IsPathDelimiter(c); });
    return end > 0 && name[end - 1] == '.' ? end - 1 : std::string_view::npos;
}

bool EndsWithBackslash(std::string_view name) {
    return !name.empty() && EndOfLast(name, [](char c) { return c == '\\'; }) == name.size();
}

}  // namespace

std::string ExtractFilePath(std::string_view name) { return std::string(name.substr(0, NameStart(name))); }

std::string ExtractFileDir(std::string_view name) {
    // The delimiter that ends the folder goes, unless it follows a drive or another delimiter
    // (so "C:\" and "\\" keep theirs).
    size_t end = 0;
    bool afterDelimiter = false;
    bool previousIsDelimiter = false;
    for (size_t i = 0; i < name.size();) {
        const size_t length = AnsiCharLength(name, i);
        const bool delimiter = length == 1 && IsPathDelimiter(name[i]);
        if (delimiter) {
            end = i + 1;
            // Recorded for the latest delimiter only: whether the character just before it was a
            // delimiter too.
            afterDelimiter = previousIsDelimiter;
        }
        previousIsDelimiter = delimiter;
        i += length;
    }
    // "C:\dir\f" gives "C:\dir", while "C:\f" keeps "C:\" and "C:f" keeps "C:". The test for end >
    // 1 preserves a lone root, so "\f" gives "\".
    if (end > 1 && name[end - 1] != ':' && !afterDelimiter) --end;
    return std::string(name.substr(0, end));
}

std::string ExtractFileName(std::string_view name) { return std::string(name.substr(NameStart(name))); }

std::string ExtractFileExt(std::string_view name) {
    const size_t dot = ExtensionStart(name);
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string ChangeFileExt(std::string_view name, std::string_view extension) {
    const size_t dot = ExtensionStart(name);
    // The extension is appended as given, so it must bring its own dot; an empty one removes the
    // old extension.
    return std::string(name.substr(0, dot == std::string_view::npos ? name.size() : dot)) + std::string(extension);
}

std::string IncludeTrailingBackslash(std::string_view name) {
    // Only a backslash counts as already ended, so "C:" becomes "C:\", and an empty name becomes
    // "\".
    return EndsWithBackslash(name) ? std::string(name) : std::string(name) + "\\";
}

std::string ExpandFileName(std::string_view name) { return platform::FullPathName(std::string(name)); }

bool FileExists(const std::string& name) { return platform::FileExists(name); }
bool DirectoryExists(const std::string& name) { return platform::DirectoryExists(name); }

int FileAge(const std::string& name) {
    platform::LocalTime time;
    // -1 stands both for a file whose time cannot be had and, through FileDateOf, for a year the
    // packed form cannot hold.
    if (!platform::FileModifiedTime(name, time)) return -1;
    return FileDateOf(time);
}
