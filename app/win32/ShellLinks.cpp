/*
 * Reads a shortcut file's target by loading it into a shell link object. COM must already be
 * initialised on the calling thread; otherwise the object cannot be created and the result is
 * empty.
 */
#include "app/win32/ShellLinks.h"

#include "framework/ui/WinApi.h"

#include <objbase.h>
#include <shlobj.h>

#include <string>

std::string ResolveShortcut(const std::string& path) {
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return {};
    std::string target;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        // The length -1 makes the size include the terminator, so the buffer has room for it.
        std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0)), L'\0');
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
        char buffer[MAX_PATH] = {};
        if (SUCCEEDED(file->Load(wide.c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(buffer, MAX_PATH, nullptr, SLGP_UNCPRIORITY)))
            target = buffer;
        file->Release();
    }
    link->Release();
    return target;
}
