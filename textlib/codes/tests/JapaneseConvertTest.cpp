/*
 * Checks the converters between JIS, EUC-JP and Shift-JIS in widening steps: the arithmetic on
 * single pairs, tables of short texts with fixed bytes, sweeps over lead bytes and run lengths,
 * and last the choice of converter by detected or given source. Some sweeps compute what they
 * expect, by converting back, by comparing the in-place form with the copying one, or from
 * JisToSjisPair. An error made alike on both sides of such a comparison has to show in the fixed
 * tables.
 */
#include <gtest/gtest.h>

#include <random>

#include "textlib/codes/CodeNumbers.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/JisPairs.h"
#include "textlib/codes/tests/TestBytes.h"

namespace codes {
namespace {

using test::Hex;

TEST(JisPairs, ToSjisAndToJisAreInverse) {
    struct Pair {
        std::string jis, sjis;
    };
    // The pairs sit where the arithmetic changes its offsets. For 24 22 the row is even, so the
    // trail is 22 + 7E = A0 and the lead (25 >> 1) + 70 = 82. For 25 5F and 25 60 the offset steps
    // from 1F to 20, which jumps over 7F, no trail byte in Shift-JIS. From 5F on, the lead offset
    // is B0 instead of 70.
    const Pair pairs[] = {
        {"\x24\x22", "\x82\xA0"},  // あ
        {"\x21\x21", "\x81\x40"},  // full-width space
        {"\x30\x21", "\x88\x9F"},  // 亜
        {"\x5E\x7E", "\x9F\xFC"},  // last pair before the E0 lead bytes
        {"\x5F\x21", "\xE0\x40"},
        {"\x7E\x7E", "\xEF\xFC"},
        {"\x25\x5F", "\x83\x7E"},  // trail byte just below 0x80
        {"\x25\x60", "\x83\x80"},  // and just above
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(ToSjis(p.jis[0], p.jis[1]), p.sjis) << Hex(p.jis);
        EXPECT_EQ(ToJis(p.sjis[0], p.sjis[1]), p.jis) << Hex(p.sjis);
    }
}

// A default argument is not part of a function's type, so sjis2euc itself, with its second
// parameter, would not fit the one-parameter pointer in ConvertCase.
std::string ShiftJisToEuc(std::string_view text) {
    return sjis2euc(text);
}

std::string ShiftJisToJis(std::string_view text) {
    return sjis2jis83(text);
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct ConvertCase {
    const char* name;
    std::string (*convert)(std::string_view);
    std::string input;
    std::string expected;
};

TEST(JapaneseConvert, ConvertersWriteTheExpectedBytes) {
    // JIS output goes back to ESC ( J before ASCII or a line end, but a text that ends in two-byte
    // mode gets no closing escape. A voiced mark joins the katakana before it where a voiced form
    // exists: B6 DE becomes 25 2C, while B1 DE stays two characters. In jis2sjis a CR LF inside a
    // two-byte run is converted as a pair, 0D 0A giving 77 29, while jis2euc keeps it.
    const ConvertCase cases[] = {
        {"sjis2jis83 line", ShiftJisToJis, "\x82\xA0\x82\xA2\x82\xA4\r\n", "\x1B$B$\"$$$&\x1B(J\r\n"},
        {"sjis2jis83 ends in two-byte mode", ShiftJisToJis, "\x82\xA0", "\x1B$B$\""},
        {"sjis2jis83 ASCII only", ShiftJisToJis, "plain text\r\n", "plain text\r\n"},
        {"sjis2jis83 voiced ka", ShiftJisToJis, "\xB6\xDE", "\x1B$B%,"},
        {"sjis2jis83 semi-voiced ha", ShiftJisToJis, "\xCA\xDF", "\x1B$B%Q"},
        {"sjis2jis83 a has no voiced form", ShiftJisToJis, "\xB1\xDE", "\x1B$B%\"!+"},
        {"sjis2jis83 lone sound mark", ShiftJisToJis, "\xDE", "\x1B$B!+"},
        {"sjis2jis83 vu", ShiftJisToJis, "\xB3\xDE", "\x1B$B%t"},
        {"sjis2jis83 voiced hi, semi-voiced ho", ShiftJisToJis, "\xCB\xDE\xCE\xDF", "\x1B$B%S%]"},
        {"sjis2jis83 katakana at the end", ShiftJisToJis, "a\xB6", "a\x1B$B%+"},
        {"sjis2jis83 punctuation and long mark", ShiftJisToJis, "\xA1\xA2\xA3\xA4\xA5\xB0", "\x1B$B!#!V!W!\"!&!<"},
        {"sjis2jis83 lead byte cut off", ShiftJisToJis, "a\x82", "a\x1B$B\"."},
        {"sjis2euc half-width katakana", ShiftJisToEuc, "\xB1", "\x8E\xB1"},
        {"sjis2euc hiragana and ASCII", ShiftJisToEuc, "\x82\xA0" "a", "\xA4\xA2" "a"},
        {"sjis2euc lead byte cut off", ShiftJisToEuc, "a\x82", "a\xA2\xAE"},
        {"euc2sjis half-width katakana", euc2sjis, "\x8E\xB1", "\xB1"},
        {"euc2sjis kanji", euc2sjis, "\xC6\xFC\xCB\xDC", "\x93\xFA\x96\x7B"},
        {"euc2sjis lead byte cut off", euc2sjis, "a\xA4", "a\xA4"},
        {"euc2sjis 8E cut off", euc2sjis, "a\x8E", "a\x8E"},
        {"euc2jis83 hiragana", euc2jis83, "\xA4\xA2\r\n", "\x1B$B$\"\x1B(J\r\n"},
        {"euc2jis83 voiced katakana", euc2jis83, "\x8E\xB6\x8E\xDE", "\x1B$B%,"},
        {"euc2jis83 sound mark not preceded by 8E stays apart", euc2jis83, "\x8E\xB6\xDE\xA1", "\x1B$B%+^!"},
        {"euc2jis83 lead byte cut off", euc2jis83, "\xA4", "\x1B$B\xA4"},
        {"jis2sjis closing escape adds nothing", jis2sjis, "\x1B$B$\"\x1B(B", "\x82\xA0"},
        {"jis2sjis pairs a line end inside a two-byte run", jis2sjis, "\x1B$B\r\n", "\x77\x29"},
        {"jis2sjis ESC ( I is single-byte mode", jis2sjis, "\x1B(I12", "12"},
        {"jis2sjis unknown escape keeps the mode", jis2sjis, "\x1B$B\x1BK!$\"", "\x82\xA0"},
        {"jis2sjis escape cut off by the end", jis2sjis, "a\x1B$", "a\x1B$"},
        {"jis2sjis odd byte at the end of a run", jis2sjis, "\x1B$B$\"$", "\x82\xA0$"},
        {"jis2euc keeps a line end inside a run", jis2euc, "\x1B$B$\"\r\n$$\x1B(J", "\xA4\xA2\r\n\xA4\xA4"},
        {"jis2euc single-byte mode copies", jis2euc, "ab\x1B(Jcd", "abcd"},
        // Runs longer than the converters take at once, a two-byte one with an odd byte left over.
        {"jis2sjis long runs", jis2sjis, Repeated("ab", 9000) + "\x1B$B" + Repeated("$\"", 9000) + "$",
         Repeated("ab", 9000) + Repeated("\x82\xA0", 9000) + "$"},
        {"jis2euc long runs", jis2euc, "\x1B$B" + Repeated("$\"", 9000) + "\x1B(J" + Repeated("ab", 9000),
         Repeated("\xA4\xA2", 9000) + Repeated("ab", 9000)},
    };
    for (const ConvertCase& c : cases) {
        const std::string result = c.convert(c.input);
        EXPECT_EQ(result, c.expected) << c.name << ": got " << Hex(result) << " want " << Hex(c.expected);
    }
}

// Every lead byte of Shift-JIS with trail bytes from both halves: rows JIS X 0208 holds convert
// by arithmetic and come back; the vendor extensions and the user-defined area become the geta
// mark and are reported.
TEST(JapaneseConvert, ShiftJisWithoutJisFormBecomesGetaInEveryLeadByteRange) {
    // The held ranges follow from the arithmetic, except ED-EE, which is taken out as vendor
    // extensions. Lead EF still gives the rows 7D and 7E, the last of the table; lead F0 would
    // give 7F or 80, beyond it.
    struct Range {
        int first, last;
        bool held;
    } const ranges[] = {{0x81, 0x9F, true}, {0xE0, 0xEC, true}, {0xED, 0xEE, false},
                        {0xEF, 0xEF, true}, {0xF0, 0xF9, false}, {0xFA, 0xFC, false}};
    for (const Range& range : ranges) {
        for (int lead = range.first; lead <= range.last; ++lead) {
            // Both sides of the gap at 7F and of the border at 9F, where the JIS row changes: 81
            // 9E is 21 7E, the end of an odd row, and 81 9F is 22 21, the start of the next.
            for (const int trail : {0x40, 0x7E, 0x80, 0x9E, 0x9F, 0xFC}) {
                const std::string sjis{static_cast<char>(lead), static_cast<char>(trail)};
                bool eucReplaced = !range.held, jisReplaced = !range.held;
                const std::string euc = sjis2euc(sjis, &eucReplaced);
                const std::string jis = sjis2jis83(sjis, &jisReplaced);
                EXPECT_EQ(eucReplaced, !range.held) << Hex(sjis);
                EXPECT_EQ(jisReplaced, !range.held) << Hex(sjis);
                if (range.held) {
                    EXPECT_EQ(euc2sjis(euc), sjis) << Hex(sjis);
                    EXPECT_EQ(jis2sjis(jis), sjis) << Hex(sjis);
                } else {
                    EXPECT_EQ(euc, "\xA2\xAE") << Hex(sjis);
                    // The escape is written for the mark as for any two-byte character, and a pair
                    // without a JIS form gives one mark, not two.
                    EXPECT_EQ(jis, "\x1B$B\".") << Hex(sjis);
                }
            }
        }
    }
}

// Converted within its own buffer, EUC-JP gives the bytes of a copied conversion: every lead
// byte with trail bytes of both halves, single shifts, runs of ASCII of every length around
// them (the eight-byte copy catching up on the shrinking text) and a lone last byte.
TEST(JapaneseConvert, EucToShiftJisInPlaceWritesWhatACopyWrites) {
    std::string euc;
    for (int lead = 0x80; lead <= 0xFF; ++lead)
        for (const int trail : {0x41, 0xA1, 0xDF, 0xFE}) {
            // Puts 0 to 18 ASCII bytes before the pair, so runs shorter than eight bytes, longer
            // than two steps of eight, and those between all occur.
            euc += std::string(static_cast<std::size_t>(lead % 19), 'a');
            euc += {static_cast<char>(lead), static_cast<char>(trail)};
        }
    // Besides the long text: the same with a lead byte cut off at the end, a single shift with
    // nothing after it, and plain ASCII.
    for (const std::string& text : {euc, euc + "\xA4", std::string("\x8E"), std::string("abc\r\n")}) {
        std::string inPlace = text;
        euc2sjisInPlace(inPlace);
        EXPECT_EQ(inPlace, euc2sjis(text)) << Hex(text);
    }
}

// Runs of JIS X 0208 characters of every length up to several steps of eight, every lead and
// trail byte, between ASCII, half-width katakana and line ends: each character gives its own pair,
// copied and in place.
TEST(JapaneseConvert, EucRunsOfEveryLengthGiveEachCharactersPair) {
    // The fixed seed gives the same text on every run, so a failure can be repeated.
    std::mt19937 random(58);
    std::string euc, sjis;
    for (int run = 0; run < 3000; ++run) {
        // Lengths go from 0 to 40 and come round about 73 times, each time with other bytes and
        // separators.
        for (int i = 0; i < run % 41; ++i) {
            // 94 values from A1 give A1 to FE, the full range of an EUC byte.
            const auto c1 = static_cast<unsigned char>(0xA1 + random() % 94);
            const auto c2 = static_cast<unsigned char>(0xA1 + random() % 94);
            euc += {static_cast<char>(c1), static_cast<char>(c2)};
            // Clearing the high bit turns EUC into the 21-7E range that JisToSjisPair requires: A4
            // A2 becomes 24 22, whose pair is 82 A0.
            const BytePair pair = JisToSjisPair(c1 & 0x7F, c2 & 0x7F);
            sjis += {static_cast<char>(pair.First), static_cast<char>(pair.Second)};
        }
        const char* const between[] = {"a", "\r\n", "\x8E\xB1", "xyz "};
        const std::string step = between[random() % 4];
        euc += step;
        // The separators are the same in both codes except the half-width katakana, which loses
        // its 8E. Each one shortens the output by a byte, so in place the following runs are
        // written ever further before where they are read.
        sjis += step == "\x8E\xB1" ? "\xB1" : step;
    }
    EXPECT_EQ(euc2sjis(euc), sjis);
    std::string inPlace = euc;
    euc2sjisInPlace(inPlace);
    EXPECT_EQ(inPlace, sjis);
}

// Bytes that begin no Shift-JIS character are one geta mark each; what follows is read anew.
TEST(JapaneseConvert, BytesBeginningNoCharacterBecomeGeta) {
    // What counts is whether the second byte can be a trail byte. FA 55 is a whole pair and gives
    // one mark, but in FA 30, 88 7F and 82 0D only the lead byte is replaced; the next byte is
    // read as a character of its own, and in JIS that needs a switch back to ESC ( J first.
    struct Case {
        std::string sjis, euc, jis;
    } const cases[] = {
        {"\xFA\x55", "\xA2\xAE", "\x1B$B\"."},  // the broken bar of the vendor extensions
        {"\x80" "a", "\xA2\xAE" "a", "\x1B$B\".\x1B(Ja"},
        {"\xA0" "a", "\xA2\xAE" "a", "\x1B$B\".\x1B(Ja"},
        {"\xFD\xFE\xFF", "\xA2\xAE\xA2\xAE\xA2\xAE", "\x1B$B\".\".\"."},
        {"\x82\r\n", "\xA2\xAE\r\n", "\x1B$B\".\x1B(J\r\n"},  // the line end stays
        {"\x88\x7F", "\xA2\xAE\x7F", "\x1B$B\".\x1B(J\x7F"},
        {"\xFA\x30", "\xA2\xAE" "0", "\x1B$B\".\x1B(J0"},
    };
    for (const Case& c : cases) {
        bool replaced = false;
        EXPECT_EQ(sjis2euc(c.sjis, &replaced), c.euc) << Hex(c.sjis);
        EXPECT_TRUE(replaced) << Hex(c.sjis);
        // Cleared again so that the JIS conversion has to set the flag itself.
        replaced = false;
        EXPECT_EQ(sjis2jis83(c.sjis, &replaced), c.jis) << Hex(c.sjis);
        EXPECT_TRUE(replaced) << Hex(c.sjis);
    }
    bool replaced = false;
    EXPECT_EQ(ConvertJCode("\x93\xFA\xFA\x55", CODE_EUC, &replaced), "\xC6\xFC\xA2\xAE");
    EXPECT_TRUE(replaced);
    // The flag is still true from the call before, so this also shows that a conversion without
    // replacements clears it.
    EXPECT_EQ(ConvertJCode("\x93\xFA", CODE_EUC, &replaced), "\xC6\xFC");
    EXPECT_FALSE(replaced);
}

TEST(JapaneseConvert, ConvertJCodeDetectsTheSource) {
    const std::string sjis = "\x93\xFA\x96\x7B\x8C\xEA\r\n";  // 日本語
    // The expected texts come from the converters tested above; this test is about which of them
    // ConvertJCode picks.
    const std::string euc = sjis2euc(sjis);
    const std::string jis = sjis2jis83(sjis);
    // あ in EUC, but also two half-width katakana in Shift-JIS, so detection cannot choose.
    const std::string undecided = "\xA4\xA2";
    struct Case {
        const char* name;
        std::string text;
        int target;
        std::string expected;
    };
    const Case cases[] = {
        {"Shift-JIS to Shift-JIS", sjis, CODE_SJIS, sjis},
        {"Shift-JIS to JIS", sjis, CODE_JIS83, jis},
        {"Shift-JIS to EUC", sjis, CODE_EUC, euc},
        {"EUC to Shift-JIS", euc, CODE_SJIS, sjis},
        {"JIS to EUC", jis, CODE_EUC, euc},
        {"JIS to JIS78 target is not converted", sjis, CODE_JIS78, sjis},
        {"undecided text is not converted", undecided, CODE_SJIS, undecided},
        {"ASCII is not converted", "abc", CODE_EUC, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertJCode(c.text, c.target), c.expected) << c.name;

    // JIS78 serves as a source, its ESC $ @ opening a two-byte run like ESC $ B, though the table
    // above shows that it is no target.
    EXPECT_EQ(StrictConvertJCode("\x1B$@$\"", CODE_JIS78, CODE_SJIS), "\x82\xA0");
    // Naming the source settles what detection could not: the same two bytes convert as CODE_EUC
    // and stay unchanged as CODE_EUC_OR_SJIS.
    EXPECT_EQ(StrictConvertJCode(undecided, CODE_EUC, CODE_SJIS), "\x82\xA0");
    EXPECT_EQ(StrictConvertJCode(undecided, CODE_EUC_OR_SJIS, CODE_SJIS), undecided);
}

}  // namespace
}  // namespace codes
