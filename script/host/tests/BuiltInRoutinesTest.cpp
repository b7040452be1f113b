// The built-in routines called as the engine calls a wrapper-style routine: arguments in cells,
// the result in a cell, over the start-up definitions entered into a bare engine.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <initializer_list>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantConvert.h"
#include "framework/platform/ProcessStatus.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/IOResult.h"
#include "script/engine/MethodBody.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"
#include "script/host/DefinitionList.h"
#include "script/host/DefinitionListView.h"
#include "script/host/HostStartup.h"

namespace {

// The start-up steps, made before and undone after the engine.
struct StartUp {
    // The engine base comes up first and goes down last, so the host definitions exist only while
    // it is up.
    StartUp() {
        InitEngineBase();
        InitHostDefinitions();
    }
    ~StartUp() {
        FinishHostDefinitions();
        FinishEngineBase();
    }
};

class BuiltIns : public ::testing::Test {
protected:
    // Runs after all members are built, so the start-up steps are done and DefinitionList is
    // filled. The class found is used without a check, so start-up must have registered it.
    // Without this step the engine would not know the class that VovArray makes its objects of.
    BuiltIns() { DefinitionList->FindClassDef(&TVOVArray::StaticClass())->AddToScripter(Engine); }
    // Calls the routine with the cells as arguments and returns the result cell.
    Variant Call(const std::string& name, std::initializer_list<Variant*> args) {
        // Lookup compares names case-sensitively and the null owner means the top level, so a test
        // must spell a routine exactly as it was registered.
        auto* def = static_cast<TVOVMethodDefinition*>(DefinitionList->Lookup(name, dkMethod, nullptr));
        if (!def) throw Exception("no routine " + name);
        TVOVMethodBody body(&Engine);
        body.Clear();
        body.ParamCount = static_cast<std::int32_t>(args.size());
        int i = 0;
        // Each parameter gets the address of the caller's own cell, not a copy. A routine that
        // assigns to its argument therefore changes the test's variable, which the Destroy and
        // SetLength tests depend on.
        for (Variant* cell : args) body.GetParameter(i++).Cell = cell;
        Variant result;
        body.Result->Cell = &result;
        body.Name = def->Name;
        def->Proc(body);
        return result;
    }
    // The address taken is that of this function's own copy, so whatever the routine does to its
    // argument is lost to the caller. Tests that look at the changed variable use the form with a
    // list of pointers.
    Variant Call(const std::string& name, Variant arg) { return Call(name, {&arg}); }

    // The order of these members matters: they are built from top to bottom and destroyed from
    // bottom to top. View receives a reference to Engine before Engine is constructed, so its
    // constructor must not use the engine. Up comes first so that the definitions are there before
    // the view and are dropped after the engine.
    StartUp Up;
    TVOVDefinitionListView View{*DefinitionList, Engine};
    TClassEngineStandIn Engine{&View};
};

}  // namespace

TEST_F(BuiltIns, AreRegisteredInTheirOrderWithTheirCounts) {
    const char* names[] = {"VovArray", "Dump", "IOResult", "ScriptObjectListCount", "Destroy", "GetTickCount",
                           "GetTotalAllocated", "Sleep", "DoNotDestroy", "Assigned", "Keep", "CreateArray",
                           "Length", "SetLength", "HasProperty", "PropExists", "toInteger", "toString", "toNumber",
                           "toBoolean", "isUndefined", "isString", "isNumber", "isBoolean", "isObject",
                           "isVovArray", "isVBArray"};
    // Goes entry by entry with the names above, so a routine added to one list needs its count at
    // the same place in the other. -1 accepts any number of arguments; SetLength and PropExists
    // are the two that take 2.
    const std::int32_t counts[] = {-1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t lastIndex = -1;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        auto* def = static_cast<TVOVMethodDefinition*>(DefinitionList->Lookup(names[i], dkMethod, nullptr));
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->ParamCount, counts[i]);
        EXPECT_TRUE(def->Modifiers & ModifierBit(modSTATIC));
        // Indexes must rise from name to name but may leave gaps, so other definitions may lie
        // between the routines. The start value -1 lets the first one have Index 0.
        EXPECT_GT(def->Index, lastIndex);
        lastIndex = def->Index;
    }
}

