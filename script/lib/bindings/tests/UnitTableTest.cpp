// The twelve binding units together, on the definition list the engine unit's start-up leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/lib/bindings/testkit/UnitTableExpectations.h"

namespace {

using namespace bindingtest;

TEST(UnitTable, TheUnitsHoldTogetherAndMatchTheirRows) {
    TBindingEngine engine;
    ExpectTheUnitsHoldTogether();
}

// A heading that names a class before its unit registers it (the classes unit starts tenth) keeps
// the name as an object reference and lists it among the unresolved types.
TEST(UnitTable, AClassNamedBeforeItsUnitRegistersItIsListedUnresolved) {
    TBindingEngine engine;
    const std::vector<std::string> named = ClassesNamedBeforeTheirUnit();
#ifdef _WIN32
    const char* const expected = "TStrings";  // the dialogs unit's Files and HistoryList
#else
    const char* const expected = "TStream";  // the classes unit's own headings before its stream classes
#endif
    EXPECT_NE(std::find(named.begin(), named.end(), expected), named.end());
    List("named before its unit", named);
}

// TPersistent stands at the top level (the engine's RegExp met it as an ancestor first): a script
// names it alone; the classes namespace does not hold it, so the qualified name is not found.
TEST(UnitTable, AClassLeftAtTheTopLevelIsFoundByItsNameAloneNotThroughItsUnit) {
    TBindingEngine engine;
    EXPECT_EQ(RunDezA("TPersistent a = new TPersistent();\nprint a.ClassName();\na.Free();"), "TPersistent\n");
    EXPECT_EQ(RunDezA("TPersistent b = new classes.TPersistent();\nprint b.ClassName();"),
              "error@1: Property \"TPersistent\" not found\n");
}

// A class its unit registered is reached through the unit's namespace, also as a value whose
// constructor and class methods a script calls.
TEST(UnitTable, AClassItsUnitRegisteredIsReachedThroughItsNamespace) {
    TBindingEngine engine;
    EXPECT_EQ(RunDezA("var a = new classes.TStringList();\nvar b = classes.TStringList.Create();\nb.Add('x');\n"
                      "var k = classes.TStringList;\nvar c = k.Create();\n"
                      "print a.ClassName(), b.ClassName(), b.Count, c.ClassName(), classes.TStringList.ClassName();\n"
                      "a.Free(); b.Free(); c.Free();"),
              "TStringList\nTStringList\n1\nTStringList\nTStringList\n");
}

}  // namespace
