// A host calling into a compiled dezA program: symbol ids, values, calls with by-reference
// arguments and object results, and script routines serving host events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "framework/core/Set.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/TypedAdaptor.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptValue.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/VovRtti.h"
#include "script/scripter/tests/ScriptedEvents.h"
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
enum class TGadgetMode { gmOff, gmOn, gmAuto };
using TGadgetModes = TSet<TGadgetMode>;
constexpr const char* GadgetModeNames[] = {"gmOff", "gmOn", "gmAuto"};
constexpr TTypeInfo GadgetModeType = EnumTypeInfo("TGadgetMode", GadgetModeNames);
constexpr TTypeInfo GadgetModesType = SetTypeInfo("TGadgetModes", GadgetModeType);
struct TGadgetPair {
    std::int32_t A, B;
};
using TValuesEvent = TEvent<TObject*, double&, std::int64_t&, Variant&, TGadgetMode&, TGadgetModes&>;
using TPairsEvent = TEvent<TGadgetPair, TGadgetPair&, TGadgetMode, TGadgetModes>;
constexpr TParamInfo ValuesParams[] = {{0, "Sender", "TObject"},         {pfVar, "Ratio", "Double"},
                                       {pfVar, "Big", "Int64"},          {pfVar, "Any", "Variant"},
                                       {pfVar, "Mode", "TGadgetMode"},   {pfVar, "Modes", "TGadgetModes"}};
constexpr TParamInfo PairsParams[] = {{0, "Copied", "TGadgetPair"}, {pfVar, "Shared", "TGadgetPair"},
                                      {0, "Mode", "TGadgetMode"}, {0, "Modes", "TGadgetModes"}};
// A host array of the engine's native layout travels as the pointer to its first element.
using TArraysEvent = TEvent<TObject*, std::int32_t*>;
constexpr TParamInfo ArraysParams[] = {{0, "Sender", "TObject"}, {0, "Values", "TGadgetInts"}};
constexpr TTypeInfo ArraysType = MethodTypeInfo<TArraysEvent>("TArraysEvent", ArraysParams);
constexpr TTypeInfo ValuesType = MethodTypeInfo<TValuesEvent>("TValuesEvent", ValuesParams);
constexpr TTypeInfo PairsType = MethodTypeInfo<TPairsEvent>("TPairsEvent", PairsParams);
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
    TValuesEvent OnValues;
    TPairsEvent OnPairs;
    TArraysEvent OnArrays;
};

}  // namespace

const TClassInfo& TEventGadget::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TEventGadget::OnClick, &TEventGadget::OnClick>("OnClick", TypeInfos::NotifyEvent),
        Property<&TEventGadget::OnKeyPress, &TEventGadget::OnKeyPress>("OnKeyPress", KeyPressType),
        Property<&TEventGadget::OnMove, &TEventGadget::OnMove>("OnMove", MoveType),
        Property<&TEventGadget::OnWide, &TEventGadget::OnWide>("OnWide", WideType),
        Property<&TEventGadget::OnValues, &TEventGadget::OnValues>("OnValues", ValuesType),
        Property<&TEventGadget::OnPairs, &TEventGadget::OnPairs>("OnPairs", PairsType),
        Property<&TEventGadget::OnArrays, &TEventGadget::OnArrays>("OnArrays", ArraysType),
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

TVOVVarRec PointerTo(void* p) {
    TVOVVarRec r;
    r.VType = vtPointer;
    r.VPointer = p;
    return r;
}

