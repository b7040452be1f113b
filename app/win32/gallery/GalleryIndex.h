#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The gallery's pages for people: one per theme listing its pictures with what was checked in
// each, and one over all themes of the gallery folder.
namespace gallery {

struct TIndexEntry {
    std::string Name;     // the picture is Name + ".png"
    std::string Remark;   // whether the window was themed, and what its probes found
};

// Writes <folder>/index.html for the theme, then <folder>/../index.html listing every theme
// folder beside it that has its page.
void WriteIndexes(const std::filesystem::path& folder, const std::string& theme, const std::vector<TIndexEntry>& entries);

}  // namespace gallery
