// Whole dezA programs through the script component: routines with their own frames, defaults,
// host routines called from script routines, static fields initialised before the program.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/tests/HostForm.h"

namespace {

std::string Repeat(const std::string& s, std::int32_t n) {
    std::string out;
    for (std::int32_t i = 0; i < n; ++i) out += s;
    return out;
}

struct TProgramCase {
    const char* Name;
    const char* Text;
    std::vector<std::string> Printed;
};

class ProgramRunTest : public ComponentTest {
protected:
    ProgramRunTest() {
        RegisterRoutine("function Repeat(const S: string; N: Integer): string;", MakeRoutineAdaptor<&Repeat>(), -1, 0);
    }
    // Runs the program twice in one component: both runs print the same and, when asked, leave
    // as many objects in the engine's list.
    void Check(const TProgramCase& c, bool sameObjectCount = false) {
        THostForm form(c.Text);
        int objects = -1;
        for (int run = 0; run < 2; ++run) {
            form.Log.clear();
            form.Scripter->Run(0, "", 0);
            std::vector<std::string> expected = c.Printed;
            if (run == 0) expected.insert(expected.begin(), "assign");
            EXPECT_EQ(form.Log, expected) << c.Name << " run " << run << ": " << form.Scripter->GetErrorDescription();
            const int count = form.Scripter->Scripter().ObjectList().Count();
            if (sameObjectCount && run == 1) {
                EXPECT_EQ(count, objects) << c.Name;
            }
            objects = count;
        }
    }
};

}  // namespace

TEST_F(ProgramRunTest, RoutinesRunWithTheirOwnFrames) {
    const TProgramCase cases[] = {
        {"recursion", "function fact(n) { if (n <= 1) return 1; return n * fact(n - 1); }\nprint fact(6);", {"720"}},
        {"locals of each level",
         "function depth(n) { if (n > 0) depth(n - 1); print n * 10; }\ndepth(2);",
         {"0", "10", "20"}},
        {"defaults", "function add(a, b = 5) { return a + b; }\nprint add(1);\nprint add(1, 2);", {"6", "3"}},
        {"host routine from a routine", "function twice(s) { return Repeat(s, 2); }\nprint twice(\"ab\");", {"abab"}},
        {"built-in", "print Length(\"abcd\");", {"4"}},
        {"globals start afresh", "int n;\nn = n + 1;\nprint n;", {"1"}},
    };
    for (const TProgramCase& c : cases) Check(c);
}

// A routine's function object, which the run did not make, stays when it is assigned over a
// variable holding one, so the next run finds it; the objects the run made still go before the
// next run (the list is as long after each run).
TEST_F(ProgramRunTest, ObjectsTheRunDidNotMakeOutliveAssignmentsOverThem) {
    const TProgramCase cases[] = {
        {"routine value over itself", "function loose(n) { return n + 0.5; }\nvar f = loose;\nf = loose;\nprint f(3);",
         {"3.5"}},
        {"routine values in turn",
         "function a(n) { return n + 1; }\nfunction b(n) { return n + 2; }\nvar f = a;\nf = b;\nprint f(0);\nf = a;\nprint f(0);",
         {"2", "1"}},
        {"the run's objects over each other",
         "class P { int x = 0; function P(int a) { x = a; } }\nvar p = new P(1);\nvar q = new P(2);\nq = p;\nprint q.x;",
         {"1"}},
        {"the run's object and a routine value in turn",
         "class P { int x = 4; }\nfunction g(n) { return n + 7; }\nvar f = g;\nf = new P();\nprint f.x;\nf = g;\nprint f(0);",
         {"4", "7"}},
    };
    for (const TProgramCase& c : cases) Check(c, true);
}

