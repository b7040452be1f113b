/*
 * Checks the conversions between Shift-JIS and UTF-16 or UTF-8 in both directions, on bytes
 * written out by hand. The UTF-16 writers put a byte order mark and the units into a stream, while
 * the readers take the text as a string and report through a flag whether a character was lost or
 * changed. Tables of function pointers send the cases through shared loops. The UTF-8 readers run
 * a second time on the text's own buffer and must give the same result and flag.
 */
#include <gtest/gtest.h>


#include "framework/base/Exception.h"
#include "framework/core/MemoryStream.h"
#include "textlib/codes/UnicodeConvert.h"
#include "textlib/codes/tests/TestBytes.h"

namespace codes {
namespace {

using test::Hex;
using namespace std::string_literals;

std::string Written(void (*writer)(TMemoryStream*, std::string_view), std::string_view text) {
    TMemoryStream stream;
    writer(&stream, text);
    // Returns the whole stream, mark included, as a copy made before the stream goes out of scope.
    return std::string(stream.Bytes());
}

TEST(UnicodeConvert, WritersPutTheMarkAndTheUnits) {
    struct Case {
        const char* name;
        void (*writer)(TMemoryStream*, std::string_view);
        // A std::string rather than a pointer, because some cases hold NUL bytes and need their
        // length kept.
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"LE hiragana", sjisToUniLE, "\x82\xA0", "\xFF\xFE\x42\x30"},
        {"BE hiragana", sjisToUniBE, "\x82\xA0", "\xFE\xFF\x30\x42"},
        {"LE empty", sjisToUniLE, "", "\xFF\xFE"},
        {"BE empty", sjisToUniBE, "", "\xFE\xFF"},
        {"LE stops at NUL", sjisToUniLE, std::string("a\0b", 3), std::string("\xFF\xFE" "a\0", 4)},
        {"BE half-width katakana", sjisToUniBE, "\xB1", "\xFE\xFF\xFF\x71"},
    };
    for (const Case& c : cases) {
        const std::string result = Written(c.writer, c.text);
        EXPECT_EQ(result, c.expected) << c.name << ": got " << Hex(result);
    }
}

TEST(UnicodeConvert, WritersWriteAtTheStreamPosition) {
    TMemoryStream stream;
    stream.WriteBuffer("xyzw", 4);
    // The mark and one unit take four bytes from position 1, so they replace "yzw" and lengthen
    // the stream from 4 to 5 bytes. The "x" before the position must survive.
    stream.SetPosition(1);
    sjisToUniLE(&stream, "a");
    EXPECT_EQ(stream.Bytes(), std::string_view("x\xFF\xFE" "a\0", 5));
    EXPECT_EQ(stream.Position(), 5);
}

TEST(UnicodeConvert, WritersRefuseANullStream) {
    for (auto writer : {sjisToUniLE, sjisToUniBE}) {
        try {
            TMemoryStream* none = nullptr;
            writer(none, "a");
            // Reached only when the writer returns normally; without it a writer that accepts null
            // would pass the test.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "\x96\xb3\x8c\xf8\x82\xc8MemoryStream.");  // 無効なMemoryStream.
        }
    }
}

TEST(UnicodeConvert, WritersToUtf8) {
    // The literal is split because "a" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(sjisToUtf8N("\x82\xA0" "a"), "\xE3\x81\x82" "a");
    EXPECT_EQ(sjisToUtf8N("\xB1\xB2\xB3"), "\xEF\xBD\xB1\xEF\xBD\xB2\xEF\xBD\xB3");
    EXPECT_EQ(sjisToUtf8N(std::string("a\0b", 3)), "a");
    EXPECT_EQ(sjisToUtf8(""), "\xEF\xBB\xBF");
    EXPECT_EQ(sjisToUtf8("\x82\xA0"), "\xEF\xBB\xBF\xE3\x81\x82");
}

// One reader call with its expected text and flag. The flag is more than a count of question
// marks: U+F8F0 gives the byte A0 and still counts as replaced, since that byte reads back as
// another character.
struct ReadCase {
    const char* name;
    std::string (*reader)(std::string_view, bool*);
    std::string input;
    std::string expected;
    bool replaced;
};

TEST(UnicodeConvert, ReadersConvertAndReportReplacedCharacters) {
    // The s suffix keeps the NUL bytes inside a literal, where a plain literal would end at the
    // first one. It covers all the adjacent pieces joined to it.
    const ReadCase cases[] = {
        {"LE hiragana", uniLETosjis, "\x42\x30" "a\0"s, "\x82\xA0" "a", false},
        {"BE hiragana", uniBETosjis, "\x30\x42\0a"s, "\x82\xA0" "a", false},
        {"LE stops at a zero unit", uniLETosjis, std::string("a\0\0\0b\0", 6), "a", false},
        {"LE empty", uniLETosjis, "", "", false},
        {"LE odd final byte", uniLETosjis, std::string("a\0b", 3), "a?", true},
        {"LE character without a Shift-JIS form", uniLETosjis, std::string("\xE9\0", 2), "?", true},
        {"BE unpaired surrogate", uniBETosjis, "\xD8\x00\0a"s, "?a", true},
        {"BE pair outside the basic plane", uniBETosjis, "\xD8\x3D\xDE\x00"s, "?", true},
        {"UTF-8 without mark", Utf8NTosjis, "\xE3\x81\x82\xEF\xBD\xB1", "\x82\xA0\xB1", false},
        {"UTF-8 stops at NUL", Utf8NTosjis, std::string("a\0b", 3), "a", false},
        {"UTF-8 malformed byte", Utf8NTosjis, "a\xFF" "b", "a?b", true},
        {"UTF-8 character without a Shift-JIS form", Utf8NTosjis, "\xC3\xA9", "?", true},
        {"UTF-8 private-use character that reads back as another", Utf8NTosjis, "\xEF\xA3\xB0", "\xA0", true},
        {"UTF-8 such a character after a full-width form", Utf8NTosjis, "\xEF\xBC\x81\xEF\xA3\xB1", "\x81\x49\xFD", true},
        {"LE private-use character that reads back as another", uniLETosjis, "\xF3\xF8", "\xFF", true},
        {"UTF-8 with mark", Utf8Tosjis, "\xEF\xBB\xBF\xE3\x81\x82", "\x82\xA0", false},
        {"UTF-8 first three bytes dropped unseen", Utf8Tosjis, "abc\xE3\x81\x82", "\x82\xA0", false},
        {"UTF-8 shorter than the mark", Utf8Tosjis, "ab", "", false},
    };
    for (const ReadCase& c : cases) {
        // Starts as the opposite of the expected value, so a reader that never sets the flag fails
        // in both the true and the false cases.
        bool replaced = !c.replaced;
        const std::string result = c.reader(c.input, &replaced);
        EXPECT_EQ(result, c.expected) << c.name << ": got " << Hex(result);
        EXPECT_EQ(replaced, c.replaced) << c.name;
        // UTF-8 read within the text's own buffer gives the same.
        if (c.reader != Utf8Tosjis && c.reader != Utf8NTosjis) continue;
        // A fresh copy, since the in-place readers overwrite their argument and the table is
        // const.
        std::string text = c.input;
        replaced = !c.replaced;
        (c.reader == Utf8Tosjis ? Utf8TosjisInPlace : Utf8NTosjisInPlace)(text, &replaced);
        // The comparison covers the length too: six bytes of UTF-8 for two kana must shrink to
        // three, with nothing of the old text left behind.
        EXPECT_EQ(text, c.expected) << c.name << " in place: got " << Hex(text);
        EXPECT_EQ(replaced, c.replaced) << c.name << " in place";
    }
}

}  // namespace
}  // namespace codes
