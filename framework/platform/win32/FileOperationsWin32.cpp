/*
 * Reads and changes the current folder, and makes, removes and moves folders and files through the
 * wide Win32 calls. Reading the folder throws on failure, while the other operations return 0 or
 * the Win32 error code.
 */
#include <windows.h>

#include <vector>

#include "framework/platform/CodePage.h"
#include "framework/platform/FileOperations.h"
#include "framework/platform/OSError.h"
#include "framework/platform/win32/WidePath.h"

namespace platform {
namespace {

// Called within the full expression that holds the WidePath temporaries, so the code is read
// before they are freed.
int Outcome(BOOL succeeded) { return succeeded ? 0 : static_cast<int>(GetLastError()); }

}  // namespace

std::string CurrentFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
        if (length == 0) RaiseLastOSError("cannot read the current folder");
        // On success the length leaves out the terminator; a buffer too small yields the size
        // needed, so the loop grows it and asks again.
        if (length < buffer.size()) return WideToAnsi(std::u16string(buffer.data(), buffer.data() + length));
        buffer.resize(length + 1);
    }
}

int ChangeCurrentFolder(const std::string& path) { return Outcome(SetCurrentDirectoryW(WidePath(path).c_str())); }

int MakeFolder(const std::string& path) { return Outcome(CreateDirectoryW(WidePath(path).c_str(), nullptr)); }

int RemoveFolder(const std::string& path) { return Outcome(RemoveDirectoryW(WidePath(path).c_str())); }

// Without options the move fails on an existing target instead of replacing it.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    return Outcome(MoveFileW(WidePath(from).c_str(), WidePath(to).c_str()));
}

int RemoveFile(const std::string& path) { return Outcome(DeleteFileW(WidePath(path).c_str())); }

}  // namespace platform
