#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/tests/classes/ScriptCases.h"

namespace {

using bindingtest::CountDefinitions;
using bindingtest::TDefinitionCounts;

TEST(UnitRows, TheClassesAndContnrsUnitsRegisterTheirRows) {
    bindingtest::TBindingEngine engine;
    // Classes, methods, shims, properties, routines, constants, variables. TPersistent stands at
    // the top level (the engine's own RegExp class names it as its ancestor before any binding
    // unit runs), and where there are windows the units before it have registered TComponent,
    // TBasicActionLink, TList (the popup list's ancestor) and TStrings (the memo's and lists'
    // string lists' ancestor) first: their members are the classes unit's all the same.
    EXPECT_EQ(Describe(CountDefinitions("classes", {"TPersistent", "TComponent", "TBasicActionLink", "TList", "TStrings"})),
              Describe(TDefinitionCounts{26, 260, 102, 62, 51, 8, 1}));
    EXPECT_EQ(classtest::RunScript("TPersistent p = new TPersistent();\nprint p.GetNamePath();\np.Free();"), "TPersistent\n");
    // The menu item stack brings the stack and the ordered list to the top level first.
    EXPECT_EQ(Describe(CountDefinitions("contnrs", {"TOrderedList", "TStack"})), Describe(TDefinitionCounts{8, 34, 8, 4, 0, 0, 0}));
    const auto units = BindingUnits();
    EXPECT_EQ(units[9], ClassesUnit);
    EXPECT_EQ(units[11], ContnrsUnit);
}

TEST(UnitRows, EnumerationValuesAndTheirTypesAreNamed) {
    bindingtest::TBindingEngine engine;
    classtest::ExpectPrinted({
        {"print taCenter, bdRightToLeftReadingOnly, dupError, lnDeleted, soOwned, vaInt64, ffInline;", "2\n3\n2\n2\n1\n19\n2\n"},
        {"print tpTimeCritical, opRemove, axrIncludeDescendants, sofText, TValueType.vaWString;", "6\n1\n1\n2\n18\n"},
    });
}

TEST(UnitRows, ASecondInitialisationRegistersNothing) {
    bindingtest::TBindingEngine engine;
    const TDefinitionCounts before = CountDefinitions("classes");
    ClassesUnit->Initialization();
    ContnrsUnit->Initialization();
    EXPECT_EQ(CountDefinitions("classes"), before);
    ClassesUnit->Finalization();
    ContnrsUnit->Finalization();
}

}  // namespace
