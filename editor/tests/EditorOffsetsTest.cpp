// Text offsets of the editor over display rows: selection start, length and text against the
// bytes of the text itself, over line breaks, wrapped rows, tabs and double-byte characters.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RecordingView.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"

namespace {

// Checks that selection offsets count the bytes of the text, with CR LF as two, however the text
// is laid out in rows. Each sample text runs through the parameterised tests, whose fixture turns
// wrapping on before loading it. The random selections draw their ends from the character
// boundaries and compare the result with a plain substring. The separate cases at the end fix
// single row and column positions and the way a search hit differs from a selection.
struct TOffsetText {
    const char* Name;
    std::string Text;
    bool Wrap;
};

// The offsets a caret can stand at: not inside a CR LF pair or a double-byte character.
std::vector<int> CharacterBoundaries(const std::string& text) {
    std::vector<int> offsets;
    // The bound includes the text's length, since the caret can stand after the last byte.
    // "ab\r\ncd" gives 0, 1, 2, 4, 5, 6.
    for (int i = 0; i <= static_cast<int>(text.size());) {
        offsets.push_back(i);
        if (i == static_cast<int>(text.size())) break;
        // Plain char may be signed, and a byte such as 0x82 would then be negative and miss the
        // ranges below.
        const auto c = static_cast<unsigned char>(text[i]);
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        // A lead byte at the end of the text or right before a line break has no second byte and
        // counts as a single character.
        if (lead && i + 1 < static_cast<int>(text.size()) && text[i + 1] != '\r' && text[i + 1] != '\n') i += 2;
        else if (c == '\r' && i + 1 < static_cast<int>(text.size()) && text[i + 1] == '\n') i += 2;
        else ++i;
    }
    return offsets;
}

const std::string Kana = "\x82\xa0\x82\xa2";  // two double-byte characters

class EditorOffsets : public ::testing::TestWithParam<TOffsetText> {
protected:
    TRecordingView view;
    TTestEditor editor{view};

