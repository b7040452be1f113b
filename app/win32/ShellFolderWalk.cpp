/*
 * Walks a folder tree through the shell's COM interfaces and reports each file-system item to a
 * callback. WalkShellFolder turns the path into a shell folder, and WalkFolderItems lists that
 * folder and calls itself for each subfolder. Small owner types release the interfaces and item
 * lists on every way out, including the early returns.
 */
#include "app/win32/ShellFolderWalk.h"

#include <shlobj.h>

#include <vector>

namespace {

// Releases a COM object and frees an item list when the walk leaves their scope.
template <typename T>
struct TReleased {
    T* Object = nullptr;
    ~TReleased() {
        if (Object) Object->Release();
    }
};

struct TItemList {
    LPITEMIDLIST Items = nullptr;
    // CoTaskMemFree accepts null, so a list that was never filled needs no test.
    ~TItemList() { CoTaskMemFree(Items); }
};

std::string Narrow(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the terminator: "abc" gives 4, and the result is cut back to 3. An empty
    // text gives 1 and a failed conversion 0, and both return an empty string.
    if (size <= 1) return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.resize(static_cast<std::size_t>(size - 1));
    return result;
}

std::wstring Widen(const std::string& text) {
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    // A failed conversion gives size 0; one character is still reserved so that the cut below
    // cannot go under zero, and the result is empty.
    std::wstring result(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, result.data(), size);
    result.resize(result.size() - 1);
    return result;
}

// The text of a name the shell returned in whichever of its three forms it chose.
std::string StrRetText(STRRET& name, LPCITEMIDLIST item) {
    switch (name.uType) {
    case STRRET_WSTR: {
        std::string text = name.pOleStr ? Narrow(name.pOleStr) : std::string();
        // In this form the shell hands over the string's memory, so it is freed once the text has
        // been copied.
        CoTaskMemFree(name.pOleStr);
        return text;
    }
    // The name lies inside the item list itself, at a byte offset from its start, so the item must
    // still be alive here.
    case STRRET_OFFSET: return reinterpret_cast<const char*>(item) + name.uOffset;
    case STRRET_CSTR: return name.cStr;
    default: return {};
    }
}

void WalkFolderItems(IShellFolder& folder, const TFolderVisit& visit) {
    TReleased<IEnumIDList> items;
    // S_FALSE counts as success but may come with no enumerator, hence the exact comparison with
    // S_OK.
    if (folder.EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, &items.Object) != S_OK ||
        !items.Object)
        return;
    for (;;) {
        TItemList child;
        if (items.Object->Next(1, &child.Items, nullptr) != S_OK) break;
        LPCITEMIDLIST item = child.Items;
        // On the way in this names the attributes asked for; on return the bits that do not apply
        // have been cleared.
        SFGAOF attributes = SFGAO_FILESYSTEM | SFGAO_FOLDER;
        if (FAILED(folder.GetAttributesOf(1, &item, &attributes))) continue;
        const bool isFolder = (attributes & SFGAO_FOLDER) != 0;
        if (attributes & SFGAO_FILESYSTEM) {
            STRRET name{};
            // A folder is reported before its contents. One outside the file system is not
            // reported, yet it is still entered below.
            if (SUCCEEDED(folder.GetDisplayNameOf(item, SHGDN_FORPARSING, &name))) visit(StrRetText(name, item), isFolder);
        }
        if (!isFolder) continue;
        TReleased<IShellFolder> sub;
        if (SUCCEEDED(folder.BindToObject(item, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&sub.Object))) && sub.Object)
            WalkFolderItems(*sub.Object, visit);
    }
}

}  // namespace

void WalkShellFolder(const std::string& folder, const TFolderVisit& visit) {
    const HRESULT initialised = CoInitialize(nullptr);
    {
        // This inner block makes the owners release their objects before COM is shut down
        // underneath them.
        TReleased<IShellFolder> desktop;
        TItemList root;
        TReleased<IShellFolder> start;
        std::wstring path = Widen(folder);
        if (SUCCEEDED(SHGetDesktopFolder(&desktop.Object)) &&
            SUCCEEDED(desktop.Object->ParseDisplayName(nullptr, nullptr, path.data(), nullptr, &root.Items, nullptr)) &&
            SUCCEEDED(desktop.Object->BindToObject(root.Items, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&start.Object))) &&
            start.Object)
            WalkFolderItems(*start.Object, visit);
    }
    // Only a successful CoInitialize may be balanced, and that includes S_FALSE, returned when the
    // thread had COM already.
    if (SUCCEEDED(initialised)) CoUninitialize();
}