class ScriptCalls : public ::testing::Test {
protected:
    ScriptCalls() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
        Scripter = CreateDezAScripter(Owner);
        Scripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Printed.push_back(s); };
        Scripter->Scripter().OnShowError = [this](TObject*) {
            Printed.push_back("error@" + std::to_string(Scripter->GetErrorLine()) + ": " + Scripter->GetErrorDescription());
        };
    }
    ~ScriptCalls() override {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    void Load(const std::string& text) { LoadMainModule(*Scripter, text); }
    // The host's enumeration, set and record types, as a binding registers them before compiling.
    static void RegisterGadgetTypes() {
        RegisterRTTItype(GadgetModeType, 0);
        RegisterRTTItype(GadgetModesType, 0);
        const std::int32_t pair = RegisterRecordType("TGadgetPair", sizeof(TGadgetPair), -1, 0);
        RegisterRecordField(pair, "A", "Integer", offsetof(TGadgetPair, A), 0);
        RegisterRecordField(pair, "B", "Integer", offsetof(TGadgetPair, B), 0);
        RegisterDynamicArrayType("TGadgetInts", "Integer", -1, 0);
    }
    // Makes the script routine the handler of the gadget's event, as a script assignment does.
    void Handle(const std::string& event, const std::string& routine) { HandleEvent(*Scripter, Gadget, event, routine); }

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

// The sender a handler receives is the very object the program reaches the instance by.
TEST_F(ScriptCalls, AHandlerSeesTheSendersOwnWrapper) {
    Scripter->RegisterObject("Gadget", &Gadget, -1);
    Load("var kept = Gadget;\nfunction clicked(sender) { print sender == kept; print sender == Gadget; }\n");
    Scripter->Run(0, "", 0);
    Handle("OnClick", "clicked");
    Gadget.OnClick(&Gadget);
    EXPECT_EQ(Printed, (std::vector<std::string>{"true", "true"}));
}

// The gadget's class is known to the engine only through its ancestor; its one wrapper serves every
// event, so a page that handles events for hours does not grow.
TEST_F(ScriptCalls, ManyEventsAddNoObjects) {
    Load("int clicks = 0;\nfunction clicked(sender) { clicks = clicks + 1; }\n");
    Scripter->Run(0, "", 0);
    Handle("OnClick", "clicked");
    Gadget.OnClick(&Gadget);
    const int objects = Scripter->Scripter().ObjectList().Count();
    for (int i = 0; i < 1000; ++i) Gadget.OnClick(&Gadget);
    EXPECT_EQ(Scripter->Scripter().ObjectList().Count(), objects);
    EXPECT_EQ(Scripter->GetValue("clicks").VInteger, 1001);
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

// An event handler and a routine with a local, for the runner tests.
const char* const ClickedAndTwice =
    "function clicked(sender) {\n"
    "  print \"click\";\n"
    "}\n"
    "function twice(x) {\n"
    "  var y = x * 2;\n"
    "  return y;\n"
    "}\n";

TEST_F(ScriptCalls, ARunnerDrivesCallsWhileBreakpointsExist) {
    Load(ClickedAndTwice);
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

// A call that stops at a breakpoint inside the routine (here one it calls) stays paused, and a
// later Run finishes it. Another call made meanwhile ends the paused one, like any run: a later
// Run then starts the program afresh.
TEST_F(ScriptCalls, ACallPausedAtABreakpointGoesOnAtALaterRun) {
    Load("int got = 0;\n"
         "function inner(x) {\n"
         "  var y = x * 2;\n"
         "  return y;\n"
         "}\n"
         "function twice(x) {\n"
         "  got = inner(x);\n"
         "  return got;\n"
         "}\n"
         "function plain(a) { return a + 1; }\n"
         "print got;\n");
    Scripter->Run(0, "", 0);
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 2));
    const TVOVVarRec many[] = {Int(21)};
    Scripter->CallFunction("twice", many);
    EXPECT_EQ(Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(Scripter->GetCurrentSourceLine(), 2);
    EXPECT_EQ(Scripter->GetValue("got").VInteger, 0);
    Scripter->Run(1, "", 0);  // a step inside the paused call
    EXPECT_EQ(Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(Scripter->GetCurrentSourceLine(), 3);
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);
    EXPECT_EQ(Scripter->GetLastResult().VInteger, 42);
    EXPECT_EQ(Scripter->GetValue("got").VInteger, 42);

    const TVOVVarRec five[] = {Int(5)};
    Scripter->CallFunction("twice", five);
    ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
    const TVOVVarRec one[] = {Int(1)};
    EXPECT_EQ(Scripter->CallFunction("plain", one).VInteger, 2);
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);
    Scripter->RemoveAllBreakpoints();
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Printed, (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(Scripter->CallFunction("twice", five).VInteger, 10);
    EXPECT_FALSE(Scripter->IsError());
}

// A handler paused at a breakpoint outlives the event: the host's variables are gone by the time
// a later Run finishes it, so it works on its own copies and writes nothing back.
TEST_F(ScriptCalls, AnEventHandlerPausedInsideGoesOnAtALaterRun) {
    Load("function keyed(sender, ref key) {\n"
         "  key = key + 1;\n"
         "  print key;\n"
         "}\n");
    Scripter->Run(0, "", 0);
    Handle("OnKeyPress", "keyed");
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 1));
    {
        char key = 'A';
        Gadget.OnKeyPress(&Gadget, key);
        EXPECT_EQ(key, 'A');
    }
    EXPECT_EQ(Scripter->GetScripterState(), ssPaused);
    EXPECT_TRUE(Printed.empty());
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Printed, std::vector<std::string>{"66"});
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);
    // Without the breakpoint the handler runs to its end and the host sees the change.
    Scripter->RemoveAllBreakpoints();
    char key = 'A';
    Gadget.OnKeyPress(&Gadget, key);
    EXPECT_EQ(key, 'B');
}

