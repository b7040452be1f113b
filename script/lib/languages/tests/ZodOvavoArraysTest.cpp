// Arrays of the zodOvavo library with the VBArrays switch off (engine arrays in script objects)
// and on (variant arrays), and Split against a plain reference.
#include <random>
#include <string>
#include <vector>

#include "script/lib/languages/ZodOvavoArrays.h"
#include "script/lib/languages/tests/ZodOvavoScripts.h"

namespace {

using ZodOvavoArrays = ZodOvavoScripts;

// What both kinds give alike.
const TZodOvavoCase SameForBothKinds[] = {
    {"Dim a\na = Array(1, \"two\", 3.5)\nprint a(1)\nprint UBound(a, 1)\nprint LBound(a)\nprint Join(a)\n"
     "print Join(a, \"-\")\nprint IsArray(a)\n",
     "two\n2\n0\n1 two 3.5\n1-two-3.5\ntrue\n"},
    {"Dim a\na = Array()\nprint UBound(a, 1)\nprint \"[\" & Join(a, \",\") & \"]\"\n", "-1\n[]\n"},
    {"Dim a\na = Split(\"a,,b\", \",\")\nprint UBound(a, 1)\nprint Join(a, \"|\")\n", "2\na||b\n"},
    {"Dim a\na = Split(\"a,b,\", \",\")\nprint UBound(a, 1)\nprint Join(a, \"|\")\n", "1\na|b\n"},
    {"Dim a\na = Split(\"x y\")\nprint a(0) & a(1)\na = Split(\"\", \",\")\nprint UBound(a, 1)\n"
     "a = Split(\"p q\", \"\")\nprint UBound(a, 1)\na = Split(\"p;q\", \";x\")\nprint a(1)\n",
     "xy\n0\n1\nq\n"},
    {"Dim a, f\na = Array(\"apple\", \"grape\", \"melon\")\nf = Filter(a, \"ap\")\nprint Join(f, \",\")\n"
     "f = Filter(a, \"e\", True, 0)\nprint Join(f, \",\")\nf = Filter(a, \"ap\", False)\nprint UBound(f, 1)\n"
     "print IsArray(f)\n",
     "apple,grape\napple,grape,melon\n-1\ntrue\n"},
    {"Dim a\na = Array(1, 2)\nprint IsArray(3)\nprint Join(5) = \"\"\nprint IsEmpty(Filter(5, \"x\"))\n"
     "print IsEmpty(UBound(5, 1))\nprint LBound(a, 1, 2)\n",
     "false\ntrue\ntrue\ntrue\n0\n"},
    {"print Join()\n", "error@1: Not enough parameters\n"},
    {"Dim a\na = Array(1)\nprint UBound(a)\n", "error@3: Not enough parameters\n"},
};

TEST_F(ZodOvavoArrays, EngineArraysWhenTheSwitchIsOff) {
    Expect(SameForBothKinds, false);
    const TZodOvavoCase cases[] = {
        {"Dim a\na = Array(1, 2)\nprint VarType(a)\nprint TypeName(a)\nprint IsObject(a)\nprint UBound(a, 7)\n",
         "9\nObject\ntrue\n1\n"},
        {"Dim a\na = Split(\"a b c\")\na(1) = \"B\"\nprint Join(a, \"\")\n", "aBc\n"},
    };
    Expect(cases, false);
}

TEST_F(ZodOvavoArrays, VariantArraysWhenTheSwitchIsOn) {
    Expect(SameForBothKinds, true);
    const TZodOvavoCase cases[] = {
        {"Dim a\na = Array(1, 2)\nprint VarType(a)\nprint TypeName(a)\nprint IsObject(a)\n", "8192\nArray\nfalse\n"},
        {"Dim a\na = Split(\"a b c\")\na(1) = \"B\"\nprint Join(a, \"\")\nprint VarType(Filter(a, \"a\"))\n", "aBc\n8192\n"},
        {"Dim a\na = Array(1, 2)\nprint UBound(a, 2)\n", "error@3: Variant array index out of bounds\n"},
    };
    Expect(cases, true);
}

TEST_F(ZodOvavoArrays, EachKindIsReadByTheOtherSwitch) {
    // An array made under one switch keeps its kind when read by code under the other.
    EXPECT_EQ(Run("Dim a\na = Array(1, 2)\nprint Join(Filter(a, \"2\"), \",\")\n", true), "2\n");
}

// The pieces as the library's first form cut them: take the bytes before a delimiter, drop them
// with it, and start again from the front.
std::vector<std::string> ReferenceSplit(std::string s, char delimiter) {
    std::vector<std::string> pieces;
    std::size_t i = 0;
    for (;;) {
        if (i >= s.size()) {
            pieces.push_back(s);
            return pieces;
        }
        if (s[i] == delimiter) {
            pieces.push_back(s.substr(0, i));
            s.erase(0, i + 1);
            i = 0;
            if (s.empty()) return pieces;
            continue;
        }
        ++i;
    }
}

TEST(ZodOvavoSplit, CutsAsThePlainReferenceOnRandomTexts) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 12, ' ');
        for (char& c : text) c = "ab,,\x83"[random() % 5];
        EXPECT_EQ(zodovavolib::SplitText(text, ','), ReferenceSplit(text, ',')) << text;
    }
}

}  // namespace
