// Searching an editor's rows in chunks: matches inside a row, across the seam of two long rows
// and across the seam of two chunks, in both directions, and how the hit shows.
#include <gtest/gtest.h>

#include <string>

#include "RecordingView.h"
#include "editor/SearchTables.h"

namespace {

class EditorSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { search::InitSearchTables(); }
    TRecordingView view;
    TTestEditor editor{view};

    void Text(const std::string& text) { editor.Lines()->SetTextStr(text); }
    // The offset and length of the hit after a search.
    std::pair<int, int> Hit() { return {editor.GetSelStart(), editor.HitSelLength()}; }
};

const TSearchOptions Down{sfrDown};
const TSearchOptions Up{};
const TSearchOptions Lines{sfrIncludeCRLF};

// Rows of about 9,000 bytes, each more than a chunk, between short ones: "ab|cd" and "ef|gh" run
// over row seams that are also chunk seams, "xyz" sits inside a long row. (The caret reaches
// column 1000 at most, so every match starts before it.)
std::string LongRows() {
    const std::string fill(9000, '.');
    return fill + "\r\nxab\r\ncd" + fill.substr(0, 500) + "xyz" + fill.substr(0, 8500) + "\r\nef\r\ngh" + fill;
}

TEST_F(EditorSearch, LongRowsAreSearchedOverTheirSeamsInBothDirections) {
    Text(LongRows());
    ASSERT_EQ(editor.ListCount(), 5);
    const int ab = 9002 + 1, xyz = 9007 + 502, ef = 9007 + 9007;
    struct TStep {
        const char* Pattern;
        TSearchOptions Options;
        bool Found;
        int Start, Length;
    } steps[] = {
        {"abcd", Down + Lines, true, ab, 6},
        {"efgh", Down + Lines, true, ef, 6},
        {"abcd", Down + Lines, false, 0, 0},
        {"xyz", Up, true, xyz, 3},
        {"abcd", Up + Lines, true, ab, 6},
        {"efgh", Up + Lines, false, 0, 0},
        {"abcd", Down, false, 0, 0},  // without line ends in a match the seam stops it
    };
    editor.SetRowCol(0, 0);
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Pattern);
        const auto before = Hit();
        ASSERT_EQ(editor.Search(step.Pattern, step.Options), step.Found);
        if (step.Found) EXPECT_EQ(Hit(), std::make_pair(step.Start, step.Length));
        else EXPECT_EQ(Hit(), before);
    }
    editor.CleanSelection();
    editor.SetRowCol(4, 1000);
    ASSERT_TRUE(editor.Search("efgh", Up + Lines));
    EXPECT_EQ(Hit(), std::make_pair(ef, 6));
}

TEST_F(EditorSearch, ShortRowsMatchOverTheSeamOfTwoChunks) {
    // Rows of 900 bytes: a chunk of 8192 bytes ends after ten of them. One match runs from row 9
    // into row 10, another from row 18 into row 19.
    std::string text;
    for (int row = 0; row < 25; ++row) {
        std::string line(900, '-');
        if (row == 9 || row == 18) line.replace(897, 3, "ABC");
        if (row == 10 || row == 19) line.replace(0, 3, "DEF");
        text += line + (row < 24 ? "\r\n" : "");
    }
    Text(text);
    const int rowBytes = 902;
    ASSERT_TRUE(editor.Search("abcdef", Down + Lines));
    EXPECT_EQ(Hit(), std::make_pair(9 * rowBytes + 897, 8));
    ASSERT_TRUE(editor.Search("abcdef", Down + Lines));
    EXPECT_EQ(Hit(), std::make_pair(18 * rowBytes + 897, 8));
    EXPECT_FALSE(editor.Search("abcdef", Down + Lines));
    ASSERT_TRUE(editor.Search("abcdef", Up + Lines));
    EXPECT_EQ(Hit(), std::make_pair(9 * rowBytes + 897, 8));
    EXPECT_FALSE(editor.Search("abcdef", Up + Lines));
    // From the end of the text backward.
    editor.CleanSelection();
    editor.SetRowCol(24, 900);
    ASSERT_TRUE(editor.Search("abcdef", Up + Lines));
    EXPECT_EQ(Hit(), std::make_pair(18 * rowBytes + 897, 8));
}

TEST_F(EditorSearch, TheHitShowsByHitStyle) {
    Text("one two\r\nthree two");
    struct TCase {
        TEditorHitStyle Style;
        TEditorSelectionState State;
        bool Painted;
    } cases[] = {{hsSelect, sstSelected, true}, {hsDraw, sstHitSelected, true}, {hsCaret, sstHitSelected, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Style));
        editor.CleanSelection();
        editor.SetRowCol(0, 0);
        editor.SetHitStyle(c.Style);
        view.Reset();
        ASSERT_TRUE(editor.Search("two", Down));
        EXPECT_EQ(editor.SelectionState(), c.State);
        EXPECT_EQ(editor.SelectedDraw(), c.Painted);
        EXPECT_EQ(Hit(), std::make_pair(4, 3));
        // A forward search goes on after the hit, whatever its style.
        ASSERT_TRUE(editor.Search("two", Down));
        EXPECT_EQ(Hit(), std::make_pair(15, 3));
    }
    // A caret hit with the focus is a caret three cells wide at the hit's start.
    EXPECT_EQ(view.Last("caret "), "caret 24x16");
    EXPECT_EQ(editor.Row(), 1);
    EXPECT_EQ(editor.Col(), 6);
}

TEST_F(EditorSearch, NothingToSearch) {
    EXPECT_FALSE(editor.Search("a", Down));
    EXPECT_FALSE(editor.Search("a", Up));
    Text("abc");
    EXPECT_FALSE(editor.Search("", Down));
    EXPECT_EQ(editor.SelectionState(), sstNone);
}

}  // namespace
