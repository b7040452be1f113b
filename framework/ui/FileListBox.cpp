/*
 * Fills a list box with the names of files on disk, by running one system search for each mask in
 * the semicolon-separated list. The directory and mask setters and the end of loading all lead to
 * the same refill, which does nothing while the component is still loading. The items are bare
 * names, so the full path is put together from the directory on request.
 */
#include "framework/ui/FileListBox.h"

#include "framework/core/Properties.h"

const TClassInfo& TFileListBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TFileListBox::Directory, &TFileListBox::SetDirectory>("Directory", TypeInfos::String),
        Property<&TFileListBox::Mask, &TFileListBox::SetMask>("Mask", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TFileListBox>("TFileListBox", &TCustomListBox::StaticClass(), props);
    return info;
}

TFileListBox::TFileListBox(TComponent* owner) : TCustomListBox(owner) {
    SetSorted(true);
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    FDirectory = current;
}

void TFileListBox::SetDirectory(const std::string& value) {
    FDirectory = value;
    UpdateFileList();
}

// An empty mask becomes "*.*", so clearing the property lists all files, not none.
void TFileListBox::SetMask(const std::string& value) {
    FMask = value.empty() ? "*.*" : value;
    UpdateFileList();
}

// Refills during loading were skipped, so this one applies the Directory and Mask that were read.
void TFileListBox::Loaded() {
    TCustomListBox::Loaded();
    UpdateFileList();
}

std::string TFileListBox::FileName() const {
    const int index = ItemIndex();
    if (index < 0) return "";
    std::string path = FDirectory;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + Items()->Strings(index);
}

void TFileListBox::UpdateFileList() {
    if (ComponentState().Contains(TComponentStateFlag::csLoading)) return;
    // An empty directory gets no separator, which leaves the masks relative to the current
    // directory.
    std::string directory = FDirectory;
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/') directory += '\\';
    WithinUpdate(*Items(), [&] {
        Items()->Clear();
        std::size_t start = 0;
        // For "*.a;*.b" the masks start at 0 and 4; start then becomes 8, past the size of 7, and
        // the loop ends.
        while (start <= FMask.size()) {
            std::size_t end = FMask.find(';', start);
            if (end == std::string::npos) end = FMask.size();
            const std::string mask = FMask.substr(start, end - start);
            start = end + 1;
            if (mask.empty()) continue;
            WIN32_FIND_DATAA found{};
            HANDLE search = FindFirstFileA((directory + mask).c_str(), &found);
            if (search == INVALID_HANDLE_VALUE) continue;
            do {
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
                // A file that fits two masks is listed once.
                if (Items()->IndexOf(found.cFileName) < 0) Items()->Add(found.cFileName);
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
    });

}