TEST_F(BuiltIns, ConversionsAndTypeTests) {
    Variant array = Call("VovArray", Variant(2));
    struct Case {
        const char* Name;
        Variant Arg;
        Variant Expected;
    };
    // The rows fix some less obvious answers: an empty and a null value both count as undefined
    // but 0 does not, the length of the number 12345 is that of its text, and Assigned is false
    // for a plain number such as 7.
    const Case cases[] = {
        {"toInteger", Variant("42"), Variant(42)},
        {"toInteger", Variant(3.2), Variant(3)},
        {"toString", Variant(12), Variant("12")},
        {"toNumber", Variant("2.5"), Variant(2.5)},
        {"toBoolean", Variant(0), Variant(false)},
        {"toBoolean", Variant("x"), Variant(true)},
        {"isUndefined", Variant(), Variant(true)},
        {"isUndefined", Variant::Null(), Variant(true)},
        {"isUndefined", Variant(0), Variant(false)},
        {"isString", Variant("a"), Variant(true)},
        {"isString", Variant(1), Variant(false)},
        {"isNumber", Variant(1.5), Variant(true)},
        {"isNumber", Variant("1"), Variant(false)},
        {"isBoolean", Variant(true), Variant(true)},
        {"isObject", array, Variant(true)},
        {"isObject", Variant(1), Variant(false)},
        {"isVovArray", array, Variant(true)},
        {"isVovArray", Variant("a"), Variant(false)},
        {"isVBArray", Call("CreateArray", Variant(1)), Variant(true)},
        {"isVBArray", array, Variant(false)},
        {"Length", Variant("abc"), Variant(3)},
        {"Length", Variant(12345), Variant(5)},
        {"Length", Variant(), Variant(0)},
        {"Assigned", Variant(7), Variant(false)},
        {"Assigned", array, Variant(true)},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + ", row " + std::to_string(++row));
        const Variant result = Call(c.Name, c.Arg);
        // The type is checked apart from the text, because 42 and "42" read the same once turned
        // into text.
        EXPECT_EQ(result.Type(), c.Expected.Type());
        EXPECT_EQ(VarToText(result), VarToText(c.Expected));
    }
}

TEST_F(BuiltIns, ArraysOfBothKinds) {
    Variant three = 3, two = 2;
    // The arguments are the sizes of the dimensions in order, so 3 and 2 give a grid of three by
    // two.
    const TVOVArray* grid = VovArrayOf(Call("VovArray", {&three, &two}));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Dims, (std::vector<std::int32_t>{3, 2}));
    // Without arguments the array has no dimensions and yet holds one element, as an empty product
    // is 1.
    const TVOVArray* single = VovArrayOf(Call("VovArray", {}));
    EXPECT_EQ(single->DimCount, 0);
    EXPECT_EQ(single->ElemCount, 1);
    const Variant vb = Call("CreateArray", Variant(4));
    EXPECT_EQ(VarArrayDimCount(vb), 1);
    EXPECT_EQ(VarArrayLowBound(vb, 1), 0);
    // The argument of CreateArray is the upper bound, not the length: 4 gives the elements 0 to 4,
    // five in all.
    EXPECT_EQ(VarArrayHighBound(vb, 1), 4);
}

