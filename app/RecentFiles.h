#pragma once
#include <array>
#include <string>

// The ten most recently used paths, most recent first; empty strings are unused entries. A path
// is held once (compared exactly, case counts).
class TRecentFiles {
public:
    static constexpr int Count = 10;

    const std::array<std::string, Count>& Entries() const { return FEntries; }
    const std::string& operator[](int index) const { return FEntries[static_cast<std::size_t>(index)]; }
    void Set(int index, std::string path) { FEntries[static_cast<std::size_t>(index)] = std::move(path); }
    void Clear() { FEntries.fill({}); }

    // Puts the path at the head; nothing for an empty path. The entries before it move down one
    // place; when it was listed, the entries after its old place stay where they are.
    void Add(const std::string& path);

private:
    std::array<std::string, Count> FEntries;
};

// The caption of the menu item of entry i: "&" + i + " " and the path without surrounding blanks.
std::string RecentFileCaption(int index, const std::string& path);
// The path a recent-file item's caption stands for.
std::string RecentFileOfCaption(const std::string& caption);
