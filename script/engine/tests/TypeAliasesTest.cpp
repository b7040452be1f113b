/*
 * Checks how type aliases resolve. The fixture builds the alias list before a test and drops it
 * afterwards, so names one test adds do not reach the next.
 */
#include <gtest/gtest.h>

#include "framework/core/StringList.h"
#include "script/engine/TypeAliases.h"

namespace {

class TypeAliasList : public ::testing::Test {
protected:
    void SetUp() override { InitTypeAliases(); }
    void TearDown() override { FinishTypeAliases(); }
};

TEST_F(TypeAliasList, StartUpAliasesResolveThroughTheChain) {
    const struct {
        const char* Name;
        bool UpCase;
        const char* Type;
    } cases[] = {
        {"dword", true, "Cardinal"}, {"dword", false, ""},        {"UInt", false, "Cardinal"},
        {"LONGINT", true, "Integer"}, {"TDateTime", false, "Double"}, {"Real", true, "Double"},
        {"NoSuchType", true, ""},
    };
    // UpCase true ignores the case of the name: "dword" finds Cardinal with it and nothing without
    // it.
    for (const auto& c : cases) EXPECT_EQ(FindTypeAlias(c.Name, c.UpCase), c.Type) << c.Name << " " << c.UpCase;
    EXPECT_EQ(TypeAliases->Count(), 8);
}

TEST_F(TypeAliasList, NewAliasesTakeTheResolvedTypeAndNeverLoop) {
    AddTypeAlias("MyInt", "Longint");
    EXPECT_EQ(FindTypeAlias("MyInt", false), "Integer");

    AddTypeAlias("Foo", "foo");  // an alias of a name to itself is not stored
    EXPECT_EQ(FindTypeAlias("Foo", true), "");

    TypeAliases->Add("X=Y");  // a cycle made past AddTypeAlias
    TypeAliases->Add("Y=X");
    // X leads to Y and Y back to X, a name already met, so the walk stops and Z ends at Y.
    AddTypeAlias("Z", "X");
    EXPECT_EQ(FindTypeAlias("Z", true), "Y") << "resolution stops at a name met before";
}

}  // namespace
