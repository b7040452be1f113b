// The Variant-array functions, from vuvEdevad and, at the top level, from dezA.
#include "script/lib/languages/tests/VuvEdevadScripts.h"

namespace {

using VuvEdevadVarArrays = VuvEdevadScripts;

// Bounds come as low and high pairs, one pair for each dimension, and dimensions count from 1: [1,
// 2, 5, 9] makes two, the second running from 5 to 9. New elements start as 0, an empty text or
// false by element type. VarArrayOf starts at 0, so three values end at 2 and none gives -1. A
// value that is no array has 0 dimensions.
TEST_F(VuvEdevadVarArrays, ShapesAndElementTypes) {
    const TVuvEdevadCase cases[] = {
        {"var a: Variant; begin a := VarArrayCreate([1, 3], varInteger); write(VarArrayDimCount(a), ' ',"
         " VarArrayLowBound(a, 1), ' ', VarArrayHighBound(a, 1), ' ', VarIsArray(a), ' ', a[2] + 1); end.",
         "1 1 3 true 1"},
        {"var a: Variant; begin a := VarArrayCreate([0, 1, 0, 4], varVariant); a[1, 3] := 'x'; write(VarArrayDimCount(a),"
         " ' ', VarArrayLowBound(a, 2), ' ', VarArrayHighBound(a, 2), ' ', a[1, 3]); end.",
         "2 0 4 x"},
        {"var a: Variant; begin a := VarArrayCreate([1, 2, 5, 9], varByte); write(VarArrayLowBound(a, 2), ' ',"
         " VarArrayHighBound(a, 2)); end.",
         "5 9"},
        {"begin write(VarArrayLowBound(VarArrayCreate([-3, -1], varInteger), 1)); end.", "-3"},
        {"var a: Variant; begin a := VarArrayCreate([0, 0], varString); write('[', a[0], '] ', VarArrayCreate([0, 0],"
         " varBoolean)[0]); end.",
         "[] false"},
        {"var a: Variant; begin a := VarArrayOf([1, 'two', 3.5]); write(VarArrayDimCount(a), ' ', VarArrayHighBound(a, 1),"
         " ' ', a[1], a[2]); end.",
         "1 2 two3.5"},
        {"begin write(VarIsArray(3), ' ', VarArrayDimCount('x'), ' ', VarArrayHighBound(VarArrayOf([]), 1)); end.",
         "false 0 -1"},
        {"begin write(varString, ' ', varArray, ' ', varByRef, ' ', varTypeMask, ' ', varStrArg, ' ', varAny); end.",
         "256 8192 16384 4095 72 257"},
    };
    Expect(cases);
}

// Bounds must come in pairs, so three of them fail, and a one-dimensional array accepts neither
// dimension 0 nor 2. Asking for a bound of a plain value is an error, although VarArrayDimCount
// gives 0 for one.
TEST_F(VuvEdevadVarArrays, ErrorsAreTheVariantErrors) {
    const TVuvEdevadCase cases[] = {
        {"begin VarArrayCreate([1, 2, 3], varInteger); end.", "error@1: Variant array index out of bounds"},
        {"begin VarArrayLowBound(VarArrayOf([1]), 2); end.", "error@1: Variant array index out of bounds"},
        {"begin VarArrayHighBound(VarArrayOf([1]), 0); end.", "error@1: Variant array index out of bounds"},
        {"begin VarArrayLowBound(5, 1); end.", "error@1: Invalid variant operation"},
        {"begin VarArrayCreate([0, 1], varUnknown); end.", "error@1: Invalid variant type"},
    };
    Expect(cases);
}

// A dezA script calls the functions without naming a namespace, so this fails if they are
// registered only inside vuvEdevad's. Each printed value gets its own line, and Round(2.5) gives 2
// here as well.
TEST_F(VuvEdevadVarArrays, DezASeesTheTopLevelNames) {
    THostForm form("var a = VarArrayOf([1, 2, 3]); print VarArrayHighBound(a, 1), Chr(65), Round(2.5), varString;");
    EXPECT_EQ(form.RunPrinted(), "2\nA\n2\n256\n");
}

}  // namespace
