#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Whole-file reading, safe writing and folder walking. Paths are the program's ANSI text on
// Windows and the file system's own bytes on POSIX. Failures raise platform::EOSError.
namespace platform {

// The folder separator of the platform: "\" on Windows, "/" on POSIX.
char PathSeparator();

// With `room`, the string has room for room(size) bytes more, not yet written: a reader that
// grows the text in place (adding line ends) then needs no second buffer.
std::string ReadWholeFile(const std::string& path, std::size_t (*room)(std::size_t size) = nullptr);

// Receives the bytes of a file being written safely.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    virtual void Write(std::string_view bytes) = 0;
};

// Writes a file through a temporary file beside it that replaces the old file only once every
// byte is on disk. If `produce` throws or a write fails, the temporary file is removed, the old
// file stays as it was and the exception passes to the caller.
void WriteFileSafely(const std::string& path, const std::function<void(FileWriter&)>& produce);
void WriteFileSafely(const std::string& path, std::string_view bytes);

struct FolderEntry {
    std::string Path;   // the root joined with the names below it
    std::string Name;
    bool IsFolder = false;
    std::uint64_t Size = 0;
};

// Visits every file and folder below `root`, depth first, each folder's entries in name order,
// a folder before its contents; links to folders are not followed. Returning false from `visit`
// ends the walk. A folder that cannot be read below the root is passed over.
void WalkFolder(const std::string& root, const std::function<bool(const FolderEntry&)>& visit);

}  // namespace platform
