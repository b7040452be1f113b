// Double-byte-safe string routines, the mail and URL recognisers on Japanese lines, and line
// splicing of string lists.
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "editor/CursorNames.h"
#include "editor/DbcsStrings.h"
#include "editor/LineSplicing.h"
#include "editor/TextRecognizers.h"
#include "editor/TheStringList.h"
#include "framework/core/ConvertError.h"
#include "framework/core/ListErrors.h"
#include "framework/core/StringList.h"

namespace {

// Both second bytes matter here: FA lies in the half-width range's neighbourhood of plain single
// bytes and 7B is "{" in ASCII, so a routine that looks at one byte without its predecessor
// misreads them.
const std::string Nihon = "\x93\xfa\x96\x7b";  // "日本": two double-byte characters
const std::string Hyou = "\x95\x5c";           // "表": its second byte is "\"
const std::string FullSpace = "\x81\x40";      // "　": its second byte is "@"

// Indexes count bytes from 1. Whether a byte is a first or second half depends on the bytes before
// it, so the table walks the whole text and also asks for the positions just outside it, 0 and 8.
TEST(DbcsStrings, ClassifiesBytesByScanningFromTheStart) {
    // The text has six bytes, with the lone lead byte at 6. Index 7, one past the end, is still
    // expected to be a second byte because the lead at 6 claims the next position; index 8 is
    // neither kind.
    const std::string s = "a" + Nihon + "\x82";  // a, 日, 本, and a lone lead byte
    const struct {
        int Index;
        bool First, Second;
    } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, false, true}, {4, true, false},
                 {5, false, true},  {6, true, false},  {7, false, true}, {8, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(IsDBCS1(s, c.Index), c.First);
        EXPECT_EQ(IsDBCS2(s, c.Index), c.Second);
    }
    // A lead byte before a line end stands alone: the line end is no second byte.
    EXPECT_TRUE(IsDBCS1("\x82\r", 1));
    EXPECT_FALSE(IsDBCS2("\x82\r", 2));
    // The sought text comes first. The full-width space ends in the byte 40, the same as "@", and
    // must not count as a hit; only the real "@" added in the next check does.
    EXPECT_FALSE(IsInclude("@", FullSpace));
    EXPECT_TRUE(IsInclude("@", FullSpace + "@"));
    EXPECT_FALSE(IsInclude("\\", Hyou));
    // An empty search text is never found, and one longer than the searched text gives false as
    // well.
    EXPECT_FALSE(IsInclude("", "abc"));
    EXPECT_FALSE(IsInclude("abcd", "abc"));
    // IndexChar counts from 1 and answers a zero character for positions outside the text, so 0
    // and 3 are both harmless on a text of two bytes.
    EXPECT_EQ(IndexChar("ab", 2), 'b');
    EXPECT_EQ(IndexChar("ab", 3), '\0');
    EXPECT_EQ(IndexChar("ab", 0), '\0');
    // The last argument is the last byte examined, inclusive. The commas stand at 2, 4 and 6, so a
    // limit of 4 counts two of them; a limit past the end simply counts the whole text.
    EXPECT_EQ(IncludeCharCount("a,b,c,d", ',', 4), 2);
    EXPECT_EQ(IncludeCharCount("a,b", ',', 99), 1);
}

