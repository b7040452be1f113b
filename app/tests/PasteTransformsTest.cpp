#include "app/PasteTransforms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ｦ … ﾝ ﾞ ﾟ ｡ ｢ ｣ ､ ･ and their full-width forms ヲ … ン ゛ ゜ 。 「 」 、 ・
const std::string HalfKana =
    "\xa6\xa7\xa8\xa9\xaa\xab\xac\xad\xae\xaf\xb0\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xbb\xbc\xbd\xbe\xbf\xc0"
    "\xc1\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xcb\xcc\xcd\xce\xcf\xd0\xd1\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xda\xdb"
    "\xdc\xdd\xde\xdf\xa1\xa2\xa3\xa4\xa5";
const std::string FullKana =
    "\x83\x92\x83@\x83" "B\x83" "D\x83" "F\x83H\x83\x83\x83\x85\x83\x87\x83" "b\x81[\x83" "A\x83" "C\x83" "E\x83G"
    "\x83I\x83J\x83L\x83N\x83P\x83R\x83T\x83V\x83X\x83Z\x83\\\x83^\x83`\x83" "c\x83" "e\x83g\x83i\x83j\x83k\x83l"
    "\x83m\x83n\x83q\x83t\x83w\x83z\x83}\x83~\x83\x80\x83\x81\x83\x82\x83\x84\x83\x86\x83\x88\x83\x89\x83\x8a\x83\x8b"
    "\x83\x8c\x83\x8d\x83\x8f\x83\x93\x81J\x81K\x81" "B\x81u\x81v\x81" "A\x81" "E";
// ｶﾞ … ﾄﾞ ﾊﾞ … ﾎﾞ ﾊﾟ … ﾎﾟ ｳﾞ and ガ … ド バ … ボ パ … ポ ヴ
const std::string HalfVoiced =
    "\xb6\xde\xb7\xde\xb8\xde\xb9\xde\xba\xde\xbb\xde\xbc\xde\xbd\xde\xbe\xde\xbf\xde\xc0\xde\xc1\xde\xc2\xde\xc3\xde"
    "\xc4\xde\xca\xde\xcb\xde\xcc\xde\xcd\xde\xce\xde\xca\xdf\xcb\xdf\xcc\xdf\xcd\xdf\xce\xdf\xb3\xde";
const std::string FullVoiced =
    "\x83K\x83M\x83O\x83Q\x83S\x83U\x83W\x83Y\x83[\x83]\x83_\x83" "a\x83" "d\x83" "f\x83h\x83o\x83r\x83u\x83x\x83{"
    "\x83p\x83s\x83v\x83y\x83|\x83\x94";
// Every printable ASCII character and its full-width form, the quotes as ” and ’.
const std::string Ascii = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
const std::string FullAscii =
    "\x81@\x81I\x81h\x81\x94\x81\x90\x81\x93\x81\x95\x81" "f\x81i\x81j\x81\x96\x81{\x81" "C\x81|\x81" "D\x81^\x82O"
    "\x82P\x82Q\x82R\x82S\x82T\x82U\x82V\x82W\x82X\x81" "F\x81G\x81\x83\x81\x81\x81\x84\x81H\x81\x97\x82`\x82" "a\x82"
    "b\x82" "c\x82" "d\x82" "e\x82" "f\x82g\x82h\x82i\x82j\x82k\x82l\x82m\x82n\x82o\x82p\x82q\x82r\x82s\x82t\x82u"
    "\x82v\x82w\x82x\x82y\x81m\x81_\x81n\x81O\x81Q\x81M\x82\x81\x82\x82\x82\x83\x82\x84\x82\x85\x82\x86\x82\x87\x82"
    "\x88\x82\x89\x82\x8a\x82\x8b\x82\x8c\x82\x8d\x82\x8e\x82\x8f\x82\x90\x82\x91\x82\x92\x82\x93\x82\x94\x82\x95\x82"
    "\x96\x82\x97\x82\x98\x82\x99\x82\x9a\x81o\x81" "b\x81p\x81`";