namespace {

// The value of the static field of a class record after the run.
Variant StaticField(TVOVBaseScripter& engine, const std::string& className, const std::string& field) {
    TVOVClassRec* record = engine.Classes.FindClassByName(className);
    if (!record) return Variant("no class");
    for (int i = 0; i < record->MemberList.Count(); ++i) {
        const TVOVMemberRec* member = record->MemberList.GetRecord(i);
        if (engine.Symbols.GetName(member->ID) != field) continue;
        Variant v;
        engine.Symbols.GetVariant(member->ID, v);
        return v;
    }
    return Variant("no field");
}

}  // namespace

TEST_F(ProgramRunTest, StaticFieldsAreInitialisedBeforeTheProgram) {
    THostForm form("class K { static int n = 2 + 3; static string s = Repeat(\"ab\", 2); }\nprint 1;");
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "1"})) << form.Scripter->GetErrorDescription();
    EXPECT_EQ(VarToInteger(StaticField(form.Scripter->Scripter(), "K", "n")), 5);
    EXPECT_EQ(VarToText(StaticField(form.Scripter->Scripter(), "K", "s")), "abab");
}

// A module run by name starts at its own first row, not at the program's: the static fields
// and the module's globals are still set before it, on the first run and after a run ended.
TEST_F(ProgramRunTest, AModuleRunByNameStartsWithItsStaticsSet) {
    THostForm form("");
    form.Scripter->OnAssignScript = nullptr;
    LoadMainModule(*form.Scripter, "print 0;");
    LoadModule(*form.Scripter, "lib",
               "class K { static int n = 2 + 3; }\nint offset = 10;\nvar box = [1, 2];\nprint K.n, offset, box[1];");
    ASSERT_TRUE(form.Scripter->Compile(false));
    for (int run = 0; run < 2; ++run) {
        form.Log.clear();
        form.Scripter->Run(0, "lib", 0);
        EXPECT_EQ(form.Log, (std::vector<std::string>{"5", "10", "2"})) << "run " << run;
        EXPECT_EQ(form.Scripter->GetScripterState(), ssTerminated);
    }
}

TEST_F(ProgramRunTest, AFailingStaticInitialiserStopsTheProgramBeforeItsFirstRow) {
    RegisterFailingValue();
    THostForm form("print 0;\nclass K {\n  static int n = FailingValue();\n}\nprint 1;");
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "error@3"}));
    EXPECT_EQ(form.Scripter->GetErrorDescription(), "Failed on purpose");
    EXPECT_EQ(form.Scripter->GetScripterState(), ssTerminated);
}

namespace {

// A C routine called natively that throws: the exception unwinds through the native call.
extern "C" std::int32_t ThrowingNative(std::int32_t n) {
    if (n > 0) throw std::runtime_error("thrown natively");
    return n;
}

}  // namespace

TEST_F(ProgramRunTest, WhatAHostRoutineThrowsIsCaughtByTheScript) {
    RegisterFailingValue();
    RegisterRoutine("function ThrowingNative(N: Integer): Integer;", reinterpret_cast<void*>(&ThrowingNative), -1, 0);
    THostForm form("function g() { return FailingValue() + 1; }\n"
                   "try { print g(); } catch (e) { print e.Description; }\n"
                   "try { print ThrowingNative(1); } catch (e) { print e.Description; }\nprint 2;");
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "Failed on purpose", "thrown natively", "2"}))
        << form.Scripter->GetErrorDescription();
    EXPECT_FALSE(form.Scripter->IsError());
}

TEST_F(ProgramRunTest, HostRoutinesReadTheComponentsOwnRegistrations) {
    THostForm form("print Repeat(\"ab\", Answer);");
    form.Scripter->RegisterConstant("Answer", Variant(3), -1);
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "ababab"})) << form.Scripter->GetErrorDescription();
}

