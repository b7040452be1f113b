// Page layout of the text printer, measured with a fixed advance and recorded at the drawing
// interface.
#include <gtest/gtest.h>

#include "editor/PaperTable.h"
#include "editor/PrintCells.h"
#include "editor/PrintMacros.h"
#include "editor/PrintWrap.h"
#include "editor/StringsPrinter.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/FountainColor.h"
#include "editor/tests/PrintRecorder.h"
#include "framework/core/StringList.h"

namespace {

// "あいうえおかきくけこさ"
const std::string Kana = "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82\xa9\x82\xab\x82\xad\x82\xaf\x82\xb1\x82\xb3";

// Wraps one line on a surface where a byte is 10 dots wide, so a width of 100 holds ten bytes.
// With overflowAt above 0, wider texts measure negative.
std::vector<std::string> Wrap(const std::string& line, int width, bool wordBreak, int tab = 8, int overflowAt = 0) {
    TFixedAdvanceSurface surface;
    surface.OverflowAt = overflowAt;
    std::vector<std::string> texts;
    const std::vector<TPrintRow> rows = WrapPrintLine(line, {width, tab, wordBreak}, surface);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // All rows but the last must be marked as wrapped: three rows give true, true, false.
        EXPECT_EQ(rows[i].Wrapped, i + 1 < rows.size()) << line;
        texts.push_back(rows[i].Text);
    }
    return texts;
}

std::vector<std::string> Repeat(const std::string& piece, int times) { return std::vector<std::string>(static_cast<std::size_t>(times), piece); }

TEST(PrintWrap, CutsRowsByMeasuredWidth) {
    struct Case {
        std::string Line;
        // In dots. At 95 nine bytes would fit, but a double-byte character needs two, so a row of
        // Kana holds four characters, 80 dots.
        int Width;
        // At width 100 "aaaa bbbbbb cc" has room for "aaaa bbbbb". Word break moves the cut back
        // to just after the space, giving "aaaa " and "bbbbbb cc"; without it the cut stays at ten
        // bytes.
        bool WordBreak;
        // Tab stops count from the start of the row. After "a" a tab of 8 fills 7 columns, but in
        // "ab\tc" at width 25 the tab opens a new row and fills all 8, which is wider than the row
        // allows.
        int Tab;
        std::vector<std::string> Rows;
    } cases[] = {
        {"", 100, true, 8, {""}},
        {"short", 100, true, 8, {"short"}},
        {"aaaa bbbbbb cc", 100, true, 8, {"aaaa ", "bbbbbb cc"}},
        {"aaaa bbbbbb cc", 100, false, 8, {"aaaa bbbbb", "b cc"}},
        {"a\tb", 100, true, 8, {"a       b"}},
        // A tab is never split from its padding; with word break a row may end after it.
        {"ab\tc", 25, true, 8, {"ab", "        ", "c"}},
        {"\tabcdefghij", 100, true, 4, {"    ", "abcdefghij"}},
        {"\tabcdefghij", 100, false, 4, {"    abcdef", "ghij"}},
        // Double-byte characters stay whole and are break points.
        {Kana, 100, true, 8, {Kana.substr(0, 10), Kana.substr(10, 10), Kana.substr(20)}},
        {Kana, 95, false, 8, {Kana.substr(0, 8), Kana.substr(8, 8), Kana.substr(16)}},
        {"a" + Kana.substr(0, 12), 100, true, 8, {"a" + Kana.substr(0, 8), Kana.substr(8, 4)}},
        {"abcdefgh" + Kana.substr(0, 4), 100, true, 8, {"abcdefgh" + Kana.substr(0, 2), Kana.substr(2, 2)}},
        // A row takes at least one character, however narrow the width.
        {"abc", 5, true, 8, {"a", "b", "c"}},
        {Kana.substr(0, 4), 15, true, 8, {Kana.substr(0, 2), Kana.substr(2, 2)}},
        // A lone lead byte at the end stands alone.
        {"abcdefghij\x82", 100, true, 8, {"abcdefghij", "\x82"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.Line, c.Width, c.WordBreak, c.Tab), c.Rows) << c.Line << " / " << c.Width;
}

TEST(PrintWrap, BreaksAWordlessLineInsideWordsEvenWithWordBreak) {
    // There is no space to go back to, so each cut falls at the width: 2000 bytes at ten to a row
    // make 200 rows.
    const std::string line(2000, 'x');
    EXPECT_EQ(Wrap(line, 100, true), Repeat(std::string(10, 'x'), 200));
}

TEST(PrintWrap, WrapsALineTheDeviceCannotMeasureInPieces) {
    std::string words;
    // Sixty words of six bytes, space included, make 3600 dots.
    for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i % 10) + " ";
    for (const bool wordBreak : {true, false}) {
        const std::vector<std::string> whole = Wrap(words, 100, wordBreak);
        // Above 470 dots the surface answers a negative width, so the line has to be measured in
        // pieces. The seams must not show: the rows have to equal those of the line measured
        // whole.
        const std::vector<std::string> pieces = Wrap(words, 100, wordBreak, 8, 470);
        EXPECT_EQ(pieces, whole) << wordBreak;
    }
    // 1000 dots against a limit of 250, with no space to end a piece at.
    EXPECT_EQ(Wrap(std::string(100, 'y'), 100, true, 8, 250), Repeat(std::string(10, 'y'), 10));
}