// ぁ … ん ゝ ゞ and ァ … ン ヽ ヾ
const std::string Hiragana =
    "\x82\x9f\x82\xa0\x82\xa1\x82\xa2\x82\xa3\x82\xa4\x82\xa5\x82\xa6\x82\xa7\x82\xa8\x82\xa9\x82\xaa\x82\xab\x82\xac"
    "\x82\xad\x82\xae\x82\xaf\x82\xb0\x82\xb1\x82\xb2\x82\xb3\x82\xb4\x82\xb5\x82\xb6\x82\xb7\x82\xb8\x82\xb9\x82\xba"
    "\x82\xbb\x82\xbc\x82\xbd\x82\xbe\x82\xbf\x82\xc0\x82\xc1\x82\xc2\x82\xc3\x82\xc4\x82\xc5\x82\xc6\x82\xc7\x82\xc8"
    "\x82\xc9\x82\xca\x82\xcb\x82\xcc\x82\xcd\x82\xce\x82\xcf\x82\xd0\x82\xd1\x82\xd2\x82\xd3\x82\xd4\x82\xd5\x82\xd6"
    "\x82\xd7\x82\xd8\x82\xd9\x82\xda\x82\xdb\x82\xdc\x82\xdd\x82\xde\x82\xdf\x82\xe0\x82\xe1\x82\xe2\x82\xe3\x82\xe4"
    "\x82\xe5\x82\xe6\x82\xe7\x82\xe8\x82\xe9\x82\xea\x82\xeb\x82\xec\x82\xed\x82\xee\x82\xef\x82\xf0\x82\xf1\x81T\x81U";
const std::string Katakana =
    "\x83@\x83" "A\x83" "B\x83" "C\x83" "D\x83" "E\x83" "F\x83G\x83H\x83I\x83J\x83K\x83L\x83M\x83N\x83O\x83P\x83Q\x83R"
    "\x83S\x83T\x83U\x83V\x83W\x83X\x83Y\x83Z\x83[\x83\\\x83]\x83^\x83_\x83`\x83" "a\x83" "b\x83" "c\x83" "d\x83" "e"
    "\x83" "f\x83g\x83h\x83i\x83j\x83k\x83l\x83m\x83n\x83o\x83p\x83q\x83r\x83s\x83t\x83u\x83v\x83w\x83x\x83y\x83z\x83{"
    "\x83|\x83}\x83~\x83\x80\x83\x81\x83\x82\x83\x83\x83\x84\x83\x85\x83\x86\x83\x87\x83\x88\x83\x89\x83\x8a\x83\x8b"
    "\x83\x8c\x83\x8d\x83\x8e\x83\x8f\x83\x90\x83\x91\x83\x92\x83\x93\x81R\x81S";
// ａｚＡＺ αωΑΩ аяАЯ ёЁ ⅰⅹⅠⅩ (the small numerals of the IBM extension)
const std::string Lower = "\x82\x81\x82\x9a\x83\xbf\x83\xd6\x84p\x84\x91\x84v\xfa\x40\xfa\x49";
const std::string Upper = "\x82`\x82y\x83\x9f\x83\xb6\x84@\x84`\x84" "F\x87T\x87]";

TEST(PasteTransforms, WidthBothWaysOverKanaMarksAsciiAndTheIdeographicSpace) {
    const struct {
        std::string half, full;
    } pairs[] = {
        {HalfKana, FullKana},
        {HalfVoiced, FullVoiced},
        {Ascii, FullAscii},
        {"a\r\n\t1", "\x82\x81\r\n\t\x82P"},                 // controls stay
        {"\x95\\ \xb6", "\x95\\\x81@\x83J"},                  // 表 stays whole: its trail byte is no backslash
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(PasteFullWidth(p.half), p.full) << p.half;
        EXPECT_EQ(PasteHalfWidth(p.full), p.half) << p.half;
        EXPECT_EQ(PasteHalfWidth(p.half), p.half) << p.half;
        EXPECT_EQ(PasteFullWidth(p.full), p.full) << p.half;
    }
    const struct {
        std::string text, full, half;
    } oneWay[] = {
        {"\xb6\xdf", "\x83J\x81K", "\xb6\xdf"},              // ｶﾟ: no such letter, so カ ゜
        {"\xca\xde\xdf", "\x83o\x81K", "\xca\xde\xdf"},      // ﾊﾞﾟ: バ ゜
        {"\xb3\xdf", "\x83" "E\x81K", "\xb3\xdf"},           // ｳﾟ: ウ ゜
        {"\x83\x95\x83\x96\x83\x8e\x83\x90\x83\x91", "\x83\x95\x83\x96\x83\x8e\x83\x90\x83\x91",
         "\x83\x95\x83\x96\x83\x8e\x83\x90\x83\x91"},        // ヵヶヮヰヱ have no half-width form
        {"\xfa\x56\xfa\x57\x81\x8f\x81P", "\xfa\x56\xfa\x57\x81\x8f\x81P", "'\"\\~"},  // ＇＂￥￣
        {"\x82\xa9\x8a\xbf", "\x82\xa9\x8a\xbf", "\x82\xa9\x8a\xbf"},                  // か漢
        {"\x82", "\x82", "\x82"},                                                     // a lone lead byte
    };
    for (const auto& c : oneWay) {
        EXPECT_EQ(PasteFullWidth(c.text), c.full) << c.text;
        EXPECT_EQ(PasteHalfWidth(c.text), c.half) << c.text;
    }
}

