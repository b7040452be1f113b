// Host calls that hand objects across: interfaces asked for and returned, interface classes as
// GUIDs, class references, dynamic arrays and script arrays as native storage.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/tests/HostCallsFixture.h"

namespace {

constexpr TGUID kThingID{0x7e551001u, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
// Answered by the thing, but no script class stands for it.
constexpr TGUID kBareID{0x7e551002u, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr TGUID kUnknownID{0x7e551003u, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};

// A COM-layout object that answers IThing and the bare interface with itself. It outlives the
// engines of the tests (which release their references when they go).
class TThing : public IInterface {
public:
    std::int32_t QueryInterface(const TGUID& iid, void** object) override {
        if (iid == kThingID || iid == kBareID) {
            AddRef();
            *object = this;
            return S_OK_CODE;
        }
        *object = nullptr;
        return E_NOINTERFACE_CODE;
    }
    std::uint32_t AddRef() override { return ++Count; }
    std::uint32_t Release() override { return --Count; }
    std::uint32_t Count = 0;
};

TThing First;
TThing Second;

extern "C" void HostMakeThing(IInterface** result) {
    First.AddRef();
    *result = &First;
}

// Replaces the interface it is given by the second thing, as a routine with a var parameter does.
extern "C" void HostSwapThing(IInterface** thing) {
    Second.AddRef();
    if (*thing) (*thing)->Release();
    *thing = &Second;
}

extern "C" void HostSwapThingAndFail(IInterface** thing) {
    HostSwapThing(thing);
    throw std::runtime_error("swap failed");
}

// Hands out the first thing for its GUID, as a routine with an untyped out parameter does.
extern "C" void HostGetThing(const TGUID* iid, IInterface** thing) {
    if (!(*iid == kThingID)) return;
    First.AddRef();
    *thing = &First;
}

// A new array 1..n in the dynamic-array layout (nil for 0), owned by whoever takes the result.
extern "C" void HostCounting(void** result, std::int32_t n) {
    if (n == 0) {
        *result = nullptr;
        return;
    }
    auto* items = static_cast<std::int32_t*>(AllocateDynamicArray(n, sizeof(std::int32_t)));
    (reinterpret_cast<TVOVDynamicArrayHeader*>(items) - 1)->RefCount = 1;
    for (std::int32_t i = 0; i < n; ++i) items[i] = i + 1;
    *result = items;
}

// An array the host keeps a reference of its own to while handing it out.
void* SharedArray = nullptr;
extern "C" void HostShared(void** result) {
    ++(static_cast<TVOVDynamicArrayHeader*>(SharedArray) - 1)->RefCount;
    *result = SharedArray;
}

// Replaces the array it is given by 1..n, as a routine that sets the length of a var array does:
// its reference to the old array is given up. A negative n leaves the array alone; 99 replaces
// it and then fails.
extern "C" void HostRefill(void** array, std::int32_t n) {
    if (n < 0) return;
    if (DropDynamicArrayReference(*array)) FreeDynamicArrayBlock(*array);
    HostCounting(array, n);
    if (n == 99) throw std::runtime_error("refill failed");
}

extern "C" std::int32_t HostSum(const std::int32_t* items) {
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < DynamicArrayLength(items); ++i) sum += items[i];
    return sum;
}

// An open array of texts: ten per element plus the length of the first text.
extern "C" std::int32_t HostTextsMeasure(const char* const* items, std::int64_t high) {
    return static_cast<std::int32_t>(high + 1) * 10 + static_cast<std::int32_t>(NativeTextOf(items[0]).size());
}

extern "C" void HostFill(std::int32_t* buffer, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) buffer[i] = (i + 1) * 10;
}

extern "C" void HostNextWide(char16_t* c) { ++*c; }

extern "C" std::uint32_t HostWithZero(std::uint32_t set) { return set | 1u; }

extern "C" void* HostHandle() { return reinterpret_cast<void*>(std::intptr_t{0x1234}); }

class TCrate : public TObject {
    TESS_CLASS(TCrate)
};

const TClassInfo& TCrate::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCrate>("TCrate", &TObject::StaticClass());
    return info;
}