// A handler paused inside keeps its event's record objects until a later Run ends it. The host's
// records are gone by then, so the one passed by reference is the handler's own copy from the
// pause on, as a by-reference plain value is; the objects go when the handler ends.
TEST_F(ScriptCalls, AHandlerPausedInsideKeepsItsRecordParameters) {
    RegisterGadgetTypes();
    Load("function paired(copied, ref shared, mode, modes) {\n"
         "  print copied.A + shared.A;\n"
         "  shared.B = copied.B;\n"
         "  print shared.B;\n"
         "}\n");
    Scripter->Run(0, "", 0);
    Handle("OnPairs", "paired");
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 1));
    const int objects = Scripter->Scripter().ObjectList().Count();
    auto copied = std::make_unique<TGadgetPair>(TGadgetPair{3, 4});
    auto shared = std::make_unique<TGadgetPair>(TGadgetPair{5, 0});
    Gadget.OnPairs(*copied, *shared, TGadgetMode::gmOff, TGadgetModes{});
    ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
    copied.reset();
    shared.reset();
    Scripter->Run(0, "", 0);
    EXPECT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    EXPECT_EQ(Printed, (std::vector<std::string>{"8", "4"}));
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);
    EXPECT_EQ(Scripter->Scripter().ObjectList().Count(), objects);
}

// A host that makes a script object whose constructor stops at a breakpoint holds the object at
// once; a later Run finishes the constructor on that same object.
TEST_F(ScriptCalls, AConstructorPausedAtABreakpointFinishesAtALaterRun) {
    Load("class Point {\n"
         "  int x;\n"
         "  function Point(a) {\n"
         "    x = a * 2;\n"
         "  }\n"
         "}\n");
    ASSERT_TRUE(Scripter->Compile(false)) << Scripter->GetErrorDescription();
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 3));
    const TVOVVarRec five[] = {Int(5)};
    Variant point;
    Vov_rtti::CreateScriptObjectEx(*Scripter, "Point", five, point);
    ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(Vov_rtti::GetVovObjectPropertyAsString(point, "x"), "0");  // not yet set
    Scripter->Run(0, "", 0);
    EXPECT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);
    EXPECT_EQ(Vov_rtti::GetVovObjectProperty(point, "x").VInteger, 10);
}

