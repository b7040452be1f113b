// The script component driven the way a host drives it: reset, run, the assign handler,
// compile, link, run to the end or to an error, read the error.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"
#include "framework/base/Exception.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/FastFormsSwitch.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/BaseScripter.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/HostForm.h"

TEST_F(ComponentTest, RunCompilesWhatTheHandlerAddsAndRunsIt) {
    THostForm form("print 1;\nprint 2;");
    // ResetScripter leaves no program to run, so the Run that follows asks the assign handler for
    // the source, compiles it and runs it, all in one call.
    form.Scripter->ResetScripter();
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "1", "2"}));
    EXPECT_FALSE(form.Scripter->IsError());
    EXPECT_EQ(form.Scripter->GetScripterState(), ssTerminated);
    // Each change once: ready to compile (AddCode), compiling, compiled, ready to run, running,
    // terminated.
    EXPECT_EQ(form.States, "123568");
    // A second run runs the program again without compiling.
    form.Log.clear();
    form.Scripter->Run(0, "", 0);
    // There is no "assign" this time: the compiled program is kept after it ends, so the handler
    // is not asked for the source again.
    EXPECT_EQ(form.Log, (std::vector<std::string>{"1", "2"}));
}

// The root namespace's members, each as "id kind name".
std::vector<std::string> RootMembers(THostForm& form) {
    TVOVBaseScripter& engine = form.Scripter->Scripter();
    const TVOVClassRec* root = engine.ClassList().FindClass(engine.SymbolTable().RootNamespaceID());
    std::vector<std::string> members;
    // Without a class record for the root namespace the loop does not start and the list comes
    // back empty.
    for (int i = 0; root && i < root->MemberList.Count(); ++i) {
        const TVOVMemberRec& m = *root->MemberList.GetRecord(i);
        // The id is part of the text, so two components compare equal only when the same symbols
        // got the same ids in the same order. A symbol left behind by a failed compile would shift
        // the ids even if every name matched.
        members.push_back(std::to_string(m.ID) + " " + std::to_string(m.Kind) + " " + engine.SymbolTable().GetName(m.ID));
    }
    return members;
}

// A declaration naming one of the engine's own symbols (a type word, null) fails at that name,
// twice in one component, and the next program finds the component as a fresh one is.
TEST_F(ComponentTest, ADeclarationOfAnEnginesOwnNameLeavesTheComponentAsFresh) {
    const std::string good = "int x = 5;\nprint x;";
    THostForm fresh(good);
    // The reference component runs the good program too, because its declaration of x may add to
    // the root members that are compared below.
    ASSERT_EQ(fresh.RunPrinted(), "5\n");
    const char* const declarations[] = {"extern su\"er32.dll\" int MessageBoxA(int h, string t, string c, int f);",
                                        "function int(x) { return x; }", "function null(x) { return x; }",
                                        "class int { var v = 1; }", "var int = 3;", "function f(int null) { return 1; }"};
    for (const char* declaration : declarations) {
        THostForm form(declaration);
        EXPECT_EQ(form.RunPrinted(), "error@1: Identifier expected\n") << declaration;
        // The second run in the same component must fail in the same way. If the first had left
        // the name declared or half declared, the message could differ here.
        EXPECT_EQ(form.RunPrinted(), "error@1: Identifier expected\n") << declaration;
        // The component that has just failed twice now gets the good program, so leftovers would
        // show in its output or in its root members.
        form.Text = good;
        EXPECT_EQ(form.RunPrinted(), "5\n") << declaration;
        EXPECT_EQ(RootMembers(form), RootMembers(fresh)) << declaration;
    }
}

TEST_F(ComponentTest, EmptyRunWithoutHandler) {
    TComponent owner(nullptr);
    auto* scripter = CreateComponent<ROvaVuzozude>(&owner);
    scripter->ResetScripter();
    // There is no module and no handler to supply one, yet the run goes through to the terminated
    // state instead of failing.
    scripter->Run(0, "", 0);
    EXPECT_FALSE(scripter->IsError());
    EXPECT_EQ(scripter->GetScripterState(), ssTerminated);
    EXPECT_TRUE(Reporter.Shown.empty());
}