extern "C" const void* HostCrateClass() { return &TCrate::StaticClass(); }

std::string NameOfClass(TClass cls) { return cls ? cls->Name : "nil"; }

class HostCallObjects : public HostCallsTest {
protected:
    TVOVMethodDefinition* Native(const char* header, auto routine) {
        return List().AddMethod1(header, reinterpret_cast<void*>(routine), nullptr, true);
    }
    // A script object of the class `name` (a host interface, record or array type) holding `intf`.
    Variant Object(const std::string& name, IInterface* intf = nullptr) {
        TZOVOrovuzObject* object = Engine.ClassList().FindClassByName(name)->CreateScriptObject("");
        if (intf) object->SetIntf(intf);
        return ScriptObjectToVariant(object);
    }
    const TZOVOrovuzObject* ObjectOf(std::int32_t id) { return LiveScriptObject(Value(id)); }
};

TEST_F(HostCallObjects, QueryInterfaceWrapsTheAnswerOrGivesTheMissingInterfaceCode) {
    List().AddRecordType("TGUID", sizeof(TGUID), nullptr)->AddToScripter(Engine);
    List().AddInterfaceType("IThing", kThingID, "", TGUID(), nullptr)->AddToScripter(Engine);
    TVOVMethodDefinition* query =
        List().AddMethod1("function QueryInterface(const IID: TGUID; out Obj): HResult; stdcall;", nullptr, nullptr, false);
    query->IsInterfaceMethod = true;
    query->IntfMethodIndex = 1;
    const std::uint32_t before = First.Count;
    Variant receiver = Object("IThing", &First);
    const std::int32_t obj = Var(Variant("untouched"));
    const std::int32_t code = Var(Variant());
    auto ask = [&](const Variant& iid) {
        Variant argument = iid;
        Variant* target = Engine.Symbols.GetAddr(obj);
        Code.Stack.Push(&argument);
        Code.Stack.Push(target);
        Calls.CallHostSub(*query, &receiver, 2, Engine.Symbols.GetAddr(code));
        return VarToInteger(Value(code));
    };

    // The interface class stands for its GUID; the answer is wrapped as that class.
    EXPECT_EQ(ask(Object("IThing")), S_OK_CODE);
    ASSERT_NE(ObjectOf(obj), nullptr);
    EXPECT_EQ(ObjectOf(obj)->ClassRec->Name, "IThing");
    EXPECT_EQ(ObjectOf(obj)->Intf(), &First);
    EXPECT_EQ(First.Count, before + 2);  // the receiver's reference and the answer's wrapper

    // An answer no script class can wrap is a missing interface and holds no reference; a GUID
    // given as a record that is not answered is one too.
    Engine.Symbols.PutVariant(obj, Variant("untouched"));
    Variant bare = Object("TGUID");
    std::memcpy(LiveScriptObject(bare)->ExtraPtr, &kBareID, sizeof(TGUID));
    EXPECT_EQ(ask(bare), E_NOINTERFACE_CODE);
    Variant unknown = Object("TGUID");
    std::memcpy(LiveScriptObject(unknown)->ExtraPtr, &kUnknownID, sizeof(TGUID));
    EXPECT_EQ(ask(unknown), E_NOINTERFACE_CODE);
    EXPECT_EQ(VarToText(Value(obj)), "untouched");
    EXPECT_EQ(First.Count, before + 2);
}

