// Host routines called from rows: wrapper-style routines through the method body and routines
// with a code address through the native call.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Interface.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineLock.h"
#include "framework/core/ReadWriteSync.h"
#include "script/engine/MethodBody.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypedAdaptor.h"
#include "script/engine/tests/ClassEngineStandIn.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionListView.h"
#include "script/host/HostCalls.h"
#include "script/host/Registration.h"
#include "script/host/tests/HostCallsFixture.h"

namespace {

// Parameter 0 twice plus parameter 1; parameter 0 is then set to 0 in the caller's cell.
void TwicePlus(TVOVMethodBody& body) {
    // The result is computed before the next line clears parameter 0; with 5 and 1 in the cells it
    // is 5 * 2 + 1 = 11. Swapping the two lines would give 1.
    body.Result->SetAsInteger(body.GetParameter(0).GetAsInteger() * 2 + body.GetParameter(1).GetAsInteger());
    body.GetParameter(0).SetAsInteger(0);
}

void Fails(TVOVMethodBody&) { throw std::runtime_error("the host routine failed"); }

extern "C" int HostAdd(int a, int b) { return a + b; }
extern "C" void HostBump(int* n) { *n += 1; }
// The argument is widened before the shift, since shifting a 32-bit int by 32 is undefined. For n
// = 2 the result is 8589934592, which needs more than 32 bits.
extern "C" std::int64_t HostBig(int n) { return std::int64_t{n} << 32; }
// The value lies above 2147483647, so reading the result as a signed 32-bit integer would turn it
// into -294967296.
extern "C" std::uint32_t HostHigh() { return 4000000000u; }
// A String result has no return value here: the address of the result's text pointer comes first,
// ahead of the declared parameters S and N.
extern "C" void HostRepeat(char** result, const char* text, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += text;
    // The new text is complete before the old result is released, so `text` is still readable
    // while it is being copied, even if both pointers name the same block. The slot then takes
    // over the new block.
    ReleaseNativeText(*result);
    *result = NewNativeText<char>(s);
}
extern "C" void HostThrows(int) { throw std::runtime_error("thrown by the host"); }
// Two 32-bit fields, registered with sizeof(TPair) as the record size. The test casts the script
// object's storage back to this type, so the registered size and this layout have to agree.
struct TPair {
    std::int32_t X, Y;
};
// For n = 2 this gives {2, 20}, whose fields HostPairSum later adds up to 22.
extern "C" TPair HostPair(int n) { return {n, n * 10}; }
extern "C" int HostPairSum(TPair p) { return p.X + p.Y; }

// Routines of our own framework, with C++ types.
std::string Repeat(const std::string& s, std::int32_t n) {
    std::string out;
    for (std::int32_t i = 0; i < n; ++i) out += s;
    return out;
}
void Grow(std::int32_t& n) { n *= 10; }
void FrameworkFails(std::int32_t) { throw Exception("the framework routine failed"); }

// A host class whose width a registered accessor shim reads through the current object.
class TBox : public TObject {
    TESS_CLASS(TBox)
public:
    // The starting value is part of the expected results: WidthPlus with 3 gives 10, and the width
    // shim answers 7.
    std::int32_t Width = 7;
};

// The record is built on the first call and shared afterwards, so its address can serve as the
// identity of the class.
const TClassInfo& TBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TBox>("TBox", &TObject::StaticClass());
    return info;
}

// A constructor wrapper: makes the host object the called script object stands for.
void MakeBox(TVOVMethodBody& body) { body.SetSelf(new TBox); }

// The shim can return just the width, so it leaves the scripter it saw here for the test to check
// after the call, when _Scripter() is null again.
TObject* ScripterSeenByBoxWidth = nullptr;
extern "C" std::int32_t BoxWidth() {
    ScripterSeenByBoxWidth = _Scripter();
    // The cast is unchecked. It holds because the shim is registered for TBox and the receiver's
    // wrapper carries a TBox.
    return static_cast<TBox*>(_Self())->Width;
}
extern "C" void BoxSetWidth(std::int32_t width) { static_cast<TBox*>(_Self())->Width = width; }

