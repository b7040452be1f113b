/*
 * Offers files by integer handle, changes to files and folders, and path helpers on top of the
 * platform layer. The handle functions convert the int to the system's handle type and back and
 * turn failures into -1, while the file and folder changes turn the platform's zero code into
 * true. The path helpers work on the text of names, except FileSearch, which tests for files on
 * disk.
 */
#include "framework/core/FileRoutines.h"

#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/FileNames.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/FileHandle.h"
#include "framework/platform/FileOperations.h"
#include "framework/platform/Files.h"
#include "framework/core/StringCompare.h"

namespace {

namespace handles = platform::FileHandle;

handles::THandle SystemHandle(int handle) { return static_cast<handles::THandle>(handle); }

int Held(handles::THandle handle) { return static_cast<int>(handle); }

// Any negative result becomes -1. The callers ask for no more than an int's worth of bytes, so the
// count done fits in an int.
int Count(std::int64_t count) { return count < 0 ? -1 : static_cast<int>(count); }

bool IsFolderDelimiter(char c) { return c == '\\' || c == '/'; }

// The folders of a path after its drive, without empty ones.
std::vector<std::string> Folders(std::string_view path) {
    std::vector<std::string> folders;
    std::string current;
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t length = AnsiCharLength(path, i);
        if (length == 1 && IsFolderDelimiter(path[i])) {
            // A leading or repeated delimiter finds nothing collected and adds no folder, so
            // "\a\\b\" gives "a" and "b".
            if (!current.empty()) folders.push_back(current);
            current.clear();
        } else {
            current.append(path.substr(i, length));
        }
        i += length;
    }
    if (!current.empty()) folders.push_back(current);
    return folders;
}

}  // namespace

int FileOpen(const std::string& name, unsigned mode) {
    try {
        // The platform reports a failed open by throwing, which is turned into -1 here because
        // callers test the handle instead of catching.
        return Held(handles::Open(name, mode));
    } catch (const Exception&) {
        return -1;
    }
}

int FileCreate(const std::string& name) {
    try {
        return Held(handles::Create(name));
    } catch (const Exception&) {
        return -1;
    }
}

int FileRead(int handle, void* buffer, int count) {
    // A negative count is refused before it reaches the platform call.
    if (count < 0) return -1;
    return Count(handles::Read(SystemHandle(handle), buffer, count));
}

int FileWrite(int handle, const void* buffer, int count) {
    if (count < 0) return -1;
    return Count(handles::Write(SystemHandle(handle), buffer, count));
}

int FileSeek(int handle, int offset, int origin) {
    // The answer is cut to an int, so this overload suits positions that fit in one; a 64-bit
    // offset selects the other overload.
    return static_cast<int>(handles::Seek(SystemHandle(handle), offset, origin));
}

std::int64_t FileSeek(int handle, std::int64_t offset, int origin) { return handles::Seek(SystemHandle(handle), offset, origin); }

void FileClose(int handle) {
    // Lets a caller close what FileOpen or FileCreate answered without first testing it for -1.
    if (handle != -1) handles::Close(SystemHandle(handle));
}

bool DeleteFile(const std::string& name) { return platform::RemoveFile(name) == 0; }
bool RenameFile(const std::string& oldName, const std::string& newName) {
    return platform::MoveWithoutReplacing(oldName, newName) == 0;
}

std::string GetCurrentDir() { return platform::CurrentFolder(); }
bool SetCurrentDir(const std::string& dir) { return platform::ChangeCurrentFolder(dir) == 0; }
bool CreateDir(const std::string& dir) { return platform::MakeFolder(dir) == 0; }
bool RemoveDir(const std::string& dir) { return platform::RemoveFolder(dir) == 0; }

std::string ExtractFileDrive(std::string_view name) {
    if (name.size() >= 2 && name[1] == ':') return std::string(name.substr(0, 2));
    if (name.size() < 2 || name[0] != '\\' || name[1] != '\\') return {};
    // "\\server\share": up to the delimiter after the share's name.
    int delimiters = 0;
    // Starts behind the two leading backslashes and stops at the second one after them:
    // "\\srv\data\x" gives "\\srv\data". A name that ends sooner is returned whole. Stepping by
    // whole characters keeps trail bytes from being counted.
    std::size_t i = 2;
    for (; i < name.size(); i += AnsiCharLength(name, i))
        if (name[i] == '\\' && ++delimiters == 2) break;
    return std::string(name.substr(0, i));
}

std::string ExtractRelativePath(std::string_view baseName, std::string_view destName) {
    const std::string baseDrive = ExtractFileDrive(baseName), destDrive = ExtractFileDrive(destName);
    if (AnsiCompareText(baseDrive, destDrive) != 0) return std::string(destName);
    // The drives are cut off first so that they do not count as folders. ExtractFilePath drops
    // whatever follows the last delimiter, so a base that is itself a folder has to end in one, or
    // its last part is taken for a file name.
    const std::string basePath = ExtractFilePath(baseName.substr(baseDrive.size()));
    const std::string destPath = ExtractFilePath(destName.substr(destDrive.size()));
    const std::vector<std::string> from = Folders(basePath), to = Folders(destPath);
    std::size_t common = 0;
    while (common < from.size() && common < to.size() && AnsiCompareText(from[common], to[common]) == 0) ++common;
    std::string result;
    // From "C:\a\b\x.txt" to "C:\a\c\y.txt" the folders share only "a", so one "..\" leaves "b",
    // then "c\" and the name follow: "..\c\y.txt". Folders are compared as text, so a ".." already
    // in a path is not resolved.
    for (std::size_t i = common; i < from.size(); ++i) result += "..\\";
    for (std::size_t i = common; i < to.size(); ++i) result += to[i] + "\\";
    return result + ExtractFileName(destName);
}

std::string FileSearch(std::string_view name, std::string_view dirList) {
    const std::string wanted(name);
    // The name is tried as given before any folder of the list, so a file found that way wins over
    // those in the list.
    if (FileExists(wanted)) return wanted;
    std::size_t start = 0;
    // An empty list still makes one pass, with an empty entry that is skipped. The loop ends
    // because start moves past the size once the last entry is done.
    while (start <= dirList.size()) {
        std::size_t end = dirList.find(';', start);
        if (end == std::string_view::npos) end = dirList.size();
        const std::string dir(dirList.substr(start, end - start));
        if (!dir.empty()) {
            // The last byte may look like a backslash and yet be the trail byte of a double-byte
            // character. Only when the last character is a single byte does the folder already end
            // in a delimiter; otherwise one is added.
            const bool ended = IsFolderDelimiter(dir.back()) && AnsiLastChar(dir).size() == 1;
            const std::string candidate = dir + (ended ? "" : std::string(1, platform::PathSeparator())) + wanted;
            if (FileExists(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}
