// A host calling into a compiled dezA program: symbol ids, values, calls with by-reference
// arguments and object results, and script routines serving host events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptValue.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

using TKeyPressEvent = TEvent<TObject*, char&>;
using TMoveEvent = TEvent<TObject*, std::int32_t, std::int32_t>;
using TWideEvent = TEvent<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t, std::int32_t>;
constexpr TParamInfo KeyPressParams[] = {{0, "Sender", "TObject"}, {pfVar, "Key", "Char"}};
constexpr TParamInfo MoveParams[] = {{0, "Sender", "TObject"}, {0, "X", "Integer"}, {0, "Y", "Integer"}};
constexpr TParamInfo WideParams[] = {{0, "A", "Integer"}, {0, "B", "Integer"}, {0, "C", "Integer"},
                                     {0, "D", "Integer"}, {0, "E", "Integer"}, {0, "F", "Integer"},
                                     {0, "G", "Integer"}, {0, "H", "Integer"}, {0, "I", "Integer"}};
constexpr TTypeInfo KeyPressType = MethodTypeInfo<TKeyPressEvent>("TKeyPressEvent", KeyPressParams);
constexpr TTypeInfo MoveType = MethodTypeInfo<TMoveEvent>("TMoveEvent", MoveParams);
constexpr TTypeInfo WideType = MethodTypeInfo<TWideEvent>("TWideEvent", WideParams);

// A host component with events of several shapes.
class TEventGadget : public TComponent {
    TESS_CLASS(TEventGadget)
public:
    explicit TEventGadget(TComponent* owner) : TComponent(owner) {}
    TNotifyEvent OnClick;
    TKeyPressEvent OnKeyPress;
    TMoveEvent OnMove;
    TWideEvent OnWide;
};

}  // namespace

const TClassInfo& TEventGadget::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TEventGadget::OnClick, &TEventGadget::OnClick>("OnClick", TypeInfos::NotifyEvent),
        Property<&TEventGadget::OnKeyPress, &TEventGadget::OnKeyPress>("OnKeyPress", KeyPressType),
        Property<&TEventGadget::OnMove, &TEventGadget::OnMove>("OnMove", MoveType),
        Property<&TEventGadget::OnWide, &TEventGadget::OnWide>("OnWide", WideType),
    };
    static const TClassInfo info = ClassInfoOf<TEventGadget>("TEventGadget", &TComponent::StaticClass(), props);
    return info;
}

namespace {

TVOVVarRec Ref(Variant& v) {
    TVOVVarRec r;
    r.VType = vtVariant;
    r.VVariant = &v;
    return r;
}

TVOVVarRec Int(std::int32_t n) {
    TVOVVarRec r;
    r.VInteger = n;
    return r;
}

class ScriptCalls : public ::testing::Test {
protected:
    ScriptCalls() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
        CreateComponent<TDezA>(&Owner);
        Scripter = CreateComponent<ROvaVuzozude>(&Owner);
        Scripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Printed.push_back(s); };
        Scripter->Scripter().OnShowError = [this](TObject*) {
            Printed.push_back("error@" + std::to_string(Scripter->GetErrorLine()) + ": " + Scripter->GetErrorDescription());
        };
    }
    ~ScriptCalls() override {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    void Load(const std::string& text) {
        Scripter->AddModule("main", "dezA");
        Scripter->AddCode("main", text);
    }
    // Makes the script routine the handler of the gadget's event, as a script assignment does.
    void Handle(const std::string& event, const std::string& routine) {
        TZOVOrovuzObject* wrapper = DelphiInstanceToScriptObject(&Gadget, Scripter->Scripter(), true);
        wrapper->PutPublishedProperty(event, Scripter->GetValue(routine));
    }

    TRecordingReporter Reporter;
    TComponent Owner{nullptr};
    ROvaVuzozude* Scripter;
    TEventGadget Gadget{nullptr};
    std::vector<std::string> Printed;
};