// The reference taken here is not given back, so a caller that passes an interface has to release
// it. Nil answers -1, which cannot be mistaken for a small reference count.
extern "C" std::int32_t CountedOnce(IInterface* intf) { return intf ? static_cast<std::int32_t>(intf->AddRef()) : -1; }

// An interface whose fourth table slot doubles its argument.
class TDoubler : public IInterface {
public:
    std::int32_t QueryInterface(const TGUID&, void**) override { return -1; }
    std::uint32_t AddRef() override { return ++Count; }
    // Counts down without deleting at zero, which lets the test keep the object on the stack and
    // compare exact counts.
    std::uint32_t Release() override { return --Count; }
    // The slot follows from the declaration order: it is the first new virtual after the three of
    // IInterface. The tests count slots from 1, so AddRef is 2, Release is 3 and this method is 4.
    // Adding a virtual above it would shift the index.
    virtual std::int32_t Twice(std::int32_t n) { return 2 * n; }
    std::uint32_t Count = 0;
};

TEST_F(HostCallsTest, WrapperRoutinesWorkOnTheCallersCellsWithDefaults) {
    TVOVMethodDefinition* twice = List().AddMethod3("TwicePlus", TwicePlus, 2, nullptr, true);
    // One default for two parameters belongs to the last one. A call with 5 alone therefore gives
    // 5 * 2 + 100 = 110.
    twice->Defaults.Add(Variant(100));
    const std::int32_t a = Var(Variant(5));
    const std::int32_t b = Var(Variant(1));
    const std::int32_t r = Var(Variant());
    EXPECT_EQ(Run(twice, {a, b}, r), "");
    EXPECT_EQ(VarToInteger(Value(r)), 11);
    EXPECT_EQ(VarToInteger(Value(a)), 0);  // the wrapper wrote the caller's cell
    // The first run left 0 in this cell. Without the reset the next result would be 100 instead of
    // 110.
    Engine.Symbols.PutVariant(a, Variant(5));
    EXPECT_EQ(Run(twice, {a}, r), "");
    EXPECT_EQ(VarToInteger(Value(r)), 110);
    // One argument was passed, yet the body counts two parameters: the filled-in default is
    // counted like a passed one.
    EXPECT_EQ(Calls.Body().ParamCount, 2);
    // The default covers the second parameter, so the first is still missing here. The next call
    // passes three arguments for two parameters and is refused as well.
    EXPECT_EQ(Run(twice, {}, r), "Not enough parameters");
    EXPECT_EQ(Run(twice, {a, b, b}, r), "Too many parameters");

    // What the routine throws is the run's error; the run ends there.
    TVOVMethodDefinition* fails = List().AddMethod3("Fails", Fails, 0, nullptr, true);
    EXPECT_EQ(Run(fails, {}, r), "the host routine failed");
    EXPECT_TRUE(Code.Terminated);
}

