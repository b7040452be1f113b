// The matcher, substitution, splitting and replacing, and the unit's stand-alone routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/platform/ThreadStack.h"
#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprRoutines.h"

namespace {

// "pos,len" of the first match and "n=text" for every sub-expression slot that is set, or
// "none".
std::string FirstMatch(const std::string& pattern, const std::string& modifiers, const std::string& subject) {
    TRegExpr re;
    re.SetModifierStr(modifiers);
    re.SetExpression(pattern);
    if (!re.Exec(subject)) return "none";
    std::string result = std::to_string(re.GetMatchPos(0)) + "," + std::to_string(re.GetMatchLen(0));
    for (int i = 1; i <= re.GetSubExprMatchCount(); ++i)
        if (re.GetMatchPos(i) > 0) result += " " + std::to_string(i) + "=" + re.GetMatch(i);
    return result;
}

TEST(RegExprMatch, FirstMatchesOfPatterns) {
    const struct {
        const char* pattern;
        const char* modifiers;
        std::string subject;
        const char* expected;
    } cases[] = {
        {"b", "", "abc", "2,1"},
        {"^", "", "", "1,0"},
        {"^$", "", "", "1,0"},
        {"a", "", "", "none"},
        {"$", "", "abc", "none"},  // the scans never try the position after the last byte
        {"x*", "", "abc", "none"},  // nor a byte that cannot start a non-empty match
        {"x*", "", "xab", "1,1"},
        {"a*b", "", "aab", "1,3"},
        {"\\bfoo\\b", "", "a foo b", "3,3"},
        {"\\bfoo\\b", "", "afoo", "none"},
        {"o\\B", "", "foo", "2,1"},
        {"^b", "m", "a\r\nb", "4,1"},
        {"a$", "m", "a\r\nb", "1,1"},
        {"^b", "", "a\r\nb", "none"},
        {"^$", "m", "a\r\n\r\nb", "none"},  // no byte can start it, and only '^' without m anchors
        {"a.b", "-s", "a\nb", "none"},
        {"a.b", "", "a\nb", "1,3"},
        {".+", "-s", "ab\r\ncd", "1,2"},
        {"(a)|b", "", "b", "1,1"},
        {"(a|ab)(c|bcd)(d*)", "", "abcd", "1,4 1=a 2=bcd 3="},
        {"(ab){2}", "", "ababab", "1,4 1=ab"},
        {"(ab){2,}?", "", "ababab", "1,4 1=ab"},
        {"(ab){2,}", "", "ababab", "1,6 1=ab"},
        {"a+?", "", "aaa", "1,1"},
        {"a+", "-g", "aaa", "1,1"},
        {"a{2,3}?", "", "aaaa", "1,2"},
        {"a{2,3}", "", "aaaa", "1,3"},
        {"a??b", "", "ab", "1,2"},
        {"(ab)*?c", "", "ababc", "1,5 1=ab"},
        {"(a|b)*c", "", "abac", "1,4 1=a"},
        {"(a|b)+?c", "", "abac", "1,4 1=a"},
        {"(a|ab){0,2}c", "", "abac", "1,4 1=a"},
        {"(a|ab){1,2}?c", "", "abac", "1,4 1=a"},
        {"(ab)?c", "", "xc", "2,1"},
        {"[]a]+", "", "x]a]", "2,3"},
        {"[a-]+", "", "x-a-", "2,3"},
        {"[^a-c]", "", "abcd", "4,1"},
        {"[\\d.]+", "", "v1.25", "2,4"},
        {"[\\w]+", "", "  ab_1 ", "3,4"},
        {"[\\D]", "", "xD", "2,1"},  // \D inside a set is the letter
        {"\\d+", "", "ab123", "3,3"},
        {"\\D+", "", "12ab3", "3,2"},
        {"\\s+", "", "a \t\r\nb", "2,4"},
        {"\\S+", "", "  xy ", "3,2"},
        {"\\W", "", "ab-c", "3,1"},
        {"\\t\\x41\\x{42}\\e", "", "\tAB\x1b", "1,4"},
        {"\\.", "", "a.b", "2,1"},
        {"(a+)b\\1", "", "aabaa", "1,5 1=aa"},
        {"(a+)b\\1", "", "aaba", "2,3 1=a"},
        {"(a)\\1", "i", "aA", "1,2 1=a"},
        {"(x*)\\1*y", "", "zy", "2,1 1="},
        {"(ab)\\1{2}", "", "abababab", "1,6 1=ab"},
        {"a{,2}", "", "xa{,2}", "2,5"},
        {"{", "", "a{", "2,1"},
        {"a b # comment\n c", "x", "abc", "1,3"},
        {"a b", "", "a b", "1,3"},
        {"[a]", "i", "A", "1,1"},
        {"ABC", "i", "xabc", "2,3"},
        {"((?i)a)a", "", "Aa", "1,2 1=A"},
        {"((?i)a)a", "", "AA", "none"},
        {"(?i)a|b", "", "B", "1,1"},
        {"[\\xE0-\\xFF]", "", "\xB8", "1,1"},
        {"[\\xE0-\\xFF]", "-r", "\xB8", "none"},
        {"[\\xC0-\\xDF]", "", "\xA8", "1,1"},
        {"[\\xE0-\\xDF]", "", "\xA8\xB8", "1,1"},
        // Shift-JIS text is bytes: a double-byte character is two of them, never case-folded,
        // and a quantifier after one repeats its trail byte only.
        {"\x82\xa0", "", "x\x82\xa0y", "2,2"},
        {"\x82\x81", "i", "\x82\x60", "none"},
        {"\x83\x41", "i", "\x83\x61", "none"},
        {"(\x83\x41)\\1", "i", "\x83\x41\x83\x61", "none"},
        {"(\x83\x41" "a)\\1", "i", "\x83\x41" "a\x83\x41" "A", "1,6 1=\x83\x41" "a"},
        {"\x83\x41+", "", "\x83\x41\x41\x41", "1,4"},
        {"a.c", "", "a\x82\xa0" "c", "none"},
        {"a..c", "", "a\x82\xa0" "c", "1,4"},
        {"\\x00", "", std::string("a\0b", 3), "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstMatch(c.pattern, c.modifiers, c.subject), c.expected)
            << "/" << c.pattern << "/" << c.modifiers << " on " << c.subject;
}

TEST(RegExprMatch, SlotsOfGroupsThatTookNoPartAreUnset) {
    TRegExpr re;
    EXPECT_EQ(re.GetSubExprMatchCount(), -1) << "no input";
    EXPECT_EQ(re.GetMatchPos(0), -1);
    re.SetExpression("(a)|b");
    ASSERT_TRUE(re.Exec("b"));
    EXPECT_EQ(re.GetMatchPos(1), -1);
    EXPECT_EQ(re.GetMatchLen(1), -1);
    EXPECT_EQ(re.GetMatch(1), "");
    EXPECT_EQ(re.GetSubExprMatchCount(), 0);
    EXPECT_EQ(re.GetMatch(15), "");
    EXPECT_EQ(re.GetMatchPos(-1), -1);
    re.SetExpression("(a)(b)?");
    ASSERT_TRUE(re.Exec("ac"));
    EXPECT_EQ(re.GetSubExprMatchCount(), 1);
}

TEST(RegExprMatch, SearchesContinueAfterTheLastMatch) {
    TRegExpr re;
    re.SetExpression("b");
    ASSERT_TRUE(re.Exec("abc"));
    EXPECT_FALSE(re.ExecNext());
    re.SetExpression("a*");
    ASSERT_TRUE(re.Exec("aab"));
    EXPECT_EQ(re.GetMatchLen(0), 2);
    re.SetExpression("x?");  // an empty match moves the next search one byte further
    ASSERT_TRUE(re.Exec("xx"));
    ASSERT_TRUE(re.ExecNext());
    EXPECT_EQ(re.GetMatchPos(0), 2);
    re.SetExpression("b");
    re.SetInputString("abab");
    ASSERT_TRUE(re.ExecPos(3));
    EXPECT_EQ(re.GetMatchPos(0), 4);
    EXPECT_FALSE(re.ExecPos(6));
    EXPECT_FALSE(re.ExecPos(5));
}

// Runs the steps on one engine: E<text> executes on a new input, N continues after the last
// match, P<n> searches from offset n. Each step gives "pos,len" and the groups that are set, or
// "none" when it fails and the slots show no match, "stale" when a failed search left a match.
std::string Steps(const std::string& pattern, const std::vector<std::string>& steps) {
    TRegExpr re;
    re.SetExpression(pattern);
    std::string result;
    for (const std::string& step : steps) {
        bool found = false;
        if (step[0] == 'E')
            found = re.Exec(step.substr(1));
        else if (step[0] == 'N')
            found = re.ExecNext();
        else
            found = re.ExecPos(std::stoi(step.substr(1)));
        if (!result.empty()) result += "; ";
        if (!found) {
            const bool empty = re.GetMatchPos(0) == -1 && re.GetSubExprMatchCount() == 0 && re.GetMatch(0).empty();
            result += empty ? "none" : "stale";
            continue;
        }
        result += std::to_string(re.GetMatchPos(0)) + "," + std::to_string(re.GetMatchLen(0));
        for (int i = 1; i <= re.GetSubExprMatchCount(); ++i)
            if (re.GetMatchPos(i) > 0) result += " " + std::to_string(i) + "=" + re.GetMatch(i);
    }
    return result;
}

TEST(RegExprMatch, EverySearchStartsFromEmptySlots) {
    const struct {
        const char* pattern;
        std::vector<std::string> steps;
        const char* expected;
    } cases[] = {
        {"b", {"Eabcb", "N", "N"}, "2,1; 4,1; none"},
        {"(a)b|c", {"Eabc", "N", "N"}, "1,2 1=a; 3,1; none"},
        // No attempt at all: the literal every match needs is not left, or the offset is past
        // the end; the slots are still cleared.
        {"(a*)xyz", {"Exyzaxyz", "N", "N"}, "1,3 1=; 4,4 1=a; none"},
        {"(b)", {"Eab", "P4", "P2", "P3"}, "2,1 1=b; none; 2,1 1=b; none"},
        {"x?", {"Exax", "N", "N"}, "1,1; 3,1; none"},
        {"^", {"Eab", "N"}, "1,0; none"},
        {"(a)|(b)", {"Eab", "N", "P1"}, "1,1 1=a; 2,1 2=b; 1,1 1=a"},
        {"a", {"Eba", "Ebb"}, "2,1; none"},
    };
    for (const auto& c : cases) EXPECT_EQ(Steps(c.pattern, c.steps), c.expected) << c.pattern;

    TRegExpr re;
    re.SetExpression("b");
    ASSERT_TRUE(re.Exec("ab"));
    EXPECT_FALSE(re.ExecNext());
    EXPECT_THROW(re.ExecNext(), ERegExpr) << "nothing is left to continue after";
}

// Every match of a pattern over a text, "pos,len" each, and the text with each match replaced.
std::string AllMatches(const std::string& pattern, const std::string& modifiers, const std::string& subject) {
    TRegExpr re;
    re.SetModifierStr(modifiers);
    re.SetExpression(pattern);
    std::string result;
    for (bool found = re.Exec(subject); found; found = re.ExecNext())
        result += std::to_string(re.GetMatchPos(0)) + "," + std::to_string(re.GetMatchLen(0)) + " ";
    return result + "| " + re.Replace(subject, "<$&>", false);
}

// A pattern that is one literal is found by its bytes, not by the matcher: it must find what the
// matcher finds for the same literal written as two alternatives. Double-byte characters are two
// bytes like any other, the input ends at its first zero byte, and a case-insensitive literal
// stays the matcher's.
TEST(RegExprMatch, ALiteralPatternFindsWhatTheMatcherFinds) {
    const struct {
        const char* literal;
        const char* modifiers;
        std::string subject;
        std::string expected;
    } cases[] = {
        {"ana", "", "bananana", "2,3 6,3 | b<$&>n<$&>"},
        {"aa", "", "aaaaa", "1,2 3,2 | <$&><$&>a"},
        {"@", "", "\x82\xa0@\x81\x40", "3,1 5,1 | \x82\xa0<$&>\x81<$&>"},
        {"\xa0", "", "\x82\xa0\x82\xa0", "2,1 4,1 | \x82<$&>\x82<$&>"},
        {"abc", "", "ab", "| ab"},
        {"x", "", std::string("ab\0x", 4), std::string("| ab\0x", 6)},
        {"a\\.b", "", "axb a.b", "5,3 | axb <$&>"},
        {"zz", "", "azz", "2,2 | a<$&>"},
        {"A", "i", "aAb", "1,1 2,1 | <$&><$&>b"},
        {"A", "", "aAb", "2,1 | a<$&>b"},
    };
    for (const auto& c : cases) {
        const std::string both = std::string(c.literal) + "|" + c.literal;
        EXPECT_EQ(AllMatches(c.literal, c.modifiers, c.subject), AllMatches(both, c.modifiers, c.subject)) << c.literal;
        EXPECT_EQ(AllMatches(c.literal, c.modifiers, c.subject), c.expected) << c.literal;
    }
}

TEST(RegExprMatch, ExecutionErrors) {
    const auto code = [](auto action) {
        try {
            action();
        } catch (const ERegExpr& e) {
            return e.ErrorNumber;
        }
        return 0;
    };
    TRegExpr re;
    EXPECT_EQ(code([&] { re.GetInputString(); }), 1008);
    EXPECT_EQ(code([&] { re.Exec("a"); }), 1003);
    TRegExpr fresh;
    fresh.SetExpression("a");
    EXPECT_EQ(code([&] { fresh.ExecPos(1); }), 1005);
    EXPECT_EQ(code([&] { fresh.ExecNext(); }), 1007);
    re.SetExpression("a");
    re.SetInputString("abc");
    EXPECT_EQ(re.GetInputString(), "abc");
    EXPECT_EQ(code([&] { re.ExecPos(0); }), 1006);
    EXPECT_EQ(code([&] { re.Substitute("$0"); }), 0);
    // Complex repetitions nested eleven deep exceed the loop levels when matching reaches them.
    std::string deep = "a";
    for (int i = 0; i < 11; ++i) deep = "(" + deep + "){1,2}";
    re.SetExpression(deep);
    EXPECT_EQ(code([&] { re.Exec("aa"); }), 1014);
    re.SetExpression(deep.substr(1, deep.size() - 7));
    EXPECT_EQ(code([&] { re.Exec("aa"); }), 0) << "ten levels are allowed";
}

int MatchErrorOf(TRegExpr& re, const std::string& text) {
    try {
        re.Exec(text);
    } catch (const ERegExpr& e) {
        EXPECT_EQ(std::string(e.what()), "TRegExpr(exec): Match Stack Exceeded");
        return e.ErrorNumber;
    }
    return 0;
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(RegExprMatch, DeepRecursionEndsInAnErrorNotACrash) {
    TRegExpr re;
    re.SetExpression("(ab)*c");
    ASSERT_TRUE(re.Exec(Repeated("ab", 200) + "c"));
    EXPECT_EQ(re.GetMatchLen(0), 401);
    // Nests deeper than any thread's stack: a round of the loop per pair.
    EXPECT_EQ(MatchErrorOf(re, Repeated("ab", 2000000) + "c"), 1016);
    EXPECT_EQ(re.GetMatchPos(0), -1) << "the failed search leaves no match";
    EXPECT_EQ(re.GetSubExprMatchCount(), 0);
    ASSERT_TRUE(re.Exec("ababc")) << "the engine is usable after the error";
    EXPECT_EQ(re.GetMatch(1), "ab");
    // A back reference to an empty group, repeated, counts as matching nothing at once.
    re.SetExpression("(x*)\\1*\\1+\\1{3,}y");
    ASSERT_TRUE(re.Exec("ay"));
    EXPECT_EQ(re.GetMatchPos(0), 2);
}

// Calls itself until the stack left below its frame is about room bytes, then searches.
int SearchWithStackLeft(TRegExpr& re, const std::string& text, std::ptrdiff_t room) {
    volatile char frame[1024];
    frame[0] = 1;
    const auto* here = const_cast<const char*>(frame);
    if (here - platform::ThreadStackLimit() > room) return SearchWithStackLeft(re, text, room) + frame[0] - 1;
    return MatchErrorOf(re, text);
}

TEST(RegExprMatch, TheBoundIsTheStackTheCallerHasLeft) {
    TRegExpr re;
    re.SetExpression("(ab)*c");
    const std::string text = Repeated("ab", 1000) + "c";
    EXPECT_EQ(MatchErrorOf(re, text), 0) << "with the whole stack free";
    EXPECT_EQ(SearchWithStackLeft(re, text, 192 * 1024), 1016) << "deep inside other calls";
    re.SetExpression("(ab)c");
    EXPECT_EQ(SearchWithStackLeft(re, text, 192 * 1024), 0) << "a shallow search still runs there";
}

TEST(RegExprMatch, ChangingAModifierRecompiles) {
    TRegExpr re;
    re.SetExpression("a");
    EXPECT_FALSE(re.Exec("A"));
    re.SetModifierI(true);
    EXPECT_TRUE(re.Exec("A"));
    re.SetModifierM(true);
    re.SetExpression("^b");
    EXPECT_TRUE(re.Exec("a\nb"));
    re.SetLineSeparators("");
    re.SetLinePairedSeparator("");
    EXPECT_FALSE(re.Exec("a\nb")) << "without separators ^ is the start of the input";
}

TEST(RegExprMatch, SubstituteFillsTemplatesFromTheSlots) {
    const struct {
        const char* templ;
        const char* expected;
    } cases[] = {
        {"$2 ${1}", "Smith John"}, {"\\$1", "$1"}, {"$x", "$x"}, {"$", "$"}, {"[$&]", "[John Smith]"},
        {"${&}", "John Smith"}, {"$15$3", ""}, {"${1", "${1"}, {"$01", "John"}, {"a\\\\b", "a\\b"}, {"", ""},
    };
    TRegExpr re;
    re.SetExpression("(\\w+) (\\w+)");
    ASSERT_TRUE(re.Exec("John Smith"));
    for (const auto& c : cases) EXPECT_EQ(re.Substitute(c.templ), c.expected) << c.templ;
    EXPECT_EQ(re.Replace("John Smith", "$2 ${1}", true), "Smith John");
    EXPECT_EQ(re.Replace("John Smith", "$2 ${1}", false), "$2 ${1}");
}

TEST(RegExprMatch, SplitAndReplaceWalkEveryMatch) {
    TStringList pieces;
    pieces.Add("kept");
    TRegExpr re;
    re.SetExpression(",");
    re.Split("a,b,,c", pieces);
    EXPECT_EQ(pieces.CommaText(), "kept,a,b,,c");
    SplitRegExpr(",", "a,b,,c", pieces);
    EXPECT_EQ(pieces.CommaText(), "a,b,,c");
    SplitRegExpr("x", "", pieces);
    EXPECT_EQ(pieces.Count(), 1);
    re.SetExpression("-");
    re.SetModifierG(false);
    EXPECT_EQ(re.Replace("a-b-c", "+", false), "a+b+c") << "every match, whatever g says";
    EXPECT_EQ(ReplaceRegExpr("-", "a-b", "+", false), "a+b");
    EXPECT_EQ(ReplaceRegExpr("x*", "axxb", "-", false), "a-b");
    EXPECT_TRUE(ExecRegExpr("b+", "abbc"));
    EXPECT_FALSE(ExecRegExpr("d", "abbc"));
}

TEST(RegExprMatch, QuotingMetaCharacters) {
    EXPECT_EQ(QuoteRegExprMetaChars("a.b*"), "a\\.b\\*");
    EXPECT_EQ(QuoteRegExprMetaChars("^$[]{}()|?+\\"), "\\^\\$\\[\\]\\{\\}\\(\\)\\|\\?\\+\\\\");
    const std::string odd = "x.^y";
    EXPECT_TRUE(ExecRegExpr(QuoteRegExprMetaChars(odd), "--x.^y--"));
}

// "text@position+length" of each listed sub-expression, then the result.
std::string SubExpressions(const std::string& pattern, bool extended = false) {
    TStringList list;
    const int result = RegExprSubExpressions(pattern, list, extended);
    std::string text;
    for (int i = 0; i < list.Count(); ++i) {
        const auto value = reinterpret_cast<std::intptr_t>(list.Objects(i));
        text += list[i] + "@" + std::to_string(value % 65536) + "+" + std::to_string(value / 65536) + " ";
    }
    return text + "=" + std::to_string(result);
}

TEST(RegExprMatch, SubExpressionsOfPatternTexts) {
    EXPECT_EQ(SubExpressions("(a(b))"), "a(b)@1+6 b@3+3 =0");
    EXPECT_EQ(SubExpressions("a(b)"), "a(b)@1+4 b@2+3 =0");
    EXPECT_EQ(SubExpressions("\\(a[(]"), "\\(a[(]@1+6 =0");
    EXPECT_EQ(SubExpressions("a)b"), "a)b@1+3 =2");
    EXPECT_EQ(SubExpressions("(a"), "(a@1+2 @0+0 =-1");
    EXPECT_EQ(SubExpressions("a[b"), "=-3");
    EXPECT_EQ(SubExpressions("(?x)a#(\n(b)"), "(?x)a#(\n(b)@1+11 b@9+3 =0");
    EXPECT_EQ(SubExpressions("(?#a"), "=-1");
}

}  // namespace
