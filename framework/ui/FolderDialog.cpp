/*
 * Shows the shell's folder picker and turns the chosen item into a path. COM is initialised first,
 * since both parsing the root and browsing work through the shell, and is released after the item
 * lists are freed.
 */
#include "framework/ui/FolderDialog.h"

#include "framework/ui/WinApi.h"

#include <shlobj.h>

#include "framework/platform/CodePage.h"
#include "framework/ui/DialogWindow.h"

namespace {

// The starting folder can be selected only once the dialog exists. TRUE says that data is a path,
// not an item list.
int CALLBACK BrowseCallback(HWND window, UINT msg, LPARAM, LPARAM data) {
    if (msg == BFFM_INITIALIZED && data) SendMessageA(window, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

// The shell's item list of a folder path; null when the shell does not know it.
LPITEMIDLIST ItemListOf(const std::string& path) {
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop))) return nullptr;
    // The parser takes a non-const wide string, hence the local copy. The caller frees the
    // resulting list.
    std::u16string wide = platform::AnsiToWide(path);
    LPITEMIDLIST list = nullptr;
    if (FAILED(desktop->ParseDisplayName(nullptr, nullptr, reinterpret_cast<LPWSTR>(wide.data()), nullptr, &list,
                                         nullptr)))
        list = nullptr;
    desktop->Release();
    return list;
}

}  // namespace

bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info{};
    // A root the shell cannot parse also gives null, so browsing then starts from the desktop.
    info.pidlRoot = root.empty() ? nullptr : ItemListOf(root);
    info.pszDisplayName = displayName;
    info.lpszTitle = caption.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = BrowseCallback;
    // The pointer stays valid because directory is not changed until the dialog has closed.
    info.lParam = directory.empty() ? 0 : reinterpret_cast<LPARAM>(directory.c_str());
    LPITEMIDLIST chosen = nullptr;
    {
        TModalScope modal(DialogOwner());
        info.hwndOwner = modal.Owner();
        chosen = SHBrowseForFolderA(&info);
    }
    bool result = false;
    if (chosen) {
        char path[MAX_PATH] = {};
        // On failure directory keeps its old value and the answer is false.
        if (SHGetPathFromIDListA(chosen, path)) {
            directory = path;
            result = true;
        }
        CoTaskMemFree(chosen);
    }
    if (info.pidlRoot) CoTaskMemFree(const_cast<LPITEMIDLIST>(info.pidlRoot));
    // A repeated initialisation also succeeds and must be balanced; a failed one must not.
    if (SUCCEEDED(com)) CoUninitialize();
    return result;
}