TEST_F(ComponentTest, CompileErrorsAreShownOnceAndStopTheRun) {
    THostForm form("print 1;\nprint 2;\nprint (;");
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "error@3"}));
    EXPECT_TRUE(form.Scripter->IsError());
    EXPECT_EQ(form.Scripter->GetErrorModuleName(), "main");
    EXPECT_EQ(form.Scripter->Scripter().ErrorRecord().ScriptTime, "Compile-time");
    EXPECT_EQ(form.Scripter->Scripter().ErrorRecord().Line, "print (;");
    // A compile error takes the state back to ready to compile, unlike a run-time failure, which
    // ends in ssTerminated.
    EXPECT_EQ(form.Scripter->GetScripterState(), ssReadyToCompile);
}

TEST_F(ComponentTest, CheckOnlyCompileEndsReadyToCompile) {
    for (const char* text : {"print (;", "print 1;"}) {
        THostForm form(text);
        LoadMainModule(*form.Scripter, text);
        // The module is loaded by hand above. With the handler gone, nothing can replace it or
        // write "assign" to the log, which has to stay empty.
        form.Scripter->OnAssignScript = nullptr;
        // True asks for a check only: the result tells whether the text compiles, but even a good
        // text is not left ready to run.
        const bool ok = form.Scripter->Compile(true);
        EXPECT_EQ(ok, std::string(text) == "print 1;") << text;
        // This holds for the wrong text as well: a failed check is reported by the result alone
        // and adds no "error@" entry.
        EXPECT_TRUE(form.Log.empty()) << text;
        EXPECT_EQ(form.Scripter->GetScripterState(), ssReadyToCompile) << text;
    }
}

TEST_F(ComponentTest, ModuleApiFailures) {
    THostForm form("");
    LoadMainModule(*form.Scripter, "a;\nb;");
    // Source lines count from 0 here, so 1 is the second line. An index just past the last line
    // gives an empty string, while an unknown module throws, as checked below.
    EXPECT_EQ(form.Scripter->GetSourceLine("main", 1), "b;");
    EXPECT_EQ(form.Scripter->GetSourceLine("main", 2), "");
    // Runs a call and gives the message of the exception it throws. A call that does not throw
    // gives "no failure", so the comparison fails with a readable text.
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const Exception& e) {
            return e.Message();
        }
        return std::string("no failure");
    };
    // This message has no exclamation mark while the two below have one; the texts are compared
    // exactly, so the difference matters.
    EXPECT_EQ(message([&] { form.Scripter->AddCode("other", "x;"); }), "Module other not found");
    EXPECT_EQ(message([&] { form.Scripter->GetSourceLine("other", 0); }), "Module other not found!");
    EXPECT_EQ(message([&] { form.Scripter->CompileModule("other", false); }), "Module other not found!");
    // AddModule accepts a language nobody registered; the name is only looked up when the module
    // is compiled.
    form.Scripter->AddModule("lisp", "Lisp");
    EXPECT_EQ(message([&] { form.Scripter->CompileModule("lisp", false); }), "Unregistered language");
}

TEST_F(ComponentTest, RunTimeFailureNamesItsLine) {
    RegisterFailingValue();
    THostForm form("print 1;\nprint 2;\nprint FailingValue();\nprint 4;");
    form.Scripter->Run(0, "", 0);
    ASSERT_TRUE(form.Scripter->IsError());
    // The rows before the failing call have already printed, and the rows after it never run: "4"
    // is missing from the log.
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "1", "2", "error@3"}));
    EXPECT_EQ(form.Scripter->Scripter().ErrorRecord().ScriptTime, "Run-time");
    // The description is the text of the failure raised in the host routine, without the line or
    // module, which are read separately.
    EXPECT_EQ(form.Scripter->GetErrorDescription(), "Failed on purpose");
    EXPECT_EQ(form.Scripter->GetErrorModuleName(), "main");
    EXPECT_EQ(form.Scripter->GetScripterState(), ssTerminated);
}

TEST_F(ComponentTest, RunToALineThenResume) {
    THostForm form("print 1;\nprint 2;\nprint 3;\nprint 4;");
    form.Scripter->Run(3, "main", 2);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "1", "2"}));
    EXPECT_EQ(form.Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(form.Scripter->GetCurrentSourceLine(), 2);
    // From a pause, Run goes on where it stopped instead of starting over: 1 and 2 are not printed
    // again and the handler is not called.
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "1", "2", "3", "4"}));
    EXPECT_EQ(form.Scripter->GetScripterState(), ssTerminated);
}

