/*
 * Checks the conversions between code page 932, UTF-16 and UTF-8 on short texts with known
 * results. Three of the tests walk tables of named cases, and a failure prints the case's name.
 * Much of the weight lies on malformed input and on characters the code page lacks, including how
 * many replacements appear and whether the flag reports them.
 */
#include <gtest/gtest.h>

#include "framework/platform/CodePage.h"
#include "framework/platform/Utf8.h"

namespace {

using platform::AnsiToWide;
using platform::Utf8ToAnsi;
using platform::WideToAnsi;

TEST(CodePage, TheProgramRunsWithCodePage932) {
    EXPECT_EQ(platform::AnsiCodePage(), 932u);
}

TEST(CodePage, LeadBytesAreThoseOfShiftJis) {
    for (int b = 0; b < 256; ++b) {
        // A0 to DF, between the two ranges, are single bytes, with the half-width kana from A1 on.
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(platform::IsLeadByte(static_cast<unsigned char>(b)), lead) << std::hex << b;
    }
}

struct AnsiCase {
    const char* name;
    std::string ansi;
    std::u16string wide;
};

TEST(CodePage, AnsiToWideTakesMalformedBytesTheDocumentedWay) {
    // A lead byte without a proper partner costs just itself: 82 20 78 gives U+30FB, a space and
    // x. The literal after \xa0 is split because b is a hex digit and would join the escape.
    const AnsiCase cases[] = {
        {"plain text", "abc", u"abc"},
        {"double-byte and half-width kana", "\x93\xfa\x96\x7b\xb1", u"日本ｱ"},
        {"backslash and tilde stay ASCII", "\\~", u"\\~"},
        {"lone lead byte at the end", "a\x82", u"a\u30FB"},
        {"lead byte before a non-trail byte", "\x82 x", u"\u30FB x"},
        {"lead byte before a control byte", "\x82\n", u"\u30FB\n"},
        {"undefined pair is one character", "\x85\x40z", u"\u30FBz"},
        {"undefined single byte", "a\xa0" "b", u"a\u30FBb"},
        {"byte 80", "\x80", u"\u0080"},
        {"empty", "", u""},
    };
    for (const AnsiCase& c : cases) EXPECT_EQ(AnsiToWide(c.ansi), c.wide) << c.name;
}

struct WideCase {
    const char* name;
    std::u16string wide;
    std::string ansi;
    bool replaced;
};

TEST(CodePage, WideToAnsiReplacesWhatTheCodePageCannotHold) {
    // A surrogate pair is one character and gives one "?", while an unpaired half gives its own.
    const WideCase cases[] = {
        {"Japanese", u"日本語ｶﾅ", "\x93\xfa\x96\x7b\x8c\xea\xb6\xc5", false},
        {"NEC duplicate comes back in its first form", u"\u2252", "\x81\xe0", false},
        {"no best fit for an accented letter", u"caf\u00e9", "caf?", true},
        {"yen sign has no form", u"\u00a5", "?", true},
        {"unpaired high surrogate", u"\xD800" u"a", "?a", true},
        {"unpaired low surrogate", u"a\xDC00", "a?", true},
        {"character outside the basic plane", u"x\U0001F600y", "x?y", true},
        {"empty", u"", "", false},
    };
    for (const WideCase& c : cases) {
        // Starting from the opposite value proves that the call clears the flag as well as setting
        // it.
        bool replaced = !c.replaced;
        EXPECT_EQ(WideToAnsi(c.wide, &replaced), c.ansi) << c.name;
        EXPECT_EQ(replaced, c.replaced) << c.name;
    }
}

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string ansi;
    bool replaced;
};

TEST(CodePage, Utf8ToAnsiReplacesEachIllFormedPart) {
    // E3 81 begins a valid sequence and counts as one part. A0 may not follow ED, so ED A0 80
    // falls into three.
    const Utf8Case cases[] = {
        {"valid", "\xe3\x81\x82", "\x82\xa0", false},
        {"truncated three-byte sequence", "\xe3\x81", "?", true},
        {"encoded surrogate", "\xed\xa0\x80", "???", true},
        {"overlong slash", "\xc0\xaf", "??", true},
        {"stray continuation byte", "a\x80" "b", "a?b", true},
    };
    for (const Utf8Case& c : cases) {
        bool replaced = !c.replaced;
        EXPECT_EQ(Utf8ToAnsi(c.utf8, &replaced), c.ansi) << c.name;
        EXPECT_EQ(replaced, c.replaced) << c.name;
    }
}

TEST(CodePage, Utf8AndUtf16RoundTripOutsideTheBasicPlane) {
    const std::string utf8 = "\xf0\x9f\x98\x80 \xe6\x97\xa5";
    const std::u16string wide = platform::Utf8ToWide(utf8);
    EXPECT_EQ(wide, u"\U0001F600 日");
    EXPECT_EQ(platform::WideToUtf8(wide), utf8);
    // A lone surrogate has no UTF-8 form and becomes U+FFFD.
    EXPECT_EQ(platform::WideToUtf8(u"\xDC00"), "\xef\xbf\xbd");
}

TEST(CodePage, AnsiToUtf8) {
    // The second bytes 65, 58 and 67 are also ASCII letters, so this fails if pairs are torn
    // apart.
    EXPECT_EQ(platform::AnsiToUtf8("\x83\x65\x83\x58\x83\x67 ok"), "\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88 ok");
}

}  // namespace
