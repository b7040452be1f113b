#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Component.h"
#include "framework/core/ListErrors.h"
#include "script/engine/ClassList.h"
#include "script/engine/DynamicArrayElements.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/TypeTables.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

class MethodBody : public ::testing::Test {
protected:
    MethodBody() { P.Cell = &Cell; }
    TClassEngineStandIn Engine;
    // Must stay below Engine, whose address it takes, because members are built in the order of
    // declaration. Its Cell is set in the constructor's body, when the Variant below exists too.
    TVOVParameter P{&Engine};
    Variant Cell;
};

}  // namespace

TEST_F(MethodBody, ParametersConvertAndRecordTheDeclaredType) {
    Cell = Variant(std::string("12"));
    EXPECT_EQ(P.GetAsInteger(), 12);
    EXPECT_DOUBLE_EQ(P.GetAsDouble(), 12.0);
    EXPECT_TRUE(P.GetAsBoolean());
    P.SetAsString("abc");
    EXPECT_EQ(P.DeclaredType, varString);
    EXPECT_EQ(P.GetAsString(), "abc");
    P.SetAsBoolean(false);
    EXPECT_EQ(P.DeclaredType, varBoolean);
    EXPECT_FALSE(P.GetAsBoolean());
    P.SetAsInteger(5);
    EXPECT_EQ(P.DeclaredType, varBoolean);  // unchanged
    // Here the declared type follows the value handed in, so 2.5 records varDouble.
    P.SetAsVariant(Variant(2.5));
    EXPECT_EQ(P.DeclaredType, varDouble);
    P.Clear();
    EXPECT_EQ(P.Cell, nullptr);
    EXPECT_EQ(P.DeclaredType, 0);
}

TEST_F(MethodBody, CardinalsRoundHalvesToEvenAndBecomeDoublesAboveMaxInt) {
    // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The last pair is the largest
    // 32-bit unsigned value, which must survive unchanged.
    const std::pair<double, std::uint32_t> rounded[] = {{2.5, 2}, {3.5, 4}, {4294967295.0, 4294967295u}};
    for (const auto& [value, expected] : rounded) {
        Cell = Variant(value);
        EXPECT_EQ(P.GetAsCardinal(), expected) << value;
    }
    // Text is refused here, although GetAsInteger accepts the text "12" in the test above.
    Cell = Variant(std::string("7"));
    EXPECT_THROW(P.GetAsCardinal(), TZOVOrovuzFailure);
    P.SetAsCardinal(4294967295u);
    EXPECT_EQ(Cell.Type(), varDouble);
    EXPECT_DOUBLE_EQ(Cell.VDouble, 4294967295.0);
    // The largest value that fits a signed 32-bit integer stays an integer; the larger one above
    // had to become a double to keep its value.
    P.SetAsCardinal(2147483647u);
    EXPECT_EQ(Cell.Type(), varInteger);
}

TEST_F(MethodBody, PointersAndObjectsTravelAs64BitValuesOrWrappers) {
    // With TComponent hosted by the engine, a pointer to a component is stored as a script object.
    // The address of a plain int is stored as a 64-bit number instead.
    Engine.HostClass(&TComponent::StaticClass());
    TComponent component(nullptr);
    P.SetAsPointer(&component);
    ASSERT_TRUE(IsObject(Cell));
    EXPECT_EQ(P.GetAsPointer(), &component);
    int plain = 0;
    P.SetAsPointer(&plain);
    EXPECT_EQ(Cell.Type(), varInt64);
    EXPECT_EQ(P.GetAsPointer(), &plain);
    Cell = Variant(1234);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(P.GetAsPointer()), 1234);
    P.SetAsTObject(&component);
    EXPECT_EQ(P.DeclaredType, varScriptObject);
    EXPECT_EQ(P.GetAsTObject(), &component);
}

TEST_F(MethodBody, TheBodyHasTwentyArgumentsAndTheCalledObject) {
    TVOVMethodBody body(&Engine);
    EXPECT_EQ(body.Params.size(), 20u);
    EXPECT_NO_THROW(body.GetParameter(19));
    EXPECT_THROW(body.GetParameter(20), EListError);
    EXPECT_EQ(body.GetSelf(), nullptr);
    EXPECT_TRUE(IsUndefined(body.DefaultValue()));
    body.SetSelf(nullptr);  // no called object: nothing happens
    TVOVClassRec* record = Engine.HostClass(&TComponent::StaticClass());
    TZOVOrovuzObject* object = record->CreateScriptObject("");
    TComponent component(nullptr);
    body.SelfCell = object;
    // With a script object in SelfCell, the instance is set on that object, and GetSelf reads it
    // back.
    body.SetSelf(&component);
    EXPECT_EQ(body.GetSelf(), &component);
    body.Result->Cell = &Cell;
    body.Result->SetAsString("x");
    body.Clear();
    EXPECT_EQ(body.SelfCell, nullptr);
    EXPECT_EQ(body.Result->Cell, nullptr);
    TVOVClassRec* widget = Engine.Class("TWidget");
    EXPECT_EQ(body.FindNestedClass("", "TWidget"), widget);
    EXPECT_EQ(body.FindNestedClass("", "TMissing"), nullptr);
}

TEST_F(MethodBody, DynamicArrayElementsAreReadAndWrittenByIndexName) {
    TVOVClassRec* record = Engine.HostClass(nullptr, TVOVClassKind::ckDynamicArray, "TIntegers");
    record->ClassDef->ElemTypeId = typeINTEGER;
    record->ClassDef->ElemSize = 4;
    TZOVOrovuzObject* array = record->CreateScriptObject("");
    TVOVMethodBody body(&Engine);
    Variant result;
    Variant written(77);
    // Sets up the body from scratch for each call, because a routine that succeeds leaves it
    // cleared. The element index travels as text in Name. The result is the failure's message, or
    // an empty string on success.
    const auto call = [&](void (*routine)(TVOVMethodBody&), const std::string& index) -> std::string {
        body.Clear();
        body.SelfCell = array;
        body.Name = index;
        body.Result->Cell = &result;
        body.GetParameter(0).Cell = &written;
        try {
            routine(body);
        } catch (const Exception& e) {
            return e.Message();
        }
        EXPECT_EQ(body.SelfCell, nullptr);
        return "";
    };
    EXPECT_EQ(call(ReadDynamicArrayElement, "0"), "Dynamic array is not initialized!");
    auto* data = static_cast<std::int32_t*>(AllocateDynamicArray(3, 4));
    data[1] = -5;
    // ExtraPtr holds the address of the elements. With three of them the valid indexes are 0 to 2,
    // so both 3 and -1 must fail below.
    array->ExtraPtr = data;
    EXPECT_EQ(call(ReadDynamicArrayElement, "1"), "");
    EXPECT_EQ(result.VInteger, -5);
    EXPECT_EQ(call(WriteDynamicArrayElement, "2"), "");
    EXPECT_EQ(data[2], 77);
    EXPECT_EQ(call(ReadDynamicArrayElement, "3"), "Index out of range");
    EXPECT_EQ(call(WriteDynamicArrayElement, "-1"), "Index out of range");
    // Detached first, so that the object does not keep a pointer to the freed block.
    array->ExtraPtr = nullptr;
    FreeDynamicArrayBlock(data);
}
