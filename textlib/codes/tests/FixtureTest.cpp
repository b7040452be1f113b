// One memo, written in each code by other tools, read and written by ours.
#include <gtest/gtest.h>


#include "framework/core/MemoryStream.h"
#include "textlib/codes/CodeCheck.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/ReturnCode.h"
#include "textlib/codes/UnicodeConvert.h"
#include "textlib/codes/tests/TestBytes.h"

namespace codes {
namespace {

using test::Fixture;
using test::Hex;

// Lets the two stream writers be compared like the converters that return strings. The bytes are
// copied out before the local stream is destroyed, and they include the byte-order mark.
std::string Written(void (*writer)(TMemoryStream*, std::string_view), std::string_view text) {
    TMemoryStream stream;
    writer(&stream, text);
    return std::string(stream.Bytes());
}

// The other tool ends each two-byte run with ESC ( B; ours writes ESC ( J.
std::string WithRomanEscapes(std::string jis) {
    // Only the third byte of the escape changes, so the length stays and the search can go on
    // right behind it.
    for (size_t pos = 0; (pos = jis.find("\x1B(B", pos)) != std::string::npos; pos += 3) jis[pos + 2] = 'J';
    return jis;
}

TEST(Fixture, EachCodeIsDetectedAndReadsAsTheMemo) {
    const std::string sjis = Fixture("memo.sjis.txt");
    struct Case {
        const char* file;
        int code;
        std::string read;
    };
    // Detection needs the byte-order mark, but the UTF-16 readers expect it already removed, so
    // the rows below cut off two bytes. Utf8Tosjis drops its three itself.
    const std::string utf16le = Fixture("memo.utf16le.txt");
    const std::string utf16be = Fixture("memo.utf16be.txt");
    const Case cases[] = {
        {"memo.sjis.txt", CODE_SJIS, sjis},
        {"memo.euc.txt", CODE_EUC, euc2sjis(Fixture("memo.euc.txt"))},
        {"memo.jis.txt", CODE_JIS83, jis2sjis(Fixture("memo.jis.txt"))},
        {"memo.utf16le.txt", CODE_UTF16LE, uniLETosjis(std::string_view(utf16le).substr(2))},
        {"memo.utf16be.txt", CODE_UTF16BE, uniBETosjis(std::string_view(utf16be).substr(2))},
        {"memo.utf8.txt", CODE_UTF8, Utf8Tosjis(Fixture("memo.utf8.txt"))},
        {"memo.utf8n.txt", CODE_UTF8N, Utf8NTosjis(Fixture("memo.utf8n.txt"))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InCodeCheckEx(Fixture(c.file)), c.code) << c.file;
        EXPECT_EQ(c.read, sjis) << c.file;
    }
}

// Only the JIS files pass through WithRomanEscapes, and only where JIS is the output; jis2euc
// reads the file as it is, since it accepts either closing escape.
TEST(Fixture, TheMemoWritesAsTheOtherToolsWroteIt) {
    const std::string sjis = Fixture("memo.sjis.txt");
    EXPECT_EQ(sjis2euc(sjis), Fixture("memo.euc.txt"));
    EXPECT_EQ(sjis2jis83(sjis), WithRomanEscapes(Fixture("memo.jis.txt")));
    EXPECT_EQ(euc2jis83(Fixture("memo.euc.txt")), WithRomanEscapes(Fixture("memo.jis.txt")));
    EXPECT_EQ(jis2euc(Fixture("memo.jis.txt")), Fixture("memo.euc.txt"));
    EXPECT_EQ(Written(sjisToUniLE, sjis), Fixture("memo.utf16le.txt"));
    EXPECT_EQ(Written(sjisToUniBE, sjis), Fixture("memo.utf16be.txt"));
    EXPECT_EQ(sjisToUtf8(sjis), Fixture("memo.utf8.txt"));
    EXPECT_EQ(sjisToUtf8N(sjis), Fixture("memo.utf8n.txt"));
}

TEST(Fixture, LineEndsConvertAndComeBack) {
    const std::string sjis = Fixture("memo.sjis.txt");
    // An ASSERT, because the last comparison converts back to CRLF and means nothing for a memo
    // that begins with another line end.
    ASSERT_EQ(ReturnCodeCheck(sjis), RC_CRLF);
    const std::string lf = ConvertReturnCode(sjis, RC_LF);
    EXPECT_EQ(lf.find('\r'), std::string::npos);
    EXPECT_EQ(ReturnCodeCheck(lf), RC_LF);
    // Each call detects the kind the call before it wrote. The result equals the memo only if all
    // its line ends are CRLF: a lone LF in it would come back as CRLF.
    EXPECT_EQ(ConvertReturnCode(ConvertReturnCode(lf, RC_CR), RC_CRLF), sjis);
}

}  // namespace
}  // namespace codes