TEST_F(ScriptCalls, CallFunctionCompilesFirstAndPassesArgumentsByReference) {
    Load("int counter = 7;\n"
         "function add(a, b) { return a + b; }\n"
         "function inc(ref x) { x = x + 1; return counter; }\n"
         "print \"main\";");
    const TVOVVarRec two[] = {Int(2), Int(3)};
    EXPECT_EQ(Scripter->CallFunction("add", two).VInteger, 5);
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);
    EXPECT_TRUE(Printed.empty());  // the main program did not run
    Variant x(41);
    const TVOVVarRec byRef[] = {Ref(x)};
    Scripter->CallFunction("inc", byRef);
    EXPECT_EQ(x.VInteger, 42);
    EXPECT_THROW(
        {
            try {
                Scripter->CallFunction("nope", {});
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "Function nope is not found!");
                throw;
            }
        },
        Exception);
}

TEST_F(ScriptCalls, ValuesAndMemberIDs) {
    Load("int counter = 7;\nfunction getCounter() { return counter; }\nclass Box { int size; }\n");
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Scripter->GetValue("counter").VInteger, 7);
    Scripter->SetValue("counter", Variant(9));
    EXPECT_EQ(Scripter->CallFunction("getCounter", {}).VInteger, 9);
    EXPECT_EQ(Scripter->GetMemberID("nothing"), 0);
    EXPECT_EQ(Scripter->GetMemberID("counter.x"), -1);
    EXPECT_GT(Scripter->GetMemberID("Box.size"), 0);
    Variant unchanged("as was");
    Scripter->GetValueByID(0, unchanged);
    EXPECT_EQ(unchanged.Text(), "as was");
}

TEST_F(ScriptCalls, AnObjectResultIsTheHostInstanceAddress) {
    Load("var kept;\nfunction host() { return kept; }\n");
    ASSERT_TRUE(Scripter->Compile(false));
    Scripter->SetValue("kept", ScriptObjectToVariant(DelphiInstanceToScriptObject(&Gadget, Scripter->Scripter(), true)));
    const Variant result = Scripter->CallFunction("host", {});
    EXPECT_EQ(result.Type(), varInt64);
    EXPECT_EQ(result.VInt64, static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&Gadget)));
}

TEST_F(ScriptCalls, ScriptRoutinesServeHostEvents) {
    Load("int clicks = 0;\n"
         "function clicked(sender) { clicks = clicks + 1; print clicks; }\n"
         "function keyed(sender, ref key) { key = key + 1; }\n"
         "function moved(sender, x, y) { print x * y; }\n"
         "function wide(a, b, c, d, e, f, g, h, i) { print a; }\n");
    Scripter->Run(0, "", 0);
    Handle("OnClick", "clicked");
    Handle("OnKeyPress", "keyed");
    Handle("OnMove", "moved");
    Handle("OnWide", "wide");
    Gadget.OnClick(&Gadget);
    Gadget.OnClick(&Gadget);
    char key = 'A';
    Gadget.OnKeyPress(&Gadget, key);
    EXPECT_EQ(key, 'B');
    Gadget.OnMove(&Gadget, 6, 7);
    EXPECT_EQ(Printed, (std::vector<std::string>{"1", "2", "42"}));
    try {
        Gadget.OnWide(1, 2, 3, 4, 5, 6, 7, 8, 9);
        ADD_FAILURE() << "nine parameters were accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Too many parameters in event call - scripter limitation");
    }
    // While a runner drives a paused run, events do nothing.
    Scripter->Scripter().EventReady = false;
    Gadget.OnClick(&Gadget);
    Scripter->Scripter().EventReady = true;
    EXPECT_EQ(Printed.size(), 3u);
    // A reset detaches every handler.
    Scripter->ResetScripter();
    EXPECT_FALSE(Gadget.OnClick);
    EXPECT_FALSE(Gadget.OnKeyPress);
}

