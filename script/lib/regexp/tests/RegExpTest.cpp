// The script class over the engine, called as the engine calls it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/core/VariantConvert.h"
#include "script/engine/ScriptArray.h"
#include "script/lib/regexp/RegExp.h"

namespace {

// The array's length and elements as "3[a|b|c]".
std::string Elements(TVOVArray* array) {
    // The helper takes over the array and frees it on return, also when a conversion throws, so
    // tests can pass a result straight in.
    const std::unique_ptr<TVOVArray> owned(array);
    std::string text;
    for (std::int32_t i = 0; i < array->GetLength(); ++i) {
        const std::int32_t index[] = {i};
        text += (i ? "|" : "") + VarToText(array->Get(index));
    }
    return std::to_string(array->GetLength()) + "[" + text + "]";
}

TEST(RegExpClass, StartsWithItsFlagsOffAndPrintsAsALiteral) {
    RegExp re;
    EXPECT_EQ(re.LastIndex, 1);
    EXPECT_FALSE(re.GetGlobal());
    // Letters before the dash are on and those behind it off.
    EXPECT_EQ(re.RegExpr().GetModifierStr(), "gsr-imx") << "repetitions stay greedy";
    re.SetSource("a");
    EXPECT_EQ(re.toString(), "/a/");
    re.SetGlobal(true);
    EXPECT_EQ(re.toString(), "/a/g");
    re.SetMultiLine(true);
    re.SetIgnoreCase(true);
    // The flags print in a fixed order: multiline was set before ignore-case, yet i comes before
    // m.
    EXPECT_EQ(re.toString(), "/a/gim");
    re.SetGlobal(false);
    EXPECT_EQ(re.toString(), "/a/im");
    EXPECT_TRUE(re.RegExpr().GetModifierG()) << "the global flag is not the engine's greedy modifier";
}

TEST(RegExpClass, RepetitionsAreGreedyWithOrWithoutGlobal) {
    // Element 0 is the whole match and the groups follow. A repeated group keeps its last pass, so
    // "(ab)*" on "ababc" ends with "ab". The result "1[]" is an empty match, which is different
    // from "0[]", no match at all.
    const struct {
        const char* source;
        bool global;
        const char* subject;
        const char* expected;
    } cases[] = {
        {"[0-9]+", false, "x2024", "1[2024]"},
        {"[0-9]+", true, "x2024", "1[2024]"},
        {"(\\w+) (\\w+)", false, "John Smith", "3[John Smith|John|Smith]"},
        {"x+", false, "xxxx", "1[xxxx]"},
        {"(ab)*", false, "ababc", "2[abab|ab]"},
        // Lazy repetitions are written in the pattern.
        {"[0-9]+?", false, "2024", "1[2]"},
        {"x*?y", false, "xxy", "1[xxy]"},
        {"(ab){1,3}?", false, "ababab", "2[ab|ab]"},
        {"a??", false, "aa", "1[]"},
        {"(?-g)x+", false, "xxxx", "1[x]"},
    };
    for (const auto& c : cases) {
        // A new object for each case makes every search start at position 1.
        RegExp re;
        re.SetSource(c.source);
        re.SetGlobal(c.global);
        EXPECT_EQ(Elements(re.Exec(Variant(std::string(c.subject)))), c.expected) << c.source;
    }
    RegExp re;
    re.SetSource("x+");
    EXPECT_EQ(re.Replace(Variant(std::string("axxb")), Variant(std::string("-"))), "a-b");
}

TEST(RegExpClass, ExecSearchesOnFromLastIndex) {
    RegExp re;
    re.SetSource("a");
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("aa")))), "1[a]");
    EXPECT_EQ(re.LastIndex, 2);
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("aa")))), "1[a]");
    EXPECT_EQ(re.LastIndex, 3);
    // LastIndex 3 lies behind the two bytes of the text, and this is the case that sets it back to
    // 1.
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("aa")))), "0[]") << "past the end: no search";
    EXPECT_EQ(re.LastIndex, 1);

    // Only bytes that can start a non-empty match are tried: after 'x' nothing is left.
    re.SetSource("x*");
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("xab")))), "1[x]");
    EXPECT_EQ(re.LastIndex, 2);
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("xab")))), "0[]");
    EXPECT_EQ(re.LastIndex, 2) << "no match leaves the position";
    EXPECT_EQ(re.RegExpr().GetMatchPos(0), -1) << "and shows no match";
    EXPECT_EQ(re.MatchCount(), 0);

    // The array has three elements because the second group took part; the first one, which did
    // not, still keeps its place.
    re.SetSource("(a)|(b)");
    // The failed search left LastIndex at 2, behind the one-byte text used next.
    re.LastIndex = 1;
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("b")))), "3[b||b]") << "a group that took no part is empty";
    re.SetSource("^");  // an empty match moves the position one byte on
    re.LastIndex = 1;
    // Without the extra step, repeated calls would find the same empty match at position 1 again
    // and again.
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("ab")))), "1[]");
    EXPECT_EQ(re.LastIndex, 2);
}