TEST_F(HostCallsTest, NativeRoutinesByDeclaredType) {
    const std::int32_t two = Var(Variant(2));
    const std::int32_t text = Var(Variant("ab"));
    const std::int32_t r = Var(Variant());
    TVOVMethodDefinition* add = List().AddMethod1("function HostAdd(A, B: Integer): Integer;", reinterpret_cast<void*>(&HostAdd), nullptr, true);
    EXPECT_EQ(Run(add, {two, Var(Variant(3.5))}, r), "");  // 3.5 rounds to 4 (halves to even)
    EXPECT_EQ(Value(r).VType, varInteger);
    EXPECT_EQ(VarToInteger(Value(r)), 6);

    TVOVMethodDefinition* bump = List().AddMethod1("procedure HostBump(var N: Integer);", reinterpret_cast<void*>(&HostBump), nullptr, true);
    const std::int32_t n = Var(Variant(41));
    // The result symbol is 0 because a procedure has none. The routine's effect is seen in the
    // argument's own cell, which goes from 41 to 42 and keeps its integer type.
    EXPECT_EQ(Run(bump, {n}, 0), "");
    EXPECT_EQ(Value(n).VType, varInteger);
    EXPECT_EQ(VarToInteger(Value(n)), 42);

    TVOVMethodDefinition* big = List().AddMethod1("function HostBig(N: Integer): Int64;", reinterpret_cast<void*>(&HostBig), nullptr, true);
    EXPECT_EQ(Run(big, {two}, r), "");
    // A 64-bit result arrives as a double. 2 shifted left by 32 is 8589934592, well below 2^53, so
    // the exact comparison is valid.
    EXPECT_EQ(Value(r).VType, varDouble);
    EXPECT_EQ(VarToDouble(Value(r)), 8589934592.0);
    TVOVMethodDefinition* high = List().AddMethod1("function HostHigh: Cardinal;", reinterpret_cast<void*>(&HostHigh), nullptr, true);
    EXPECT_EQ(Run(high, {}, r), "");
    EXPECT_EQ(Value(r).VType, varDouble);
    EXPECT_EQ(VarToDouble(Value(r)), 4000000000.0);

    TVOVMethodDefinition* repeat =
        List().AddMethod1("function HostRepeat(const S: String; N: Integer): String;", reinterpret_cast<void*>(&HostRepeat), nullptr, true);
    EXPECT_EQ(Run(repeat, {text, two}, r), "");
    EXPECT_EQ(VarToText(Value(r)), "abab");

    // A record result becomes a structure object of its type; a structure passes its record.
    TVOVClassDefinition* pairType = List().AddRecordType("TPair", sizeof(TPair), nullptr);
    // The record type goes into the engine before HostPair runs, because the call has to make an
    // object of that type for its result.
    pairType->AddToScripter(Engine);
    TVOVMethodDefinition* pair = List().AddMethod1("function HostPair(N: Integer): TPair;", reinterpret_cast<void*>(&HostPair), nullptr, true);
    EXPECT_EQ(Run(pair, {two}, r), "");
    ASSERT_TRUE(IsObject(Value(r)));
    const TZOVOrovuzObject* record = VariantToScriptObject(Value(r));
    // Stops the test here if the object has no storage, since the next line reads through the
    // pointer.
    ASSERT_NE(record->ExtraPtr, nullptr);
    EXPECT_EQ(static_cast<const TPair*>(record->ExtraPtr)->Y, 20);
    TVOVMethodDefinition* sum = List().AddMethod1("function HostPairSum(P: TPair): Integer;", reinterpret_cast<void*>(&HostPairSum), nullptr, true);
    // The record object gets a variable of its own, because `r` is also the result symbol of the
    // next call and is overwritten by the sum 2 + 20 = 22.
    const std::int32_t made = Var(Value(r));
    EXPECT_EQ(Run(sum, {made}, r), "");
    EXPECT_EQ(VarToInteger(Value(r)), 22);

    // A result symbol that is an alias writes through to the aliased variable.
    const std::int32_t aliased = Var(Variant(0));
    const std::int32_t alias = Var(Variant());
    Variant address;
    Engine.Symbols.GetAlias(aliased, address);
    Engine.Symbols.PutVariant(alias, address);
    EXPECT_EQ(Run(add, {two, two}, alias), "");
    EXPECT_EQ(VarToInteger(Value(aliased)), 4);
    // GetAddr shows the cell itself rather than what it refers to: the cell still holds the alias,
    // so the 4 went to the aliased variable and did not replace the link.
    EXPECT_TRUE(IsAlias(*Engine.Symbols.GetAddr(alias)));

    TVOVMethodDefinition* throws = List().AddMethod1("procedure HostThrows(N: Integer);", reinterpret_cast<void*>(&HostThrows), nullptr, true);
    EXPECT_EQ(Run(throws, {two}, 0), "thrown by the host");
    // HostAdd has no defaults, so one argument for two parameters is refused. This run also
    // follows one that ended in an exception, and starts afresh all the same.
    EXPECT_EQ(Run(add, {two}, r), "Not enough parameters");
}