TEST(PasteTransforms, KanaAndCase) {
    EXPECT_EQ(PasteKatakana(Hiragana), Katakana);
    EXPECT_EQ(PasteHiragana(Katakana), Hiragana);
    // ヴヵヶ have no hiragana in the character set; half-width katakana stay half width.
    EXPECT_EQ(PasteHiragana("\x83\x94\x83\x95\x83\x96\xb1"), "\x83\x94\x83\x95\x83\x96\xb1");
    EXPECT_EQ(PasteKatakana("abc\x8a\xbf"), "abc\x8a\xbf");

    EXPECT_EQ(PasteUpperCase("abc XyZ 1" + Lower), "ABC XYZ 1" + Upper);
    EXPECT_EQ(PasteLowerCase("ABC XyZ 1" + Upper), "abc xyz 1" + Lower);
    // The NEC-selected small numerals (ⅰ) rise as well; the trail bytes 0x61 and 0x5C are no
    // letters.
    EXPECT_EQ(PasteUpperCase("\xee\xef\x95\x61\x95\\"), "\x87T\x95\x61\x95\\");
    EXPECT_EQ(PasteLowerCase("\x83\x41"), "\x83\x41");
}

TEST(PasteTransforms, LineTransformationsEndEveryLineWithCrLf) {
    const auto expand = [](std::string_view line) {
        std::string result;
        for (char c : line) result += c == '\t' ? std::string(4 - result.size() % 4, ' ') : std::string(1, c);
        return result;
    };
    const struct {
        const char* text;
        std::string quoted, ascending, descending, spaces;
    } cases[] = {
        {"b\r\na\nC", ">b\r\n>a\r\n>C\r\n", "a\r\nb\r\nC\r\n", "C\r\nb\r\na\r\n", "b\r\na\r\nC\r\n"},
        {"one\r\ntwo\r\n", ">one\r\n>two\r\n", "one\r\ntwo\r\n", "two\r\none\r\n", "one\r\ntwo\r\n"},
        {"\tx\ry", ">\tx\r\n>y\r\n", "\tx\r\ny\r\n", "y\r\n\tx\r\n", "    x\r\ny\r\n"},
        {"", "", "", "", ""},
        {"\r\n", ">\r\n", "\r\n", "\r\n", "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PasteQuoted(c.text, ">"), c.quoted) << c.text;
        EXPECT_EQ(PasteSortedAscending(c.text), c.ascending) << c.text;
        EXPECT_EQ(PasteSortedDescending(c.text), c.descending) << c.text;
        EXPECT_EQ(PasteTabsToSpaces(c.text, expand), c.spaces) << c.text;
    }
}

TEST(PasteTransforms, RunsOfSpacesEndingOnAStopBecomeTabs) {
    const struct {
        const char* line;
        int width;
        const char* result;
    } cases[] = {
        {"        x", 4, "\t\tx"},
        {"a   b", 4, "a\tb"},          // three spaces up to the stop at 4
        {"abc b", 4, "abc b"},         // one space on the stop stays
        {"ab  c", 4, "ab\tc"},
        {"a b  c", 4, "a b  c"},       // the spaces stand on both sides of the stop at 4
        {"ab    c", 4, "ab\t  c"},     // two to the stop, two left over
        {"x\t  y", 4, "x\t  y"},       // a tab moves to its stop; the spaces end before the next
        {"x\t    y", 4, "x\t\ty"},
        {"  ", 2, "\t"},
        {"      ", 8, "      "},      // never reaches a stop
        {"\x8a\xbf  a", 4, "\x8a\xbf\ta"},  // a double-byte character takes two columns
        {"a  ", 1, "a  "},             // a stop after every column: no run of two ends on one
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasteSpacesToTabs(c.line, c.width), std::string(c.result) + "\r\n") << c.line << " / " << c.width;
    EXPECT_EQ(PasteSpacesToTabs("    a\n        b", 4), "\ta\r\n\t\tb\r\n");
}

}  // namespace
