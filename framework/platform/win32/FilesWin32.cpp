/*
 * Reads, replaces and walks files and folders, turning failed Win32 calls into EOSError with the
 * system's own wording. A replacement is produced through a FileWriter into a temporary file next
 * to the target, flushed, closed and only then renamed over it, so a failure while producing
 * leaves the old content in place. A walk lists one folder completely, closes the search, then
 * visits its entries and descends, so no search handle stays open during a visit.
 */
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "framework/platform/CodePage.h"
#include "framework/platform/Files.h"
#include "framework/platform/OSError.h"
#include "framework/platform/ReadToEnd.h"
#include "framework/platform/win32/WidePath.h"

namespace platform {

void RaiseLastOSError(const std::string& what) {
    // Taken before FormatMessageA, which may set the last error itself.
    const DWORD code = GetLastError();
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    // A code without a system message still gets a text, such as "error 1234".
    std::string reason = text ? text : "error " + std::to_string(code);
    LocalFree(text);
    // System messages end in a line break, which would split the combined message.
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    throw EOSError(what + ": " + reason, static_cast<int>(code), reason);
}

namespace {

std::string AnsiName(const wchar_t* name) {
    const std::wstring wide(name);
    return WideToAnsi(std::u16string(wide.begin(), wide.end()));
}

// Sole owner of a file handle, hence not copyable. INVALID_HANDLE_VALUE marks it as empty, since
// that is how CreateFileW reports failure.
class Handle {
public:
    explicit Handle(HANDLE handle) : FHandle(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return FHandle; }
    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE; }
    // Returns true when there is nothing left to close. The handle is forgotten even if closing
    // fails, so a later Close or the destructor does not close it twice.
    bool Close() {
        const bool ok = !Valid() || CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE FHandle;
};

// Borrows both the handle and the path: the caller closes the handle, and the path string must
// outlive the writer because only a reference is kept.
class Win32FileWriter : public FileWriter {
public:
    Win32FileWriter(HANDLE file, const std::string& path) : FFile(file), FPath(path) {}
    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            // WriteFile counts in a DWORD, so a pass offers at most 1 GiB; 2.5 GiB takes at least
            // three passes. Fewer bytes may be written than offered, and the loop resumes after
            // those.
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(FFile, bytes.data(), chunk, &written, nullptr) || written == 0)
                RaiseLastOSError("cannot write \"" + FPath + "\"");
            bytes.remove_prefix(written);
        }
    }

private:
    HANDLE FFile;
    const std::string& FPath;
};

std::string TemporaryPathBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    // The process id separates running programs and the atomic counter separates calls within one:
    // "a.txt" in process 1234 first gives "a.txt.~1234-0.tmp".
    return path + ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) + ".tmp";
}

struct DirectoryEntry {
    std::string Name;
    bool IsFolder;
    std::uint64_t Size;
};

// Returns false only if the search cannot start. Entries are sorted by name, so the visiting order
// does not depend on the file system.
bool ListFolder(const std::string& folder, std::vector<DirectoryEntry>& entries) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(WidePath(folder + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return false;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        const bool link = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        const bool folderEntry = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // Linked folders are left out, as one pointing to a parent would make the walk endless;
        // linked files stay. The continue still reaches FindNextFileW in the loop's condition.
        if (link && folderEntry) continue;
        // The size comes in two halves: high 1 and low 5 make 4294967301.
        const std::uint64_t size = (std::uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        entries.push_back({AnsiName(data.cFileName), folderEntry, folderEntry ? 0 : size});
    } while (FindNextFileW(find, &data));
    FindClose(find);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    return true;
}

bool WalkBelow(const std::string& folder, const std::function<bool(const FolderEntry&)>& visit) {
    std::vector<DirectoryEntry> entries;
    // A subfolder that cannot be listed counts as empty and the walk goes on; false comes only
    // from the visitor and ends every level above.
    if (!ListFolder(folder, entries)) return true;
    for (const DirectoryEntry& entry : entries) {
        const FolderEntry visited{folder + "\\" + entry.Name, entry.Name, entry.IsFolder, entry.Size};
        if (!visit(visited)) return false;
        if (entry.IsFolder && !WalkBelow(visited.Path, visit)) return false;
    }
    return true;
}

}  // namespace

char PathSeparator() { return '\\'; }

std::string ReadWholeFile(const std::string& path, std::size_t (*room)(std::size_t size)) {
    Handle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) RaiseLastOSError("cannot open \"" + path + "\"");
    LARGE_INTEGER size{};
    // The size is only an expectation for ReadToEnd, and 0 stands for an unknown one.
    const size_t expected = GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0 ? static_cast<size_t>(size.QuadPart) : 0;
    bool failed = false;
    std::string bytes = ReadToEnd(expected, room ? room(expected) : 0, [&file](char* into, std::size_t most) -> std::ptrdiff_t {
        DWORD read = 0;
        // Returns -1 for an error, which differs from the 0 bytes read at the end of the file.
        if (!ReadFile(file.Get(), into, static_cast<DWORD>(std::min<size_t>(most, 1u << 30)), &read, nullptr)) return -1;
        return read;
    }, &failed);
    if (failed) RaiseLastOSError("cannot read \"" + path + "\"");
    return bytes;
}

void WriteFileSafely(const std::string& path, const std::function<void(FileWriter&)>& produce) {
    // Replacing a file by renaming over it would pass over its read-only mark on some systems;
    // a read-only file is refused as writing to it in place would be.
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        // Reading the attributes succeeded, so the error to be raised has to be set by hand.
        SetLastError(ERROR_ACCESS_DENIED);
        RaiseLastOSError("cannot replace \"" + path + "\"");
    }
    // Staying in the target's folder keeps both names on one volume, which the final move needs as
    // it does not allow copying.
    const std::string temporary = TemporaryPathBeside(path);
    const std::wstring wideTemporary = WidePath(temporary);
    // CREATE_NEW refuses an existing name. This stands before the try block, so a file made by
    // someone else is never deleted by the cleanup.
    Handle file(CreateFileW(wideTemporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                            nullptr));
    if (!file.Valid()) RaiseLastOSError("cannot create \"" + temporary + "\"");
    try {
        Win32FileWriter writer(file.Get(), temporary);
        produce(writer);
        if (!FlushFileBuffers(file.Get())) RaiseLastOSError("cannot write \"" + temporary + "\"");
        // Must precede the move: the file was opened without sharing, and an open handle would
        // block its renaming.
        if (!file.Close()) RaiseLastOSError("cannot write \"" + temporary + "\"");
        if (!MoveFileExW(wideTemporary.c_str(), WidePath(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            RaiseLastOSError("cannot replace \"" + path + "\"");
    } catch (...) {
        // The open handle would also block the deletion; if it is already closed, this does
        // nothing.
        file.Close();
        DeleteFileW(wideTemporary.c_str());
        throw;
    }
}

void WalkFolder(const std::string& root, const std::function<bool(const FolderEntry&)>& visit) {
    std::string folder = root;
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    const DWORD attributes = GetFileAttributesW(WidePath(folder).c_str());
    // A plain file has readable attributes and leaves no error behind, so one is supplied for the
    // message.
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        SetLastError(ERROR_DIRECTORY);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        RaiseLastOSError("cannot read folder \"" + root + "\"");
    // The result is dropped because a visitor ending the walk early is no error.
    WalkBelow(folder, visit);
}

}  // namespace platform
