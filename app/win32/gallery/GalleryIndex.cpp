/*
 * Builds the gallery's HTML pages as strings and puts them on disk. WriteIndexes first writes the
 * theme's own page from its entries, then reads the parent folder to see which themes have a page,
 * and writes the list of them. Both pages go through WriteWhole, and names and remarks pass
 * through Escaped on their way into the markup. Nothing is kept between calls: the list of themes
 * comes from the disk each time.
 */
#include "app/win32/gallery/GalleryIndex.h"

#include <algorithm>
#include <fstream>

namespace gallery {

namespace {

// Each source character is looked at once, so the ampersands put in here are not escaped again:
// "a<b&c" gives "a&lt;b&amp;c".
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// Written beside and renamed into place: the galleries of several themes are made side by side
// and each rewrites the page over all of them.
void WriteWhole(const std::filesystem::path& file, const std::string& text, const std::string& writer) {
    // The writer's name in the temporary name keeps two themes that write the common page at once
    // out of each other's half-written file.
    const std::filesystem::path part = file.string() + "." + writer + ".part";
    {
        // The inner block closes the stream before the rename, as Windows does not rename a file
        // that is open this way.
        std::ofstream out(part, std::ios::binary);
        out << text;
    }
    std::error_code ignored;
    // The overload with an error code does not throw. When the rename fails, the page already in
    // place stays and the temporary file is removed.
    std::filesystem::rename(part, file, ignored);
    if (ignored) std::filesystem::remove(part, ignored);
}

const char* const Head = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>";

}  // namespace

void WriteIndexes(const std::filesystem::path& folder, const std::string& theme, const std::vector<TIndexEntry>& entries) {
    std::string page = std::string(Head) + "Tessarine in the theme " + Escaped(theme) + "</title></head><body>\n<h1>" +
                       Escaped(theme) + "</h1>\n<p><a href=\"../index.html\">All themes</a></p>\n";
    for (const TIndexEntry& entry : entries)
        page += "<h2>" + Escaped(entry.Name) + "</h2>\n<p><img src=\"" + Escaped(entry.Name) + ".png\" alt=\"" +
                Escaped(entry.Name) + "\"></p>\n<pre>" + Escaped(entry.Remark) + "</pre>\n";
    page += "</body></html>\n";
    WriteWhole(folder / "index.html", page, theme);

    const std::filesystem::path root = folder.parent_path();
    // Scanned only after this theme's page was written, so the theme finds itself in the list; a
    // folder without an index.html is left out.
    std::vector<std::string> themes;
    for (const auto& item : std::filesystem::directory_iterator(root))
        if (item.is_directory() && std::filesystem::exists(item.path() / "index.html"))
            themes.push_back(item.path().filename().string());
    // The directory iterator promises no order; sorting gives the same page whichever theme writes
    // last.
    std::sort(themes.begin(), themes.end());
    std::string all = std::string(Head) + "Tessarine's windows in each theme</title></head><body>\n<h1>Tessarine's windows in each theme</h1>\n<ul>\n";
    for (const std::string& name : themes)
        all += "<li><a href=\"" + Escaped(name) + "/index.html\">" + Escaped(name) + "</a></li>\n";
    all += "</ul>\n</body></html>\n";
    WriteWhole(root / "index.html", all, theme);
}

}  // namespace gallery