// A native routine that takes any number of arguments is not counted beforehand: more arguments
// than the call tables hold are refused before any is taken.
TEST_F(HostCallsTest, ANativeRoutineOfAnyCountRefusesMoreArgumentsThanTheTablesHold) {
    TVOVMethodDefinition* add = List().AddMethod1("function HostAdd(A, B: Integer): Integer;", reinterpret_cast<void*>(&HostAdd), nullptr, true);
    // A count of -1 marks the routine as taking any number, which leaves the size of the call
    // tables as the limit that applies.
    add->ParamCount = -1;
    const std::int32_t one = Var(Variant(1));
    const std::int32_t r = Var(Variant(7));
    // One argument more than the tables hold, all naming the same variable, so a single check of
    // `one` shows that no argument was changed.
    const std::vector<std::int32_t> tooMany(TVOVHostCalls::kMaxParams + 1, one);
    EXPECT_EQ(Run(add, tooMany, r), "Too many parameters");
    EXPECT_TRUE(Code.Terminated);
    // The result variable began as 7 and still is 7, so the refusal came before anything was
    // written to it.
    EXPECT_EQ(VarToInteger(Value(r)), 7);
    EXPECT_EQ(VarToInteger(Value(one)), 1);
}

TEST_F(HostCallsTest, FrameworkRoutinesThroughTheirTypedAdaptors) {
    const std::int32_t text = Var(Variant("xy"));
    const std::int32_t three = Var(Variant(3));
    const std::int32_t r = Var(Variant());
    TVOVMethodDefinition* repeat =
        List().AddAdaptedMethod("function Repeat(const S: string; N: Integer): string;", MakeRoutineAdaptor<&Repeat>(), nullptr, nullptr, true);
    EXPECT_EQ(Run(repeat, {text, three}, r), "");
    EXPECT_EQ(VarToText(Value(r)), "xyxyxy");
    TVOVMethodDefinition* grow = List().AddAdaptedMethod("procedure Grow(var N: Integer);", MakeRoutineAdaptor<&Grow>(), nullptr, nullptr, true);
    // The adaptor carries the reference parameter back to the caller's cell, so `three` holds 30
    // from here on. The failing routine below gets that value but ignores it.
    EXPECT_EQ(Run(grow, {three}, 0), "");
    EXPECT_EQ(VarToInteger(Value(three)), 30);
    TVOVMethodDefinition* fails =
        List().AddAdaptedMethod("procedure FrameworkFails(N: Integer);", MakeRoutineAdaptor<&FrameworkFails>(), nullptr, nullptr, true);
    // An Exception of the framework ends the run with its message, just as a std::runtime_error
    // does for the native and wrapper routines.
    EXPECT_EQ(Run(fails, {three}, 0), "the framework routine failed");
}

// Subtraction depends on the order of its operands: 7 and 2 give 5, but swapped they would give
// -5, so arguments taken off the stack in the wrong order show up.
std::int32_t Difference(std::int32_t a, std::int32_t b) { return a - b; }
// Keeps the low eight bits: 300 is 256 + 44, so the result is 44.
std::uint8_t LowByte(std::int32_t n) { return static_cast<std::uint8_t>(n); }
std::int32_t WidthPlus(TBox* box, std::int32_t n) { return box->Width + n; }