TEST_F(HostCallObjects, InterfaceResultsAndByReferenceInterfacesAreWrappedAndCounted) {
    List().AddInterfaceType("IThing", kThingID, "", TGUID(), nullptr)->AddToScripter(Engine);
    const std::uint32_t first = First.Count;
    const std::uint32_t second = Second.Count;
    const std::int32_t r = Var(Variant());
    EXPECT_EQ(Run(Native("function HostMakeThing: IThing;", &HostMakeThing), {}, r), "");
    ASSERT_NE(ObjectOf(r), nullptr);
    EXPECT_EQ(ObjectOf(r)->ClassRec->Name, "IThing");
    EXPECT_EQ(ObjectOf(r)->Intf(), &First);
    EXPECT_EQ(First.Count, first + 1);  // only the wrapper's: the call's own reference was given back

    TVOVMethodDefinition* swap = Native("procedure HostSwapThing(var I: IThing);", &HostSwapThing);
    EXPECT_EQ(Run(swap, {r}, 0), "");
    EXPECT_EQ(ObjectOf(r)->Intf(), &Second);
    EXPECT_EQ(First.Count, first + 1);  // the old wrapper still holds its reference until it goes
    EXPECT_EQ(Second.Count, second + 1);
    // Given back unchanged, the variable keeps its object.
    const TZOVOrovuzObject* kept = ObjectOf(r);
    EXPECT_EQ(Run(swap, {r}, 0), "");
    EXPECT_EQ(ObjectOf(r), kept);
    EXPECT_EQ(Second.Count, second + 1);

    // An interface class given for a GUID names the class an untyped interface comes back as.
    List().AddRecordType("TGUID", sizeof(TGUID), nullptr)->AddToScripter(Engine);
    const std::int32_t got = Var(Variant());
    EXPECT_EQ(Run(Native("procedure HostGetThing(const IID: TGUID; out Obj);", &HostGetThing), {Var(Object("IThing")), got}, 0), "");
    ASSERT_NE(ObjectOf(got), nullptr);
    EXPECT_EQ(ObjectOf(got)->ClassRec->Name, "IThing");
    EXPECT_EQ(ObjectOf(got)->Intf(), &First);
    EXPECT_EQ(First.Count, first + 2);

    // A routine that replaces the interface and then fails: the variable keeps its object and
    // the interface the routine stored is given back.
    EXPECT_EQ(Run(Native("procedure HostSwapThingAndFail(var I: IThing);", &HostSwapThingAndFail), {got}, 0), "swap failed");
    EXPECT_EQ(ObjectOf(got)->Intf(), &First);
    EXPECT_EQ(First.Count, first + 2);
    EXPECT_EQ(Second.Count, second + 1);
}

TEST_F(HostCallObjects, DynamicArraysComeBackAsObjectsAndGoOutAsTheirStorage) {
    List().AddDynamicArrayType("TIntArray", "Integer", nullptr)->AddToScripter(Engine);
    TVOVMethodDefinition* counting = Native("function HostCounting(N: Integer): TIntArray;", &HostCounting);
    TVOVMethodDefinition* sum = Native("function HostSum(A: TIntArray): Integer;", &HostSum);
    const std::int32_t array = Var(Variant());
    const std::int32_t r = Var(Variant());
    EXPECT_EQ(Run(counting, {Var(Variant(4))}, array), "");
    ASSERT_NE(ObjectOf(array), nullptr);
    EXPECT_EQ(ObjectOf(array)->ClassRec->Name, "TIntArray");
    EXPECT_EQ(DynamicArrayLength(ObjectOf(array)->ExtraPtr), 4);
    EXPECT_EQ(Run(sum, {array}, r), "");
    EXPECT_EQ(VarToInteger(Value(r)), 10);
    EXPECT_EQ(ObjectOf(array)->ClassRec->Name, "TIntArray");  // passed as storage, left as it was

    // A nil array is a new empty object.
    EXPECT_EQ(Run(counting, {Var(Variant(0))}, array), "");
    ASSERT_NE(ObjectOf(array), nullptr);
    EXPECT_EQ(ObjectOf(array)->ExtraPtr, nullptr);
    EXPECT_EQ(Run(sum, {array}, r), "");
    EXPECT_EQ(VarToInteger(Value(r)), 0);

    // An array the host shares outlives the object that took a reference to it.
    SharedArray = AllocateDynamicArray(2, sizeof(std::int32_t));
    (static_cast<TVOVDynamicArrayHeader*>(SharedArray) - 1)->RefCount = 1;
    EXPECT_EQ(Run(Native("function HostShared: TIntArray;", &HostShared), {}, array), "");
    EXPECT_EQ((static_cast<TVOVDynamicArrayHeader*>(SharedArray) - 1)->RefCount, 2);
    Engine.ObjectList().RemoveObject(Value(array));
    EXPECT_EQ((static_cast<TVOVDynamicArrayHeader*>(SharedArray) - 1)->RefCount, 1);
    FreeDynamicArrayBlock(SharedArray);
}

