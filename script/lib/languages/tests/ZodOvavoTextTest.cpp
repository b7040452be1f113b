// The string routines of the zodOvavo library, on single-byte and double-byte (code page 932)
// text, and the number texts with either decimal separator.
#include "script/lib/languages/tests/ZodOvavoScripts.h"

namespace {

// Code page 932 text: "ア" ends in "A", "日本" is four bytes.
#define KATA_A "\x83\x41"
// The macro must stay a literal of its own. Escapes are resolved before adjacent literals are
// joined, so a letter that follows in the next literal cannot be read as another hex digit.
#define NIHON "\x93\xfa\x96\x7b"

using ZodOvavoText = ZodOvavoScripts;

// Each row runs in a host of its own, so a row declares the variables it needs and nothing carries
// over from the row before.
TEST_F(ZodOvavoText, PiecesOfTexts) {
    // Asc reads one byte: the first of "日本" is 0x93, which is 147. Chr keeps the low byte, so 321
    // - 256 = 65 gives "A" again. Mid takes a start of 0 as 1, and a length past the end stops at
    // the end. Negative counts give an empty text.
    const TZodOvavoCase cases[] = {
        {"print Asc(\"A\")\nprint Asc(\"\")\nprint Asc(\"" NIHON "\")\nprint Chr(65) & Chr(321)\n", "65\n0\n147\nAA\n"},
        {"print Left(\"abc\", 2) & \"|\" & Left(\"abc\", 0) & \"|\" & Left(\"abc\", 5) & \"|\" & Left(\"abc\", -1)\n",
         "ab||abc|\n"},
        {"print Right(\"abc\", 2) & \"|\" & Right(\"abc\", 5) & \"|\" & Right(\"abc\", 0)\n", "bc|abc|\n"},
        {"print Mid(\"hello\", 2) & \"|\" & Mid(\"hello\", 2, 3) & \"|\" & Mid(\"hello\", 0, 2) & \"|\" & Mid(\"hello\", 9)"
         " & \"|\" & Substr(\"hello\", 4, 9)\n",
         "ello|ell|he||lo\n"},
        {"Dim e\nprint Len(\"abc\")\nprint Len(\"" NIHON "\")\nprint Len(e)\nprint Len(12.5)\n", "3\n4\n4\n4\n"},
        {"print \"[\" & LTrim(Chr(9) & \" a b \") & \"|\" & RTrim(\" a b \" & Chr(10)) & \"|\" & Trim(\"  ab  \") & \"]\"\n",
         "[a b | a b|ab]\n"},
        {"print \"[\" & Space(3) & \"|\" & Space(0) & \"|\" & Space(-2) & \"]\"\n", "[   ||]\n"},
        {"print Hex(255)\nprint Hex(-1)\nprint Hex(0)\nprint Hex(2.5)\n", "FF\nFFFFFFFF\n0\n2\n"},
        {"print Mid(\"abc\")\n", "error@1: Not enough parameters\n"},
        {"print Left(\"abc\")\n", "error@1: Not enough parameters\n"},
    };
    Expect(cases);
}

// The trail byte of ア is 0x41. A fold going byte by byte would make it 0x61 in LCase and so turn
// the character into another one.
TEST_F(ZodOvavoText, CaseFoldsOnlyAsciiLetters) {
    // Replace goes from left to right without overlap: "aaa" gives "b" for the first two letters
    // and keeps the third. StrComp returns a difference, not just a sign: "ab" against "abcd" is 2
    // - 4 = -2, and the raw trail bytes give 0x41 - 0x61 = -32.
    const TZodOvavoCase cases[] = {
        {"print UCase(\"abc" KATA_A "xyz\")\nprint LCase(\"ABC" KATA_A "XYZ\")\n", "ABC" KATA_A "XYZ\nabc" KATA_A "xyz\n"},
        {"print Replace(\"aXbxc\", \"x\", \"-\")\nprint Replace(\"abc\", \"\", \"-\")\nprint Replace(\"aaa\", \"aa\", \"b\")\n",
         "a-b-c\nabc\nba\n"},
        // The trail byte of ア is "A": searching for "a" must not find it.
        {"print Replace(\"" KATA_A "a\", \"a\", \"-\")\n", KATA_A "-\n"},
        {"print StrComp(\"abc\", \"ABC\")\nprint StrComp(\"abc\", \"abd\")\nprint StrComp(\"b\", \"A\")\n"
         "print StrComp(\"ab\", \"abcd\")\nprint StrComp(\"" KATA_A "\", \"\x83\x61\")\n",
         "0\n-1\n1\n-2\n-32\n"},
    };
    Expect(cases);
}

// Three arguments are read in two ways: InStr(3, "abcabc", "c") begins with the start,
// InStr("abcabc", "c", 1) with the text. An Empty operand or a lone argument gives Empty and no
// error.
TEST_F(ZodOvavoText, SearchesTakeTheirRolesFromTheCount) {
    // A found position counts from the start given, so "c" sought from 3 in "abcabc" is at 1.
    // InStrRev counts from the beginning of the text: a start of 5 passes over the "c" at 6 and
    // gives 3, and a start beyond the end gives 0.
    const TZodOvavoCase cases[] = {
        {"print InStr(\"abcabc\", \"c\")\nprint InStr(3, \"abcabc\", \"c\")\nprint InStr(4, \"abcabc\", \"a\")\n"
         "print InStr(\"abc\", \"\")\nprint InStr(\"\", \"a\")\nprint InStr(\"abc\", \"x\")\n",
         "3\n1\n1\n1\n0\n0\n"},
        {"print InStr(\"abcabc\", \"c\", 1)\nprint InStr(2, \"abcabc\", \"b\", 0)\nprint InStr(9, \"abc\", \"a\")\n"
         "print InStr(0, \"abc\", \"b\")\nprint InStr(5, \"abc\", \"\")\n",
         "3\n1\n0\n2\n5\n"},
        {"Dim e\nprint IsEmpty(InStr(e, \"a\"))\nprint IsEmpty(InStr(\"a\"))\nprint IsEmpty(InStr(1, \"a\", e))\n",
         "true\ntrue\ntrue\n"},
        {"print InStrRev(\"abcabc\", \"c\")\nprint InStrRev(\"abc\", \"abc\")\nprint InStrRev(\"abcabc\", \"c\", 5)\n"
         "print InStrRev(\"abcabc\", \"bc\", 3)\nprint InStrRev(\"ab\", \"abc\")\nprint InStrRev(\"abc\", \"\", 2)\n"
         "print InStrRev(\"abc\", \"c\", 9)\nprint InStrRev(\"abc\", \"x\")\n",
         "6\n1\n3\n2\n0\n2\n0\n0\n"},
        {"print InStrRev(\"abc\")\n", "error@1: Not enough parameters\n"},
    };
    Expect(cases);
}

TEST_F(ZodOvavoText, NumberTextsUseTheLocalesSeparatorWithoutGrouping) {
    // The percent is taken before rounding: 0.12345 becomes 12.345 and then 12.3%. FormatCurrency
    // keeps up to four decimals without padding, so 2.123456 gives 2.1235 but 1234567 stays whole.
    const TZodOvavoCase cases[] = {
        {"print FormatNumber(3.14159, 2)\nprint FormatNumber(1234567.5, 1)\nprint FormatNumber(2, 0)\n"
         "print FormatNumber(2.5)\nprint IsEmpty(FormatNumber(1, 2, 3, 4))\n",
         "3.14\n1234567.5\n2\n2.5\ntrue\n"},
        {"print FormatPercent(0.5)\nprint FormatPercent(0.12345, 1)\nprint FormatPercent(1, 2, 0)\n", "50%\n12.3%\n100.00%\n"},
        {"print FormatCurrency(2.123456)\nprint FormatCurrency(1234567)\nprint FormatCurrency(\"0.5\", 9)\n",
         "2.1235\n1234567\n0.5\n"},
    };
    Expect(cases);
    // Set after the first table has run, because the programs pick up the separator while running.
    // The fixture's destructor puts the point back for the next test.
    DecimalSeparator = ',';
    const TZodOvavoCase comma[] = {
        {"print FormatNumber(3.14159, 2)\nprint FormatPercent(0.125, 1)\nprint FormatCurrency(2.5)\n",
         "3,14\n12,5%\n2,5\n"},
        {"print Round(2.567, 2)\nprint Abs(\"-1,5\")\n", "2,56\n1,5\n"},
    };
    Expect(comma);
}

}  // namespace
