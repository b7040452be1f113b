// The text form of stored descriptions: both directions, byte-exact round trips, bad text refused.
#include <gtest/gtest.h>

#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"

namespace {

using namespace std::string_literals;

// Both streams are in memory, so the result can be compared byte for byte, zeros included.
std::string ToText(const std::string& binary) {
    TStringStream input(binary);
    TStringStream output;
    ObjectBinaryToText(input, output);
    return output.DataString();
}

std::string ToBinary(const std::string& text) {
    TStringStream input(text);
    TStringStream output;
    ObjectTextToBinary(input, output);
    return output.DataString();
}

// "ＭＳ Ｐゴシック"
const std::string FontName = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

// Names and short strings start with a length byte, and each value with a type byte: Width is type
// 03 and then 2C 01, low byte first, which is 300. The literals are split where a hexadecimal
// escape would swallow a following letter such as the C of "Caption". The s suffix keeps the zero
// bytes, and FontName must be defined above because it is read while this is built.
const std::string SampleBinary =
    "TPF0\x07TWidget\x05Root1\x05Width\x03\x2c\x01\x06Letter\x06\x01z\x05Shade\x07\x06shDark"
    "\x06Shades\x0b\x07shLight\x06shDark\x00\x05Ratio\x05\x00\x00\x00\x00\x00\x00\x00\xc0\xff\x3f"
    "\x05Scale\x0f\x00\x00\x00\x3f\x07" "Caption\x06\x04\x93\xfa\x96\x7b"
    "\x03" "Big\x13\x00\xf2\x05\x2a\x01\x00\x00\x00\x07" "Enabled\x08\x05" "Color\x07\x05" "clRed"
    "\x07OnClick\x07\x07" "Clicked\x05" "Buddy\x07\x06" "Child1\x0b" "Font.Height\x02\xf3"
    "\x09" "Font.Name\x06\x0f"s + FontName +
    "\x0a" "Font.Style\x0b\x06" "fsBold\x00\x05Items\x0e\x01\x07" "Caption\x06\x03one\x00"
    "\x01\x05Value\x02\x07\x00\x00\x04" "Data\x0a\x03\x00\x00\x00\x01\x02\x03"
    "\x05Lines\x01\x06\x01x\x06\x01y\x00\x00"
    "\x07TWidget\x06" "Child1\x05Width\x02\xfb\x05" "Buddy\x07\x05Root1\x0b" "Font.Height\x02\xf4"
    "\x09" "Font.Name\x06\x0f"s + FontName + "\x05Items\x0e\x00\x00\x00\x00"s;

// The canonical layout: two spaces for each level, CR LF line ends, and child objects after the
// properties of their parent.
const std::string SampleText =
    "object Root1: TWidget\r\n"
    "  Width = 300\r\n"
    "  Letter = 'z'\r\n"
    "  Shade = shDark\r\n"
    "  Shades = [shLight, shDark]\r\n"
    "  Ratio = 1.5\r\n"
    "  Scale = 0.5s\r\n"
    "  Caption = '\x93\xfa\x96\x7b'\r\n"
    "  Big = 5000000000\r\n"
    "  Enabled = False\r\n"
    "  Color = clRed\r\n"
    "  OnClick = Clicked\r\n"
    "  Buddy = Child1\r\n"
    "  Font.Height = -13\r\n"
    "  Font.Name = '" + FontName + "'\r\n"
    "  Font.Style = [fsBold]\r\n"
    "  Items = <\r\n"
    "    item\r\n"
    "      Caption = 'one'\r\n"
    "    end\r\n"
    "    item\r\n"
    "      Value = 7\r\n"
    "    end>\r\n"
    "  Data = {\r\n"
    "    010203}\r\n"
    "  Lines = (\r\n"
    "    'x'\r\n"
    "    'y')\r\n"
    "  object Child1: TWidget\r\n"
    "    Width = -5\r\n"
    "    Buddy = Root1\r\n"
    "    Font.Height = -12\r\n"
    "    Font.Name = '" + FontName + "'\r\n"
    "    Items = <>\r\n"
    "  end\r\n"
    "end\r\n";

TEST(ObjectText, BinaryToTextAndBack) {
    // Each direction is held against a fixed text, so that a mistake made alike in both cannot
    // cancel out as it could in a mere round trip.
    EXPECT_EQ(ToText(SampleBinary), SampleText);
    EXPECT_EQ(ToBinary(SampleText), SampleBinary);
}

// Each text is in its canonical form: it converts to binary and back to the same text.
TEST(ObjectText, ValuesRoundTrip) {
    // Among the cases are the lowest 32-bit and 64-bit integers, 3.0, which must keep its point to
    // remain a floating-point value, and the suffixes s, c and d, which keep the other number
    // types apart. A character code above 255 makes the string a wide one. Binary data breaks
    // after 32 bytes, so the 33rd, FF, stands on a line of its own.
    const char* properties[] = {
        "S = 'a'#13#10'b'",
        "S = 'it''s'",
        "S = ''",
        "S = #0",
        "S = '\x82\xa0\x82\xa2'",
        "S = 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' +\r\n    'bbbb'",
        "W = 'x'#12354",
        "I = -2147483648",
        "I = -9223372036854775808",
        "F = -0.001",
        "F = 1e+300",
        "F = 3.0",
        "F = 0.1s",
        "F = 12.3456c",
        "F = 36526.5d",
        "B = True",
        "N = nil",
        "N = Null",
        "R = Form1.Button1",
        "E = []",
        "L = ()",
        "L = (\r\n    1\r\n    (\r\n      'a')\r\n    [b])",
        "C = <>",
        "C = <\r\n    item [3]\r\n      X = 1\r\n    end\r\n    item\r\n    end>",
        "D = {\r\n    0001020304050607080910111213141516171819202122232425262728293031\r\n    FF}",
    };
    for (const char* property : properties) {
        // The property is indented by two spaces, which is why the continued lines in the table
        // start with four or more.
        const std::string text = "object A: TA\r\n  " + std::string(property) + "\r\nend\r\n";
        EXPECT_EQ(ToText(ToBinary(text)), text) << property;
    }
}

TEST(ObjectText, HeadersRoundTrip) {
    const std::string text =
        "inherited Form1: TForm1\r\n"
        "  object TNoName\r\n"
        "  end\r\n"
        "  inline Frame1: TFrame1 [2]\r\n"
        "  end\r\n"
        "end\r\n";
    const std::string binary = ToBinary(text);
    // F1 marks the inherited object and F6 the inline one, whose position follows as an integer
    // value, 02 02. Class comes before name, and TNoName has an empty name, a zero length. After
    // that one zero ends the properties and another the children, so the last zero closes the
    // children of Form1.
    EXPECT_EQ(binary, "TPF0\xf1\x06TForm1\x05" "Form1\x00\x07TNoName\x00\x00\x00\xf6\x02\x02\x07TFrame1\x06"
                      "Frame1\x00\x00\x00"s);
    EXPECT_EQ(ToText(binary), text);
}

TEST(ObjectText, LooseTextIsAccepted) {
    // Other spellings, line ends and spacing read to the same bytes as the canonical form.
    const std::string loose = "OBJECT a:TA\n X=$10\r S = 'ab' + 'c' Y.Z=[ q ,r ]\nEND";
    // Keywords come back in lower case while names keep their spelling; $10 becomes 16, and the
    // joined strings become one.
    EXPECT_EQ(ToText(ToBinary(loose)),
              "object a: TA\r\n  X = 16\r\n  S = 'abc'\r\n  Y.Z = [q, r]\r\nend\r\n");
    // Control characters separate like spaces; a NUL byte ends the text.
    EXPECT_EQ(ToBinary("object\x05" "A: TA\x01X = 1\tend\0garbage"s), ToBinary("object A: TA X = 1 end"));
}

TEST(ObjectText, BadTextIsRefusedWithTheLine) {
    // Each text breaks one rule. Less plain ones are {012} with half a byte, a set without its
    // comma, an integer beyond 64 bits, a character code above 65535, text after the last end, and
    // 1e300s, which fits a double but not a single.
    const char* texts[] = {
        "",
        "thing A: TA\r\nend",
        "object A: TA\r\n  X = 1\r\n",
        "object A: TA\r\n  X = \r\nend",
        "object A: TA\r\n  X = 'open\r\nend",
        "object A: TA\r\n  X = {0G}\r\nend",
        "object A: TA\r\n  X = {012}\r\nend",
        "object A: TA\r\n  X = (1\r\nend",
        "object A: TA\r\n  X = <item end\r\nend",
        "object A: TA\r\n  X = [a b]\r\nend",
        "object A: TA\r\n  X = 99999999999999999999\r\nend",
        "object A: TA\r\n  X = #70000\r\nend",
        "object A: TA\r\nend\r\nextra",
        "object A TA\r\nend",
        "object A: TA\r\n  X = 1e999\r\nend",
        "object A: TA\r\n  X = 1e300s\r\nend",
    };
    for (const char* text : texts) EXPECT_THROW(ToBinary(text), EParserError) << text;
    // Kept out of the table because a plain C string would end at the zero. Between tokens a zero
    // ends the text, but inside a quoted string it is an error.
    EXPECT_THROW(ToBinary("object A: TA\r\n  X = 'a\0b'\r\nend"s), EParserError);
    // The class name has 256 characters, one more than its length byte can count.
    EXPECT_THROW(ToBinary("object A: T" + std::string(255, 'x') + "\r\nend"), EParserError);
    try {
        ToBinary("object A: TA\r\n  X = 1\r\n  Y = ;\r\nend");
        FAIL();
    } catch (const EParserError& e) {
        EXPECT_NE(e.Message().find("line 3"), std::string::npos) << e.Message();
    }
}

TEST(ObjectText, DamagedBinaryIsRefused) {
    // Cuts the data at each possible place, from nothing at all to one byte short; even a lone
    // missing end marker must be noticed.
    for (std::size_t length = 0; length < SampleBinary.size(); ++length)
        EXPECT_THROW(ToText(SampleBinary.substr(0, length)), EFilerError) << length;
    // The header is sound, with class X, no name and property P, so that reading gets as far as
    // the value type.
    EXPECT_THROW(ToText("TPF0\x01X\x00\x01P\x40"s), EReadError);  // no value type 0x40
}

}  // namespace