// print and the operators read a host-bound symbol's host value, as host routine calls do, not the
// definition number its own cell holds.
TEST_F(ProgramRunTest, PrintAndOperatorsReadHostValues) {
    const TProgramCase cases[] = {
        {"integer constant", "print Answer;", {"42"}},
        {"string constant", "print Greeting;", {"hello"}},
        {"host variable", "print Counter;", {"7"}},
        {"sums", "print Answer + 1, Greeting + \"!\", Counter + Answer;", {"43", "hello!", "49"}},
        {"unary minus", "print -Answer;", {"-42"}},
        {"comparisons", "print Answer == 42, Counter < Answer, Greeting == \"hello\";", {"true", "true", "true"}},
        {"host call beside", "print Repeat(Greeting, 2) + Greeting;", {"hellohellohello"}},
    };
    for (const TProgramCase& c : cases) {
        std::int32_t counter = 7;
        THostForm form(c.Text);
        form.Scripter->RegisterConstant("Answer", Variant(42), -1);
        form.Scripter->RegisterConstant("Greeting", Variant("hello"), -1);
        form.Scripter->RegisterVariable("Counter", "Integer", &counter, -1);
        form.Scripter->Run(0, "", 0);
        std::vector<std::string> expected = c.Printed;
        expected.insert(expected.begin(), "assign");
        EXPECT_EQ(form.Log, expected) << c.Name << ": " << form.Scripter->GetErrorDescription();
    }
}

TEST_F(ProgramRunTest, AHostVariableTakesTheSumOfItsOwnValue) {
    std::int32_t counter = 7;
    THostForm form("Counter = Counter + 1;\nprint Counter;");
    form.Scripter->RegisterVariable("Counter", "Integer", &counter, -1);
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "8"})) << form.Scripter->GetErrorDescription();
    EXPECT_EQ(counter, 8);
}

// A routine's result stored straight into a host variable reaches the host, and the variable stays
// bound to it for the rest of the program.
TEST_F(ProgramRunTest, AHostVariableTakesAScriptRoutinesResult) {
    std::int32_t counter = 7;
    THostForm form("function five() { return 5; }\nCounter = five();\nprint Counter;\nCounter = Counter + five();\nprint Counter;");
    form.Scripter->RegisterVariable("Counter", "Integer", &counter, -1);
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "5", "10"})) << form.Scripter->GetErrorDescription();
    EXPECT_EQ(counter, 10);
}

// The same for a host routine's result.
TEST_F(ProgramRunTest, AHostVariableTakesAHostRoutinesResult) {
    std::int32_t counter = 7;
    THostForm form("Counter = Length(\"abcd\");\nprint Counter;\nCounter = Counter + 1;\nprint Counter;");
    form.Scripter->RegisterVariable("Counter", "Integer", &counter, -1);
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "4", "5"})) << form.Scripter->GetErrorDescription();
    EXPECT_EQ(counter, 5);
}

namespace {

TVOVBaseScripter* ProbedEngine = nullptr;
std::vector<std::string> ProbedRoutines;

// Records the names of the script routines active while it runs.
void Probe() {
    ProbedRoutines.clear();
    for (std::int32_t sub : ProbedEngine->ActiveRoutines()) ProbedRoutines.push_back(ProbedEngine->Symbols.GetName(sub));
}

}  // namespace

TEST_F(ProgramRunTest, ActiveRoutinesAreTheOpenCallsOutermostFirst) {
    RegisterRoutine("procedure Probe;", MakeRoutineAdaptor<&Probe>(), -1, 0);
    THostForm form("function inner() { Probe(); }\nfunction outer() { inner(); }\nouter();");
    ProbedEngine = &form.Scripter->Scripter();
    form.Scripter->Run(0, "", 0);
    EXPECT_FALSE(form.Scripter->IsError()) << form.Scripter->GetErrorDescription();
    EXPECT_EQ(ProbedRoutines, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_TRUE(ProbedEngine->ActiveRoutines().empty());
}

namespace {

// A host class whose level an accessor shim reads through the current object.
class TGauge : public TObject {
    TESS_CLASS(TGauge)
public:
    std::int32_t Level = 0;
};

const TClassInfo& TGauge::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TGauge>("TGauge", &TObject::StaticClass());
    return info;
}

TObject* ScripterSeenByTheShim = nullptr;

extern "C" std::int32_t GaugeLevel() {
    ScripterSeenByTheShim = _Scripter();
    return static_cast<TGauge*>(_Self())->Level;
}

}  // namespace

