/*
 * Puts a path at the head of the recent list and turns entries into menu captions and back.
 */
#include "app/RecentFiles.h"

#include <algorithm>

void TRecentFiles::Add(const std::string& path) {
    if (path.empty()) return;
    const std::array<std::string, Count> old = FEntries;
    FEntries[0] = path;
    const bool listed = std::find(old.begin(), old.end(), path) != old.end();
    std::size_t to = 1;
    // With the path listed at 3, entries 0 to 2 move to 1 to 3 and 4 to 8 are rewritten in place,
    // so entry 9 keeps its value.
    for (std::size_t from = 0; from + 1 < old.size() && to < old.size(); ++from) {
        if (listed && old[from] == path) continue;
        FEntries[to++] = old[from];
    }
}

std::string RecentFileCaption(int index, const std::string& path) {
    const auto first = path.find_first_not_of(' ');
    const auto last = path.find_last_not_of(' ');
    const std::string trimmed = first == std::string::npos ? std::string() : path.substr(first, last - first + 1);
    return "&" + std::to_string(index) + " " + trimmed;
}

std::string RecentFileOfCaption(const std::string& caption) { return caption.size() > 3 ? caption.substr(3) : std::string(); }
