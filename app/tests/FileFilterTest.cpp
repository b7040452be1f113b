/*
 * Checks the label and pattern rows of a file filter, the single text they are joined into, and
 * the default extension and filter index for saving each type.
 */
#include "app/FileFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, RowsPerType) {
    auto text = BuildFileFilter({".csv", ".txt"}, true);
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[0].Label, "\x91S\x82\xc4\x82\xcc\x8c`\x8e\xae(*.*)");
    // The literal is split because C is a hex digit and would be read as part of the escape before
    // it.
    EXPECT_EQ(text[1].Label, "csv\x83t\x83@\x83" "C\x83\x8b");
    EXPECT_EQ(text[2].Pattern, "*.txt");
    auto cpp = BuildFileFilter({".c", "h"}, false);
    // Row 0 is the one for *.*, so the first extension is row 1; with false its label also shows
    // the pattern.
    EXPECT_EQ(cpp[1].Label, "c\x83t\x83@\x83" "C\x83\x8b(*.c)");
    EXPECT_EQ(cpp[2].Pattern, "*.h");  // an extension without a dot is taken whole
    // A NUL follows each label and pattern and one more ends the list, hence the explicit length
    // of 7.
    EXPECT_EQ(FilterText({{"a", "*.a"}}), std::string("a\0*.a\0\0", 7));
}

TEST(FileFilter, LongExtensionListsAreKeptWhole) {
    std::vector<std::string> many;
    for (int i = 0; i < 200; ++i) many.push_back(".ext" + std::to_string(i));
    const auto rows = BuildFileFilter(many, false);
    ASSERT_EQ(rows.size(), 201u);
    EXPECT_EQ(rows.back().Pattern, "*.ext199");
    EXPECT_GT(FilterText(rows).size(), 4000u);
}

TEST(FileFilter, SaveDefaults) {
    const struct {
        int type;
        const char* ext;
        int index;
    } cases[] = {{0, "txt", 4}, {1, "c", 2}, {2, "pas", 4}, {3, "html", 3}, {4, "sql", 2}, {5, "rb", 3}, {6, "", 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(SaveDefaultsOf(c.type).DefaultExt, c.ext);
        EXPECT_EQ(SaveDefaultsOf(c.type).FilterIndex, c.index);
    }
}

}  // namespace
