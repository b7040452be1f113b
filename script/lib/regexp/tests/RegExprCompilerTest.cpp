// The pattern compiler: its errors, the program it builds and the modifier and separator settings.
#include <gtest/gtest.h>

#include <string>

#include "script/lib/regexp/RegExpr.h"

namespace {

// The error number a pattern fails with under the modifier text, 0 when it compiles.
int CompileError(const std::string& pattern, const std::string& modifiers = "") {
    TRegExpr re;
    // These two calls stay outside the try, so an ERegExpr from a bad modifier text escapes to
    // gtest and is never returned as if it were the pattern's own error code.
    re.SetModifierStr(modifiers);
    re.SetExpression(pattern);
    try {
        re.Compile();
    } catch (const ERegExpr& e) {
        // Reading LastError resets it, so it is read once here, while it still holds the number of
        // the compile that just threw.
        EXPECT_EQ(re.LastError(), e.ErrorNumber);
        EXPECT_TRUE(re.ProgramBlock().empty()) << "a failed compile leaves no program";
        return e.ErrorNumber;
    }
    return 0;
}

// Dump is called without a Compile before it, so it has to build the program itself. An ERegExpr
// for a bad pattern is not caught here and fails the calling test.
std::string DumpOf(const std::string& pattern, const std::string& modifiers = "") {
    TRegExpr re;
    re.SetModifierStr(modifiers);
    re.SetExpression(pattern);
    return re.Dump();
}

// Similar mistakes get different codes depending on where the text breaks off. A trailing
// backslash gives 110 inside a set and 116 outside one; "\x4" runs out of digits (111), while
// "\xG1" meets a wrong one (108). In "a+?+" the '?' belongs to the first '+', so the second '+' is
// the nested quantifier.
TEST(RegExprCompiler, BadPatternsFailWithTheirCodes) {
    const struct {
        const char* pattern;
        int code;
    } cases[] = {
        {"a**", 107}, {"a*{2}", 107}, {"a+?+", 107}, {"*a", 115}, {"a|+", 115}, {"(a", 103}, {"a)", 104},
        {"[a", 113}, {"[^", 113}, {"a{3,2}", 124}, {"a{123456789}", 122}, {"\\x4", 111}, {"\\x", 111},
        {"\\x{123}", 112}, {"\\x{1", 111}, {"\\xG1", 108}, {"\\x{G}", 108}, {"(?q)", 127}, {"(?i", 127},
        {"(?#x", 125}, {"[z-a]", 109}, {"[a\\", 110}, {"a\\", 116}, {"(a*)*", 106}, {"(^)+", 106},
        {"(a|)*", 106}, {"\\b{2}", 106}, {"(a{0,2})*", 106},
        // What compiles: a quantifier that may follow nothing of width is '?' only.
        {"(^)?", 0}, {"a{,2}", 0}, {"{", 0}, {"a{x}", 0}, {"[]a]", 0}, {"[a-]", 0}, {"(?i-s)a", 0},
        {"(?#note)a", 0}, {"a{2,}?b", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CompileError(c.pattern), c.code) << c.pattern;
}

// Positions count from zero and tell how far the compiler had read, which is not always the faulty
// byte. "a**" stops before its second star, at 2, but "*a" stops after its star, at 1.
// "a{123456789}" stops at 10, the index of the ninth digit, and "a{3,2}" at 6, past the closing
// brace, because both bounds must be known to compare them.
TEST(RegExprCompiler, CompileErrorsNameWhereTheCompilerStopped) {
    const struct {
        const char* pattern;
        const char* message;
        int position;
    } cases[] = {
        {"a**", "TRegExpr(comp): Nested *?+ (pos 2)", 2},
        {"*a", "TRegExpr(comp): ?+*{ Follows Nothing (pos 1)", 1},
        {"(a", "TRegExpr(comp): ParseReg Unmatched () (pos 2)", 2},
        {"a)", "TRegExpr(comp): ParseReg Unmatched () (pos 1)", 1},
        {"[a", "TRegExpr(comp): Unmatched [] (pos 2)", 2},
        {"a{3,2}", "TRegExpr(comp): BRACE Min Param Greater then Max (pos 6)", 6},
        {"a{123456789}", "TRegExpr(comp): BRACES Argument Too Big (pos 10)", 10},
        {"\\x4", "TRegExpr(comp): No Hex Code After \\x (pos 3)", 3},
        {"\\x{123}", "TRegExpr(comp): Hex Code After \\x Is Too Big (pos 5)", 5},
        {"\\xG1", "TRegExpr(comp): Bad Hex Digit (pos 2)", 2},
        {"[z-a]", "TRegExpr(comp): Invalid [] Range (pos 4)", 4},
        {"[a\\", "TRegExpr(comp): Parse Atom Trailing \\ (pos 3)", 3},
        {"a\\", "TRegExpr(comp): Trailing \\ (pos 2)", 2},
        {"(?q)", "TRegExpr(comp): Urecognized Modifier (pos 2)", 2},
        {"(?#x", "TRegExpr(comp): Unclosed (?#Comment) (pos 4)", 4},
        {"(a*)*", "TRegExpr(comp): *+ Operand Could Be Empty (pos 4)", 4},
    };
    for (const auto& c : cases) {
        TRegExpr re;
        re.SetExpression(c.pattern);
        try {
            re.Compile();
            // ADD_FAILURE records the failure and lets the loop go on to the remaining rows, where
            // FAIL would leave the test.
            ADD_FAILURE() << c.pattern << " compiled";
        } catch (const ERegExpr& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.pattern;
            EXPECT_EQ(e.ErrorOffset, c.position) << c.pattern;
        }
    }
}

// Each "(a)" takes three bytes, so fourteen groups fill offsets 0 to 41. The fifteenth parenthesis
// is at 42, and the error is raised just after reading it, at 43.
TEST(RegExprCompiler, TheFifteenthGroupFailsWhereItOpens) {
    std::string pattern;
    for (int i = 0; i < 15; ++i) pattern += "(a)";
    TRegExpr re;
    re.SetExpression(pattern);
    try {
        re.Compile();
        FAIL() << "fifteen groups compiled";
    } catch (const ERegExpr& e) {
        EXPECT_EQ(std::string(e.what()), "TRegExpr(comp): ParseReg Too Many () (pos 43)");
        EXPECT_EQ(e.ErrorNumber, 102);
        EXPECT_EQ(e.ErrorOffset, 43);
    }
    // The engine reports 0 here although the compile failed at 43, so the place of an error has to
    // be taken from the exception's ErrorOffset.
    EXPECT_EQ(re.GetCompilerErrorPos(), 0);
    // Dropping the first three bytes removes one whole group.
    EXPECT_EQ(CompileError(pattern.substr(3)), 0) << "fourteen groups are allowed";
}

TEST(RegExprCompiler, ErrorTextsCarryThePositionOnlyForCompileErrors) {
    TRegExpr re;
    EXPECT_EQ(re.ErrorMsg(0), "No errors");
    EXPECT_EQ(re.ErrorMsg(1013), "Unknown error");
    EXPECT_EQ(re.ErrorMsg(110), "TRegExpr(comp): Parse Atom Trailing \\");
    try {
        re.ExecPos(1);
        FAIL();
    } catch (const ERegExpr& e) {
        EXPECT_EQ(std::string(e.what()), "TRegExpr(exec): Not Assigned Expression Property");
        EXPECT_EQ(e.ErrorNumber, 1003);
    }
    try {
        // Modifier indices end at 6, so 7 is the first one out of range.
        re.SetModifier(7, true);
        FAIL();
    } catch (const ERegExpr& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown error");
    }
    // The 1003 raised earlier was never read; the newer error has replaced it. The order of these
    // two reads matters, since the first clears the value.
    EXPECT_EQ(re.LastError(), 1013);
    EXPECT_EQ(re.LastError(), 0) << "reading the last error resets it";
}

// The number before a node is its offset and the one in parentheses is the node that follows it in
// the match. A node header takes five bytes: BRANCH at 1 is followed by 6. EXACTLY adds its text
// and one more byte, so "a" at 16 ends at 23. The small set has three places, which is why [ab] is
// shown as "abb". For "x*y" the first byte may be x or y, as x* can match nothing.
TEST(RegExprCompiler, ProgramsHaveTheirNodes) {
    const struct {
        const char* pattern;
        const char* dump;
    } cases[] = {
        {"(a)(b)",
         " 1:BRANCH (50) \r\n 6:OPEN[1] (11) \r\n11:BRANCH (23) \r\n16:EXACTLY (23) a\r\n23:CLOSE[1] (28) \r\n"
         "28:OPEN[2] (33) \r\n33:BRANCH (45) \r\n38:EXACTLY (45) b\r\n45:CLOSE[2] (50) \r\n50:END (0)\r\n"
         "\r\nFirstCharSet:a\r\n"},
        {"[ab]", " 1:BRANCH (14) \r\n 6:ANYOFTINYSET (14) abb\r\n14:END (0)\r\n\r\nFirstCharSet:ab\r\n"},
        {"x*y", " 1:BRANCH (25) \r\n 6:STAR (18) \r\n11:EXACTLY (0)x\r\n18:EXACTLY (25) y\r\n25:END (0)\r\n"
                "must have y\r\nFirstCharSet:xy\r\n"},
        {"^ab", " 1:BRANCH (19) \r\n 6:BOL (11) \r\n11:EXACTLY (19) ab\r\n19:END (0)\r\nanchored \r\nFirstCharSet:a\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(DumpOf(c.pattern), c.dump) << c.pattern;
    EXPECT_NE(DumpOf("(ab){2,3}").find(":LOOP (") , std::string::npos);
    // The offset after the arrow is where the loop goes back to for another round.
    EXPECT_NE(DumpOf("(ab){2,3}").find(" -> (11) {2,3}"), std::string::npos) << DumpOf("(ab){2,3}");
    // Five members are too many for the three-place set. The full set runs from 6 to 43: five
    // header bytes and 32 more, one bit for each of the 256 byte values.
    EXPECT_NE(DumpOf("[a-e]").find("ANYOFFULLSET (43) abcde"), std::string::npos) << DumpOf("[a-e]");
    EXPECT_NE(DumpOf("a{2,5}").find("BRACES (26) {2,5}"), std::string::npos) << DumpOf("a{2,5}");
    EXPECT_NE(DumpOf("abc").find("start a"), std::string::npos);
}

// A modifier text changes only the letters it names, in either case, and those after '-' are
// switched off. The text read back fits a walk over i, r, s, g, m, x that puts each letter that is
// on in front and each that is off at the end. After "i-g", i, r and s are on, giving "sri", then
// "gmx".
TEST(RegExprCompiler, ModifierStringsReadAndWriteTheBits) {
    TRegExpr re;
    EXPECT_EQ(re.GetModifierStr(), "gsr-imx");
    re.SetModifierStr("i-g");
    EXPECT_EQ(re.GetModifierStr(), "sri-gmx");
    re.SetModifierStr("MXGS-R");
    EXPECT_EQ(re.GetModifierStr(), "xmgsi-r");
    EXPECT_TRUE(re.GetModifier(6));
    EXPECT_THROW(re.SetModifierStr("q"), ERegExpr);
    EXPECT_EQ(re.GetModifierStr(), "xmgsi-r") << "a bad text changes nothing";
}

TEST(RegExprCompiler, PairedSeparatorMustBeTwoDifferentBytesOrNone) {
    TRegExpr re;
    EXPECT_EQ(re.GetLinePairedSeparator(), "\r\n");
    re.SetLinePairedSeparator("");
    EXPECT_EQ(re.GetLinePairedSeparator(), "");
    re.SetLinePairedSeparator("ab");
    EXPECT_EQ(re.GetLinePairedSeparator(), "ab");
    // One value has two equal bytes, one is too short and one too long; all three must give the
    // same code.
    for (const char* bad : {"aa", "a", "abc"}) {
        try {
            re.SetLinePairedSeparator(bad);
            FAIL() << bad;
        } catch (const ERegExpr& e) {
            EXPECT_EQ(e.ErrorNumber, 128);
        }
    }
    // A rejected value must leave the earlier pair in force, so the check has to come before the
    // assignment.
    EXPECT_EQ(re.GetLinePairedSeparator(), "ab");
}

}  // namespace
