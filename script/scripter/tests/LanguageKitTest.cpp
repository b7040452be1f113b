// The any-language test kit on dezA: the algorithms every language runs, and a run-time library
// stand-in in the language's namespace.
#include <gtest/gtest.h>

#include "framework/core/Component.h"
#include "framework/core/IniFiles.h"
#include "script/host/DefinitionList.h"
#include "script/lang/testkit/Algorithms.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/lang/testkit/LibraryStandIn.h"

namespace {

// Gtest makes a new fixture for every table row, so each program runs under its own scope object,
// which is destroyed again before the next row starts.
class AlgorithmsTest : public ::testing::TestWithParam<TLanguageProgram> {
protected:
    TScriptUnitScope Unit;
};

TEST_P(AlgorithmsTest, DezAPrintsWhatTheTableSays) {
    const TLanguageProgram& program = GetParam();
    // The two runs differ in the last argument alone and are held to the same expected text, so a
    // result that depends on the fast forms shows up as a difference between them.
    EXPECT_EQ(RunLanguageProgram("dezA", program, true), program.Printed) << "fast forms on";
    EXPECT_EQ(RunLanguageProgram("dezA", program, false), program.Printed) << "fast forms off";
}

INSTANTIATE_TEST_SUITE_P(Table, AlgorithmsTest, ::testing::ValuesIn(AlgorithmPrograms(DezAAlgorithmTexts())),
                         TProgramName());

TEST(AlgorithmProgramsTest, MissingAndUnknownTextsCannotPass) {
    const std::vector<TLanguageProgram> programs = AlgorithmPrograms({{"Gcd", "x"}, {"NoSuchThing", "y"}});
    // A text whose name is in the table fills that algorithm's row, while an unknown name adds a
    // row at the end: two texts, one of them unknown, give the table's size plus one.
    ASSERT_EQ(programs.size(), Algorithms().size() + 1);
    EXPECT_STREQ(programs[0].Text, "x");
    EXPECT_STREQ(programs[0].Printed, Algorithms()[0].Printed);
    EXPECT_STREQ(programs[1].Printed, "no text for this algorithm\n");
    EXPECT_STREQ(programs.back().Name, "NoSuchThing");
    EXPECT_STREQ(programs.back().Printed, "no such algorithm in the table\n");
}

TEST(LibraryStandInTest, ALanguageModuleCallsTheRoutinesOfItsNamespace) {
    TScriptUnitScope unit;
    TLibraryStandIn library("dezANamespace");
    // The routine answers with the fixed value it was given, not with a calculation: Twice(5)
    // prints 42. A count of -1 accepts both two arguments and none, and without a result the call
    // prints null.
    library.AddRoutine("Twice", 1, Variant(42));
    library.AddRoutine("Anything", -1);
    const TLanguageProgram program{"", "print Twice(5);\nprint Anything(\"a\", 2);\nprint Anything();", "", {}};
    EXPECT_EQ(RunLanguageProgram("dezA", program, false), "42\nnull\nnull\n");
    // Run twice: the calls of both runs.
    EXPECT_EQ(library.Calls, (std::vector<std::string>{"Twice(5)", "Anything(a, 2)", "Anything()", "Twice(5)",
                                                       "Anything(a, 2)", "Anything()"}));
}

TEST(LibraryStandInTest, AHostClassBecomesAMemberOfTheNamespace) {
    TScriptUnitScope unit;
    TLibraryStandIn library("dezANamespace");
    // A class no binding unit registers at start-up.
    library.AddClass(&TMemIniFile::StaticClass());
    // The lookup uses the bare class name, without the namespace; the namespace is then found
    // through the definition's owner.
    const TVOVClassDefinition* def = DefinitionList->FindClassDefByName("TMemIniFile");
    ASSERT_NE(def, nullptr);
    ASSERT_NE(def->Owner, nullptr);
    EXPECT_EQ(def->Owner->Name, "dezANamespace");
}

}  // namespace