void LeaveItPaused(TObject* object) { ++static_cast<TDebuggerLoop&>(*object).Calls; }

// A runner may return with the call still paused: events stay off until a later Run ends it.
TEST_F(ScriptCalls, ACallTheRunnerLeavesPausedOutlivesIt) {
    Load(ClickedAndTwice);
    Scripter->Run(0, "", 0);
    TDebuggerLoop loop;
    Scripter->AssignEventHandlerRunner(&LeaveItPaused, &loop);
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 4));
    Handle("OnClick", "clicked");
    const TVOVVarRec many[] = {Int(21)};
    Scripter->CallFunction("twice", many);
    EXPECT_EQ(loop.Calls, 1);
    EXPECT_EQ(Scripter->GetScripterState(), ssPaused);
    Gadget.OnClick(&Gadget);
    EXPECT_EQ(loop.Calls, 1);
    Scripter->Run(0, "", 0);  // to the breakpoint
    EXPECT_EQ(Scripter->GetScripterState(), ssPaused);
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);
    EXPECT_EQ(Scripter->GetLastResult().VInteger, 42);
    Scripter->RemoveAllBreakpoints();
    Gadget.OnClick(&Gadget);
    EXPECT_EQ(Printed, std::vector<std::string>{"click"});
}

// The last result belongs to the compiled program: after a reset there is none, also once a new
// program has symbols where the old result stood.
TEST_F(ScriptCalls, TheLastResultGoesWithTheCompiledProgram) {
    Load("function answer() { return 42; }\n");
    EXPECT_EQ(Scripter->CallFunction("answer", {}).VInteger, 42);
    EXPECT_EQ(Scripter->GetLastResult().VInteger, 42);
    Scripter->ResetScripter();
    EXPECT_TRUE(IsUndefined(Scripter->GetLastResult()));
    Load("int a = 1; int b = 2; int c = 3; int d = 4; int e = 5; int f = 6;\n"
         "function other() { return a + b + c + d + e + f; }\n");
    Scripter->Run(0, "", 0);
    EXPECT_TRUE(IsUndefined(Scripter->GetLastResult()));
}

// A host routine that calls back into the program it was called from.
ROvaVuzozude* RelayTarget = nullptr;
std::int32_t Relay(std::int32_t n) {
    Variant value(n);
    const TVOVVarRec arg[] = {Ref(value)};
    RelayTarget->CallFunction("twice", arg);
    return value.VInteger;
}

// A call made from inside a run cannot pause (the host's routine lies between), so it runs
// through a breakpoint in the routine, and its by-reference parameter reaches the host; the
// enclosing run still stops at its own breakpoints.
TEST_F(ScriptCalls, ACallFromInsideARunRunsThroughBreakpoints) {
    RegisterRoutine("function Relay(N: Integer): Integer;", MakeRoutineAdaptor<&Relay>(), -1, 0);
    RelayTarget = Scripter;
    Load("function twice(ref x) {\n"
         "  x = x * 2;\n"
         "}\n"
         "print Relay(21);\n"
         "print \"end\";\n");
    ASSERT_TRUE(Scripter->Compile(false));
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 1));
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 4));
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(Printed, std::vector<std::string>{"42"});
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Scripter->GetScripterState(), ssTerminated);
    EXPECT_EQ(Printed, (std::vector<std::string>{"42", "end"}));
    EXPECT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    RelayTarget = nullptr;
}