// Stepping through a real program: step over passes a script routine's lines, trace into stops
// inside it, and a step from inside the routine comes out at its caller's next line.
TEST_F(ComponentTest, StepOverAndTraceIntoScriptRoutines) {
    THostForm form("function f(a) {\n"
                   "  var b = a * 2;\n"
                   "  return b;\n"
                   "}\n"
                   "print f(1);\n"
                   "print f(2);\n"
                   "print 3;\n");
    ASSERT_TRUE(form.Scripter->Compile(false));
    ASSERT_TRUE(form.Scripter->AddBreakpoint("main", 4));
    std::vector<int> lines;
    form.Scripter->Run(0, "", 0);
    lines.push_back(form.Scripter->GetCurrentSourceLine());
    for (const int mode : {1, 2, 2, 1}) {
        form.Scripter->Run(mode, "", 0);
        ASSERT_EQ(form.Scripter->GetScripterState(), ssPaused) << "mode " << mode;
        lines.push_back(form.Scripter->GetCurrentSourceLine());
    }
    EXPECT_EQ(lines, (std::vector<int>{4, 5, 1, 2, 6}));
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "2", "4"}));
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "2", "4", "3"}));
    EXPECT_EQ(form.Scripter->GetScripterState(), ssTerminated);
}

namespace {
// BreakAt is registered as a plain function with no object of its own, so it reaches the form
// through this pointer, which must be set before the script runs.
THostForm* Breaking = nullptr;
void BreakAt(std::int32_t line) { Breaking->Scripter->AddBreakpoint("main", line); }
}  // namespace

// A plain run keeps no call records; a breakpoint the host sets while it runs stops it inside a
// routine entered without one, and stepping out of that routine must not miss the record.
TEST_F(ComponentTest, ABreakpointSetDuringAPlainRunCanBeSteppedFrom) {
    RegisterRoutine("procedure BreakAt(L: Integer);", MakeRoutineAdaptor<&BreakAt>(), -1, 0);
    THostForm form("int s = 0;\n"
                   "function f(int a) {\n"
                   "  s = s + a;\n"
                   "  s = s + 1;\n"
                   "}\n"
                   "for (int i = 0; i < 5; i++) { f(i); if (i == 2) BreakAt(3); }\n"
                   "print s;\n");
    Breaking = &form;
    form.Scripter->Run(0, "", 0);
    ASSERT_EQ(form.Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(form.Scripter->GetCurrentSourceLine(), 3);
    // Tracing four times goes past the end of f and back into the loop, which is where the missing
    // call record would be needed.
    for (int step = 0; step < 4; ++step) {
        form.Scripter->Run(2, "", 0);
        ASSERT_FALSE(form.Scripter->IsError()) << "step " << step << ": " << form.Scripter->GetErrorDescription();
    }
    // Without this a later call of f could stop the last run again, before it prints.
    form.Scripter->RemoveAllBreakpoints();
    form.Scripter->Run(0, "", 0);
    Breaking = nullptr;
    EXPECT_FALSE(form.Scripter->IsError()) << form.Scripter->GetErrorDescription();
    // The sum shows that no row was skipped or run twice around the stops: 0 + 1 + 2 + 3 + 4 is
    // 10, and each of the five calls adds 1, giving 15.
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "15"}));
}