TEST(RegExpClass, TestExecuteAndReplace) {
    RegExp re;
    re.SetSource("y");
    // The only "y" stands at position 2, before LastIndex. Test still finds it, so it searches
    // from the beginning, and it leaves LastIndex as it was.
    re.LastIndex = 3;
    EXPECT_TRUE(re.Test(Variant(std::string("xyz"))));
    EXPECT_EQ(re.LastIndex, 3);
    EXPECT_FALSE(re.Test(Variant(std::string("abc"))));
    re.SetSource("b");
    // The elements are the positions 2 and 4 where "b" was found, and a text without a match gives
    // an empty array.
    EXPECT_EQ(Elements(re.Execute(Variant(std::string("abab")))), "2[2|4]");
    EXPECT_EQ(Elements(re.Execute(Variant(std::string("xx")))), "0[]");
    re.SetSource("-");
    EXPECT_EQ(re.Replace(Variant(std::string("a-b-c")), Variant(std::string("+"))), "a+b+c");
    re.SetSource("(a)");
    EXPECT_EQ(re.Replace(Variant(std::string("xa")), Variant(std::string("[$1]"))), "x[$1]") << "no substitution";
    // The pattern is still "(a)", which "12" does not contain, so the text comes back unchanged
    // and the count below is 0.
    EXPECT_EQ(re.Replace(Variant(12), Variant(3)), "12") << "values are taken by their text";
    EXPECT_EQ(re.MatchCount(), 0);
}

// Returns 0 when the action throws nothing. Exceptions of other types pass through and fail the
// calling test.
int ErrorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERegExpr& e) {
        return e.ErrorNumber;
    }
    return 0;
}

TEST(RegExpClass, FailuresKeepTheState) {
    RegExp re;
    EXPECT_EQ(ErrorNumberOf([&] { re.GetInput(); }), 1008);
    EXPECT_EQ(ErrorNumberOf([&] { re.Compile(); }), 1003);
    // Setting a bad pattern raises nothing yet; the error appears when Exec has to compile it.
    re.SetSource("a(");
    re.LastIndex = 1;
    try {
        re.Exec(Variant(std::string("a(")));
        // Reached only when Exec did not throw, so a missing error fails the test instead of
        // passing unnoticed.
        FAIL();
    } catch (const ERegExpr& e) {
        EXPECT_EQ(std::string(e.what()), "TRegExpr(comp): ParseReg Unmatched () (pos 2)");
    }
    // The error leaves LastIndex and the source alone, but the input has already been stored,
    // since the engine takes the text before it compiles.
    EXPECT_EQ(re.LastIndex, 1);
    EXPECT_EQ(re.GetSource(), "a(");
    EXPECT_EQ(re.GetInput(), "a(");
}

}  // namespace