// Routines whose values are all integers take a shorter way than the rest: they must get and give
// what the general way gives, arguments of other kinds converted as there.
TEST_F(HostCallsTest, IntegerRoutinesGetConvertedArgumentsAndNarrowResults) {
    TVOVMethodDefinition* difference = List().AddAdaptedMethod("function Difference(A, B: Integer): Integer;",
                                                               MakeRoutineAdaptor<&Difference>(), nullptr, nullptr, true);
    // The double and the string take turns among the operands, so conversion is tried in the first
    // and in the last position, next to plain integers and negative ones.
    const struct {
        Variant A, B;
        std::int32_t Expected;
    } cases[] = {
        {Variant(7), Variant(2), 5},
        {Variant(7.0), Variant(2), 5},
        {Variant(7), Variant(2.0), 5},  // the last argument is the one read last
        {Variant("7"), Variant(2), 5},
        {Variant(-5), Variant(-7), 2},
    };
    for (const auto& c : cases) {
        // Each case gets a new empty result variable, so a value left by the case before cannot
        // satisfy the check.
        const std::int32_t r = Var(Variant());
        EXPECT_EQ(Run(difference, {Var(c.A), Var(c.B)}, r), "");
        EXPECT_EQ(VarToInteger(Value(r)), c.Expected);
        // The call has to take both arguments off the stack whether or not they were converted; a
        // leftover would shift the arguments of later calls.
        EXPECT_EQ(Code.Stack.Count(), 0);
    }
    TVOVMethodDefinition* low =
        List().AddAdaptedMethod("function LowByte(N: Integer): Byte;", MakeRoutineAdaptor<&LowByte>(), nullptr, nullptr, true);
    // The variable starts with all bits set. If just the result's low byte were stored, it would
    // read -212 rather than 44.
    const std::int32_t r = Var(Variant(-1));
    EXPECT_EQ(Run(low, {Var(Variant(300))}, r), "");
    EXPECT_EQ(VarToInteger(Value(r)), 44);
}

TEST_F(HostCallsTest, IntegerMethodsGetTheirReceiversInstance) {
    TBox box;
    TZOVOrovuzObject* wrapper = Engine.Class("TBoxWrapper")->CreateScriptObject("");
    wrapper->SetInstance(&box);
    Variant receiver = ScriptObjectToVariant(wrapper);
    // The header declares N alone. The TBox pointer, first parameter of the C++ function, is
    // filled from the receiver's instance by the method adaptor.
    TVOVMethodDefinition* widthPlus = List().AddAdaptedMethod("function WidthPlus(N: Integer): Integer;",
                                                              MakeMethodAdaptor<&WidthPlus>(), nullptr, &TBox::StaticClass(), false);
    Variant three(3);
    Variant result;
    // No rows run in this test, so it pushes the argument itself, as a PUSH row would, and tells
    // CallHostSub the count. The result is 7 + 3 = 10.
    Code.Stack.Push(&three);
    Calls.CallHostSub(*widthPlus, &receiver, 1, &result);
    EXPECT_EQ(VarToInteger(result), 10);
    // The box is a local of this test, so it is detached before it goes out of scope and the
    // wrapper is not left with a dangling pointer.
    wrapper->SetInstance(nullptr);
}

TEST_F(HostCallsTest, ClassNameAndClassTypeAnswerForTheReceiver) {
    TVOVClassRec* shape = Engine.Class("TShape");
    // A recognisable text is put into the symbol of the class, so that the ClassType answer can be
    // traced to that symbol's value.
    Engine.Symbols.PutVariant(shape->ClassID, Variant("the class value"));
    Variant receiver = ScriptObjectToVariant(shape->CreateScriptObject(""));
    // These methods are registered without a code address; the Special mark tells CallHostSub
    // which answer to give from the receiver.
    auto special = [&](const char* header, TVOVFrameworkRoutine which) {
        TVOVMethodDefinition* m = List().AddMethod1(header, nullptr, nullptr, false);
        m->Special = which;
        return m;
    };
    Variant result;
    Calls.CallHostSub(*special("function ClassName: string;", TVOVFrameworkRoutine::frClassName), &receiver, 0, &result);
    EXPECT_EQ(VarToText(result), "TShape");
    Calls.CallHostSub(*special("function ClassType: TClass;", TVOVFrameworkRoutine::frClassType), &receiver, 0, &result);
    EXPECT_EQ(VarToText(result), "the class value");
}

