// The column attribute string and the cutting of logical lines into display rows: double-byte
// characters, half-width katakana and tabs at several widths, word breaks, hanging punctuation
// and the characters that may not begin or end a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelClient.h"
#include "editor/ColumnAttributes.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"

namespace {

const std::string A = "\x82\xa0";       // "あ"
const std::string Kana = "\xb1";        // half-width "ｱ"
const std::string Maru = "\x81\x42";    // "。"
const std::string Kagi = "\x81\x75";    // "「"
const std::string KagiEnd = "\x81\x76"; // "」"

// Expected holds one digit for each display column, not for each byte, so a tab can yield several
// digits.
struct TAttributeCase {
    const char* Name;
    std::string Text;
    int Tab;
    bool Wrap;
    int WrapByte;
    std::string Expected;
};

// The digits read: 1 a letter, 2 a delimiter or the first column of a tab, 3 the rest of a tab, 4
// and 5 the two halves of a double-byte character. For "a", tab, "b" at tab width 4 the tab fills
// columns 2 to 4, giving 1, 233, 1.
TEST(ColumnAttributes, OneCharacterPerColumn) {
    // With wrap on, a tab never passes the row edge: after 18 letters it would run to column 24,
    // but at width 20 it takes only columns 19 and 20. Without wrap the same WrapByte has no
    // effect and the tab takes all six columns.
    const std::vector<TAttributeCase> cases = {
        {"letter, tab, letter at tab 4", "a\tb", 4, false, 80, "12331"},
        {"double-byte then ASCII", A + "b", 8, false, 80, "451"},
        {"half-width katakana are letters, their punctuation delimiters", Kana + Kana + "\xa1", 8, false, 80, "112"},
        {"tab at column 0 fills to the stop", "\tx", 8, false, 80, "233333331"},
        {"tab width 2", "ab\tc\td", 2, false, 80, "1123121"},
        {"tab width 6 after a double-byte character", A + "\tz", 6, false, 80, "4523331"},
        {"tab near the row edge stops at the edge with wrap on", Repeat("a", 18) + "\tb", 8, true, 20,
         Repeat("1", 18) + "231"},
        {"the same tab without wrap goes to its stop", Repeat("a", 18) + "\tb", 8, false, 20,
         Repeat("1", 18) + "2333331"},
        {"a lone lead byte at the end takes one column", "a\x82", 8, false, 80, "11"},
        {"wrap on describes WrapByte + 3 columns", Repeat("a", 40), 8, true, 20, Repeat("1", 23)},
        {"delimiters: space, punctuation, underscore is a letter", " .,_", 8, false, 80, "2221"},
    };
    for (const auto& c : cases) {
        TColumnRules rules;
        rules.TabSpaceCount = c.Tab;
        rules.WordWrap = c.Wrap;
        rules.WrapByte = c.WrapByte;
        EXPECT_EQ(StrToAttributes(c.Text, rules), c.Expected) << c.Name;
    }
}

// The cursor moves by columns while the text is stored by bytes, so this checks the mapping
// between the two over a tab and a double-byte character.
TEST(ColumnAttributes, CursorWalksColumnsAndTabFillKeepsTheByte) {
    const std::string text = "a\t" + A;
    TColumnRules rules;
    rules.TabSpaceCount = 4;
    const std::string attributes = StrToAttributes(text, rules);  // "1233" "45"
    ASSERT_EQ(attributes, "123345");
    TEditorAttributeArray cursor(text, attributes);
    EXPECT_EQ(cursor.GetSize(), 6);
    // The byte expected at each column. The tab is byte 2 and covers columns 2 to 4, so three
    // columns share it; the two halves of the last character are bytes 3 and 4.
    const std::vector<int> bytes = {1, 2, 2, 2, 3, 4};
    for (int column = 1; column <= 6; ++column) {
        cursor.SetPosition(column);
        EXPECT_EQ(cursor.ByteIndex(), bytes[column - 1]) << column;
    }
    cursor.SetPosition(6);
    // Column 6 is only the second half, yet the whole character is returned.
    EXPECT_EQ(cursor.PositionString(), A);
    cursor.SetPosition(3);
    EXPECT_EQ(cursor.PositionString(), "\t");
    // Column 4 still belongs to the same tab, so the next position gives the tab again and not the
    // character behind it.
    EXPECT_EQ(cursor.NextPositionString(), "\t");
    cursor.SetPosition(1);
    EXPECT_EQ(cursor.ByteIndex(), 1);  // Prior undoes Next across the fill
    // A column past the last one lands on the end mark, where there is no text to return.
    cursor.SetPosition(99);
    EXPECT_EQ(cursor.Current(), ColumnAttribute::caEnd);
    EXPECT_EQ(cursor.PositionString(), "");
}

// One logical line and the rows it must become. raWrapped marks a row whose line goes on in the
// next row, raCrlf the row that finishes the line.
struct TWrapCase {
    const char* Name;
    std::string Line;
    void (*Setup)(TEditorWrapOption&);
    std::vector<TRowImage> Expected;
};

// The table calls Setup for every case, so cases without options need a function that does
// nothing.
void Plain(TEditorWrapOption&) {}
void RetMark(TEditorWrapOption& o) { o.SetFollowRetMark(true); }
void WordBreak(TEditorWrapOption& o) { o.SetWordBreak(true); }
void Punctuation(TEditorWrapOption& o) { o.SetFollowPunctuation(true); }
void Leading(TEditorWrapOption& o) { o.SetLeading(true); }

TEST(WordWrap, CutsLinesByTheRules) {
    // All rows here are 20 columns wide. Nine katakana and five double-byte characters fill 19,
    // and a sixth would need columns 20 and 21, so it moves down whole. With word breaks, 30
    // letters without a gap are cut at 20 / 3 = 6 as long as more than a row is left, giving 6, 6
    // and 18. Hanging punctuation may take a row to 22 columns. Backing up for brackets gives up
    // at 20 * 4 / 5 = 16, even if the next row then begins with a closing bracket.
    const std::vector<TWrapCase> cases = {
        {"short line", Repeat("a", 19), Plain, {{Repeat("a", 19), raCrlf}}},
        {"exactly the width leaves an empty row", Repeat("a", 20), Plain, {{Repeat("a", 20), raWrapped}, {"", raCrlf}}},
        {"exactly the width with the line-end mark following", Repeat("a", 20), RetMark, {{Repeat("a", 20), raCrlf}}},
        {"long line in three rows", Repeat("a", 45), Plain,
         {{Repeat("a", 20), raWrapped}, {Repeat("a", 20), raWrapped}, {Repeat("a", 5), raCrlf}}},
        {"a double-byte character on the edge moves whole", Repeat("a", 19) + A + "b", Plain,
         {{Repeat("a", 19), raWrapped}, {A + "b", raCrlf}}},
        {"katakana and double-byte text", Repeat(Kana, 9) + Repeat(A, 6), Plain,
         {{Repeat(Kana, 9) + Repeat(A, 5), raWrapped}, {A, raCrlf}}},
        {"word break after the space", Repeat("a", 15) + " " + Repeat("b", 10), WordBreak,
         {{Repeat("a", 15) + " ", raWrapped}, {Repeat("b", 10), raCrlf}}},
        {"a word longer than two thirds is cut at a third", Repeat("a", 30), WordBreak,
         {{Repeat("a", 6), raWrapped}, {Repeat("a", 6), raWrapped}, {Repeat("a", 18), raCrlf}}},
        {"word break after a double-byte character", Repeat("a", 10) + A + Repeat("b", 12), WordBreak,
         {{Repeat("a", 10) + A, raWrapped}, {Repeat("b", 12), raCrlf}}},
        {"full stop hangs", Repeat("a", 20) + Maru + "b", Punctuation, {{Repeat("a", 20) + Maru, raWrapped}, {"b", raCrlf}}},
        {"full stop does not hang without the option", Repeat("a", 20) + Maru + "b", Plain,
         {{Repeat("a", 20), raWrapped}, {Maru + "b", raCrlf}}},
        {"at most two single-byte characters hang", Repeat("a", 20) + ",,,b", Punctuation,
         {{Repeat("a", 20) + ",,", raWrapped}, {",b", raCrlf}}},
        {"an opening bracket does not end a row", Repeat("a", 19) + "(" + "bbbb", Leading,
         {{Repeat("a", 19), raWrapped}, {"(bbbb", raCrlf}}},
        {"the same without the rules", Repeat("a", 19) + "(" + "bbbb", Plain,
         {{Repeat("a", 19) + "(", raWrapped}, {"bbbb", raCrlf}}},
        {"a closing bracket does not begin a row", Repeat("a", 20) + KagiEnd + "b", Leading,
         {{Repeat("a", 19), raWrapped}, {"a" + KagiEnd + "b", raCrlf}}},
        {"an opening double-byte bracket before a closing one", Repeat("a", 18) + Kagi + KagiEnd + "b", Leading,
         {{Repeat("a", 18), raWrapped}, {Kagi + KagiEnd + "b", raCrlf}}},
        {"backing up stops at four fifths of the width", Repeat("a", 15) + Repeat(")", 10) + "b", Leading,
         {{Repeat("a", 15) + ")", raWrapped}, {Repeat(")", 9) + "b", raCrlf}}},
        {"the cut tab stays on its row and tabs restart on the next", Repeat("a", 18) + "\tb\tc", Plain,
         {{Repeat("a", 18) + "\t", raWrapped}, {"b\tc", raCrlf}}},
    };
    for (const auto& c : cases) {
        // The setup functions only switch options on, so each case needs a new model to keep the
        // options of the last one out.
        TEditorScreenStrings model;
        model.WrapOption()->SetWrapByte(20);
        c.Setup(*model.WrapOption());
        model.SetWordWrap(true);
        TEditorStringList rows;
        model.StrToWrapList(c.Line, rows);
        EXPECT_EQ(Rows(rows), c.Expected) << c.Name;
        // WrapCount must agree with the number of rows really built, so both are checked on each
        // line.
        EXPECT_EQ(model.WrapCount(c.Line), rows.Count()) << c.Name;
    }
}

// Adds the row width and the tab width to the wrap case. They reach the model by different ways:
// the width through the wrap option, the tab through the client.
struct TWidthCase {
    const char* Name;
    int WrapByte;
    int Tab;
    std::string Line;
    void (*Setup)(TEditorWrapOption&);
    std::vector<TRowImage> Expected;
};

TEST(WordWrap, OtherWidthsAndTabSizes) {
    // The limits scale with the width: 80 / 3 = 26 for a long word and 80 * 4 / 5 = 64 for backing
    // up. At tab width 4 seven tabs reach column 28 and the eighth, due at 32, is cut at 30. After
    // 16 letters a tab of width 6 stops at 18 and leaves room for "xy", while one of width 8 is
    // due at 24 and is cut at 20, so "xyz" moves down.
    const std::vector<TWidthCase> cases = {
        {"a lead byte on column 80 moves whole", 80, 8, Repeat("a", 79) + A, Plain, {{Repeat("a", 79), raWrapped}, {A, raCrlf}}},
        {"a 100-letter word at 80 breaks at column 26", 80, 8, Repeat("a", 100), WordBreak,
         {{Repeat("a", 26), raWrapped}, {Repeat("a", 74), raCrlf}}},
        {"backing up stops at column 64 of 80", 80, 8, Repeat("a", 63) + Repeat(")", 20) + "b", Leading,
         {{Repeat("a", 63) + ")", raWrapped}, {Repeat(")", 19) + "b", raCrlf}}},
        {"tab width 4: the eighth tab stops at the edge of 30", 30, 4, Repeat("\t", 8) + "x", Plain,
         {{Repeat("\t", 8), raWrapped}, {"x", raCrlf}}},
        {"tab width 2 with katakana and a double-byte character", 25, 2, Repeat(Kana, 20) + "\t\t" + A, Plain,
         {{Repeat(Kana, 20) + "\t\t", raWrapped}, {A, raCrlf}}},
        {"tab width 6 fills to its own stop", 20, 6, "abcdefghijklmnop\txyz", Plain,
         {{"abcdefghijklmnop\txy", raWrapped}, {"z", raCrlf}}},
        {"tab width 8 stops at the edge", 20, 8, "abcdefghijklmnop\txyz", Plain,
         {{"abcdefghijklmnop\t", raWrapped}, {"xyz", raCrlf}}},
    };
    for (const auto& c : cases) {
        TEditorScreenStrings model;
        TModelClient client;
        client.Tab = c.Tab;
        // The model asks the client for the tab width, so the client must be attached before the
        // line is cut.
        model.Reference(&client);
        model.WrapOption()->SetWrapByte(c.WrapByte);
        c.Setup(*model.WrapOption());
        model.SetWordWrap(true);
        TEditorStringList rows;
        model.StrToWrapList(c.Line, rows);
        EXPECT_EQ(Rows(rows), c.Expected) << c.Name;
        EXPECT_EQ(model.WrapCount(c.Line), rows.Count()) << c.Name;
    }
}

TEST(WordWrap, TextIsSplitAtEveryKindOfLineBreak) {
    TEditorScreenStrings model;
    TEditorStringList rows;
    // The line end after "d" adds no fifth row. The same list is used for all three calls, and
    // each call replaces its rows.
    model.StrToWrapList("a\r\nb\rc\nd\r\n", rows);
    EXPECT_EQ(Rows(rows), (TRowImages{{"a"}, {"b"}, {"c"}, {"d"}}));
    model.StrToWrapList("", rows);
    // An empty text still gives one empty row.
    EXPECT_EQ(Rows(rows), (TRowImages{{""}}));
    model.StrToWrapList(Repeat("a", 300), rows);
    EXPECT_EQ(rows.Count(), 1);  // without wrap a line is one row however long
}

// Shows that the client's tab width is the one used. At width 8 the third tab would already hit
// the edge at 20 and the rows would come out differently.
TEST(WordWrap, TabWidthOfTheOwnerClientDecides) {
    TEditorScreenStrings model;
    TModelClient client;
    client.Tab = 4;
    model.Reference(&client);
    model.WrapOption()->SetWrapByte(20);
    model.SetWordWrap(true);
    TEditorStringList rows;
    // Four tabs of width 4 reach column 16; the letters after them cross 20.
    model.StrToWrapList("\t\t\t\tabcdef", rows);
    EXPECT_EQ(Rows(rows), (TRowImages{{"\t\t\t\tabcd", raWrapped}, {"ef", raCrlf}}));
}

// Counts change notifications. It derives from TObject and takes the sender as the event requires,
// but ignores it.
struct Counter : TObject {
    int Count = 0;
    void Changed(TObject*) { ++Count; }
};

// WrapByte is held between 20 and 250; a value outside becomes the nearer limit instead of being
// refused.
TEST(WrapOption, SettersClampAndNotifyOnlyOnChange) {
    TEditorWrapOption option;
    Counter counter;
    option.OnChange.Bind<&Counter::Changed>(&counter);
    option.SetWrapByte(10);
    EXPECT_EQ(option.WrapByte(), 20);
    option.SetWrapByte(300);
    EXPECT_EQ(option.WrapByte(), 250);
    // Both calls changed the stored value, so both notified, although neither value was taken as
    // given.
    EXPECT_EQ(counter.Count, 2);
    // Setting a value that is already there must stay silent, for the number and for the character
    // lists alike.
    option.SetWrapByte(250);
    option.SetFollowStr(option.FollowStr());
    EXPECT_EQ(counter.Count, 2);
    // These sizes pin the default character lists. They count bytes, so a double-byte character
    // counts as two.
    EXPECT_EQ(option.FollowStr().size(), 56u);
    EXPECT_EQ(option.LeadStr().size(), 14u);
    EXPECT_EQ(option.PunctuationStr().size(), 12u);

    TEditorWrapOption other;
    other.SetLeading(true);
    other.SetWordBreak(true);
    other.SetWrapByte(64);
    other.SetLeadStr("(");
    option.Assign(&other);
    // Assign takes over several settings but notifies once for all of them, which moves the count
    // from 2 to 3.
    EXPECT_EQ(counter.Count, 3);
    EXPECT_TRUE(option.Leading());
    EXPECT_TRUE(option.WordBreak());
    EXPECT_EQ(option.WrapByte(), 64);
    EXPECT_EQ(option.LeadStr(), "(");
}

}  // namespace
