// The script class over the engine, called as the engine calls it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/VariantConvert.h"
#include "script/engine/ScriptArray.h"
#include "script/lib/regexp/RegExp.h"

namespace {

// The array's length and elements as "3[a|b|c]".
std::string Elements(TVOVArray* array) {
    const std::unique_ptr<TVOVArray> owned(array);
    std::string text;
    for (std::int32_t i = 0; i < array->GetLength(); ++i) {
        const std::int32_t index[] = {i};
        text += (i ? "|" : "") + VarToText(array->Get(index));
    }
    return std::to_string(array->GetLength()) + "[" + text + "]";
}

TEST(RegExpClass, StartsWithEveryModifierOffAndPrintsAsALiteral) {
    RegExp re;
    EXPECT_EQ(re.LastIndex, 1);
    EXPECT_EQ(re.RegExpr().GetModifierStr(), "sr-igmx");
    re.SetSource("a");
    EXPECT_EQ(re.toString(), "/a/");
    re.SetGlobal(true);
    EXPECT_EQ(re.toString(), "/a/g");
    re.SetMultiLine(true);
    re.SetIgnoreCase(true);
    EXPECT_EQ(re.toString(), "/a/gim");
}

TEST(RegExpClass, ExecSearchesOnFromLastIndex) {
    RegExp re;
    re.SetSource("a");
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("aa")))), "1[a]");
    EXPECT_EQ(re.LastIndex, 2);
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("aa")))), "1[a]");
    EXPECT_EQ(re.LastIndex, 3);
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("aa")))), "0[]") << "past the end: no search";
    EXPECT_EQ(re.LastIndex, 1);

    // Global is the engine's greedy modifier and starts off, so 'x*' takes as little as it can.
    re.SetSource("x*");
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("xab")))), "1[]");
    EXPECT_EQ(re.LastIndex, 2);
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("xab")))), "0[]");
    EXPECT_EQ(re.LastIndex, 2) << "no match leaves the position";

    re.SetSource("(a)|(b)");
    re.LastIndex = 1;
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("b")))), "3[b||b]") << "a group that took no part is empty";
    re.SetSource("^");  // an empty match moves the position one byte on
    re.LastIndex = 1;
    EXPECT_EQ(Elements(re.Exec(Variant(std::string("ab")))), "1[]");
    EXPECT_EQ(re.LastIndex, 2);
}

TEST(RegExpClass, TestExecuteAndReplace) {
    RegExp re;
    re.SetSource("y");
    re.LastIndex = 3;
    EXPECT_TRUE(re.Test(Variant(std::string("xyz"))));
    EXPECT_EQ(re.LastIndex, 3);
    EXPECT_FALSE(re.Test(Variant(std::string("abc"))));
    re.SetSource("b");
    EXPECT_EQ(Elements(re.Execute(Variant(std::string("abab")))), "2[2|4]");
    EXPECT_EQ(Elements(re.Execute(Variant(std::string("xx")))), "0[]");
    re.SetSource("-");
    EXPECT_EQ(re.Replace(Variant(std::string("a-b-c")), Variant(std::string("+"))), "a+b+c");
    re.SetSource("(a)");
    EXPECT_EQ(re.Replace(Variant(std::string("xa")), Variant(std::string("[$1]"))), "x[$1]") << "no substitution";
    EXPECT_EQ(re.Replace(Variant(12), Variant(3)), "12") << "values are taken by their text";
    EXPECT_EQ(re.MatchCount(), 0);
}

TEST(RegExpClass, FailuresKeepTheState) {
    RegExp re;
    EXPECT_THROW(re.GetInput(), ERegExpr);
    EXPECT_THROW(re.Compile(), ERegExpr);
    re.SetSource("a(");
    re.LastIndex = 1;
    try {
        re.Exec(Variant(std::string("a(")));
        FAIL();
    } catch (const ERegExpr& e) {
        EXPECT_EQ(std::string(e.what()), "TRegExpr(comp): ParseReg Unmatched () (pos 2)");
    }
    EXPECT_EQ(re.LastIndex, 1);
    EXPECT_EQ(re.GetSource(), "a(");
    EXPECT_EQ(re.GetInput(), "a(");
}

}  // namespace