TEST_F(HostCallsTest, AccessorShimsSeeTheirObjectAsTheCurrentOne) {
    TBox box;
    TZOVOrovuzObject* wrapper = Engine.Class("TBoxWrapper")->CreateScriptObject("");
    wrapper->SetInstance(&box);
    Variant receiver = ScriptObjectToVariant(wrapper);
    TVOVMethodDefinition* width = List().AddFakeMethod(&TBox::StaticClass(), "function GetWidth: Integer;", reinterpret_cast<void*>(&BoxWidth));
    Variant result;
    // The owner set here is what _Scripter() answers inside the shim, as the check on
    // ScripterSeenByBoxWidth shows.
    Calls.Owner = &box;
    Calls.CallHostSub(*width, &receiver, 0, &result);
    EXPECT_EQ(VarToInteger(result), 7);
    EXPECT_EQ(ScripterSeenByBoxWidth, &box);
    // The current-object pair is what it was before the call.
    EXPECT_EQ(_Self(), nullptr);
    EXPECT_EQ(_Scripter(), nullptr);
    // The object is no argument of the shim's own.
    TVOVMethodDefinition* setWidth =
        List().AddFakeMethod(&TBox::StaticClass(), "procedure SetWidth(Value: Integer);", reinterpret_cast<void*>(&BoxSetWidth));
    Variant twelve(12);
    Code.Stack.Push(&twelve);
    // The argument count is 1, for the width alone: the object reaches the shim through _Self(). A
    // procedure gets a null result pointer.
    Calls.CallHostSub(*setWidth, &receiver, 1, nullptr);
    EXPECT_EQ(box.Width, 12);
    // The engine-wide lock was given back.
    EngineLock().BeginWrite();
    EngineLock().EndWrite();
    wrapper->SetInstance(nullptr);
}

TEST_F(HostCallsTest, ConstructorsAdoptTheirObjectAndDestructorsFreeItOnce) {
    TZOVOrovuzObject* wrapper = Engine.Class("TBoxClass")->CreateScriptObject("");
    Variant receiver = ScriptObjectToVariant(wrapper);
    const std::int32_t made = Var(Variant());
    Code.ResetCompileStage();
    // CallHostSub is called directly below, so the current row has to be set by hand. The
    // constructor gets no result pointer, and the new object is delivered to the result symbol
    // `made` of this row.
    Code.N = Code.Add(OP_CALL, 0, 0, made);  // the row whose result receives the new object
    TVOVMethodDefinition* create = List().AddMethod3("Create", MakeBox, 0, nullptr, false);
    Calls.CallHostSub(*create, &receiver, 0, nullptr);
    ASSERT_NE(wrapper->Instance(), nullptr);
    EXPECT_EQ(wrapper->Instance()->ClassName(), "TBox");
    EXPECT_EQ(VariantToScriptObject(Value(made)), wrapper);

    TVOVMethodDefinition* destroy = List().AddMethod1("destructor Destroy;", reinterpret_cast<void*>(&HostBump), nullptr, false);
    // The kind is derived from the word "destructor" in the header, and the call below depends on
    // it.
    ASSERT_EQ(destroy->TypeSub, tsDestructor);
    Calls.CallHostSub(*destroy, &receiver, 0, nullptr);  // frees the box (the sanitizers see a leak or a second free)
    // The receiver is emptied by the call, so this variant no longer leads to an object whose
    // instance is gone.
    EXPECT_EQ(receiver.VType, varEmpty);
}