// What a debugger loop does with a call handed to it: it notes how it found the engine, then
// resumes the paused call until it ends.
struct TDebuggerLoop : TObject {
    ROvaVuzozude* Scripter = nullptr;
    std::function<void()> OnEntry;
    int Calls = 0;
    int Resumes = 0;
    int StateOnEntry = -1;
    bool EventsReadyOnEntry = true;
};

void DriveToTheEnd(TObject* object) {
    auto& loop = static_cast<TDebuggerLoop&>(*object);
    ++loop.Calls;
    loop.StateOnEntry = loop.Scripter->GetScripterState();
    loop.EventsReadyOnEntry = loop.Scripter->Scripter().EventReady;
    if (loop.OnEntry) loop.OnEntry();
    while (loop.Scripter->GetScripterState() == ssPaused) {
        ++loop.Resumes;
        loop.Scripter->Run(0, "", 0);
    }
}

TEST_F(ScriptCalls, ARunnerDrivesCallsWhileBreakpointsExist) {
    Load("function clicked(sender) {\n"
         "  print \"click\";\n"
         "}\n"
         "function twice(x) {\n"
         "  var y = x * 2;\n"
         "  return y;\n"
         "}\n");
    Scripter->Run(0, "", 0);
    EXPECT_TRUE(IsUndefined(Scripter->GetLastResult()));
    TDebuggerLoop loop;
    loop.Scripter = Scripter;
    Scripter->AssignEventHandlerRunner(&DriveToTheEnd, &loop);
    const TVOVVarRec four[] = {Int(4)};
    EXPECT_EQ(Scripter->CallFunction("twice", four).VInteger, 8);
    EXPECT_EQ(loop.Calls, 0);  // no breakpoint: the call runs plainly

    ASSERT_TRUE(Scripter->AddBreakpoint("main", 4));
    Handle("OnClick", "clicked");
    loop.OnEntry = [this] { Gadget.OnClick(&Gadget); };  // ignored while the runner drives
    const TVOVVarRec many[] = {Int(21)};
    EXPECT_EQ(Scripter->CallFunction("twice", many).VInteger, 42);
    EXPECT_EQ(loop.Calls, 1);
    EXPECT_EQ(loop.StateOnEntry, ssPaused);
    EXPECT_FALSE(loop.EventsReadyOnEntry);
    EXPECT_EQ(loop.Resumes, 2);  // from the call's start to the breakpoint, then to the end
    EXPECT_TRUE(Printed.empty());
    EXPECT_EQ(Scripter->GetLastResult().VInteger, 42);
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);

    // Events work again, and their handlers too go through the runner.
    loop.OnEntry = nullptr;
    Gadget.OnClick(&Gadget);
    EXPECT_EQ(loop.Calls, 2);
    EXPECT_EQ(Printed, std::vector<std::string>{"click"});
}

// A failure inside a call the runner drives is shown once.
TEST_F(ScriptCalls, AFailureUnderARunnerIsShownOnce) {
    Load("function broken(x) {\n"
         "  var y = x;\n"
         "  return y % 0;\n"
         "}\n");
    Scripter->Run(0, "", 0);
    TDebuggerLoop loop;
    loop.Scripter = Scripter;
    Scripter->AssignEventHandlerRunner(&DriveToTheEnd, &loop);
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 1));
    const TVOVVarRec one[] = {Int(1)};
    Scripter->CallFunction("broken", one);
    EXPECT_EQ(loop.Calls, 1);
    ASSERT_EQ(Printed.size(), 1u);
    EXPECT_EQ(Printed[0].substr(0, 8), "error@3:");
    EXPECT_TRUE(Scripter->IsError());
}

}  // namespace

