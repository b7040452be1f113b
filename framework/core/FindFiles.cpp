/*
 * Serves a folder search from a list read in one go: FindFirst stores the matching entries, and
 * FindNext walks them and copies the next one that passes the attribute filter. The cursor sits
 * behind the shared handle, so copies of a record advance the same search.
 */
#include "framework/core/FindFiles.h"

#include <vector>

#include "framework/core/FileDates.h"
#include "framework/platform/FileDetails.h"

struct TFileSearch {
    std::vector<platform::TFolderEntry> Entries;
    std::size_t Next = 0;
};

int FindFirst(const std::string& path, int attr, TSearchRec& f) {
    f.ExcludeAttr = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
    auto search = std::make_shared<TFileSearch>();
    if (const int error = platform::ListMatchingEntries(path, search->Entries); error != 0) {
        // Drops the handle of an earlier search, so a later FindNext reports no more files.
        f.FindHandle.reset();
        return error;
    }
    f.FindHandle = std::move(search);
    return FindNext(f);
}

int FindNext(TSearchRec& f) {
    TFileSearch* search = f.FindHandle.get();
    if (!search) return platform::NoMoreFilesCode();
    while (search->Next < search->Entries.size()) {
        const platform::TFolderEntry& entry = search->Entries[search->Next++];
        if (entry.Attributes & f.ExcludeAttr) continue;
        f.Time = FileDateOf(entry.Modified);
        f.Size = entry.Size;
        f.Attr = entry.Attributes;
        f.Name = entry.Name;
        return 0;
    }
    return platform::NoMoreFilesCode();
}

void FindClose(TSearchRec& f) { f.FindHandle.reset(); }