// The three pairs differ in what they do with a range that cuts a character in half. Bytes 2-3 cut
// both characters: the plain pair drops both halves and ends at index 3 with count 0, the E pair
// drops the first but completes the last (3, 2), and the W pair completes both (1, 4).
TEST(DbcsStrings, CopyAndDeleteKeepWholeCharacters) {
    const std::string s = Nihon;  // 日 at 1-2, 本 at 3-4
    const struct {
        const char* Name;
        // Copy rewrites the index and count it was given to the range it really took, while Delete
        // takes them by value and returns the number of bytes removed.
        std::string (*Copy)(std::string_view, int&, int&);
        int (*Delete)(std::string&, int, int);
        // A range partly outside the text is cut to it: -1 with count 4 covers -1 to 2 and becomes
        // 1, 2. A range wholly outside comes back unchanged. With INT_MAX as the count, index plus
        // count does not fit in an int.
        int Index, Count, NewIndex, NewCount;
    } cases[] = {
        {"narrow", AnsiCopy, AnsiDelete, 2, 2, 3, 0},
        {"narrow end", AnsiCopy, AnsiDelete, 1, 3, 1, 2},
        {"extend end", AnsiCopyE, AnsiDeleteE, 2, 2, 3, 2},
        {"widen", AnsiCopyW, AnsiDeleteW, 2, 2, 1, 4},
        {"limited to the text", AnsiCopy, AnsiDelete, -1, 4, 1, 2},
        {"past the end", AnsiCopyE, AnsiDeleteE, 3, 10, 3, 2},
        {"wholly before", AnsiCopy, AnsiDelete, -3, 2, -3, 2},
        {"wholly after", AnsiCopyW, AnsiDeleteW, 5, 2, 5, 2},
        {"a count up to the largest int", AnsiCopyE, AnsiDeleteE, 3, INT_MAX, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int index = c.Index, count = c.Count;
        const std::string copied = c.Copy(s, index, count);
        EXPECT_EQ(index, c.NewIndex);
        EXPECT_EQ(count, c.NewCount);
        // Ranges wholly outside keep their odd index, so they need their own expectation of
        // nothing copied and nothing deleted. Without this test, substr would throw for the index
        // -3.
        const bool inside = c.NewIndex >= 1 && c.NewIndex <= 4;
        EXPECT_EQ(copied, inside ? s.substr(c.NewIndex - 1, c.NewCount) : "");
        std::string deleted = s;
        EXPECT_EQ(c.Delete(deleted, c.Index, c.Count), inside ? c.NewCount : 0);
        EXPECT_EQ(deleted, inside ? std::string(s).erase(c.NewIndex - 1, c.NewCount) : s);
    }
}

TEST(DbcsStrings, BlanksAndCharacterSets) {
    // TopSpace gives the zero-based offset of the first byte that is no blank, unlike the 1-based
    // indexes above. Two spaces and a two-byte blank make 4; an empty text gives -1.
    EXPECT_EQ(TopSpace("  " + FullSpace + "x"), 4);
    EXPECT_EQ(TopSpace(""), -1);
    EXPECT_EQ(TopSpace("x "), 0);
    // Only the left side is trimmed, of spaces, tabs and full-width spaces alike; the space at the
    // end stays.
    EXPECT_EQ(TrimLeftDBCS(" \t" + FullSpace + Nihon + " "), Nihon + " ");
    // Trailing spaces and line ends go, but a tab is kept and stops the trimming.
    EXPECT_EQ(TabbedTrimRight("a\t "), "a\t");
    EXPECT_EQ(TabbedTrimRight(Hyou + " \r\n"), Hyou);
    // The set drops the repeated "a" and gives its characters back in ascending order, whatever
    // order they came in.
    EXPECT_EQ(CharSetToStr(StrToCharSet("cab" + Hyou + "a")), "abc");  // "\" of 表 is no character
}

// Real addresses in Japanese lines. Several of the characters before a hit have a second byte
// that equals a letter ("ト" 83 67 is "g", "：" 81 46 is "F", "ヘ" 83 77 is "w"), which must not
// begin a hit.
TEST(TextRecognizers, FindUrlsAndMailAddressesInJapaneseText) {
    // Positions are 1-based byte offsets, counts are bytes, and 0, 0 stands for no hit. In the
    // first line four double-byte characters and a space take 9 bytes, so the URL starts at 10 and
    // its 35 bytes end before the next space. Only the first hit is reported, and the scheme must
    // be in lower case.
    const struct {
        std::string Line;
        int UrlIndex, UrlCount, MailIndex, MailCount;
    } cases[] = {
        // "詳しくは http://www.example.co.jp/index.html をご覧ください。"
        {"\x8f\xda\x82\xb5\x82\xad\x82\xcd http://www.example.co.jp/index.html "
         "\x82\xf0\x82\xb2\x97\x97\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81\x42",
         10, 35, 0, 0},
        // "サイトhttps://example.com/path?q=1&x=2です"
        {"\x83\x54\x83\x43\x83\x67" "https://example.com/path?q=1&x=2\x82\xc5\x82\xb7", 7, 32, 0, 0},
        // "「ftp://ftp.example.ne.jp/pub/」から"
        {"\x81\x75" "ftp://ftp.example.ne.jp/pub/\x81\x76\x82\xa9\x82\xe7", 3, 28, 0, 0},
        // "　www.example.jp"
        {"\x81\x40" "www.example.jp", 3, 14, 0, 0},
        // "ヘww.example.com": the "w" of ヘ and two more spell no "www."
        {"\x83\x77" "ww.example.com", 0, 0, 0, 0},
        {"abc http://example.jp ", 5, 17, 0, 0},
        {"HTTP://EXAMPLE.COM", 0, 0, 0, 0},
        // "連絡先：taro.yamada@example.co.jp まで"
        {"\x98\x41\x97\x8d\x90\xe6\x81\x46" "taro.yamada@example.co.jp \x82\xdc\x82\xc5", 0, 0, 9, 25},
        // "メール:info@example.jp"
        {"\x83\x81\x81\x5b\x83\x8b:info@example.jp", 0, 0, 8, 15},
        // "お問い合わせはsupport-jp@mail.example.com、またはsales@example.jpへ"
        {"\x82\xa8\x96\xe2\x82\xa2\x8d\x87\x82\xed\x82\xb9\x82\xcd" "support-jp@mail.example.com"
         "\x81\x41\x82\xdc\x82\xbd\x82\xcd" "sales@example.jp\x82\xd6",
         0, 0, 15, 27},
        // A mail address that is also a URL's "www." host: both recognised.
        {"mail: web@www.example.org", 11, 15, 7, 19},
        {" @example.com", 0, 0, 0, 0},       // a run may not start with the at sign
        {"first.last@localhost", 0, 0, 0, 0},  // no dot after the at sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        // Starting from -1 shows that a failed search writes zeros instead of leaving the
        // arguments alone. The mail search then reuses the variables, so it must also overwrite
        // what a URL hit left there.
        int index = -1, count = -1;
        EXPECT_EQ(IsUrl(c.Line, index, count), c.UrlIndex > 0);
        EXPECT_EQ(index, c.UrlIndex);
        EXPECT_EQ(count, c.UrlCount);
        EXPECT_EQ(IsMail(c.Line, index, count), c.MailIndex > 0);
        EXPECT_EQ(index, c.MailIndex);
        EXPECT_EQ(count, c.MailCount);
    }
}

using TLines = std::vector<std::string>;

// Copies the list into a vector so that a whole list can be compared in one check.
TLines Lines(const TStrings& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

TEST(LineSplicing, TextBecomesLinesAtEveryKindOfLineEnd) {
    // CR LF counts as one line end, CR and LF alone as one each. A line end at the very end opens
    // no further line, yet two in a row leave an empty line between them, and an empty text is one
    // empty line.
    const struct {
        std::string Text;
        TLines Expected;
    } cases[] = {
        {"a\r\nb", {"a", "b"}}, {"a\rb", {"a", "b"}}, {"a\nb\n", {"a", "b"}},
        {"a\r\rb\r", {"a", "", "b"}}, {"", {""}}, {"\r\n", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TheStringList list;
        // This line must be gone afterwards: StrToStrings replaces the contents of the list
        // instead of adding to them.
        list.Add("old");
        StrToStrings(c.Text, list);
        EXPECT_EQ(Lines(list), c.Expected);
    }
}

TEST(LineSplicing, InsertDeleteAndChangeMoveLinesWithTheirObjects) {
    TObject marker;
    TStringList dest;
    TStringList source;
    source.SetCommaText("x,y");
    const auto reset = [&] {
        dest.SetCommaText("a,b,c,d");
        // The marker sits on "c", so its later position shows whether objects travel with their
        // lines.
        dest.SetObjects(2, &marker);
    };

    reset();
    InsertStrings(source, dest, 1);
    EXPECT_EQ(Lines(dest), (TLines{"a", "x", "y", "b", "c", "d"}));
    // Two lines went in ahead of "c", which moves it from 2 to 4.
    EXPECT_EQ(dest.Objects(4), &marker);

    // ChangeStrings puts the source where the removed lines were. A count of 0 removes nothing and
    // only inserts, and an index equal to the number of lines appends.
    const struct {
        int Index, Count;
        TLines Change, Delete;
    } cases[] = {
        {1, 1, {"a", "x", "y", "c", "d"}, {"a", "c", "d"}},
        {1, 2, {"a", "x", "y", "d"}, {"a", "d"}},
        {0, 3, {"x", "y", "d"}, {"d"}},
        {3, 0, {"a", "b", "c", "x", "y", "d"}, {"a", "b", "c", "d"}},
        {2, 9, {"a", "b", "x", "y"}, {"a", "b"}},  // never more than the lines to the end
        {4, 1, {"a", "b", "c", "d", "x", "y"}, {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Index) + "," + std::to_string(c.Count));
        reset();
        ChangeStrings(source, dest, c.Index, c.Count);
        EXPECT_EQ(Lines(dest), c.Change);
        reset();
        DeleteStrings(dest, c.Index, c.Count);
        EXPECT_EQ(Lines(dest), c.Delete);
        // Works out where "c" ends up after the deletion. A range starting behind 2 leaves it
        // there; one that reaches over 2 removes it (1, 2 gives -1); one that ends before it moves
        // it up by the count (1, 1 gives 2 - 1 = 1).
        const int markerAt = c.Index > 2 ? 2 : (c.Index + c.Count > 2 ? -1 : 2 - c.Count);
        EXPECT_EQ(dest.IndexOfObject(&marker), markerAt);
    }

    reset();
    // With four lines, index 4 still appends but 5 is out of range.
    EXPECT_THROW(InsertStrings(source, dest, 5), EStringListError);
    EXPECT_EQ(dest.Count(), 4);  // refused before anything was added
}

}  // namespace

namespace {

TEST(CursorNames, TheEditorsOwnCursorsHaveNamesBesideTheStandardOnes) {
    EXPECT_EQ(HCursorToString(1958), "crRightArrow");
    EXPECT_EQ(HCursorToString(crDragSelCopy), "crDragSelCopy");
    EXPECT_EQ(HCursorToString(crIBeam), "crIBeam");
    // A number without a name is written as plain digits, and the reverse call below reads digits
    // back, so unnamed cursors survive the round trip.
    EXPECT_EQ(HCursorToString(2000), "2000");
    EXPECT_EQ(HStringToCursor("CRRIGHTARROW"), 1958);
    EXPECT_EQ(HStringToCursor("crdragselcopy"), 1959);
    // Names match without regard to case but only as a whole: "crDrag" is not taken for the longer
    // "crDragSelCopy", and "crRight", neither a full name nor a number, raises an error.
    EXPECT_EQ(HStringToCursor("crDrag"), crDrag);
    EXPECT_EQ(HStringToCursor("1960"), 1960);
    EXPECT_THROW(HStringToCursor("crRight"), EConvertError);
    std::vector<std::string> names;
    HGetCursorValues([&](const std::string& name) { names.push_back(name); });
    // Stops the test here if the list is too short, since the accesses below would otherwise reach
    // outside the vector.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "crDefault");
    EXPECT_EQ(names[names.size() - 2], "crRightArrow");
    EXPECT_EQ(names.back(), "crDragSelCopy");
}

}  // namespace