namespace {

TEST_F(ScriptCalls, SymbolQueries) {
    Load("class Box {\n  int size;\n  function grow(ref by, k) { int local = by + k; return local; }\n}\n"
         "function top(a, b) { var t = a * b + 1; return t; }\nint g;\n");
    ASSERT_TRUE(Scripter->Compile(false));
    const std::int32_t box = Scripter->GetMemberID("Box");
    const std::int32_t grow = Scripter->GetMemberID("Box.grow");
    const std::int32_t top = Scripter->GetMemberID("top");
    EXPECT_EQ(Scripter->GetKind(box), mkClass);
    EXPECT_EQ(Scripter->GetKind(Scripter->GetMemberID("Box.size")), mkField);
    EXPECT_EQ(Scripter->GetKind(grow), mkMethod);
    EXPECT_TRUE(Scripter->IsMethod(top));
    EXPECT_FALSE(Scripter->IsMethod(Scripter->GetMemberID("g")));
    EXPECT_TRUE(Scripter->IsStatic(Scripter->GetMemberID("g")));
    EXPECT_FALSE(Scripter->IsStatic(grow));
    EXPECT_TRUE(Scripter->IsStatic(top));  // its owner is the root namespace, a static record
    EXPECT_EQ(Scripter->GetOwnerID(grow), box);
    EXPECT_EQ(Scripter->GetParamCount(grow), 2);
    EXPECT_TRUE(Scripter->IsVarParameter(Scripter->GetParamID(grow, 1)));
    EXPECT_FALSE(Scripter->IsVarParameter(Scripter->GetParamID(grow, 2)));
    EXPECT_EQ(Scripter->GetParamName(grow, 2), "k");
    EXPECT_EQ(Scripter->GetParamID(0, 1), 0);
    EXPECT_EQ(Scripter->GetName(top), "top");
    EXPECT_EQ(Scripter->GetKind(0), mkUnknown);
    EXPECT_EQ(Scripter->GetModule(0), -1);
    EXPECT_EQ(Scripter->GetModule(top), 0);

    std::string members;
    Scripter->EnumMembers(top, 0, [&](const std::string& name, std::int32_t id, TVOVMemberKind kind, TVOVModifierList) {
        EXPECT_EQ(name.find('$'), std::string::npos);
        if (name == "t") EXPECT_TRUE(Scripter->IsLocalVariable(id));
        members += name + ":" + std::to_string(kind) + " ";
    });
    // The result, the routine's own this (nameless), the parameters, the local; no temporaries.
    EXPECT_EQ(members, "result:5 :2 a:4 b:4 t:2 ");
    members.clear();
    Scripter->EnumMembers(box, 0, [&](const std::string& name, std::int32_t, TVOVMemberKind kind, TVOVModifierList) {
        members += name + ":" + std::to_string(kind) + " ";
    });
    EXPECT_EQ(members, "size:2 grow:6 ");
}

}  // namespace

namespace {

TEST_F(ScriptCalls, EvaluationAtABreakpointLeavesTheProgramAsItWas) {
    Load("int g = 5;\nfunction f(a, b) {\n  b = a * 2;\n  print b;\n  return b;\n}\nprint f(10, 0);\nprint g;\n");
    ASSERT_TRUE(Scripter->Compile(false));
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 3));
    Scripter->Run(0, "", 0);
    ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
    const int rows = Scripter->InstructionCount();
    const std::int32_t symbols = Scripter->IDCount();
    Variant v;
    EXPECT_TRUE(Scripter->Eval("b", "dezA", v));
    EXPECT_EQ(v.VInteger, 20);
    EXPECT_TRUE(Scripter->Eval("a", "dezA", v));
    EXPECT_EQ(v.VInteger, 10);
    Variant unassigned("as was");
    EXPECT_FALSE(Scripter->Eval(")", "dezA", unassigned));
    EXPECT_EQ(unassigned.Text(), "as was");
    EXPECT_TRUE(Scripter->EvalStatementList("g = 7;", "dezA"));
    EXPECT_FALSE(Scripter->IsError());
    EXPECT_EQ(Scripter->InstructionCount(), rows);
    EXPECT_EQ(Scripter->IDCount(), symbols);
    EXPECT_THROW(Scripter->Eval("b", "nolanguage", v), Exception);
    Scripter->RemoveAllBreakpoints();
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Printed, (std::vector<std::string>{"20", "20", "7"}));
}

}  // namespace
