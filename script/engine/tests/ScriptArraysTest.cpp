#include <gtest/gtest.h>

#include <cstring>

#include "script/engine/EngineFailure.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

// Gives the message of an engine failure, or "" when the call succeeds, so a missing failure shows
// up as a text mismatch. Exceptions of other types pass through and fail the test.
std::string FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const TZOVOrovuzFailure& e) {
        return e.what();
    }
    return "";
}

class ScriptArrays : public ::testing::Test {
protected:
    // Runs before each test body, so the array class is known to the engine before a test asks it
    // for an array.
    ScriptArrays() { Engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray); }
    Variant Of(std::initializer_list<Variant> values) { return Engine.ArrayOf(values); }
    std::string Text(const Variant& v) { return ToStr(Engine, v); }
    TClassEngineStandIn Engine;
};

TEST_F(ScriptArrays, ShapesAndFlatNumbers) {
    // Bounds are highest indexes, not lengths: {2, 1} makes dimensions of 3 and 2, six elements in
    // all. The type 0 passed next leaves the array untyped, so its elements are Variants.
    const std::int32_t bounds[] = {2, 1};
    TVOVArray a(bounds, 0);
    EXPECT_EQ(a.DimCount, 2);
    EXPECT_EQ(a.Dims, (std::vector<std::int32_t>{3, 2}));
    EXPECT_EQ(a.ElemCount, 6);
    EXPECT_FALSE(a.Typed());
    const std::int32_t at11[] = {1, 1};
    a.Put(at11, Variant(11));
    // The first index runs fastest in storage: (1,1) lies at 1 + 1 * 3 = 4. The rows of the table
    // below rely on this order too.
    EXPECT_EQ(static_cast<Variant*>(a.GetPtr(at11)) - static_cast<Variant*>(a.GetPtr(std::vector<std::int32_t>{0, 0})), 4);
    // Dimensions are numbered from 1, and the answer is the length, 3, not the highest index, 2.
    EXPECT_EQ(a.HighBound(1), 3);
    EXPECT_EQ(a.HighBound(2), 2);

    struct Change {
        const char* what;
        std::function<void(TVOVArray&)> apply;
        std::vector<std::int32_t> dims;
        std::vector<int> kept;  // flat numbers holding 100 + their original flat number
    };
    // Reshaping keeps values by flat number, not by index: after a ReDim to 2 by 3, old element 3
    // is found at (1,1), since 1 + 1 * 2 = 3. PutLength changes the first dimension alone. In
    // "grow to 2 indexes" the write to (1,3) lands on flat number 1 + 3 * 2 = 7, so only 0 to 6
    // keep their values.
    const Change changes[] = {
        {"length 4", [](TVOVArray& x) { x.PutLength(4); }, {4}, {0, 1, 2, 3}},
        {"length 10 again", [](TVOVArray& x) { x.PutLength(4); x.PutLength(10); }, {10}, {0, 1, 2, 3}},
        {"put beyond", [](TVOVArray& x) { x.PutEx(std::vector<std::int32_t>{12}, Variant(1)); }, {13}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"redim two dims", [](TVOVArray& x) { x.ReDim(std::vector<std::int32_t>{1, 2}); }, {2, 3}, {0, 1, 2, 3, 4, 5}},
        {"length of two dims", [](TVOVArray& x) { x.ReDim(std::vector<std::int32_t>{1, 2}); x.PutLength(4); }, {4, 3}, {0, 1, 2, 3, 4, 5}},
        {"grow to 2 indexes", [](TVOVArray& x) { x.ClearIndexes(); x.AddIndex(1); x.AddIndex(3); x._PutEx(Variant(1)); }, {2, 4}, {0, 1, 2, 3, 4, 5, 6}},
        {"redim three dims", [](TVOVArray& x) { x.ReDim(std::vector<std::int32_t>{1, 2, 1}); }, {2, 3, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"length of three dims", [](TVOVArray& x) { x.ReDim(std::vector<std::int32_t>{1, 2, 1}); x.PutLength(4); }, {4, 3, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"grow to 3 indexes", [](TVOVArray& x) { x.ClearIndexes(); x.AddIndex(1); x.AddIndex(2); x.AddIndex(1); x._PutEx(Variant(1)); }, {2, 3, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"three dims, then one", [](TVOVArray& x) { x.ReDim(std::vector<std::int32_t>{1, 2, 1}); x.ReDim(std::vector<std::int32_t>{4}); }, {5}, {0, 1, 2, 3, 4}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::int32_t ten[] = {9};
        TVOVArray x(ten, 0);
        // Each value is 100 plus its flat number, so a value that moved can be told from one that
        // stayed.
        for (std::int32_t i = 0; i < 10; ++i) x.Put(std::vector<std::int32_t>{i}, Variant(100 + i));
        c.apply(x);
        EXPECT_EQ(x.Dims, c.dims);
        EXPECT_EQ(x.GetLength(), c.dims[0]);
        std::vector<Variant> flat;
        x.ForEachValue([&flat](const Variant& v) { flat.push_back(v); });
        for (int k : c.kept) EXPECT_EQ(flat[static_cast<std::size_t>(k)].VInteger, 100 + k);
        // Slots past the kept ones must be undefined or hold the 1 a change wrote. This also
        // proves that values cut off by a shorter length do not return when the array grows again.
        // The "put beyond" case is exempt from this check.
        for (std::size_t k = c.kept.size(); k < flat.size() && c.what != std::string("put beyond"); ++k)
            EXPECT_TRUE(IsUndefined(flat[k]) || flat[k].VInteger == 1);
    }

    const std::int32_t two[] = {1};
    TVOVArray small(two, 0);
    // PutEx grows the array to reach its index: 5 turns a length of 2 into 6.
    small.PutEx(std::vector<std::int32_t>{5}, Variant(5));
    EXPECT_EQ(small.GetLength(), 6);
    struct Bad {
        std::vector<std::int32_t> indexes;
        const char* failure;
    };
    // Plain Get and Put never grow the array. With length 6 the last valid index is 5, and the
    // number of indexes must match the single dimension.
    const Bad bad[] = {{{0, 0}, "Too many parameters"}, {{}, "Not enough parameters"}, {{6}, "Index out of range"},
                       {{-1}, "Index out of range"}};
    for (const Bad& b : bad) {
        EXPECT_EQ(FailureOf([&] { small.Get(b.indexes); }), b.failure);
        EXPECT_EQ(FailureOf([&] { small.Put(b.indexes, Variant(1)); }), b.failure);
    }
    // A negative index fails in the Ex form as well.
    EXPECT_EQ(FailureOf([&] { small.GetEx(std::vector<std::int32_t>{-1}); }), "Index out of range");
    EXPECT_EQ(FailureOf([&] { small.HighBound(2); }), "Index out of range");
}

TEST_F(ScriptArrays, ShrinkingReleasesDroppedValues) {
    const std::int32_t bounds[] = {1};
    TVOVArray a(bounds, 0);
    Variant text(std::string("shared text"));
    a.Put(std::vector<std::int32_t>{1}, text);
    // The variable and the array slot share one counted text, so there are two holders.
    EXPECT_EQ(GetRefCount(text), 2);
    // Cutting the length to 1 drops index 1, which must give up its hold on the text.
    a.PutLength(1);
    EXPECT_EQ(GetRefCount(text), 1);
}

TEST_F(ScriptArrays, TypedElements) {
    const std::int32_t bounds[] = {2};
    for (std::int32_t type : {typeBYTE, typeINTEGER, typeDOUBLE, typeSTRING, typeBOOLEAN}) {
        SCOPED_TRACE(type);
        TVOVArray a(bounds, type);
        EXPECT_TRUE(a.Typed());
        // Put converts to the element type: the integer 1 reads back as "true" from a boolean
        // array and as "1" from the others.
        a.Put(std::vector<std::int32_t>{2}, Variant(1));
        EXPECT_EQ(ToString(a.Get(std::vector<std::int32_t>{2})), type == typeBOOLEAN ? "true" : "1");
        // The caller owns the copy and has to delete it.
        TVOVArray* copy = a.Copy();
        EXPECT_EQ(ToString(copy->Get(std::vector<std::int32_t>{2})), ToString(a.Get(std::vector<std::int32_t>{2})));
        delete copy;
        // A new length keeps the elements below it and makes the count and the bounds follow.
        a.PutLength(6);
        EXPECT_EQ(a.Dims, std::vector<std::int32_t>{6});
        EXPECT_EQ(a.ElemCount, 6);
        EXPECT_EQ(ToString(a.Get(std::vector<std::int32_t>{2})), type == typeBOOLEAN ? "true" : "1");
        a.Put(std::vector<std::int32_t>{5}, Variant(1));
        // Only indexes 0 and 1 remain, so index 2, readable a moment ago, is now out of range.
        a.PutLength(2);
        EXPECT_EQ(a.ElemCount, 2);
        EXPECT_EQ(FailureOf([&] { a.Get(std::vector<std::int32_t>{2}); }), "Index out of range");
        EXPECT_EQ(a.ToString(), "array");
    }
}

TEST_F(ScriptArrays, TextDuplicateAndSelfContainingArrays) {
    EXPECT_EQ(Text(Of({Variant(1), Variant(2), Variant(3)})), "[1,2,3]");
    // Dimensions of 2 and 3 print as three groups of two, because the last dimension is the
    // outermost in the text. Element (1,2) is therefore the second entry of the third group.
    const std::int32_t bounds[] = {1, 2};
    Variant grid = NewScriptArray(Engine, bounds);
    VovArrayOf(grid)->Put(std::vector<std::int32_t>{1, 2}, Variant("z"));
    EXPECT_EQ(Text(grid), "[[null,null],[null,null],[null,z]]");

    // An array that holds itself must neither print nor duplicate endlessly. In the duplicate, the
    // inner reference has to point at the duplicate, not at the original.
    Variant self = Of({Variant()});
    VovArrayOf(self)->Put(std::vector<std::int32_t>{0}, self);
    EXPECT_EQ(Text(self), "[...]");
    Variant copy = VovArrayOf(self)->Duplicate();
    EXPECT_EQ(LiveScriptObject(VovArrayOf(copy)->Get(std::vector<std::int32_t>{0})), LiveScriptObject(copy));

    Variant inner = Of({Variant(1)});
    Variant outer = Of({inner});
    // Unary plus copies nested arrays too, so writing 9 into the copy's inner array leaves the
    // original inner array at [1].
    Variant deep = UnaryPlus(outer);
    VovArrayOf(VovArrayOf(deep)->Get(std::vector<std::int32_t>{0}))->Put(std::vector<std::int32_t>{0}, Variant(9));
    EXPECT_EQ(Text(inner), "[1]");
    EXPECT_EQ(Text(deep), "[[9]]");
    EXPECT_EQ(LiveScriptObject(deep)->RunStage, 1);

    // The copy above carries run stage 1; resetting the run stage must lower the number of listed
    // objects.
    const int before = Engine.ObjectList().Count();
    Engine.ObjectList().ResetRunStage();
    EXPECT_LT(Engine.ObjectList().Count(), before);
}

TEST_F(ScriptArrays, SetTables) {
    const Variant a = Of({Variant(1), Variant(2), Variant(2)}), b = Of({Variant(2), Variant(3)}),
                  c = Of({Variant(1), Variant(2), Variant(3)}), two = Of({Variant(2)}), threeOne = Of({Variant(3), Variant(1)}),
                  oneTwo = Of({Variant(1), Variant(2)}), twoOne = Of({Variant(2), Variant(1)}), none = Of({});
    // Repeats are dropped: [1,2,2] and [2,3] join to [1,2,3].
    EXPECT_EQ(Text(AddSets(a, b)), "[1,2,3]");
    EXPECT_EQ(Text(SubSets(c, two)), "[1,3]");
    // The result follows the order of the first operand, so [3,1] as the second still gives [1,3].
    EXPECT_EQ(Text(IntersectSets(c, threeOne)), "[1,3]");
    struct Test {
        const char* what;
        bool result;
        bool expected;
    };
    // An array on the left of InSet is in the set when its elements are, so the empty array is in
    // any set. EqualVariants compares arrays element by element in order, unless an operand's type
    // is given as typeSET; then [1,2] equals [2,1].
    const Test tests[] = {
        {"strict subset of the same set", IsStrictSubSet(oneTwo, twoOne), false},
        {"strict subset", IsStrictSubSet(two, c), true},
        {"empty subset", IsSubSet(none, a), true},
        {"subset", IsSubSet(c, a), false},
        {"equal sets ignore repeats", AreEqualSets(a, oneTwo), true},
        {"in", InSet(Variant(2), c), true},
        {"text not in numbers", InSet(Variant("2"), c), false},
        {"array in", InSet(threeOne, c), true},
        {"empty array in", InSet(none, two), true},
        {"integer equals double", EqualVariants(&Engine, Variant(3), Variant(3.0), -1, -1), true},
        {"number never equals text", EqualVariants(&Engine, Variant(3), Variant("3"), -1, -1), false},
        {"64-bit integer equals integer", EqualVariants(&Engine, Variant::Int64(255), Variant(255), -1, -1), true},
        {"64-bit integer equals double", EqualVariants(&Engine, Variant(2.0), Variant::Int64(2), -1, -1), true},
        {"64-bit integer compares its value", EqualVariants(&Engine, Variant::Int64(256), Variant(255), -1, -1), false},
        {"64-bit zero is no empty value", EqualVariants(&Engine, Variant::Int64(0), Variant(), -1, -1), false},
        {"arrays with equal elements", EqualVariants(&Engine, oneTwo, Of({Variant(1), Variant(2)}), -1, -1), true},
        {"arrays as lists", EqualVariants(&Engine, oneTwo, twoOne, -1, -1), false},
        {"arrays as sets", EqualVariants(&Engine, oneTwo, twoOne, typeSET, -1), true},
        {"distinct objects", EqualVariants(&Engine, ScriptObjectToVariant(Engine.Class("T")->CreateScriptObject("")),
                                           ScriptObjectToVariant(Engine.Class("U")->CreateScriptObject("")), -1, -1), false},
    };
    for (const Test& t : tests) EXPECT_EQ(t.result, t.expected) << t.what;

    // Values are cut to a byte first, so 257 becomes 1 and sets bit 1. The result has 32 bits, so
    // 40 has no place in it and is dropped.
    EXPECT_EQ(VovArrayToByteSet(Of({Variant(0), Variant(5), Variant(40), Variant(257)})), (1u << 0) | (1u << 5) | (1u << 1));
    EXPECT_EQ(Text(ByteSetToVovArray(0, Engine)), "[]");
    EXPECT_EQ(Text(ByteSetToVovArray((1u << 1) | (1u << 3), Engine)), "[1,3]");
    EXPECT_EQ(ToString(UnaryPlus(Variant(4))), "4");
}

TEST_F(ScriptArrays, NativeDynamicArrays) {
    void* ints = VovArrayToDynamicArray(Of({Variant(7), Variant(8)}), typeINTEGER);
    std::int32_t count = 0, second = 0;
    // The element count sits in the four bytes just before the data pointer. Integer elements are
    // four bytes wide, so the second starts at offset 4.
    std::memcpy(&count, static_cast<char*>(ints) - 4, 4);
    std::memcpy(&second, static_cast<char*>(ints) + 4, 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(second, 8);
    EraseDynamicArray(&Engine, ints, typeINTEGER);

    void* texts = VovArrayToDynamicArray(Of({Variant("a"), Variant(2)}), typeSTRING);
    Variant text;
    // Text elements are eight bytes wide, so offset 8 is the second one, the number 2 converted to
    // text.
    GetVariantValue(&Engine, static_cast<char*>(texts) + 8, typeSTRING, "", text);
    EXPECT_EQ(ToString(text), "2");
    EraseDynamicArray(&Engine, texts, typeSTRING);
}

// Inner arrays sit in pointer-sized elements beside plain values; erasing the outer array must
// release them as arrays (LeakSanitizer), and never as texts (ASan: bad free).
TEST_F(ScriptArrays, NestedArraysBecomeInnerNativeArraysReleasedWithTheirOuterOne) {
    // An inner array is stored as a pointer, which a four-byte integer element cannot hold.
    EXPECT_EQ(FailureOf([&] { VovArrayToDynamicArray(Of({Of({Variant(1)})}), typeINTEGER); }), "Incompatible types");

    // Reads the eight-byte slot i as a pointer, whether it holds an inner array or a plain 64-bit
    // number; the number 5 then compares equal to the pointer value 5.
    const auto element = [](const void* data, std::int32_t i) {
        void* e = nullptr;
        std::memcpy(&e, static_cast<const char*>(data) + std::ptrdiff_t{i} * 8, sizeof e);
        return e;
    };
    void* numbers = VovArrayToDynamicArray(Of({Variant(5), Of({Variant(1), Of({Variant(2)})})}), typeINT64);
    EXPECT_EQ(element(numbers, 0), reinterpret_cast<void*>(5));
    // The source is [5,[1,[2]]], so slot 1 of slot 1 is the innermost array [2].
    void* deepest = element(element(numbers, 1), 1);
    EXPECT_EQ(DynamicArrayLength(deepest), 1);
    EXPECT_EQ(element(deepest, 0), reinterpret_cast<void*>(2));
    EraseDynamicArray(&Engine, numbers, typeINT64);

    void* texts = VovArrayToDynamicArray(Of({Variant("a"), Of({Variant("b"), Of({Variant("c")})}), Variant("d")}), typeSTRING);
    Variant text;
    // An array's data pointer is also the address of its first element, so the innermost array can
    // be passed directly to read "c".
    GetVariantValue(&Engine, element(element(texts, 1), 1), typeSTRING, "", text);
    EXPECT_EQ(ToString(text), "c");
    // Offset 16 is the third element, a text that follows an inner array; the array before it must
    // not disturb how it is read.
    GetVariantValue(&Engine, static_cast<char*>(texts) + 16, typeSTRING, "", text);
    EXPECT_EQ(ToString(text), "d");
    EraseDynamicArray(&Engine, texts, typeSTRING);

    // A conversion that fails after an inner array was made gives that array back too.
    EXPECT_ANY_THROW(VovArrayToDynamicArray(Of({Of({Variant(1)}), Variant("no number")}), typeINT64));
}

}  // namespace