// Symbols of the engine's own registrations stand for their definitions in the engine's list.
TEST_F(HostCallsTest, HostBoundSymbolsOfTheEnginesOwnRegistrations) {
    TVOVDefinitionList local(false);
    // Takes Index 0 of the local list, which no symbol id can name, so that Answer and Counter get
    // indexes that can be named.
    local.AddConstant("Before", Variant(1), nullptr, true, ckNone, nullptr);
    TVOVConstantDefinition* answer = local.AddConstant("Answer", Variant(42), nullptr, true, ckNone, nullptr);
    std::int32_t counter = 5;
    TVOVVariableDefinition* variable = local.AddVariable("Counter", "Integer", &counter, nullptr, nullptr);
    TVOVDefinitionListView localView(local, Engine);
    // The symbols reach the local definitions through this view. It is a local of the test, so the
    // pointer is cleared again at the end, before the view goes away.
    Engine.Symbols.LocalDefinitions = &localView;
    answer->AddToScripter(Engine);
    variable->AddToScripter(Engine);
    const TVOVClassRec* root = Engine.Classes.GetRecord(0);
    const std::int32_t answerID = root->MemberList.GetMemberRec("Answer", false)->ID;
    const std::int32_t counterID = root->MemberList.GetMemberRec("Counter", false)->ID;
    // Symbols of the engine's own registrations have positive ids, unlike those of the shared
    // list, whose ids are negated indexes.
    ASSERT_GT(answerID, 0);
    Variant v;
    Engine.Symbols.GetValue(answerID, v);
    EXPECT_EQ(VarToInteger(v), 42);
    try {
        Engine.Symbols.PutValue(answerID, Variant(1));
        ADD_FAILURE() << "a constant was written";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "Cannot write read-only property Answer");
    }
    Engine.Symbols.PutValue(counterID, Variant(9));
    // The variable was registered by its address, so writing the symbol changes the C++ variable
    // itself.
    EXPECT_EQ(counter, 9);

    // The define and print rows hand on the host values too.
    std::vector<std::string> handed;
    Code.OnDefine = [&](const std::string& text) { handed.push_back("define " + text); };
    Code.OnPrint = [&](const std::string& text) { handed.push_back("print " + text); };
    Code.ResetCompileStage();
    Code.Add(OP_DEFINE, answerID, 0, 0);
    Code.Add(OP_PRINT, counterID, 0, 0);
    Code.Add(OP_HALT, 0, 0, 0);
    const std::string error = Execute();
    // Counter prints as 9 because of the write above. The error text is attached so that a failed
    // run explains itself.
    EXPECT_EQ(handed, (std::vector<std::string>{"define 42", "print 9"})) << error;
    Engine.Symbols.LocalDefinitions = nullptr;
}

TEST_F(HostCallsTest, InterfaceMethodsByTableSlot) {
    TDoubler doubler;
    TZOVOrovuzObject* wrapper = Engine.Class("TDoublerIntf")->CreateScriptObject("");
    wrapper->SetIntf(&doubler);
    // The count is taken after SetIntf, which may hold a reference of its own; the checks below
    // compare with this value instead of assuming a number.
    const std::uint32_t counted = doubler.Count;
    Variant receiver = ScriptObjectToVariant(wrapper);
    // Makes an interface method without a code address: the call finds its target through the
    // object's table, with the index counted from 1.
    auto slot = [&](const char* header, int index) {
        TVOVMethodDefinition* m = List().AddMethod1(header, nullptr, nullptr, false);
        m->IsInterfaceMethod = true;
        m->IntfMethodIndex = index;
        return m;
    };
    Variant result;
    Calls.CallHostSub(*slot("function _AddRef: Integer;", 2), &receiver, 0, &result);
    EXPECT_EQ(doubler.Count, counted + 1);
    EXPECT_EQ(VarToInteger(result), static_cast<std::int32_t>(counted + 1));
    Calls.CallHostSub(*slot("function _Release: Integer;", 3), &receiver, 0, &result);
    EXPECT_EQ(doubler.Count, counted);
    Variant n(21);
    Code.Stack.Push(&n);
    Calls.CallHostSub(*slot("function Twice(N: Integer): Integer;", 4), &receiver, 1, &result);
    EXPECT_EQ(VarToInteger(result), 42);

    // As an argument the object hands over its interface; anything else hands over nil.
    TVOVMethodDefinition* countedOnce =
        List().AddMethod1("function CountedOnce(I: IInterface): Integer;", reinterpret_cast<void*>(&CountedOnce), nullptr, true);
    Code.Stack.Push(&receiver);
    Calls.CallHostSub(*countedOnce, nullptr, 1, &result);
    EXPECT_EQ(VarToInteger(result), static_cast<std::int32_t>(counted + 1));
    // Gives back the reference that CountedOnce took and kept.
    doubler.Release();
    // The integer 21 is passed where an interface is declared, so the routine receives nil and
    // answers -1.
    Code.Stack.Push(&n);
    Calls.CallHostSub(*countedOnce, nullptr, 1, &result);
    EXPECT_EQ(VarToInteger(result), -1);
    // Detached while the doubler still exists, since it is a local of this test and the wrapper
    // must not release it later.
    wrapper->SetIntf(nullptr);
}

}  // namespace
