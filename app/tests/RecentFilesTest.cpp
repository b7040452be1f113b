/*
 * Checks the order a list of recent files takes after a series of Add calls, and the menu captions
 * that carry an entry's number and path. Each sequence starts from a fresh list, so the cases do
 * not affect one another.
 */
#include "app/RecentFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ends every entry with a bar so that empty slots can be counted: with A and B added, the ten
// slots give "A|B|" and eight more bars.
std::string Listed(const TRecentFiles& recent) {
    std::string text;
    for (const std::string& entry : recent.Entries()) text += entry + "|";
    return text;
}

TEST(RecentFiles, AddSequences) {
    const struct {
        std::vector<std::string> added;
        const char* list;
    } cases[] = {
        {{"A", "B", "A"}, "A|B|||||||||"},
        {{"A", "", "B"}, "B|A|||||||||"},
        {{"a", "A"}, "A|a|||||||||"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, "11|10|9|8|7|6|5|4|3|2|"},
        // listed at position 9: it comes to the head and the others move down
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1"}, "1|10|9|8|7|6|5|4|3|2|"},
        // listed at position 4: the entries after it stay in place
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "6"}, "6|10|9|8|7|5|4|3|2|1|"},
    };
    for (const auto& c : cases) {
        TRecentFiles recent;
        for (const std::string& path : c.added) recent.Add(path);
        EXPECT_EQ(Listed(recent), c.list);
    }
}

TEST(RecentFiles, MenuCaptions) {
    // Blanks around the path are cut off, while the one inside it stays.
    EXPECT_EQ(RecentFileCaption(0, " C:\\a b.txt  "), "&0 C:\\a b.txt");
    EXPECT_EQ(RecentFileCaption(9, "x"), "&9 x");
    EXPECT_EQ(RecentFileOfCaption("&3 C:\\a.txt"), "C:\\a.txt");
    // With no path behind the number, the result is empty.
    EXPECT_EQ(RecentFileOfCaption("&3"), "");
}

}  // namespace
