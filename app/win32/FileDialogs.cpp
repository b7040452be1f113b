/*
 * Runs the Windows open and save dialogs and turns their result buffers into path strings. The
 * open dialog allows several files, so its buffer goes through SelectedPaths, while the save
 * dialog yields a single path. Both leave the caller's folder alone unless a file was chosen.
 */
#include "app/win32/FileDialogs.h"

#include <cstring>

#include "app/win32/MainTexts.h"
#include "framework/core/FileNames.h"

namespace {

constexpr std::size_t OpenBufferSize = 100000;

}  // namespace

// The buffer must end with two zero bytes, even when empty, because the byte after the first
// string is read to tell the two layouts apart. For example, "C:\a", "x.txt", "y.txt" gives
// C:\a\x.txt and C:\a\y.txt.
std::vector<std::string> SelectedPaths(const char* buffer) {
    std::vector<std::string> paths;
    const std::string first = buffer;
    const char* next = buffer + first.size() + 1;
    if (*next == '\0') {
        if (!first.empty()) paths.push_back(first);
        return paths;
    }
    const std::string folder = IncludeTrailingBackslash(first);
    for (; *next; next += std::strlen(next) + 1) {
        const std::string name = next;
        paths.push_back(name.find(":\\") != std::string::npos ? name : folder + name);
    }
    return paths;
}

bool ShowOpenFileDialog(HWND owner, const std::string& filter, std::string& lastFolder, std::vector<std::string>& paths) {
    std::vector<char> result(OpenBufferSize, '\0');
    // A remembered folder that no longer exists is replaced by the drive root for this call only.
    const std::string start = DirectoryExists(lastFolder) ? lastFolder : "C:\\";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = result.data();
    dialog.nMaxFile = static_cast<DWORD>(result.size());
    dialog.lpstrInitialDir = start.c_str();
    dialog.Flags = OpenDialogFlags | OFN_ALLOWMULTISELECT | OFN_EXPLORER;
    if (!GetOpenFileNameA(&dialog)) return false;
    for (const std::string& path : SelectedPaths(result.data())) {
        paths.push_back(path);
        // With several files, the folder of the last one is what remains.
        lastFolder = ExtractFilePath(path);
    }
    return true;
}

std::string ShowSaveFileDialog(HWND owner, const std::string& filter, const std::string& defaultExt, int filterIndex,
                               std::string& lastFolder) {
    char result[MAX_PATH] = {};
    char title[MAX_PATH] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(filterIndex);
    dialog.lpstrFile = result;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrFileTitle = title;
    dialog.nMaxFileTitle = MAX_PATH;
    dialog.lpstrInitialDir = lastFolder.c_str();
    dialog.lpstrTitle = SaveDialogTitle;
    // Null, rather than an empty string, tells Windows to append no extension.
    dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    dialog.Flags = SaveDialogFlags;
    if (!GetSaveFileNameA(&dialog)) return {};
    lastFolder = ExtractFilePath(result);
    return result;
}