TEST_F(ScriptCalls, EventParametersOfEveryKindAreReadAndWrittenBack) {
    RegisterGadgetTypes();
    Load("function valued(sender, ref ratio, ref big, ref any, ref mode, ref modes) {\n"
         "  print ratio; print big; print any; print mode; print modes[0] + \"|\" + modes[1];\n"
         "  ratio = ratio * 2;\n  big = 12345678901;\n  any = \"changed\";\n  mode = \"gmAuto\";\n  modes = [\"gmOff\", \"gmAuto\"];\n"
         "}\n"
         "function paired(copied, ref shared, mode, modes) {\n"
         "  print copied.A + copied.B; print mode; print modes[0];\n"
         "  copied.A = 100; shared.B = shared.A * 10;\n"
         "}\n");
    Scripter->Run(0, "", 0);
    ASSERT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    Handle("OnValues", "valued");
    Handle("OnPairs", "paired");
    double ratio = 1.25;
    std::int64_t big = std::int64_t{1} << 40;
    Variant any(7);
    TGadgetMode mode = TGadgetMode::gmOn;
    TGadgetModes modes{TGadgetMode::gmOn, TGadgetMode::gmAuto};
    Gadget.OnValues(&Gadget, ratio, big, any, mode, modes);
    ASSERT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription() << " " << ::testing::PrintToString(Printed);
    EXPECT_EQ(Printed, (std::vector<std::string>{"1.25", "1099511627776", "7", "gmOn", "gmOn|gmAuto"}));
    EXPECT_EQ(ratio, 2.5);
    EXPECT_EQ(big, 12345678901);
    EXPECT_EQ(any.Text(), "changed");
    EXPECT_EQ(mode, TGadgetMode::gmAuto);
    EXPECT_EQ(modes, (TGadgetModes{TGadgetMode::gmOff, TGadgetMode::gmAuto}));

    // A record passed by value is the routine's own copy; one passed by reference is the host's.
    Printed.clear();
    TGadgetPair copied{3, 4}, shared{5, 0};
    Gadget.OnPairs(copied, shared, TGadgetMode::gmOff, TGadgetModes{TGadgetMode::gmAuto});
    ASSERT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    EXPECT_EQ(Printed, (std::vector<std::string>{"7", "gmOff", "gmAuto"}));
    EXPECT_EQ(copied.A, 3);
    EXPECT_EQ(shared.B, 50);
}

// A pointer argument for a record-typed parameter lets the routine work on the host's record; any
// other pointer arrives as its address. The parameter is by value again after the call.
TEST_F(ScriptCalls, PointerArgumentsReachTheHostsMemory) {
    RegisterGadgetTypes();
    Load("function grow(TGadgetPair p) { p.A = 70; return p.B; }\n"
         "function where(x) { return x; }\n");
    ASSERT_TRUE(Scripter->Compile(false)) << Scripter->GetErrorDescription() << " line " << Scripter->GetErrorLine();
    TGadgetPair pair{2, 5};
    const TVOVVarRec pointer = PointerTo(&pair);
    EXPECT_EQ(Scripter->CallFunction("grow", {&pointer, 1}).VInteger, 5);
    EXPECT_EQ(pair.A, 70);
    const Variant address = Scripter->CallFunction("where", {&pointer, 1});
    ASSERT_EQ(address.Type(), varInt64);
    EXPECT_EQ(address.VInt64, static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&pair)));
    const std::int32_t where = Scripter->GetMemberID("where");
    EXPECT_FALSE(Scripter->IsVarParameter(Scripter->GetParamID(where, 1)));
    // A by-value call afterwards still works on its own copy.
    const TVOVVarRec two[] = {Int(2)};
    EXPECT_EQ(Scripter->CallFunction("where", two).VInteger, 2);
}

// A host array in the engine's native layout, freed by its owner only.
struct THostInts {
    explicit THostInts(std::initializer_list<std::int32_t> values)
        : Elements(static_cast<std::int32_t*>(AllocateDynamicArray(static_cast<std::int32_t>(values.size()), 4))) {
        std::copy(values.begin(), values.end(), Elements);
    }
    ~THostInts() { FreeDynamicArrayBlock(Elements); }
    THostInts(const THostInts&) = delete;
    THostInts& operator=(const THostInts&) = delete;
    std::int32_t* Elements;
};