TEST_F(ComponentTest, AnAccessorShimReadsItsInstanceAndTheComponentRunningIt) {
    RegisterClassType(&TGauge::StaticClass(), -1, 0);
    RegisterMethod(&TGauge::StaticClass(), "function GetLevel: Integer;", reinterpret_cast<void*>(&GaugeLevel), true, 0);
    TGauge low, high;
    low.Level = 3;
    high.Level = 42;
    THostForm first("print Gauge.GetLevel();");
    THostForm second("print Gauge.GetLevel();");
    first.Scripter->RegisterObject("Gauge", &low, -1);
    second.Scripter->RegisterObject("Gauge", &high, -1);
    first.Scripter->Run(0, "", 0);
    EXPECT_EQ(first.Log, (std::vector<std::string>{"assign", "3"})) << first.Scripter->GetErrorDescription();
    EXPECT_EQ(ScripterSeenByTheShim, first.Scripter);
    second.Scripter->Run(0, "", 0);
    EXPECT_EQ(second.Log, (std::vector<std::string>{"assign", "42"})) << second.Scripter->GetErrorDescription();
    EXPECT_EQ(ScripterSeenByTheShim, second.Scripter);
}

namespace {
std::int32_t Eight() { return 8; }
}  // namespace

// A host namespace's members are reached by their qualified names and, after `using`, by their own.
TEST_F(ProgramRunTest, HostNamespaceMembersAreReachedQualifiedAndThroughUsing) {
    std::int32_t counter = 7;
    const std::int32_t words = RegisterNamespace("Words", -1, 0);
    RegisterVariable("Counter", "Integer", &counter, words, 0);
    RegisterConstant("Seven", Variant(7), words, 0);
    RegisterRoutine("function Twice(const S: string; N: Integer): string;", MakeRoutineAdaptor<&Repeat>(), words, 0);
    RegisterRoutine("function Eight: Integer;", MakeRoutineAdaptor<&Eight>(), words, 0);
    const TProgramCase cases[] = {
        {"qualified constant", "print Words.Seven;", {"7"}},
        {"qualified variable", "print Words.Counter + 1;", {"8"}},
        {"qualified routine", "print Words.Twice(\"ab\", 2), Words.Eight();", {"abab", "8"}},
        {"using", "using Words;\nprint Seven, Counter, Twice(\"x\", Seven), Eight();", {"7", "7", "xxxxxxx", "8"}},
        {"qualified assignment", "Words.Counter = Words.Seven + 2;\nprint Words.Counter;", {"9"}},
    };
    for (const TProgramCase& c : cases) {
        counter = 7;
        Check(c);
    }
    EXPECT_EQ(counter, 9);  // the last case's assignment reached the host
}

// A host object or a host variable copied into a script variable is read through its definition
// on every run: the assignment's cell-to-cell shortcut must not copy the definition's number.
TEST_F(ProgramRunTest, HostValuesCopiedIntoVariablesAreReadAgainEachRun) {
    TComponent holder(nullptr);
    holder.SetName("Holder");
    std::int32_t level = 3;
    RegisterVariable("Level", "Integer", &level, -1, 0);
    THostForm form("var h = Holder;\nprint h.Name;\nvar c = Level;\nprint c;");
    form.Scripter->RegisterObject("Holder", &holder, -1);
    for (int run = 0; run < 2; ++run) {
        form.Log.clear();
        level = 3 + run;
        form.Scripter->Run(0, "", 0);
        std::vector<std::string> expected{"Holder", std::to_string(level)};
        if (run == 0) expected.insert(expected.begin(), "assign");
        EXPECT_EQ(form.Log, expected) << "run " << run << ": " << form.Scripter->GetErrorDescription();
    }
}