TEST_F(HostCallObjects, AByReferenceDynamicArrayTheRoutineReplacesComesBack) {
    List().AddDynamicArrayType("TIntArray", "Integer", nullptr)->AddToScripter(Engine);
    TVOVMethodDefinition* refill = Native("procedure HostRefill(var A: TIntArray; N: Integer);", &HostRefill);
    const std::int32_t array = Var(Object("TIntArray"));
    const auto items = [&] {
        const auto* data = static_cast<const std::int32_t*>(ObjectOf(array)->ExtraPtr);
        return std::vector<std::int32_t>(data, data + DynamicArrayLength(data));
    };
    const auto count = [&] { return (static_cast<const TVOVDynamicArrayHeader*>(ObjectOf(array)->ExtraPtr) - 1)->RefCount; };
    const auto refillTo = [&](std::int32_t n) { return Run(refill, {array, Var(Variant(n))}, 0); };

    EXPECT_EQ(refillTo(3), "");  // an empty object is given the new array
    EXPECT_EQ(items(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(count(), 1);
    const void* kept = ObjectOf(array)->ExtraPtr;
    EXPECT_EQ(refillTo(-1), "");  // left alone: the same array, the call's reference given back
    EXPECT_EQ(ObjectOf(array)->ExtraPtr, kept);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(refillTo(2), "");  // the old array is freed once (the sanitizers check)
    EXPECT_EQ(items(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(refillTo(99), "refill failed");  // the array made before the failure is not kept
    EXPECT_EQ(items(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(count(), 1);

    // An array the host shares stays the host's.
    SharedArray = AllocateDynamicArray(2, sizeof(std::int32_t));
    (static_cast<TVOVDynamicArrayHeader*>(SharedArray) - 1)->RefCount = 1;
    EXPECT_EQ(Run(Native("function HostShared: TIntArray;", &HostShared), {}, array), "");
    EXPECT_EQ(refillTo(1), "");
    EXPECT_EQ(items(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ((static_cast<TVOVDynamicArrayHeader*>(SharedArray) - 1)->RefCount, 1);
    FreeDynamicArrayBlock(SharedArray);

    // So does the storage of a host variable, which the object never owned.
    void* host = AllocateDynamicArray(3, sizeof(std::int32_t));
    TZOVOrovuzObject* object = LiveScriptObject(Value(array));
    object->FreeExtraPtr();
    object->ExtraPtr = host;
    object->DontFree = true;
    EXPECT_EQ(refillTo(2), "");
    EXPECT_EQ(items(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(object->DontFree);
    EXPECT_EQ(DynamicArrayLength(host), 3);
    FreeDynamicArrayBlock(host);

    EXPECT_EQ(refillTo(0), "");
    EXPECT_EQ(ObjectOf(array)->ExtraPtr, nullptr);
}

TEST_F(HostCallObjects, AnUntypedParameterTakesAScriptArraysElementsInPlace) {
    Engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray);
    const std::int32_t bounds[] = {2};
    const std::int32_t array = Var(NewScriptArray(Engine, bounds, typeINTEGER));
    EXPECT_EQ(Run(Native("procedure HostFill(var Buffer; Count: Integer);", &HostFill), {array, Var(Variant(3))}, 0), "");
    for (std::int32_t i = 0; i < 3; ++i) {
        const std::int32_t index[] = {i};
        EXPECT_EQ(VarToInteger(VovArrayOf(Value(array))->Get(index)), (i + 1) * 10);
    }
}

// The call's native copy of a nested script array goes when the call ends, inner arrays with it
// (LeakSanitizer), none of them released as a text (ASan).
TEST_F(HostCallObjects, AnOpenArrayHoldingInnerArraysIsGivenBackWhole) {
    Engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray);
    const std::int32_t r = Var(Variant());
    const Variant nested = Engine.ArrayOf({Variant("abc"), Engine.ArrayOf({Variant("d"), Engine.ArrayOf({Variant("e")})})});
    EXPECT_EQ(Run(Native("function HostTextsMeasure(const A: array of string): Integer;", &HostTextsMeasure), {Var(nested)}, r), "");
    EXPECT_EQ(VarToInteger(Value(r)), 23);
}

TEST_F(HostCallObjects, SetsGoOutAndComeBackAsScriptArrays) {
    Engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray);
    const std::int32_t r = Var(Variant());
    EXPECT_EQ(Run(Native("function HostWithZero(S: Set): Set;", &HostWithZero), {Var(Engine.ArrayOf({Variant(3), Variant(5)}))}, r), "");
    const TVOVArray* members = VovArrayOf(Value(r));
    ASSERT_NE(members, nullptr);
    std::vector<std::int32_t> seen;
    for (std::int32_t i = 0; i < members->GetLength(); ++i) {
        const std::int32_t index[] = {i};
        seen.push_back(VarToInteger(const_cast<TVOVArray*>(members)->Get(index)));
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 3, 5}));
}

TEST_F(HostCallObjects, ClassReferencesAreTheFrameworkClassesOfTheObjectsClassNames) {
    RegisterClass(&TCrate::StaticClass());
    TVOVMethodDefinition* name = RegisterAdapted("function NameOfClass(C: TClass): string;", MakeRoutineAdaptor<&NameOfClass>());
    const std::int32_t r = Var(Variant());
    struct TCase {
        Variant Argument;
        const char* Expected;
    };
    const TCase cases[] = {
        {ScriptObjectToVariant(Engine.Class("TCrate")->CreateScriptObject("")), "TCrate"},
        {ScriptObjectToVariant(Engine.Class("TNotAFrameworkClass")->CreateScriptObject("")), "nil"},
        {Variant(), "nil"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Run(name, {Var(c.Argument)}, r), "");
        EXPECT_EQ(VarToText(Value(r)), c.Expected);
    }
    UnRegisterClass(&TCrate::StaticClass());
}

// A class method registered on the root class runs for the class the script called it on.
TEST_F(HostCallObjects, ClassMethodsTakeTheReceiversHostClass) {
    TVOVMethodDefinition* named = List().AddAdaptedMethod(
        "class function Named: string;", MakeClassAdaptor<[](TClass cls) { return std::string(cls->Name); }>(), nullptr,
        &TObject::StaticClass(), true);
    Variant crates = ScriptObjectToVariant(Engine.HostClass(&TCrate::StaticClass())->CreateClassObject());
    Variant result;
    Calls.CallHostSub(*named, &crates, 0, &result);
    EXPECT_EQ(VarToText(result), "TCrate");
}

TEST_F(HostCallObjects, PointerAndClassResultsByWhatTheyHold) {
    const std::int32_t r = Var(Variant());
    EXPECT_EQ(Run(Native("function HostHandle: TWindowHandle;", &HostHandle), {}, r), "");
    EXPECT_EQ(VarToInt64(Value(r)), 0x1234);  // a type the engine does not know: its number

    // A framework class is its class object once the engine has its record, else its address.
    TVOVMethodDefinition* crateClass = Native("function HostCrateClass: Pointer;", &HostCrateClass);
    EXPECT_EQ(Run(crateClass, {}, r), "");
    EXPECT_EQ(VarToInt64(Value(r)), reinterpret_cast<std::intptr_t>(&TCrate::StaticClass()));
    Engine.HostClass(&TCrate::StaticClass());
    EXPECT_EQ(Run(crateClass, {}, r), "");
    ASSERT_NE(ObjectOf(r), nullptr);
    EXPECT_EQ(ObjectOf(r)->HostClass, &TCrate::StaticClass());
}

TEST_F(HostCallObjects, AWideCharacterComesBackAsAText) {
    const std::int32_t c = Var(Variant(std::u16string_view(u"\u3042")));
    EXPECT_EQ(Run(Native("procedure HostNextWide(var C: WideChar);", &HostNextWide), {c}, 0), "");
    EXPECT_EQ(VarToOleText(Value(c)), u"\u3043");
}

}  // namespace
