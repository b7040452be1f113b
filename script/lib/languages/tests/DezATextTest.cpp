// Character classes, conversions and string helpers of the dezA run-time library, on single-byte
// and double-byte (code page 932) text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/core/Conversions.h"
#include "script/lib/languages/tests/DezAScripts.h"

namespace {

// Code page 932 text: "ア" ends in "A", "ビ" ends in "r", "日本" is four bytes.
#define KATA_A "\x83\x41"
#define KATA_BI "\x83\x72"
#define NIHON "\x93\xfa\x96\x7b"

class DezAText : public DezAScripts {
protected:
    ~DezAText() override { DecimalSeparator = '.'; }
};

// The classes of one byte as the rules give them, in the order the program below prints them.
std::string ExpectedClasses(int b) {
    const bool space = b == ' ' || (b >= 9 && b <= 13);
    const bool upper = b >= 'A' && b <= 'Z';
    const bool lower = b >= 'a' && b <= 'z';
    const bool digit = b >= '0' && b <= '9';
    std::string line;
    for (bool in : {space, upper, lower, upper || lower || digit, upper || lower, digit}) line += in ? '1' : '0';
    return line;
}

TEST_F(DezAText, CharacterClassesOverEveryByteValue) {
    const std::string printed = Run(
        "function b(x) { if (x) return \"1\"; return \"0\"; }\n"
        "for (int i = 0; i < 256; i++) {\n"
        "  var c = ByteText(i);\n"
        "  print b(isspace(c)) + b(isupper(c)) + b(islower(c)) + b(isalnum(c)) + b(isalpha(c)) + b(isnum(c));\n"
        "}");
    std::string expected;
    for (int b = 0; b < 256; ++b) expected += ExpectedClasses(b) + "\n";
    EXPECT_EQ(printed, expected);
}

TEST_F(DezAText, ACharacterArgumentIsTheFirstByteOfItsText) {
    const TDezACase cases[] = {
        {"print isspace(\"\\t\"), isspace(\"\\b\"), isspace(\" x\"), isspace(\"\");", "true\nfalse\ntrue\nfalse\n"},
        {"print isupper(\"Ab\"), isupper(\"aB\"), islower(\"" KATA_BI "\"), isalpha(\"" NIHON "\");",
         "true\nfalse\nfalse\nfalse\n"},
    };
    Expect(cases);
}

TEST_F(DezAText, TextToNumbers) {
    const TDezACase cases[] = {
        {"print atof(\"1.5\"), atof(\" -2.5e3 \"), atof(\"7\") + 1;", "1.5\n-2500\n8\n"},
        {"print atoi(\"42\"), atoi(\"-17\"), atoi(\"$FF\"), atoi(\"$ff\") + 1, atoi(\"$FFFFFFFF\");",
         "42\n-17\n255\n256\n-1\n"},
        {"print atoi(\"2147483647\"), atoi(\"-2147483648\");", "2147483647\n-2147483648\n"},
        // A value of another kind an element holds is taken as its text.
        {"var a = [42, true, -7];\nprint atoi(a[0]), toupper(a[1]), atoi(a[2]) + 1, strlen(a[0]);", "42\nTRUE\n-6\n2\n"},
        {"print atol(\"-3\"), atol(\"$7FFFFFFF\");", "-3\n2147483647\n"},
        // A 64-bit result beyond 32 bits comes back from the engine as a Double.
        {"print atol(\"5000000000\"), atol(\"$100000001\") - 1, atol(\"-9223372036854775808\") < -9.2e18;",
         "5000000000\n4294967296\ntrue\n"},
    };
    Expect(cases);
}

TEST_F(DezAText, TextsThatAreNoNumberFail) {
    const TDezACase cases[] = {
        {"print atof(\"1,5\");", "error@1: '1,5' is not a valid floating point value\n"},
        {"print atof(\"\");", "error@1: '' is not a valid floating point value\n"},
        {"print atof(\"e5\");", "error@1: 'e5' is not a valid floating point value\n"},
        {"print atoi(\"2147483648\");", "error@1: '2147483648' is not a valid integer value\n"},
        {"print atoi(\"1.5\");", "error@1: '1.5' is not a valid integer value\n"},
        {"print atoi(\"$\");", "error@1: '$' is not a valid integer value\n"},
        {"print atoi(\"12a\");", "error@1: '12a' is not a valid integer value\n"},
        {"print atol(\"9223372036854775808\");", "error@1: '9223372036854775808' is not a valid integer value\n"},
        {"try { atoi(\"x\"); } catch (e) { print \"caught \" + e.Message; }", "caught 'x' is not a valid integer value\n"},
    };
    Expect(cases);
}

TEST_F(DezAText, AtofReadsTheUsersDecimalSeparator) {
    DecimalSeparator = ',';
    EXPECT_EQ(Run("print atof(\"1,5\") * 2;"), "3\n");
    EXPECT_EQ(Run("print atof(\"1.5\");"), "error@1: '1.5' is not a valid floating point value\n");
}

TEST_F(DezAText, StringHelpersOnDoubleByteText) {
    const TDezACase cases[] = {
        {"print strlen(\"" NIHON "\"), strlen(\"a" KATA_A "\"), strlen(\"\");", "4\n3\n0\n"},
        {"print strlen(\"a text longer than sixteen bytes\"), toupper(\"a text longer than sixteen bytes\");",
         "32\nA TEXT LONGER THAN SIXTEEN BYTES\n"},
        // The second byte of a double-byte character is no letter to fold.
        {"print toupper(\"ab" KATA_BI "x" KATA_A "z1\");", "AB" KATA_BI "X" KATA_A "Z1\n"},
        {"print tolower(\"AB" KATA_A "Y" KATA_BI "Z1\");", "ab" KATA_A "y" KATA_BI "z1\n"},
        // A result put where its argument came from; a call whose result nothing takes.
        {"string s = \"ab\";\nfor (int i = 0; i < 2; i++) { s = toupper(s); print s; s = tolower(s) + s; strlen(s); }\n"
         "var a = [\"5\"];\na[0] = atoi(a[0]);\nprint s, a[0] + 1;",
         "AB\nABAB\nababABAB\n6\n"},
        // A lead byte at the end stands alone.
        {"print toupper(\"a\" + ByteText(0x83)), tolower(\"B\" + ByteText(0x83));", "A\x83\nb\x83\n"},
        {"print strncpy(\"\", \"abcdef\", 3), strncpy(\"xy\", \"ab\", 5), strncpy(\"x\", \"" NIHON "\", 2);",
         "abc\nab\n\x93\xfa\n"},
        {"print strncpy(\"x\", \"abc\", 0) + \"|\" + strncpy(\"x\", \"abc\", -1) + \"|\";", "||\n"},
        // The first text is never written: it is passed by value.
        {"var s = \"zz\";\nprint strncpy(s, \"abcdefgh\", 8), s;", "abcdefgh\nzz\n"},
        {"print strncpy(5, \"abc\", 2);", "error@1: Incompatible types\n"},
    };
    Expect(cases);
}

}  // namespace