TEST(PrintCells, AttributesAndTabExpansion) {
    struct Case {
        std::string Text;
        int Tab;
        // One digit per byte of the expanded text. In these cases 1 is a plain byte, 2 a space, a
        // control byte or the first column of a tab, 3 the tab's further columns, and 4 and 5 the
        // two halves of a double-byte character.
        std::string Attributes;
        std::string Expanded;
    } cases[] = {
        {"ab c", 8, "1121", "ab c"},
        {"a\tb", 4, "12331", "a   b"},
        {"\t", 2, "23", "  "},
        {"ab\t\tc", 4, "112323331", "ab      c"},
        {"\x82\xa0\tx", 4, "45231", "\x82\xa0  x"},
        {"\x01!", 8, "21", "\x01!"},
        // A lead byte before the end, CR or LF stands alone.
        {"a\x82", 8, "11", "a\x82"},
        {std::string("\x82\r", 2), 8, "12", std::string("\x82\r", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintCells::StrToAttributes(c.Text, c.Tab), c.Attributes) << c.Text;
        EXPECT_EQ(PrintCells::ExpandTab(c.Text, c.Tab), c.Expanded) << c.Text;
    }
}

TEST(PrintMacros, ExpandWithAFixedClock) {
    const TDateTime now = EncodeDate(2026, 1, 5) + EncodeTime(9, 7, 3, 0);
    // The file name starts with a double-byte character whose second byte, 5C, is also the code of
    // a backslash. %F must cut at the real separator before it and keep the character whole.
    const TPrintMacroValues values{"C:\\work\\\x95\x5c.txt", 3, now};
    struct Case {
        std::string Text;
        // A doubled percent gives one, the unknown %x leaves its letter, and a lone percent at the
        // end disappears. Month and day get no leading zero.
        std::string Expanded;
    } cases[] = {
        {"%p %f%", "3 C:\\work\\\x95\x5c.txt"},
        {"[%F]", "[\x95\x5c.txt]"},
        {"%y-%m-%d", "2026-1-5"},
        {"100%% %x%", "100% x"},
        {"%t", FormatDateTime("tt", now)},
        {"no macros", "no macros"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandPrintMacros(c.Text, values), c.Expanded) << c.Text;
}

TEST(PaperTable, SpotChecks) {
    struct Case {
        int Code;
        const char* Name;
        // Sizes are in millimetres, as A4 shows with 210 by 297.
        int Width;
        int Height;
    } cases[] = {
        {1, "DMPAPER_LETTER", 216, 279},          {5, "DMPAPER_LEGAL", 216, 356},
        {8, "DMPAPER_A3", 297, 420},              {9, "DMPAPER_A4", 210, 297},
        {11, "DMPAPER_A5", 148, 210},             {12, "DMPAPER_B4", 250, 354},
        {13, "DMPAPER_B5", 182, 257},             {24, "DMPAPER_CSHEET", 100, 100},
        {26, "DMPAPER_ESHEET", 100, 100},         {43, "DMPAPER_JAPANESE_POSTCARD", 100, 148},
        {48, "DMPAPER_RESERVED_48", 100, 100},    {49, "DMPAPER_RESERVED_49", 100, 100},
        {66, "DMPAPER_A2", 420, 594},             {68, "DMPAPER_A3_EXTRA_TRANSVERSE", 322, 445},
    };
    for (const Case& c : cases) {
        const TPaperTableEntry* paper = FallbackPaper(c.Code);
        // Stops the test here on null, because the lines below dereference the entry.
        ASSERT_NE(paper, nullptr) << c.Code;
        EXPECT_STREQ(paper->Name, c.Name);
        EXPECT_EQ(paper->Width, c.Width) << c.Code;
        EXPECT_EQ(paper->Height, c.Height) << c.Code;
    }
    // Codes without an entry give null, so a caller has to check the result before using it.
    EXPECT_EQ(FallbackPaper(0), nullptr);
    EXPECT_EQ(FallbackPaper(69), nullptr);
}

}  // namespace
