// The string, ordinal and mathematics routines of the vuvEdevad run-time library, and its output
// through the print handler or a message box.
#include "script/lib/languages/tests/VuvEdevadScripts.h"

namespace {

using VuvEdevadText = VuvEdevadScripts;

// Positions count bytes from 1, so the two-byte text is found at 2, and a missing or empty search
// text gives 0. Out-of-range positions differ by routine: Copy treats start 0 as 1, Delete leaves
// the text alone for positions 0 and 4 of 'abc', and Insert moves -3 to the front and 99 to the
// end. Counts past the end stop at the end.
TEST_F(VuvEdevadText, StringRoutinesCountBytesAndWriteBackIntoTheirArgument) {
    const TVuvEdevadCase cases[] = {
        {"begin write(Pos('c', 'abcabc'), Pos('x', 'abc'), Pos('', 'abc'), Pos('\x83\x41', 'x\x83\x41')); end.", "3002"},
        {"begin write(Copy('abcdef', 2, 3), '|', Copy('abc', 0, 2), '|', Copy('abc', 4, 1), '|', Copy('abc', 2, 9), "
         "'|', Copy('abc', 1, 0), '|', Copy('abc', 1, -1)); end.",
         "bcd|ab||bc||"},
        {"var s: String; begin s := 'abc'; Delete(s, 2, 1); write(s); end.", "ac"},
        {"var s: String; begin s := 'abc'; Delete(s, 0, 1); write(s, ' '); Delete(s, 4, 1); write(s, ' ');"
         " Delete(s, 2, 0); write(s, ' '); Delete(s, 2, 99); write(s); end.",
         "abc abc abc a"},
        {"var s: String; begin s := 'abc'; Insert('x', s, 2); write(s, ' '); Insert('<', s, -3); write(s, ' ');"
         " Insert('>', s, 99); write(s); end.",
         "axbc <axbc <axbc>"},
    };
    Expect(cases);
}

// Without a second argument the step is 1, so the integer goes 5, 6, 16, 15, -5. The Double keeps
// its fraction: 1.5 + 2 gives 3.5.
TEST_F(VuvEdevadText, IncAndDecChangeTheCallersVariableByVariantAddition) {
    const TVuvEdevadCase cases[] = {
        {"var i: Integer; begin i := 5; Inc(i); write(i, ' '); Inc(i, 10); write(i, ' '); Dec(i); write(i, ' ');"
         " Dec(i, 20); write(i); end.",
         "6 16 15 -5"},
        {"var x: Double; begin x := 1.5; Inc(x, 2); write(x); end.", "3.5"},
    };
    Expect(cases);
}

// The byte is taken as unsigned, so a text starting with \x83 gives 131 and not a negative number.
// An empty text gives 0.
TEST_F(VuvEdevadText, OrdTakesTheFirstByteOfATextAndTheIntegerOfAnyOtherValue) {
    const TVuvEdevadCase cases[] = {
        {"begin write(Ord(65), ' ', Ord('A'), ' ', Ord('ABC'), ' ', Ord(''), ' ', Ord('\x83\x41'), ' ', Ord(True)); end.",
         "65 65 65 0 131 1"},
        {"begin write(Chr(65), Chr(97)); end.", "Aa"},
    };
    Expect(cases);
}

// Round takes halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and its result can
// exceed 32 bits. Trunc keeps only the low 32 bits: 4294967297 is 2^32 + 1, which leaves 1.
TEST_F(VuvEdevadText, MathematicsFollowsPascal) {
    const TVuvEdevadCase cases[] = {
        {"begin write(Sqr(3), ' ', Sqr(-1.5)); end.", "9 2.25"},
        {"begin write(Round(2.5), ' ', Round(3.5), ' ', Round(-2.5), ' ', Round(2.6)); end.", "2 4 -2 3"},
        {"begin write(Round(1e10)); end.", "10000000000"},
        {"begin write(Trunc(-2.7), ' ', Trunc(2.7), ' ', Trunc(4294967297.5)); end.", "-2 2 1"},
        {"begin write(Abs(-2), ' ', Abs('-1.5'), ' ', Exp(0), ' ', Ln(1)); end.", "2 1.5 1 0"},
        {"begin write(Cos(0), ' ', Sin(0), ' ', ArcTan2(0, 1), ' ', Cosh(0)); end.", "1 0 0 1"},
        {"begin write(Ln(0)); end.", "error@1: Floating point division by zero"},
    };
    Expect(cases);
}

// The draws are not fixed, so only the bounds 0 to 6 are checked, over 200 draws; `ok` stays False
// after one miss. A range of 0 gives 0.
TEST_F(VuvEdevadText, RandomStaysBelowItsRange) {
    EXPECT_EQ(Run("var i, r: Integer; ok: Boolean; begin ok := True;"
                  " for i := 1 to 200 do begin r := Random(7); if (r < 0) or (r > 6) then ok := False; end;"
                  " write(ok, ' ', Random(0)); end."),
              "true 0");
}

TEST_F(VuvEdevadText, WritelnGivesThePrintHandlerTheTextThenALineEnd) {
    EXPECT_EQ(Run("begin writeln('a', 1); write('b', 2.5); writeln; end."), "a1\r\nb2.5\r\n");
    // While a print handler is set, no text may also go to a message box.
    EXPECT_TRUE(Reporter.Shown.empty());
}

TEST_F(VuvEdevadText, WithoutAPrintHandlerEachCallShowsOneBoxWithoutALineEnd) {
    // Run returns only what the handler collected plus any error text, so the empty result also
    // shows that the script ran without an error.
    EXPECT_EQ(Run("begin writeln('a', 1); write('b'); end.", false), "");
    // There is one box for each call, not for each argument: 'a' and 1 arrive joined as "a1".
    EXPECT_EQ(Reporter.Shown, (std::vector<std::string>{"ZOVOrovuz|a1", "ZOVOrovuz|b"}));
}

}  // namespace