// A pointer argument for a parameter typed by a dynamic-array class is the host's array itself,
// from a host call and from an event: the routine reads its length and changes its elements in
// place, and the array outlives the objects that stood for it.
TEST_F(ScriptCalls, ADynamicArrayPointerArgumentIsTheHostsArray) {
    RegisterGadgetTypes();
    Load("function total(TGadgetInts a) { a[1] = a[0] + 5; return a[0] + a[1]; }\n"
         "function outside(TGadgetInts a) { return a[2]; }\n"
         "function filled(sender, TGadgetInts values) { values[0] = values[1] * 2; }\n");
    Scripter->Run(0, "", 0);
    ASSERT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription() << " line " << Scripter->GetErrorLine();
    THostInts values{10, 0};
    const TVOVVarRec pointer = PointerTo(values.Elements);
    const int objects = Scripter->Scripter().ObjectList().Count();
    EXPECT_EQ(Scripter->CallFunction("total", {&pointer, 1}).VInteger, 25);
    EXPECT_EQ(values.Elements[1], 15);
    EXPECT_EQ(Scripter->Scripter().ObjectList().Count(), objects);  // each call's object goes with it
    Scripter->CallFunction("outside", {&pointer, 1});
    EXPECT_EQ(Scripter->GetErrorDescription(), "Index out of range");
    Scripter->DiscardError();
    Handle("OnArrays", "filled");
    Gadget.OnArrays(&Gadget, values.Elements);
    ASSERT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    EXPECT_EQ(values.Elements[0], 30);
    EXPECT_EQ(DynamicArrayLength(values.Elements), 2);
    Scripter->ResetScripter();  // the objects go; the host's array stays
    EXPECT_EQ(values.Elements[0], 30);
}

// A call paused inside works on a copy of the host's array from then on, whether the array type
// is held through a pointer or by address: the host may free its array before the Run that
// finishes the call. The copy goes when the call ends or is dropped.
TEST_F(ScriptCalls, ACallPausedWithAnArrayArgumentWorksOnACopy) {
    RegisterGadgetTypes();
    RegisterDynamicArrayType("TGadgetCells", "Integer", -1, 0);
    DefinitionList->FindClassDefByName("TGadgetCells")->DynArrayByAddress = true;
    Load("function total(TGadgetInts a) {\n"
         "  a[1] = a[0] + 5;\n"
         "  return a[0] + a[1];\n"
         "}\n"
         "function cells(TGadgetCells a) {\n"
         "  a[1] = a[0] + 6;\n"
         "  return a[0] + a[1];\n"
         "}\n");
    ASSERT_TRUE(Scripter->Compile(false)) << Scripter->GetErrorDescription();
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 1));
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 5));
    const std::pair<const char*, std::int32_t> calls[] = {{"total", 25}, {"cells", 26}};
    for (const auto& [routine, expected] : calls) {
        auto values = std::make_unique<THostInts>(std::initializer_list<std::int32_t>{10, 0});
        const TVOVVarRec pointer = PointerTo(values->Elements);
        Scripter->CallFunction(routine, {&pointer, 1});
        ASSERT_EQ(Scripter->GetScripterState(), ssPaused) << routine;
        values.reset();
        Scripter->Run(0, "", 0);
        EXPECT_FALSE(Scripter->IsError()) << routine << ": " << Scripter->GetErrorDescription();
        EXPECT_EQ(Scripter->GetScripterState(), ssTerminated) << routine;
        EXPECT_EQ(Scripter->GetLastResult().VInteger, expected) << routine;
    }
    // A call left paused gives its object up at the next run-stage reset.
    THostInts more{1, 2};
    const TVOVVarRec again = PointerTo(more.Elements);
    const int objects = Scripter->Scripter().ObjectList().Count();
    Scripter->CallFunction("total", {&again, 1});
    ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(Scripter->Scripter().ObjectList().Count(), objects + 1);
    Scripter->SetScripterState(ssReadyToRun);
    EXPECT_EQ(Scripter->Scripter().ObjectList().Count(), objects);
}

