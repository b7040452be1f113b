/*
 * Pins down which code a text is detected as, with tables of short byte strings run through
 * InCodeCheck and InCodeCheckEx. A failing row prints its name and bytes, and the loop goes on to
 * the next row. The last test changes the global STRICT_CHECK_LEN, which bounds the UTF-8
 * examination, and puts it back so that the other tests still see 512.
 */
#include <gtest/gtest.h>

#include "textlib/codes/CodeCheck.h"
#include "textlib/codes/tests/TestBytes.h"

namespace codes {
namespace {

using test::Hex;

struct CheckCase {
    const char* name;
    // A string and not a C pointer, because some rows hold a NUL; those are built with an explicit
    // length, as a plain literal would end at the NUL.
    std::string text;
    int code;
};

std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Longer than 512 bytes, so that what follows lies past the stretch where a control byte settles
// the matter at once. The pair 82 A0 followed directly by 01 is expected as binary, but with these
// 600 bytes between them as Shift-JIS.
const std::string kAscii600(600, 'a');

TEST(CodeCheck, InCodeCheckAppliesItsRulesInOrder) {
    // Literals such as "a\xFF" "b" are split because a hex escape takes in every hex digit after
    // it. The pair A4 A2 alone stays undecided, being a hiragana in EUC and two half-width
    // katakana in Shift-JIS; a following B0 F5 tips it to EUC.
    const CheckCase cases[] = {
        {"empty", "", CODE_ASCII},
        {"one control byte is never examined", "\x01", CODE_ASCII},
        {"one FF byte is never examined", "\xFF", CODE_ASCII},
        {"plain ASCII", "int main() {}\r\n", CODE_ASCII},
        {"NUL as last byte is not seen", std::string("ab\0", 3), CODE_ASCII},
        {"NUL inside", std::string("a\0b", 3), CODE_BINARY},
        {"FF inside", "a\xFF" "b", CODE_BINARY},
        {"ESC $ B in three bytes", "\x1B$B", CODE_JIS83},
        {"ESC $ @", "\x1B$@xx", CODE_JIS78},
        {"ESC $ cut off by the end", "a\x1B$", CODE_ASCII},
        {"ESC ( B alone", "\x1B(Bab", CODE_ASCII},
        {"ESC $ B after undecided bytes", "\xA4\xA2\x1B$B", CODE_JIS83},
        {"Shift-JIS hiragana", "\x82\xA0", CODE_SJIS},
        {"EUC hiragana alone", "\xA4\xA2", CODE_EUC_OR_SJIS},
        {"EUC kanji with second byte F0-FE", "\xA4\xA2\xB0\xF5", CODE_EUC},
        {"half-width katakana only", "\xB1\xB2\xB3", CODE_EUC_OR_SJIS},
        {"half-width katakana then ASCII", "\xB1" "a", CODE_SJIS},
        {"8E with an EUC katakana", "\x8E\xB1", CODE_EUC_OR_SJIS},
        {"8E with a Shift-JIS trail", "\x8E\x40", CODE_SJIS},
        {"E0-EF with a low trail", "\xE0\x40", CODE_SJIS},
        {"E0-EF with FD", "\xE0\xFD", CODE_EUC},
        {"E0-EF with A1-FC", "\xE0\xA1", CODE_EUC_OR_SJIS},
        {"F0-FE lead", "\xF0\xA1", CODE_EUC},
        {"run after A1-DF E0-EF finds a Shift-JIS byte", "\xB0\xE0\xC0\x81", CODE_SJIS},
        {"run after A1-DF E0-EF finds FD", "\xB0\xE0\xC0\xFD", CODE_EUC},
        {"the byte that ends the run is stepped over", "\xB0\xE0\x1B$B", CODE_EUC_OR_SJIS},
        {"80 and A0 decide nothing", "\x80\xA0", CODE_ASCII},
        {"control byte past 512 reached by the code test", kAscii600 + "\x01" "aa", CODE_BINARY},
        {"control byte past 512, Japanese after it", kAscii600 + "\x07" "a\x82\xA0", CODE_SJIS},
        {"FF past 512, EUC after it", kAscii600 + "\xFF" "a\xA4\xA2\xB4\xC1\xBB\xFA\xCA\xB8\xC6\xFC", CODE_EUC},
        {"control byte past 512 in undecided text", kAscii600 + "\xA4\xA2\x07" "a\xA4\xA2", CODE_BINARY},
        {"control byte past 512 after a decision", "\x82\xA0" + kAscii600 + "\x01" "a", CODE_SJIS},
        {"control byte within 512 before a decision", "\x82\xA0\x01" "a", CODE_BINARY},
    };
    for (const CheckCase& c : cases) EXPECT_EQ(InCodeCheck(c.text), c.code) << c.name << ": " << Hex(c.text);
}

// Differs from InCodeCheck even for the empty text, which is CODE_BINARY here and CODE_ASCII
// there. The repeated character takes three bytes, so 200 of them put the malformed pair at byte
// 600, outside the window of 512, and 100 put it at byte 300, inside. A long ASCII start does not
// use up the window.
TEST(CodeCheck, InCodeCheckExFindsUnicodeFirst) {
    const std::string utf8Hiragana = "\xE3\x81\x82\xE3\x81\x84";  // あい
    const CheckCase cases[] = {
        {"empty", "", CODE_BINARY},
        {"UTF-16LE mark alone", "\xFF\xFE", CODE_UTF16LE},
        {"UTF-16BE mark", "\xFE\xFF\x30\x42", CODE_UTF16BE},
        {"single FF", "\xFF", CODE_ASCII},
        {"UTF-8 mark alone is an empty UTF-8 text", "\xEF\xBB\xBF", CODE_UTF8},
        {"UTF-8 mark and text", "\xEF\xBB\xBF" "A", CODE_UTF8},
        {"short UTF-8 examined to its end", utf8Hiragana, CODE_UTF8N},
        {"two-byte sequences count", "caf\xC3\xA9 na\xC3\xAFve", CODE_UTF8N},
        {"four-byte sequences count", "\xF0\x9F\x98\x80 ok", CODE_UTF8N},
        {"long ASCII start is passed over", kAscii600 + utf8Hiragana, CODE_UTF8N},
        {"sequence cut off by the end of the text", utf8Hiragana + "\xE3\x81", CODE_UTF8N},
        {"a cut-off sequence alone is not UTF-8", "abc\xE3\x81", CODE_SJIS},
        {"malformed sequence rejects", utf8Hiragana + "\xE3\x81" "x", CODE_SJIS},
        {"overlong form rejects", "\xC0\xAF\xC0\xAF", CODE_EUC_OR_SJIS},
        {"surrogate rejects", "\xED\xA0\x80", CODE_SJIS},
        {"malformed beyond the window is not seen", Repeat("\xE3\x81\x82", 200) + "\x82\xA0", CODE_UTF8N},
        {"malformed within the window", Repeat("\xE3\x81\x82", 100) + "\x82\xA0", CODE_SJIS},
        {"Shift-JIS text", "\x93\xFA\x96\x7B\x8C\xEA", CODE_SJIS},
        {"JIS text", "\x1B$B$\"\x1B(B", CODE_JIS83},
        {"ASCII text", "hello\r\n", CODE_ASCII},
    };
    for (const CheckCase& c : cases) EXPECT_EQ(InCodeCheckEx(c.text), c.code) << c.name << ": " << Hex(c.text);
}

TEST(CodeCheck, StrictCheckLenBoundsTheUtf8Window) {
    const int saved = STRICT_CHECK_LEN;
    EXPECT_EQ(saved, 512);
    // Ten characters take 30 bytes, so 82, which cannot begin a UTF-8 sequence, stands at offset
    // 30. A window of 512 reaches it and the text is Shift-JIS; a window of 30 ends just before it
    // and sees UTF-8 only.
    const std::string text = Repeat("\xE3\x81\x82", 10) + "\x82\xA0";
    EXPECT_EQ(InCodeCheckEx(text), CODE_SJIS);
    STRICT_CHECK_LEN = 30;
    EXPECT_EQ(InCodeCheckEx(text), CODE_UTF8N);
    // Reached even after a failed EXPECT, which does not leave the function. An ASSERT above this
    // line would return early and leave 30 for the tests that follow.
    STRICT_CHECK_LEN = saved;
}

}  // namespace
}  // namespace codes
