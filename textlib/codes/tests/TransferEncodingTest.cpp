/*
 * Checks the Base64, uuencode and BinHex coders against short texts worked out by hand, then sends
 * generated data through each encoder and its decoder. The fixed texts pin the alphabet, the
 * padding and the line breaks, which a round trip alone would miss if both directions shared a
 * mistake. The decoders are also given damaged or cut input, where the complete bytes are expected
 * back.
 */
#include <gtest/gtest.h>

#include "textlib/codes/TransferEncoding.h"
#include "textlib/codes/tests/TestBytes.h"

namespace codes {
namespace {

using test::Hex;

// Every byte value, in an order that changes from group to group.
std::string Data(size_t size) {
    std::string data(size, '\0');
    // The cast keeps the low eight bits: index 7 gives 259 + 1 = 260, stored as 4. The i / 7 term
    // shifts the sequence by one at every seventh byte.
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>(i * 37 + i / 7);
    return data;
}

TEST(Base64, EncodesGroupsAndPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"abcd", "YWJjZA=="},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& [data, text] : cases) {
        EXPECT_EQ(EncodeBase64(data), text);
        EXPECT_EQ(DecodeBase64(text), data) << text;
    }
}

TEST(Base64, BreaksLinesAfter76Characters) {
    // 57 bytes are 19 groups of three, so exactly 76 characters, and the break follows even though
    // no more data comes. 56 bytes also give 76 characters, the last a padding sign, but get no
    // break.
    EXPECT_EQ(EncodeBase64R(Data(57), "\r\n"), EncodeBase64(Data(57)) + "\r\n");
    EXPECT_EQ(EncodeBase64R(Data(56), "\r\n"), EncodeBase64(Data(56)));
    const std::string twoLines = EncodeBase64(Data(116));
    // 116 bytes are two full lines of 57 and a rest of 2, which makes 76 + 76 + 4 characters with
    // no break after the short line.
    EXPECT_EQ(EncodeBase64R(Data(116), "\n"), twoLines.substr(0, 76) + "\n" + twoLines.substr(76, 76) + "\n" +
                                               twoLines.substr(152));
    EXPECT_EQ(EncodeBase64R(Data(58), "\r\n").substr(76), "\r\n" + EncodeBase64(Data(58)).substr(76));
}

TEST(Base64, DecodesWhateverSurroundsTheGroups) {
    const std::pair<std::string, std::string> cases[] = {
        {"YWJj\r\nYWJj", "abcabc"},
        {"YW\nJj", "abc"},
        {"YQ==YQ==", "aa"},       // concatenated padded pieces
        {"YWJ", "ab"},            // truncated group keeps the complete bytes
        {"Y", ""},
        {"Y*W J!j", "abc"},       // characters outside the alphabet are skipped
    };
    for (const auto& [text, data] : cases) EXPECT_EQ(DecodeBase64(text), data) << text;
    // Sizes up to 199 pass three full lines of 57 bytes and meet each remainder of a group of
    // three.
    for (size_t size = 0; size < 200; ++size)
        EXPECT_EQ(DecodeBase64(EncodeBase64R(Data(size), "\r\n")), Data(size)) << size;
}

TEST(UUEncode, WritesLengthCharactersAndTheEndLine) {
    // The first character is the line's byte count plus 32: 3 gives 35, which is "#". Each data
    // character holds six bits in the same way.
    EXPECT_EQ(EncodeUU("Cat", "\r\n"), "#0V%T\r\n`\r\n");
    EXPECT_EQ(EncodeUU("a", "\n"), "!80``\n`\n");
    EXPECT_EQ(EncodeUU("ab", "\n"), "\"86(`\n`\n");
    EXPECT_EQ(EncodeUU("", "\r\n"), "`\r\n");
    EXPECT_EQ(EncodeUU(std::string(3, '\0'), "\n"), "#````\n`\n");  // zero is a backtick, never a space
    const std::string full = EncodeUU(Data(45), "\r\n");
    // A full line is the length character and 60 characters for 45 bytes, then CR LF, then the
    // three bytes of the end line. The length character is 45 + 32 = 77, "M".
    ASSERT_EQ(full.size(), 61u + 2 + 3);
    EXPECT_EQ(full[0], 'M');
    EXPECT_EQ(full.substr(61), "\r\n`\r\n");
    EXPECT_EQ(full.find(' '), std::string::npos);
}

TEST(UUEncode, DecodesLinesByTheirLength) {
    EXPECT_EQ(DecodeUU("#0V%T\r\n`\r\n"), "Cat");
    EXPECT_EQ(DecodeUU("#0V%T\n"), "Cat");
    EXPECT_EQ(DecodeUU("!80``"), "a");
    EXPECT_EQ(DecodeUU("#0V"), "C");  // a line cut short keeps its complete bytes
    EXPECT_EQ(DecodeUU("#0V%T%T%T"), "Cat");  // characters beyond the length are ignored
    EXPECT_EQ(DecodeUU("# V%T"), std::string("\x03\x61t", 3));  // a space is 0 as well
    for (size_t size = 0; size < 200; ++size) {
        EXPECT_EQ(DecodeUU(EncodeUU(Data(size), "\r\n")), Data(size)) << size;
        EXPECT_EQ(DecodeUU(EncodeUU(Data(size), "\n")), Data(size)) << size;
    }
}

TEST(BinHex, EncodesBetweenColonsWithLineBreaks) {
    EXPECT_EQ(EncodeBinHex("", "\r\n"), "::");
    EXPECT_EQ(EncodeBinHex(std::string(3, '\0'), "\r\n"), ":!!!!:");
    // The bits 11111111 split into 111111 and 11, the latter filled with zeros to 110000. Two
    // characters are written and the group is not padded to four.
    EXPECT_EQ(EncodeBinHex("\xFF", "\r\n"), ":r`:");
    EXPECT_EQ(EncodeBinHex("\xFF\xFF\xFF", "\r\n"), ":rrrr:");
    const std::string text = EncodeBinHex(Data(48), "\r\n");  // 64 characters and a colon
    EXPECT_EQ(text.substr(0, 1), ":");
    EXPECT_EQ(text.substr(64, 2), "\r\n");  // the leading colon counts, the break cuts a group
    EXPECT_EQ(text.size(), 1u + 64 + 2 + 1);
    EXPECT_EQ(text.back(), ':');
}

TEST(BinHex, DecodesUpToTheFirstCharacterThatIsNoCode) {
    EXPECT_EQ(DecodeBinHex(":!!!!:"), std::string(3, '\0'));
    EXPECT_EQ(DecodeBinHex(":r`:"), "\xFF");
    EXPECT_EQ(DecodeBinHex(":rr\r\nrr:junk"), "\xFF\xFF\xFF");
    // Six characters carry 36 bits, so four whole bytes come out and the last four bits are
    // dropped.
    EXPECT_EQ(DecodeBinHex(":rrrrrr"), "\xFF\xFF\xFF\xFF");  // no closing colon: complete bytes
    EXPECT_EQ(DecodeBinHex(":rr rr:"), "\xFF");
    EXPECT_EQ(DecodeBinHex("rrrr"), "\xFF\xFF\xFF");
    for (size_t size = 0; size < 200; ++size)
        EXPECT_EQ(DecodeBinHex(EncodeBinHex(Data(size), "\r\n")), Data(size)) << size;
}

}  // namespace
}  // namespace codes
