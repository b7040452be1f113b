// Conversions, mathematics and type inspection of the zodOvavo library.
#include "script/lib/languages/tests/ZodOvavoScripts.h"

namespace {

using ZodOvavoConversions = ZodOvavoScripts;

// CInt and CLng round halves to the even neighbour. CByte rounds and then keeps the remainder of
// 256 with its sign: 300 gives 44, -300 gives -44, and 255.5 becomes 256 and so 0. CDate leaves
// the integer 2 an integer, hence type 3. For a text, CBool is true for "x" and false for "".
TEST_F(ZodOvavoConversions, ConversionsKeepTheEnginesRules) {
    const TZodOvavoCase cases[] = {
        {"print CInt(2.5)\nprint CInt(3.5)\nprint CLng(2.5)\nprint CLng(-2.5)\nprint CInt(\"7\")\n", "2\n4\n2\n-2\n7\n"},
        {"print CByte(300)\nprint CByte(-1)\nprint CByte(-300)\nprint CByte(255.5)\n", "44\n-1\n-44\n0\n"},
        {"print CDbl(\"2.5\") + 1\nprint CCurr(3)\nprint CDate(\"1.25\")\nprint VarType(CDate(2))\n", "3.5\n3\n1.25\n3\n"},
        {"print CBool(0)\nprint CBool(2)\nprint CBool(\"\")\nprint CBool(\"x\")\n", "false\ntrue\nfalse\ntrue\n"},
        {"print CInt(1, 2)\n", "error@1: Too many parameters\n"},
        {"print CDbl()\n", "error@1: Not enough parameters\n"},
    };
    Expect(cases);
}

// Sqr is the square root here, while vuvEdevad's Sqr squares. Int rounds down and Fix toward zero;
// both work with integers, so 5e9 fails in Int. Round given a digit count cuts instead of
// rounding: 2.567 to 2 digits gives 2.56, and 1.5 to 0 digits gives 1. RGB puts red lowest, 1 + 2
// * 256 + 3 * 65536 = 197121, and does not limit a part to 255.
TEST_F(ZodOvavoConversions, Mathematics) {
    const TZodOvavoCase cases[] = {
        {"print Abs(-3)\nprint Abs(\"-2.5\")\nprint Sqr(9)\nprint Sqr(2) * Sqr(2) > 1.9999\nprint Exp(0)\nprint Log(1)\n",
         "3\n2.5\n3\ntrue\n1\n0\n"},
        {"print Atn(1) * 4\nprint Cos(0)\nprint Sin(0)\nprint Tan(0)\n", "3.14159265358979\n1\n0\n0\n"},
        {"print Int(-2.5)\nprint Fix(-2.5)\nprint Int(2.9)\nprint Fix(2.9)\nprint VarType(Int(2.5))\n", "-3\n-2\n2\n2\n3\n"},
        {"print Sgn(0.4)\nprint Sgn(-0.4)\nprint Sgn(-7)\nprint Sgn(\"12\")\n", "0\n0\n-1\n1\n"},
        {"print Round(2.5)\nprint Round(3.5)\nprint Round(2.567, 2)\nprint Round(-2.567, 1)\nprint Round(7, 2)\n"
         "print Round(1.5, 0)\n",
         "2\n4\n2.56\n-2.5\n7\n1\n"},
        {"print RGB(1, 2, 3)\nprint RGB(255, 255, 255)\nprint RGB(256, 0, 0)\n", "197121\n16777215\n256\n"},
        // Failures of the arithmetic and of conversions.
        {"print Sqr(-1)\n", "error@1: Invalid floating point operation\n"},
        {"print Log(0)\n", "error@1: Floating point division by zero\n"},
        {"print Int(5e9)\n", "error@1: Invalid floating point operation\n"},
        {"Dim x\nprint Sqr(9, 1)\n", "error@2: Too many parameters\n"},
        {"print Round()\n", "error@1: Not enough parameters\n"},
    };
    Expect(cases);
}

// One argument draws from 0 up to but not including it. Two arguments give the ends, the upper one
// excluded, and may come in either order: Rnd(3, -2) stays within -2 to 2. The draws vary, so 200
// rounds check only the bounds.
TEST_F(ZodOvavoConversions, RndDrawsWithinItsBounds) {
    EXPECT_EQ(Run("Dim i, ok = True, r\nFor i = 1 To 200\n  r = Rnd(5)\n  If r < 0 Or r > 4 Then\n    ok = False\n  End If\n"
                  "  r = Rnd(10, 13)\n  If r < 10 Or r > 12 Then\n    ok = False\n  End If\n"
                  "  r = Rnd(3, -2)\n  If r < -2 Or r > 2 Then\n    ok = False\n  End If\nNext\nprint ok\nprint Rnd(0)\n"),
              "true\n0\n");
    EXPECT_EQ(Run("print Rnd()\n"), "error@1: Not enough parameters\n");
}

// The first two type numbers are printed without a comma, so "03" is 0 for the unset variable and
// 3 for the integer. CByte's result has type 3, not vbByte's 17. IsNumeric looks at the characters
// of a text without parsing it, so "+-e" passes while "12a" and an empty text do not. An unset
// variable counts as both empty and null.
TEST_F(ZodOvavoConversions, InspectionMapsTheEnginesTypes) {
    const TZodOvavoCase cases[] = {
        {"Class C\nEnd Class\nDim e, s = \"x\", o\no = New C\n"
         "print VarType(e) & VarType(3) & \",\" & VarType(2.5) & \",\" & VarType(s) & \",\" & VarType(True) & \",\" & "
         "VarType(o) & \",\" & VarType(Now()) & \",\" & VarType(CByte(1))\n",
         "03,5,8,11,9,7,3\n"},
        {"Class C\nEnd Class\nDim e, s = \"x\", o\no = New C\nprint TypeName(e) & \" \" & TypeName(3) & \" \" & TypeName(2.5) & \" \" & "
         "TypeName(s) & \" \" & TypeName(True) & \" \" & TypeName(o) & \" \" & TypeName(Now())\n",
         "Empty Long Double String Boolean Object Date\n"},
        {"print IsNumeric(3)\nprint IsNumeric(2.5)\nprint IsNumeric(\"-1.5e3\")\nprint IsNumeric(\"+-e\")\n"
         "print IsNumeric(\"12a\")\nprint IsNumeric(\"\")\nprint IsNumeric(True)\nprint IsNumeric(Now())\n",
         "true\ntrue\ntrue\ntrue\nfalse\nfalse\nfalse\nfalse\n"},
        {"Class C\nEnd Class\nDim e, o\no = New C\nprint IsEmpty(e)\nprint IsNull(e)\nprint IsEmpty(0)\nprint IsObject(o)\n"
         "print IsObject(\"o\")\n",
         "true\ntrue\nfalse\ntrue\nfalse\n"},
        {"print IsDate(Now())\nprint IsDate(1.5)\nprint IsDate(\"2024/01/02\")\nprint IsDate(1)\n",
         "false\ntrue\nfalse\nfalse\n"},
        {"print \"[\" & GetLocale() & \"]\"\n", "[]\n"},
    };
    Expect(cases);
}

}  // namespace