// A line reached by a jump is seen whatever its first rows are (a return of a plain value, a call
// statement): a breakpoint there stops, and a step stops there.
TEST_F(ComponentTest, LinesReachedByAJumpStopAtBreakpointsAndSteps) {
    const std::string text = "function g(int x) {\n"
                             "  if (x > 1)\n"
                             "    return x;\n"
                             "  return 0;\n"
                             "}\n"
                             "function f(n) { return n; }\n"
                             "for (int i = 0; i < 3; i++) {\n"
                             "  if (i > 5)\n"
                             "    i = 9;\n"
                             "  print f(g(i));\n"
                             "}\n";
    const std::pair<int, std::vector<int>> breakpoints[] = {{3, {3, 3}}, {9, {9, 9, 9}}, {2, {2}}};
    for (const auto& [line, expected] : breakpoints) {
        THostForm form(text);
        ASSERT_TRUE(form.Scripter->Compile(false));
        ASSERT_TRUE(form.Scripter->AddBreakpoint("main", line));
        std::vector<int> stops;
        // The limit of 9 is above the largest expected count, 3, and keeps a program that stops at
        // one place again and again from hanging the test.
        for (form.Scripter->Run(0, "", 0); form.Scripter->GetScripterState() == ssPaused && stops.size() < 9;
             form.Scripter->Run(0, "", 0))
            stops.push_back(form.Scripter->GetCurrentSourceLine());
        EXPECT_EQ(stops, expected) << "line " << line;
        EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "0", "0", "2"})) << "line " << line;
    }
    THostForm form(text);
    ASSERT_TRUE(form.Scripter->Compile(false));
    ASSERT_TRUE(form.Scripter->AddBreakpoint("main", 1));
    form.Scripter->Run(0, "", 0);
    form.Scripter->Run(1, "", 0);
    ASSERT_EQ(form.Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(form.Scripter->GetCurrentSourceLine(), 3);
}

TEST_F(ComponentTest, BreakpointsOnlyOnExecutableLines) {
    THostForm form("print 1;\n// nothing here\nprint 3;");
    ASSERT_TRUE(form.Scripter->Compile(false));
    EXPECT_FALSE(form.Scripter->AddBreakpoint("main", 1));
    EXPECT_FALSE(form.Scripter->AddBreakpoint("other", 0));
    EXPECT_TRUE(form.Scripter->AddBreakpoint("main", 2));
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "1"}));
    EXPECT_EQ(form.Scripter->GetScripterState(), ssPaused);
    EXPECT_TRUE(form.Scripter->RemoveBreakpoint("main", 2));
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "1", "3"}));
}

TEST_F(ComponentTest, UsedModulesCompileOnceAndUnknownLanguagesEscape) {
    THostForm form("using Lib in \"lib.pc\";\nusing Lib in \"lib.pc\";\nprint 1;");
    form.Scripter->Scripter().OnUsedModule = [](TObject*, const std::string& name, const std::string&,
                                                std::string& source) {
        if (name == "lib") source = "namespace Lib { }\nprint 7;";
        // The odd module gets a source as well, so its failure below comes from the unknown file
        // extension and not from a missing text.
        if (name == "odd") source = "print 8;";
    };
    ASSERT_TRUE(form.Scripter->Compile(false)) << form.Scripter->GetErrorDescription();
    const TVOVModules& modules = form.Scripter->Scripter().Modules;
    // The two modules are main and a single lib.pc, although the program names it twice. The used
    // module takes its name from the file and its language from the extension.
    ASSERT_EQ(modules.Count(), 2);
    EXPECT_EQ(modules.GetModule(1)->Name, "lib.pc");
    EXPECT_EQ(modules.GetModule(1)->LanguageName, "dezA");
    form.Text = "print 1;\nusing Odd in \"odd.xyz\";";
    form.Scripter->ResetScripter();
    try {
        // An unknown language leaves Compile as an exception, whereas an ordinary compile error
        // makes it return false. The error is recorded all the same, against the module with the
        // using line.
        form.Scripter->Compile(false);
        FAIL() << "no failure";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "Unknown language");
    }
    EXPECT_TRUE(form.Scripter->IsError());
    EXPECT_EQ(form.Scripter->GetErrorModuleName(), "main");
}