TEST_F(BuiltIns, LifetimeOfObjects) {
    Variant array = Call("VovArray", Variant(1));
    // A second variable for the same object. Destroy empties only the variable it is given, so
    // this one shows what is left for the others.
    Variant copy = array;
    TZOVOrovuzObject* object = VariantToScriptObject(array);
    // Any value but 0 would do; it makes the reset by Keep visible.
    object->RunStage = 5;
    Call("Keep", {&array});
    EXPECT_EQ(object->RunStage, 0);
    // The count is compared with its own earlier value, so it does not matter how many other
    // objects are in the list.
    const std::int32_t count = Call("ScriptObjectListCount", {}).VInteger;
    Call("Destroy", {&array});
    EXPECT_EQ(array.Type(), varEmpty);
    EXPECT_EQ(Call("ScriptObjectListCount", {}).VInteger, count - 1);
    // The copy was not emptied, yet it no longer counts as assigned, because its object is gone.
    EXPECT_EQ(Call("Assigned", copy).VBoolean, 0);
    // A value that is no object is accepted too: Destroy just empties the variable.
    Variant number = 5;
    Call("Destroy", {&number});
    EXPECT_EQ(number.Type(), varEmpty);
}

TEST_F(BuiltIns, SetLengthOfATextChangesTheCallersVariable) {
    Variant text("abcdef");
    Variant two = 2, four = 4;
    Call("SetLength", {&text, &two});
    EXPECT_EQ(VarToText(text), "ab");
    Call("SetLength", {&text, &four});
    // Only the new size and the two characters kept are checked; what fills the added places is
    // left open.
    EXPECT_EQ(VarToText(text).size(), 4u);
    EXPECT_EQ(VarToText(text).substr(0, 2), "ab");
}

TEST_F(BuiltIns, LengthAndSetLengthOfHostDynamicArrays) {
    TVOVClassDefinition* def = DefinitionList->AddDynamicArrayType("TIntegers", "Integer", nullptr);
    def->AddToScripter(Engine);
    TZOVOrovuzObject* array = def->FindClassRec(Engine)->CreateScriptObject("");
    Variant value = ScriptObjectToVariant(array);
    // A new array object has no storage yet and answers 0 rather than failing.
    EXPECT_EQ(Call("Length", value).VInteger, 0);

    // The host's storage: three elements it owns.
    auto* host = static_cast<std::int32_t*>(AllocateDynamicArray(3, 4));
    host[0] = 10, host[1] = 20, host[2] = 30;
    // The object now points at storage it does not own, and DontFree marks it so. SetLength then
    // has to build a block of its own instead of resizing or freeing this one.
    array->ExtraPtr = host;
    array->DontFree = true;
    EXPECT_EQ(Call("Length", value).VInteger, 3);
    Variant two = 2;
    Call("SetLength", {&value, &two});
    ASSERT_NE(array->ExtraPtr, static_cast<void*>(host));
    EXPECT_EQ(DynamicArrayLength(array->ExtraPtr), 2);
    EXPECT_EQ(static_cast<std::int32_t*>(array->ExtraPtr)[1], 20);
    // The header lies directly before the first element, hence the index -1 after the cast. A
    // count of 1 means that the array object alone holds the new block.
    EXPECT_EQ(reinterpret_cast<TVOVDynamicArrayHeader*>(array->ExtraPtr)[-1].RefCount, 1);
    EXPECT_EQ(host[2], 30);  // the host's array is untouched
    // The test made this block and must free it. Had SetLength freed it already, this would be a
    // double free.
    FreeDynamicArrayBlock(host);
    Variant five = 5;
    Call("SetLength", {&value, &five});  // frees the block made before (the sanitizer checks)
    EXPECT_EQ(Call("Length", value).VInteger, 5);
    // Element 1 held 20 before this call and is expected to read 0 after it, so this growth does
    // not carry the old values over, unlike the shortening above.
    EXPECT_EQ(static_cast<std::int32_t*>(array->ExtraPtr)[1], 0);

    Variant plain = Call("VovArray", Variant(1));
    try {
        Call("Length", plain);
        ADD_FAILURE() << "a script array has no host length";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Incompatible types");
    }
}