    void SetUp() override {
        if (GetParam().Wrap) {
            editor.ScreenStrings().WrapOption()->SetWrapByte(20);
            editor.SetWordWrap(true);
        }
        editor.Lines()->SetTextStr(GetParam().Text);
        if (GetParam().Wrap) {
            // Guards the sample itself: a text that did not wrap would pass the tests without
            // touching wrapped rows. A failure here keeps the test body from running.
            ASSERT_EQ(editor.ListRow(0), raWrapped);
        }
    }
};

TEST_P(EditorOffsets, StartAndLengthSelectTheBytesOfTheText) {
    const std::string& text = GetParam().Text;
    const std::vector<int> offsets = CharacterBoundaries(text);
    for (int start : offsets) {
        editor.SetSelStart(start);
        ASSERT_EQ(editor.GetSelStart(), start) << "start " << start;
    }
    // The fixed seed repeats the same pairs on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, offsets.size() - 1);
    for (int n = 0; n < 200; ++n) {
        int a = offsets[pick(random)], b = offsets[pick(random)];
        // Puts the smaller offset first so that the length is never negative. Equal offsets stay
        // in and test the empty selection.
        if (a > b) std::swap(a, b);
        editor.SetSelStart(a);
        editor.SetSelLength(b - a);
        ASSERT_EQ(editor.GetSelText(), text.substr(a, b - a)) << a << ".." << b;
        ASSERT_EQ(editor.GetSelStart(), a);
        ASSERT_EQ(editor.GetSelLength(), b - a);
    }
}

TEST_P(EditorOffsets, OffsetsBeyondTheTextLandAtItsEnd) {
    const std::string& text = GetParam().Text;
    editor.SetSelStart(static_cast<int>(text.size()) + 50);
    EXPECT_EQ(editor.GetSelStart(), static_cast<int>(text.size()));
    const bool finalBreak = !text.empty() && text.back() == '\n';
    // After a final break the caret stands on the row past the last one: "ab\r\ncd\r\n" has two
    // rows, and the caret is on row 2.
    EXPECT_EQ(editor.Row(), finalBreak ? editor.ListCount() : editor.ListCount() - 1);
}

TEST_P(EditorOffsets, AddedLinesLeaveTheCaretAfterThem) {
    // The second text is added on top of the first. It brings its own line break, and its last
    // line of 33 bytes exceeds the wrap width of 20.
    for (const std::string& added : {std::string("one"), "two\r\n" + Kana + "three" + Kana + "0123456789abcdefghij"}) {
        editor.Lines()->Add(added);
        const std::string text = editor.Lines()->GetTextStr();
        // A text without a final break gets none from an added line either.
        const bool finalBreak = text.ends_with("\r\n");
        ASSERT_TRUE(text.ends_with(finalBreak ? added + "\r\n" : added));
        EXPECT_EQ(editor.GetSelStart(), static_cast<int>(text.size())) << added;
        EXPECT_EQ(editor.Row(), finalBreak ? editor.ListCount() : editor.ListCount() - 1) << added;
    }
}

// In the wrapped samples the first lines have 24 and 21 bytes, so both pass the limit of 20. The
// names become part of the test names, so they must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, EditorOffsets,
    ::testing::Values(TOffsetText{"Lines", "ab\r\ncd\r\n\r\nefg", false},
                      TOffsetText{"FinalBreak", "ab\r\ncd\r\n", false},
                      TOffsetText{"Tabs", "\tx\r\na\tb\tc\r\n\t\t", false},
                      TOffsetText{"DoubleByte", Kana + "a" + Kana + "\r\n" + "x" + Kana, false},
                      TOffsetText{"Wrapped", "0123456789abcdefghij0123\r\nshort\r\n" + Kana + Kana + Kana + Kana + Kana + Kana + "xyz", true},
                      TOffsetText{"WrappedFinalBreak", "0123456789abcdefghijk\r\n", true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EditorOffsetCases, TwoRowsWithoutAFinalBreak) {
    TRecordingView view;
    TTestEditor editor(view);
    editor.Lines()->SetTextStr("ab\r\ncd");
    editor.SetRowCol(1, 1);
    // Row 0 takes four bytes with its break, and column 1 adds one.
    EXPECT_EQ(editor.GetSelStart(), 5);
    editor.SetSelStart(4);
    EXPECT_EQ(std::pair(editor.Row(), editor.Col()), std::pair(1, 0));
    editor.SetSelStart(2);
    EXPECT_EQ(std::pair(editor.Row(), editor.Col()), std::pair(0, 2));
    // The offset within a tab's fill is the tab's own byte.
    editor.Lines()->SetTextStr("\tx");
    editor.SetRowCol(0, 8);
    EXPECT_EQ(editor.GetSelStart(), 1);
    // The tab fills columns 0 to 7 and "x" stands at column 8, so column 9 is the offset after
    // both bytes.
    EXPECT_EQ(editor.GetSelIndex(0, 0, 9), 2);
}

TEST(EditorOffsetCases, SearchHitCountsOnlyAsAStart) {
    TRecordingView view;
    TTestEditor editor(view);
    editor.SetHitStyle(hsDraw);
    editor.Lines()->SetTextStr("hello world");
    editor.SetSelStart(6);
    editor.SetHitSelLength(5);
    EXPECT_TRUE(editor.HitSelected());
    EXPECT_EQ(editor.GetSelLength(), 0);
    EXPECT_EQ(editor.GetSelText(), "");
    EXPECT_EQ(editor.GetSelStart(), 6);
    EXPECT_EQ(editor.HitSelLength(), 5);
    // Until this call the hit leaves selection length and text empty; now its five characters
    // become a real selection.
    editor.HitToSelected();
    EXPECT_EQ(editor.GetSelText(), "world");
}

TEST(EditorOffsetCases, HitShownAsCaretIsABlockOverTheHitAndDroppingItRestoresTheCaret) {
    TRecordingView view;
    TTestEditor editor(view);
    editor.SetHitStyle(hsCaret);
    editor.Lines()->SetTextStr("hello world");
    editor.SetSelStart(6);
    // Clears the record so that the caret size checked below comes from the hit and not from the
    // setup.
    view.Reset();
    editor.SetHitSelLength(5);
    EXPECT_EQ(std::pair(editor.Row(), editor.Col()), std::pair(0, 6));
    // Five characters of 8 pixels make a caret 40 wide.
    EXPECT_EQ(view.Last("caret"), "caret 40x16");
    editor.CleanSelection();
    EXPECT_EQ(view.Last("caret"), "caret 2x16");
}

}  // namespace