TEST_F(ComponentTest, HostHelpers) {
    THostForm form("print 1;");
    ASSERT_TRUE(form.Scripter->Compile(false));
    ROvaVuzozude& s = *form.Scripter;
    EXPECT_EQ(s.FindNamespaceHandle("NonameNamespace"), s.GetRootID());
    // Namespace names are looked up with regard to case, and a name that is not found gives -1.
    // Parameter names, checked below, ignore case.
    EXPECT_EQ(s.FindNamespaceHandle("nonamenamespace"), -1);
    EXPECT_GT(s.InstructionCount(), 2);
    // Instructions are numbered from 1. The first one opens the root namespace, so its argument is
    // the root's id.
    const ROvaVuzozude::TInstruction first = s.GetInstruction(1);
    EXPECT_EQ(first.Op, OP_BEGIN_WITH);
    EXPECT_EQ(first.Arg1, s.GetRootID());
    s.SetParam("Width", Variant(12));
    EXPECT_EQ(s.GetParam("WIDTH").VInteger, 12);
    TVOVVarRec key;
    key.VType = vtInteger;
    key.VInteger = 7;
    auto kept = std::make_unique<TComponent>(nullptr);
    // The plain pointer is taken before the move, because the scripter owns the object afterwards
    // and kept is empty.
    TObject* keptObject = kept.get();
    s.AddTempObject(key, std::move(kept));
    EXPECT_EQ(s.FindTempObject(key), keptObject);
    s.Run(0, "", 0);
    // The object outlives the run it was added for: the first run after a compile does not reset
    // the run stage, so the host can still read it when the program has ended.
    EXPECT_EQ(s.FindTempObject(key), keptObject);
    // The next run resets the run stage first.
    s.Run(0, "", 0);
    EXPECT_EQ(s.FindTempObject(key), nullptr);
}

namespace {

// A form whose script component and language come from a stored description, the assign
// handler bound by its published name.
class TStoredHostForm : public TComponent {
    TESS_CLASS(TStoredHostForm)
public:
    explicit TStoredHostForm(TComponent* owner) : TComponent(owner) {}
    void ZirEvadirer1AssignScript(TObject*) {
        // The script component is created by the reader and is no member of this class, so the
        // handlers find it by the name it has in the description.
        auto* scripter = static_cast<ROvaVuzozude*>(FindComponent("ZirEvadirer1"));
        // The reset comes first so that the module loaded next goes into an empty component, not
        // beside the one from the run before.
        scripter->ResetScripter();
        LoadMainModule(*scripter, Text);
    }
    void ZirEvadirer1ShowError(TObject*) {
        Shown.push_back(static_cast<ROvaVuzozude*>(FindComponent("ZirEvadirer1"))->GetErrorLine());
    }
    std::string Text = "print 5;";
    std::vector<std::int32_t> Shown;
};

}  // namespace

const TClassInfo& TStoredHostForm::StaticClass() {
    // These names are what a description writes after an event's name and an equals sign. The
    // reader can bind only methods listed here, so a new handler needs an entry as well.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TStoredHostForm::ZirEvadirer1AssignScript>("ZirEvadirer1AssignScript"),
        PublishedMethod<&TStoredHostForm::ZirEvadirer1ShowError>("ZirEvadirer1ShowError")};
    static const TClassInfo info = ClassInfoOf<TStoredHostForm>("TStoredHostForm", &TComponent::StaticClass(), {}, methods);
    return info;
}

TEST_F(ComponentTest, ReadFromAStoredDescription) {
    TStoredHostForm form(nullptr);
    ROvaVuzozude* scripter = ReadStoredForm(
        "object Form1: TStoredHostForm\n"
        "  object ZirEvadirer1: ROvaVuzozude\n"
        "    StackSize = 20000\n"
        "    OnAssignScript = ZirEvadirer1AssignScript\n"
        "    OnShowError = ZirEvadirer1ShowError\n"
        "  end\n"
        "  object DezA1: TDezA\n"
        "    FileExt = 'pc'\n"
        "    CompilerDirectives.Strings = ('WIN32' 'PAGE')\n"
        "  end\n"
        "end",
        form);
    ASSERT_NE(scripter, nullptr);
    EXPECT_EQ(scripter->GetStackSize(), 20000);
    EXPECT_EQ(scripter->GetOptimization(), FastFormsByDefault());  // not stored: the default
    // The description only places the language component beside the script component on the form;
    // being counted here shows that the two were connected while reading.
    ASSERT_EQ(scripter->LanguageCount(), 1);
    EXPECT_EQ(scripter->FileExtToLanguageName("pc"), "dezA");
    std::vector<std::string> printed;
    scripter->Scripter().OnPrint = [&](TObject*, const std::string& s) { printed.push_back(s); };
    // The test loads no module itself, so the 5 can only come through the assign handler that was
    // bound by name.
    scripter->Run(0, "", 0);
    EXPECT_EQ(printed, (std::vector<std::string>{"5"}));
    EXPECT_TRUE(scripter->Scripter().IsDefined("PAGE"));
    // The show-error handler bound by name reads the 1-based line while the error is pending.
    form.Text = "print 1;\nprint (;";
    // Changing Text alone has no effect on a program already compiled; the reset makes the next
    // run ask the handler again.
    scripter->ResetScripter();
    scripter->Run(0, "", 0);
    EXPECT_EQ(form.Shown, (std::vector<std::int32_t>{2}));
    // The form's own handler took the error, so it was not also shown through the default
    // reporter.
    EXPECT_TRUE(Reporter.Shown.empty());
}

