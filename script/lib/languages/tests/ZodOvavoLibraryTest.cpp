// The zodOvavo library's registration (its namespace, its constants, its routines in their order,
// its place among the run-time libraries, once), how its names win over top-level names, and its
// routines that reach the engine: MsgBox, GetRef and Eval.
#include <string>
#include <vector>

#include "script/engine/MessageReporter.h"
#include "script/host/DefinitionList.h"
#include "script/lib/ScriptLibraries.h"
#include "script/lib/languages/tests/ZodOvavoScripts.h"

namespace {

using ZodOvavoLibrary = ZodOvavoScripts;

// The namespace's definitions in registration order: "name=value" for a constant, "name/count"
// for a wrapper routine.
std::vector<std::string> NamespaceEntries() {
    const TVOVClassDefinition* space = DefinitionList->FindClassDefByName("zodOvavoNamespace");
    std::vector<std::string> entries;
    for (int i = 0; space && i < DefinitionList->Count(); ++i) {
        const TVOVDefinition* def = DefinitionList->GetRecord(i);
        if (!def || def->Owner != space) continue;
        if (def->Kind == dkConstant)
            entries.push_back(def->Name + "=" + std::to_string(def->Value.VInteger));
        else if (const auto* m = dynamic_cast<const TVOVMethodDefinition*>(def))
            entries.push_back(def->Name + (m->Adaptor ? " heading/" : "/") + std::to_string(m->ParamCount));
    }
    return entries;
}

TEST_F(ZodOvavoLibrary, TheNamespaceHoldsTheConstantsThenTheRoutinesInTheirOrder) {
    const std::vector<std::string> expected = {
        "vbEmpty=0", "vbNull=1", "vbInteger=2", "vbLong=3", "vbSingle=4", "vbDouble=5", "vbCurrency=6", "vbDate=7",
        "vbString=8", "vbObject=9", "vbError=10", "vbBoolean=11", "vbVariant=12", "vbDataObject=13", "vbByte=17",
        "vbArray=8192",
        "Abs/1", "Array/-1", "Asc/1", "Atn/1", "CBool/1", "CByte/1", "CCurr/1", "CDate/1", "CDbl/1", "Chr/1", "CInt/1",
        "CLng/1", "Cos/1", "CreateObject/1", "Date/1", "DateAdd/1", "DateDiff/1", "DatePart/1", "DateSerial/3",
        "DateValue/1", "Day/1", "Eval/1", "Exp/1", "Filter/-1", "FormatCurrency/-1", "FormatDateTime/-1",
        "FormatNumber/-1", "FormatPercent/-1", "GetLocale/0", "GetObject/1", "GetRef/1", "Hex/1", "Hour/1",
        "InputBox/-1", "InStr/-1", "InStrRev/-1", "Int/1", "Fix/1", "IsArray/1", "IsDate/1", "IsEmpty/1", "IsNull/1",
        "IsNumeric/1", "IsObject/1", "Join/-1", "LBound/-1", "LCase/1", "Left/2", "Len/1", "Log/1", "LTrim/1",
        "RTrim/1", "Trim/1", "Mid/-1", "Minute/1", "Month/1", "MonthName/-1", "MsgBox/1", "Now/0", "Replace/3",
        "RGB/3", "Right/2", "Rnd/-1", "Round/-1", "Second/1", "Sgn/1", "Sin/1", "Space/1", "Split/-1", "Sqr/1",
        "StrComp/2", "Tan/1", "Time/0", "Timer/0", "TimeSerial/3", "TimeValue/1", "TypeName/1", "UBound/2", "UCase/1",
        "VarType/1", "Weekday/1", "Year/1", "Substr/3",
    };
    EXPECT_EQ(NamespaceEntries(), expected);
}

TEST_F(ZodOvavoLibrary, StartsAfterTheAutomationObjectsAndRegistersOnce) {
    std::vector<std::string> names;
    for (const TScriptLibraryUnit& unit : RunTimeLibraryUnits()) names.push_back(unit.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"vuvEdevad", "vezAderAzarir", "automation objects", "zodOvavo",
                                               "dezA"}));
    const int count = DefinitionList->Count();
    InitScriptLibraries();
    FinishScriptLibraries();
    EXPECT_EQ(DefinitionList->Count(), count);
}

TEST_F(ZodOvavoLibrary, ItsRoutinesWinOverTheTopLevelNamesOfOtherLibraries) {
    // vuvEdevad registers Chr and Round at the top level, with one argument each.
    EXPECT_EQ(Run("print Round(2.567, 2)\nprint Chr(321)\nprint Round(3.5)\n"), "2.56\nA\n4\n");
    EXPECT_EQ(Run("print vbString + vbArray\n"), "8200\n");
}