// The fields of a host record are typed by their declared types, so typed arithmetic takes them.
TEST_F(ScriptCalls, HostRecordFieldsAreTypedOperands) {
    RegisterGadgetTypes();
    Load("function sum(TGadgetPair p) { return p.A * 10 + p.B; }\n"
         "function same(TGadgetPair p) { return p.A == p.B; }\n");
    ASSERT_TRUE(Scripter->Compile(false)) << Scripter->GetErrorDescription() << " line " << Scripter->GetErrorLine();
    TGadgetPair pair{2, 5};
    const TVOVVarRec pointer = PointerTo(&pair);
    EXPECT_EQ(Scripter->CallFunction("sum", {&pointer, 1}).VInteger, 25);
    EXPECT_FALSE(Scripter->CallFunction("same", {&pointer, 1}).VBoolean);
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
        if (name == "t") {
            EXPECT_TRUE(Scripter->IsLocalVariable(id));
        }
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

// A statement list's declarations go with it: a global, a class with a static field and a
// routine declared by one leave nothing that the next runs would initialise or find.
TEST_F(ScriptCalls, DeclarationsOfAStatementListGoWithIt) {
    Load("int s = 1;\nprint s;\n");
    ASSERT_TRUE(Scripter->Compile(false));
    Scripter->Run(0, "", 0);
    const std::int32_t symbols = Scripter->IDCount();
    for (const char* text : {"var z = 5; print z;", "class Q { static int k = 3; } print Q.k;",
                             "function g(int a) { return a + 1; } print g(2);"}) {
        EXPECT_TRUE(Scripter->EvalStatementList(text, "dezA")) << text;
        EXPECT_EQ(Scripter->IDCount(), symbols) << text;
        EXPECT_NO_THROW(Scripter->Run(0, "", 0)) << text;
        EXPECT_FALSE(Scripter->IsError()) << text << ": " << Scripter->GetErrorDescription();
    }
    Variant v;
    EXPECT_FALSE(Scripter->Eval("z", "dezA", v));
    EXPECT_EQ(Printed, (std::vector<std::string>{"1", "5", "1", "3", "1", "3", "1"}));
}

// A statement list reading an element of an array it makes and frees leaves the element's
// temporary pointing at freed memory: ending the list must not read it.
TEST_F(ScriptCalls, AStatementListReadingAnElementOfAnArrayItFreedEndsCleanly) {
    Load("function id(a) { return a; }\nint s = 0;\nprint s;\n");
    ASSERT_TRUE(Scripter->Compile(false));
    Scripter->Run(0, "", 0);
    EXPECT_TRUE(Scripter->EvalStatementList("s = s + id([1, 2])[1]; print s;", "dezA"));
    EXPECT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    EXPECT_EQ(Printed, (std::vector<std::string>{"0", "2"}));
}

// Paused in a routine that called itself, the routine is open once per frame: a global name is
// looked for past every one of them, and a parameter is the innermost frame's.
TEST_F(ScriptCalls, EvaluationInsideARecursionSeesGlobalsAndTheInnermostFrame) {
    Load("int k = 3;\nfunction f(int n) {\n  if (n == 0) return 0;\n  return 1 + f(n - 1);\n}\nprint f(3);\n");
    ASSERT_TRUE(Scripter->Compile(false));
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 3));
    Scripter->Run(0, "", 0);
    Scripter->Run(0, "", 0);
    ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
    Variant v;
    EXPECT_TRUE(Scripter->Eval("k", "dezA", v));
    EXPECT_EQ(v.VInteger, 3);
    EXPECT_TRUE(Scripter->Eval("n", "dezA", v));
    EXPECT_EQ(v.VInteger, 2);
    Scripter->RemoveAllBreakpoints();
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Printed, (std::vector<std::string>{"3"}));
}

}  // namespace
