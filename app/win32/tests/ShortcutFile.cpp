/*
 * Writes a shortcut through COM: the shell's link object is given its target, then saved through
 * its IPersistFile interface.
 */
#include "app/win32/tests/ShortcutFile.h"

#include "framework/ui/WinApi.h"

#include <objbase.h>
#include <shlobj.h>

// COM must already be initialised on the calling thread; otherwise creating the object fails and
// the result is false.
bool MakeShortcut(const std::string& link, const std::string& target) {
    IShellLinkA* shellLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&shellLink))))
        return false;
    shellLink->SetPath(target.c_str());
    IPersistFile* file = nullptr;
    bool saved = false;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        const std::wstring wide(link.begin(), link.end());
        saved = SUCCEEDED(file->Save(wide.c_str(), TRUE));
        file->Release();
    }
    shellLink->Release();
    return saved;
}
