/*
 * Pins down on short texts how line ends are detected and converted. ReturnCodeCheck picks a kind
 * from the text, ConvertReturnCode replaces the line ends of the detected kind, and
 * StrictConvertReturnCode takes the source kind from its caller. A source of LF or CR also matches
 * inside a CR LF pair, which explains the doubled characters in some expected results.
 */
#include <gtest/gtest.h>

#include "textlib/codes/ReturnCode.h"
#include "textlib/codes/tests/TestBytes.h"

namespace codes {
namespace {

using test::Hex;

TEST(ReturnCode, TheFirstLineEndDecides) {
    const std::pair<std::string, int> cases[] = {
        {"", RC_NONE},          {"abc", RC_NONE},        {"a\r", RC_CR},
        {"a\r\n", RC_CRLF},     {"\n\r\n", RC_LF},       {"a\rb\r\n", RC_CR},
        {"a\r\nb\n", RC_CRLF},
    };
    // Hex makes the control characters of a failing text visible in the message.
    for (const auto& [text, kind] : cases) EXPECT_EQ(ReturnCodeCheck(text), kind) << Hex(text);
}

TEST(ReturnCode, ConvertReplacesOnlyTheDetectedKind) {
    struct Case {
        std::string text;
        int target;
        std::string expected;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", RC_LF, "a\nb\n"},
        {"a\r\nb\r\n", RC_CR, "a\rb\r"},
        {"a\nb\r\n", RC_CRLF, "a\r\nb\r\r\n"},      // only the LF is the source
        {"a\rb\r\n", RC_LF, "a\nb\n\n"},
        {"a\rb\r", RC_CRLF, "a\r\nb\r\n"},
        {"a\r\nb\rc\r\n", RC_LF, "a\nb\rc\n"},      // a lone CR in a CR LF text stays
        {"\r\n\r\n", RC_LF, "\n\n"},
        {"a\r\nb", RC_CRLF, "a\r\nb"},              // already the target
        {"abc", RC_LF, "abc"},                      // no line end
        {"a\r\nb\r\n", RC_NONE, "a\r\nb\r\n"},      // no target sequence: unchanged
        {"a\r\nb\r\n", 7, "a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        const std::string result = ConvertReturnCode(c.text, c.target);
        EXPECT_EQ(result, c.expected) << Hex(c.text) << "to " << c.target << ": got " << Hex(result);
    }
}

// From LF to CR, "a\r\nb\n" becomes "a\r\rb\r": the CR of the pair stays and its LF turns into a
// second CR. RC_NONE as source or 0 as target leaves the text as it was.
TEST(ReturnCode, StrictConvertUsesTheGivenSource) {
    EXPECT_EQ(StrictConvertReturnCode("a\r\nb\n", RC_LF, RC_CR), "a\r\rb\r");
    EXPECT_EQ(StrictConvertReturnCode("a\r\nb", RC_CR, RC_LF), "a\n\nb");
    EXPECT_EQ(StrictConvertReturnCode("a\r\nb", RC_NONE, RC_LF), "a\r\nb");
    EXPECT_EQ(StrictConvertReturnCode("a\r\nb", RC_CRLF, RC_CRLF), "a\r\nb");
    EXPECT_EQ(StrictConvertReturnCode("a\r\nb", RC_CRLF, 0), "a\r\nb");
}

}  // namespace
}  // namespace codes