// A reporter that keeps each message with its icon.
class TIconRecorder : public TVOVMessageReporter {
public:
    void Show(const std::string& caption, const std::string& text, TVOVMessageIcon icon) override {
        Shown.push_back(caption + "|" + text + "|" + std::to_string(static_cast<int>(icon)));
    }
    std::vector<std::string> Shown;
};

TEST_F(ZodOvavoLibrary, MsgBoxShowsItsTextWithoutAnIconAndGivesNoValue) {
    TIconRecorder recorder;
    SetMessageReporter(&recorder);
    EXPECT_EQ(Run("Dim r = 1\nr = MsgBox(\"Saved \" & 3)\nprint IsEmpty(r)\nMsgBox 2.5\n"), "true\n");
    EXPECT_EQ(Run("MsgBox \"a\", \"b\"\n"), "error@1: Too many parameters\n");
    SetMessageReporter(&Reporter);
    const std::string none = std::to_string(static_cast<int>(TVOVMessageIcon::None));
    EXPECT_EQ(recorder.Shown, (std::vector<std::string>{"zovOrovuz|Saved 3|" + none, "zovOrovuz|2.5|" + none}));
}

TEST_F(ZodOvavoLibrary, InputBoxShowsNothingAndGivesNoValue) {
    EXPECT_EQ(Run("Dim r = 1\nr = InputBox(\"Name?\", \"Title\")\nprint IsEmpty(r)\nInputBox()\n"),
              "true\nerror@4: Not enough parameters\n");
    EXPECT_TRUE(Reporter.Shown.empty());
}

#ifndef _WIN32
TEST_F(ZodOvavoLibrary, WithoutServersCreateObjectAndGetObjectFail) {
    EXPECT_EQ(Run("Dim s\ns = CreateObject(\"Tessarine.NoSuchServer\")\nprint \"never\"\n"),
              "error@2: Class not registered\n");
    EXPECT_EQ(Run("Dim s\ns = GetObject(\"Tessarine.NoSuchServer\")\nprint \"never\"\n"),
              "error@2: Class not registered\n");
}
#endif

TEST_F(ZodOvavoLibrary, GetRefGivesTheRoutinesSymbolRegardlessOfCase) {
    EXPECT_EQ(Run("Function Twice(a)\n  Return a * 2\nEnd Function\nDim r = GetRef(\"TWICE\")\nprint r > 0\n"
                  "print r = GetRef(\"twice\")\nprint IsEmpty(GetRef(\"Nowhere\"))\n"),
              "true\ntrue\ntrue\n");
}

TEST_F(ZodOvavoLibrary, EvalRunsStatementsInTheCallersScope) {
    const TZodOvavoCase cases[] = {
        // A value that is no text comes back unchanged.
        {"print Eval(5)\nprint Eval(2.5) + 1\nprint Eval(True)\n", "5\n3.5\ntrue\n"},
        // A text runs as statements: it assigns and declares, and gives the empty value.
        {"Dim q = 1\nprint IsEmpty(Eval(\"q = q + 41\"))\nprint q\n", "true\n42\n"},
        {"Dim q = 1\nEval(\"Dim w = 7\" & Chr(10) & \"q = w * 2\")\nprint q\nEval(\"q = q + 1\")\nprint q\n", "14\n15\n"},
        // Inside a routine it sees the routine's parameters and locals.
        {"Function G(a)\n  Dim t = 1\n  Eval(\"t = a * 2\")\n  Return t\nEnd Function\nprint G(21)\nprint G(5)\n", "42\n10\n"},
        // A text that does not parse gives the empty value and raises nothing.
        {"Dim q = 3\nprint IsEmpty(Eval(\"q = \"))\nprint IsEmpty(Eval(\"End If\"))\nprint q\n", "true\ntrue\n3\n"},
        // A routine the text declares stays callable.
        {"Eval(\"Function Inc(a)\" & Chr(10) & \"Return a + 1\" & Chr(10) & \"End Function\")\nDim n = 0\n"
         "Eval(\"n = Inc(41)\")\nprint n\n",
         "42\n"},
        // An error of the evaluated statements reaches the script.
        {"Try\n  Eval(\"Throw \"\"bad\"\"\")\nCatch e\n  print \"caught \" & e\nEnd Try\n", "caught bad\n"},
    };
    Expect(cases);
    const std::string uncaught = Run("Eval(\"Throw \"\"bad\"\"\")\nprint \"never\"\n");
    EXPECT_EQ(uncaught.substr(uncaught.find(':')), ": bad\n") << uncaught;
}

}  // namespace
