/*
 * Checks the sysutils unit as registered: its place among the binding units, how many definitions
 * of each kind it adds, and the values of some constants and enumeration members.
 */
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/tests/sysutils/SysUtilsCases.h"

namespace {

TEST(SysUtilsUnitRows, TheUnitStandsEighthAndRegistersOnce) {
    bindingtest::TBindingEngine engine;
    EXPECT_EQ(BindingUnits()[7], SysUtilsUnit);
    const bindingtest::TDefinitionCounts before = bindingtest::CountDefinitions("sysutils");
    // The counts are exact, so adding or removing a binding in the unit means changing the
    // matching number here.
    EXPECT_EQ(before.Constants, 40);
    EXPECT_EQ(before.Variables, 23);
    EXPECT_EQ(before.Classes, 10);  // the seven classes and the TSearchRec, TFloatRec and TSystemTime records
    EXPECT_EQ(before.Methods, 25);
    EXPECT_EQ(before.Shims, 11);
    EXPECT_EQ(before.Properties, 9);
    // Called again by hand with the engine already set up: the counts must come out the same, with
    // nothing defined twice.
    SysUtilsUnit->Initialization();
    EXPECT_EQ(bindingtest::CountDefinitions("sysutils"), before);
    SysUtilsUnit->Finalization();
}

TEST(SysUtilsUnitRows, ConstantsAndEnumerationValues) {
    bindingtest::TBindingEngine engine;
    // Enumeration members print as their ordinals, and TFloatFormat.ffFixed shows that a member
    // can also be named through its type.
    sysutilstest::ExpectPrinted({
        {"print FmOpenReadWrite, FmShareDenyNone, FaAnyFile, FmInOut, DateDelta;", "2\n64\n63\n55219\n693594\n"},
        {"print fvCurrency, ffCurrency, mbTrailByte, ntRequiresPackage, TFloatFormat.ffFixed;", "1\n4\n2\n1\n2\n"},
    });
}

}  // namespace