// What the elements own goes with the array: when the object goes, and when SetLength replaces
// it; an array the host still shares keeps its elements (the sanitizers check both).
TEST_F(BuiltIns, DynamicArraysOfTextsReleaseWhatTheirElementsOwn) {
    TVOVClassDefinition* def = DefinitionList->AddDynamicArrayType("TTexts", "String", nullptr);
    def->AddToScripter(Engine);
    Variant value = ScriptObjectToVariant(def->FindClassRec(Engine)->CreateScriptObject(""));
    TZOVOrovuzObject* array = LiveScriptObject(value);
    // Resizes the array through the routine, then stores a text of its own in each element.
    // ExtraPtr is read anew for each element, since SetLength may have replaced the block.
    const auto fill = [&](std::int32_t length) {
        Variant count = length;
        Call("SetLength", {&value, &count});
        for (std::int32_t i = 0; i < length; ++i)
            PutVariantValue(&Engine, static_cast<char**>(array->ExtraPtr) + i, Variant("text " + std::to_string(i)), typeSTRING);
    };

    fill(3);
    void* shared = array->ExtraPtr;
    // Raises the count from 1 to 2, as a host sharing the array would. The next SetLength gives up
    // only the object's reference, so the block drops back to 1 and keeps its three texts.
    AddDynamicArrayReference(shared);
    fill(1);
    EXPECT_EQ(NativeTextOf(static_cast<char**>(shared)[2]), "text 2");
    EXPECT_EQ(reinterpret_cast<TVOVDynamicArrayHeader*>(shared)[-1].RefCount, 1);
    // The last reference goes here. The element type has to be passed so that the texts are
    // released along with the block.
    ReleaseDynamicArray(&Engine, shared, typeSTRING);

    fill(2);
    Call("Destroy", {&value});
    EXPECT_EQ(value.Type(), varEmpty);
}

TEST_F(BuiltIns, DiagnosticsAndTiming) {
    Call("Dump", {});
    EXPECT_EQ(Engine.DumpsWritten, 1);
    SetIOResult(103);
    // Reading the result clears it, so the second call answers 0.
    EXPECT_EQ(Call("IOResult", {}).VInteger, 103);
    EXPECT_EQ(Call("IOResult", {}).VInteger, 0);
    // The routine answers the system's tick count, wrapped into an integer: read between two
    // readings of the system's own, it lies between them.
    const std::uint32_t systemBefore = platform::TickCount();
    const Variant ticks = Call("GetTickCount", {});
    const std::uint32_t systemAfter = platform::TickCount();
    EXPECT_EQ(ticks.Type(), varInteger);
    // The differences are unsigned, so the check holds even when the counter wraps between the
    // readings: with 4294967290 before and 4 from the routine, the difference is 10.
    EXPECT_LE(static_cast<std::uint32_t>(ticks.VInteger) - systemBefore, systemAfter - systemBefore);
    // Sleep blocks for the time asked. It is timed by the steady clock: the tick count may lag on a
    // busy machine (under Wine a server refreshes it every 16 ms or so, later when it is starved).
    const auto sleepStart = std::chrono::steady_clock::now();
    Call("Sleep", Variant(20));
    // Five milliseconds of slack allow for a sleep that ends a little early.
    EXPECT_GE(std::chrono::steady_clock::now() - sleepStart, std::chrono::milliseconds(15));
    const Variant allocated = Call("GetTotalAllocated", {});
    EXPECT_EQ(allocated.Type(), varDouble);
    EXPECT_GE(allocated.VDouble, 0);
}

TEST_F(BuiltIns, PropertiesOfObjects) {
    Variant array = Call("VovArray", Variant(1));
    Variant length("length");
    Variant missing("noSuchProperty");
    EXPECT_EQ(Call("PropExists", {&array, &missing}).VBoolean, 0);
    Variant number = 1;
    // An object without the property answers false, but a value that is no object at all raises an
    // Exception.
    EXPECT_THROW(Call("PropExists", {&number, &missing}), Exception);
    EXPECT_EQ(Call("HasProperty", missing).VBoolean, 0);
}