namespace {

// A form whose handlers of the engine's events are bound by name from a stored description.
class TEventsHostForm : public TComponent {
    TESS_CLASS(TEventsHostForm)
public:
    explicit TEventsHostForm(TComponent* owner) : TComponent(owner) {}
    void Print(TObject*, const std::string& s) { Printed.push_back(s); }
    void ChangeState(TObject*, std::int32_t, std::int32_t newState) { States += std::to_string(newState); }
    void Progress(TObject*, std::int32_t) { ++Tokens; }
    void RunningUpdate(TObject*) { ++Updates; }
    void Running(TObject*, std::int32_t, bool&) { ++Runnings; }
    void Changed(TObject* sender, std::int32_t id) {
        // The event passes only a symbol id, and the sender is the script component itself, so the
        // name is read from its symbol table.
        Changes.push_back(static_cast<ROvaVuzozude*>(sender)->Scripter().Symbols.GetName(id));
    }
    std::vector<std::string> Printed;
    std::vector<std::string> Changes;
    std::string States;
    int Tokens = 0;
    int Updates = 0;
    int Runnings = 0;
};

}  // namespace

const TClassInfo& TEventsHostForm::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TEventsHostForm::Print>("Print"), PublishedMethod<&TEventsHostForm::ChangeState>("ChangeState"),
        PublishedMethod<&TEventsHostForm::Progress>("Progress"),
        PublishedMethod<&TEventsHostForm::RunningUpdate>("RunningUpdate"),
        PublishedMethod<&TEventsHostForm::Running>("Running"), PublishedMethod<&TEventsHostForm::Changed>("Changed")};
    static const TClassInfo info = ClassInfoOf<TEventsHostForm>("TEventsHostForm", &TComponent::StaticClass(), {}, methods);
    return info;
}

TEST_F(ComponentTest, EngineEventsAreBoundByNameFromAStoredDescription) {
    TEventsHostForm form(nullptr);
    ROvaVuzozude* scripter = ReadStoredForm(
        "object Form1: TEventsHostForm\n"
        "  object ZirEvadirer1: ROvaVuzozude\n"
        "    OnRunningUpdateActive = True\n"
        "    OnPrint = Print\n"
        "    OnChangeState = ChangeState\n"
        "    OnCompilerProgress = Progress\n"
        "    OnRunningUpdate = RunningUpdate\n"
        "    OnRunning = Running\n"
        "    OnChangedVariable = Changed\n"
        "  end\n"
        "  object DezA1: TDezA\n"
        "  end\n"
        "end",
        form);
    ASSERT_NE(scripter, nullptr);
    // This form binds no assign handler, so the module has to be in place before Run.
    LoadMainModule(*scripter, "int total = 2;\ntotal = total * 3;\nprint total;");
    scripter->Run(0, "", 0);
    EXPECT_FALSE(scripter->IsError()) << scripter->GetErrorDescription();
    EXPECT_EQ(form.Printed, (std::vector<std::string>{"6"}));
    EXPECT_EQ(form.States, "123568");
    // Tokens and updates are only required to be above zero, as their exact number depends on how
    // the text is split and how the program runs.
    EXPECT_GT(form.Tokens, 0);
    EXPECT_GT(form.Updates, 0);
    // The constant it starts with before the program, again where it is declared, the product.
    EXPECT_EQ(form.Changes, (std::vector<std::string>{"total", "total", "total"}));
    // Stored, never fired.
    EXPECT_TRUE(scripter->GetEngineEvent<&TVOVScripterEvents::OnRunning>());
    // The binding was checked just above, so a count of zero means that the event was not raised,
    // not that its handler was missing.
    EXPECT_EQ(form.Runnings, 0);
}
