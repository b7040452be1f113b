// The pattern compiler: syntax errors with their positions, the limits that keep a bad pattern
// from hanging, and the shape of what it compiles (literal detection, anchors).
#include <gtest/gtest.h>

#include <string>

#include "textlib/grep/REParser.h"
#include "textlib/grep/RE_DFA.h"
#include "textlib/grep/RE_NFA.h"
#include "textlib/grep/RegExpErrors.h"
#include "textlib/grep/tests/SjisText.h"

namespace {

// Takes each pattern through parser, NFA and DFA, then checks the finished DFA, the error thrown,
// or merely that nothing is thrown. Each stage is constructed from the one before it, so the
// members must stay declared in this order, and the constructor body runs them in the same order.
// An error in any stage leaves the constructor as an exception, which CompileError turns into a
// value for the tests of refused patterns.
struct Compiled {
    explicit Compiled(const std::string& pattern) : Parser(pattern), NFA(Parser, 0xFFFD, 0xFFFE), DFA(NFA) {
        Parser.Run();
        NFA.Run();
        DFA.Run();
    }
    TREParser Parser;
    TRE_NFA NFA;
    TRE_DFA DFA;
};

// A pattern that compiles by mistake is recorded as a failure, and the empty error returned then
// makes the caller's own comparisons fail too. Exceptions of other types pass through.
ERegExpParser CompileError(const std::string& pattern) {
    try {
        Compiled compiled(pattern);
    } catch (const ERegExpParser& e) {
        return e;
    }
    ADD_FAILURE() << "compiled: " << pattern;
    return ERegExpParser("", 0);
}

TEST(RegExpCompiler, SyntaxErrorsCarryMessageAndPosition) {
    struct Case {
        std::string Pattern;
        const char* Message;
        int Position;
    };
    // Positions count bytes from 1 and mostly point just past the last character read: in "a**"
    // the second star is byte 3, so 4 is expected. A bad hex digit, a raw NUL and a lone lead byte
    // are reported at their own position, as in "\xg" with 3. The NUL pattern needs its explicit
    // length, or the string would end at "a".
    const Case cases[] = {
        {"a**", remsg::kNeedPrimary, 4},
        {"*a", remsg::kNeedPrimary, 2},
        {"+", remsg::kNeedPrimary, 2},
        {"a?+", remsg::kNeedPrimary, 4},
        {"a)", remsg::kExtraChars, 3},
        {"(a", remsg::kNeedRightParen, 3},
        {"((a)", remsg::kNeedRightParen, 5},
        {"[", remsg::kNeedRightBracket, 2},
        {"[ab", remsg::kNeedRightBracket, 4},
        {"[a-", remsg::kNeedRightBracket, 4},
        {"[z-a]", remsg::kBadRange, 5},
        {"[]", remsg::kBadClass, 3},
        {"[^]", remsg::kBadClass, 4},
        {"ab\\", remsg::kNeedCharAfterBackslash, 4},
        {"\\xg", remsg::kBadHex, 3},
        {"[\\x]", remsg::kBadHex, 4},
        {"\\7777777", remsg::kBadOctal, 8},
        {"\\0", remsg::kCodeZero, 3},
        {"a\\x0", remsg::kCodeZero, 5},
        {std::string("a\0b", 3), remsg::kCodeZero, 2},
        {"[\\x00-a]", remsg::kCodeZero, 6},
        {"ab\x82", remsg::kBadDoubleByte, 3},
    };
    for (const Case& c : cases) {
        const ERegExpParser e = CompileError(c.Pattern);
        EXPECT_EQ(e.Message(), c.Message) << c.Pattern;
        EXPECT_EQ(e.ErrorPos, c.Position) << c.Pattern;
    }
}

TEST(RegExpCompiler, AcceptsEmptyBranchesAndGroups) {
    for (const char* pattern : {"", "a|", "|a", "()", "(|)", "a{2}", "}"}) {
        EXPECT_NO_THROW(Compiled{pattern}) << pattern;
    }
}

TEST(RegExpCompiler, RecognisesPlainLiterals) {
    struct Case {
        std::string Pattern;
        bool Simple;
        std::string Literal;
    };
    // A group or a class with a single member still counts as plain text; a pattern that is not
    // simple must give an empty literal. "\xFD" is split from "ab" because the hex escape would
    // otherwise swallow both letters.
    const Case cases[] = {
        {"", true, ""},
        {"abc", true, "abc"},
        {"a\\*\\.", true, "a*."},
        {J("東京\\x82a0"), true, J("東京あ")},
        {"(ab)", true, "ab"},
        {"ab*", false, ""},
        {"a|b", false, ""},
        {"[a]", true, "a"},
        {"[ab]", false, ""},
        {"a?", false, ""},
        {"^ab", true, "\xFD" "ab"},  // the line-head code 0xFFFD comes first
    };
    for (const Case& c : cases) {
        Compiled compiled(c.Pattern);
        EXPECT_EQ(compiled.DFA.RegExpIsSimple(), c.Simple) << c.Pattern;
        EXPECT_EQ(compiled.DFA.SimpleRegExp(), c.Literal) << c.Pattern;
    }
}

TEST(RegExpCompiler, EmptyPatternIsAnAcceptingStateWithoutTransitions) {
    Compiled compiled("");
    EXPECT_TRUE(compiled.DFA.pInitialState()->Accepted);
    EXPECT_TRUE(compiled.DFA.pInitialState()->Next.empty());
}

TEST(RegExpCompiler, AnchorsOnlyAtTheEdgesUseTheLineCodes) {
    struct Case {
        const char* Pattern;
        bool Head;
        bool Tail;
    };
    // One anchored branch is enough to set the flag. Inside a branch, or as "^" after "x*", the
    // sign is an ordinary character and sets neither.
    const Case cases[] = {
        {"^a", true, false}, {"a$", false, true}, {"(^a|b)", true, false}, {"a^b", false, false},
        {"a$b", false, false}, {"^$", true, true}, {"x*^", false, false},
    };
    for (const Case& c : cases) {
        Compiled compiled(c.Pattern);
        EXPECT_EQ(compiled.DFA.HasLHead(), c.Head) << c.Pattern;
        EXPECT_EQ(compiled.DFA.HasLTail(), c.Tail) << c.Pattern;
    }
}

TEST(RegExpCompiler, TransitionsLeavingAStateAreDisjointAndSorted) {
    // The classes overlap on purpose: "m" fits the first four branches, so a-z has to be cut
    // around m-q. Range ends are inclusive, hence the strict comparison; an overlap would give one
    // character two next states.
    Compiled compiled(J("[a-z]x|[m-q]y|.z|[^あ-ん]w|[ぁ-ん]v"));
    for (const auto& state : compiled.DFA.StateList()) {
        for (std::size_t i = 1; i < state->Next.size(); ++i)
            EXPECT_LT(state->Next[i - 1].CharClass.EndChar, state->Next[i].CharClass.StartChar);
    }
}

// Patterns whose automaton would grow without bound are refused quickly instead of freezing the
// program; so are patterns nested deeper than the stack allows.
TEST(RegExpCompiler, RefusesPatternsTooComplexToCompile) {
    std::string deep(5000, '(');
    deep += 'a';
    deep += std::string(5000, ')');
    std::string nestedPlus = "a";
    for (int i = 0; i < 30; ++i) nestedPlus = "(" + nestedPlus + ")+";
    // In the last pattern the automaton must remember which of the latest characters were "a", so
    // each further (a|b) doubles the states needed.
    for (const std::string& pattern :
         {deep, nestedPlus, std::string("(a|b)*a(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)")}) {
        EXPECT_EQ(CompileError(pattern).Message(), remsg::kTooComplex) << pattern.substr(0, 40);
    }
}

TEST(RegExpCompiler, LongFlatPatternsCompile) {
    // Longer than the 5000 nested groups refused above, so length alone must not count as depth.
    std::string longConcat(9000, 'a');
    std::string longUnion = "a";
    for (int i = 0; i < 3000; ++i) longUnion += "|b";
    EXPECT_NO_THROW(Compiled{longConcat});
    EXPECT_NO_THROW(Compiled{longUnion});
}

}  // namespace
