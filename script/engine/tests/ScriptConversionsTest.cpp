/*
 * Checks how script values turn into numbers, texts, booleans, objects and raw bytes, and how they
 * compare and sort. The conversion tables are parameterized and run under two decimal separators,
 * which the fixture sets in a process-wide variable and puts back afterwards. The comparison,
 * object and raw value tests run once, with a fake value engine where objects or boxing are
 * needed. Many cases pass in a result that already holds a value, because some conversions leave
 * their result untouched when they do not apply.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/core/Conversions.h"
#include "framework/core/ConvertError.h"
#include "framework/core/VariantArray.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptComparisons.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptRawValues.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/tests/FakeValueEngine.h"

namespace {

// Every conversion table runs once with "." and once with "," as the user's decimal separator.
class ScriptConversions : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { DecimalSeparator = GetParam(); }
    // The separator outlives the test, so it must go back to "." for the tests that run without
    // the fixture.
    void TearDown() override { DecimalSeparator = '.'; }
    // The text a number prints as under the current separator.
    static std::string Local(std::string text) {
        // Replaces the first point only, which is enough for a single number; text without a point
        // is returned unchanged.
        if (text.find('.') != std::string::npos) text[text.find('.')] = DecimalSeparator;
        return text;
    }
    TFakeValueEngine Engine;
};

INSTANTIATE_TEST_SUITE_P(Separators, ScriptConversions, ::testing::Values('.', ','));

// Labels a value in failure traces. The type is tested first because it decides which member holds
// the value; types without a branch show their type number.
std::string Describe(const Variant& v) {
    if (v.VType == varString) return "\"" + v.Text() + "\"";
    if (v.VType == varDouble) return std::to_string(v.VDouble);
    if (v.VType == varInteger) return std::to_string(v.VInteger);
    return "type " + std::to_string(v.VType);
}

// Type is the type the result must carry, and it also decides whether Number is compared with the
// integer or the double member.
struct NumberCase {
    Variant Value;
    TVarType Type;
    double Number;
};

TEST_P(ScriptConversions, ToNumber) {
    // NaN here is an ordinary double that equals itself, so it can be compared with EXPECT_EQ, and
    // the text "1.71E308" reads back as it. An undefined value gives NaN but null gives the
    // integer 0, and a leading blank makes a text no number.
    const NumberCase cases[] = {
        {Variant(), varDouble, NaN},     {Variant::Null(), varInteger, 0}, {"", varDouble, NaN},
        {"abc", varDouble, NaN},         {"1.5", varDouble, 1.5},          {"1e3", varDouble, 1000},
        {"-.5", varDouble, -0.5},        {true, varInteger, 1},            {false, varInteger, 0},
        {7, varInteger, 7},              {Variant::Date(3), varDate, 3},   {" 1", varDouble, NaN},
        {"1.71E308", varDouble, NaN},    {"-1.7E308", varDouble, NEGATIVE_INFINITY},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(Describe(c.Value));
        Variant result;
        ToNumber(c.Value, result);
        ASSERT_EQ(result.VType, c.Type);
        EXPECT_EQ(c.Type == varInteger ? result.VInteger : result.VDouble, c.Number);
    }
    Variant back;
    ToNumber(Variant(ToString(Variant(POSITIVE_INFINITY))), back);  // "infinity" is no number text
    EXPECT_EQ(back.VDouble, NaN);
    // These consist of characters that occur in numbers but form none. They raise a conversion
    // error, whereas "abc" quietly becomes NaN.
    for (const char* lookalike : {"1-2", "e", "+", "1.2.3"}) {
        Variant result;
        EXPECT_THROW(ToNumber(Variant(lookalike), result), EConvertError) << lookalike;
    }
}

// A null ScriptText skips the ToString check for that row.
struct TextCase {
    Variant Value;
    const char* ScriptText;  // ToString: always "."
    const char* Printed;     // ToStr: the user's separator, written with "."
};

TEST_P(ScriptConversions, ToStringAndToStr) {
    // The two functions differ on purpose-made rows: ToString names NaN and the infinities while
    // ToStr prints their digits, and only ToStr turns the four characters \r\n into a real line
    // break. An undefined value is "" in one and "null" in the other.
    const TextCase cases[] = {
        {Variant(), "", "null"},
        {Variant::Null(), "", "null"},
        {0.5, "0.5", "0.5"},
        {NaN, "NaN", "1.71E308"},
        {INFINITY_VALUE, "infinity", "1.7E308"},
        {NEGATIVE_INFINITY, "-infinity", "-1.7E308"},
        {42, "42", "42"},
        {true, "true", "true"},
        {"\\r\\n", "\\r\\n", "\r\n"},
        {Variant::Error(7), nullptr, "Error:7"},
        {Variant::Int64(5000000000), "5000000000", "5000000000"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Printed);
        if (c.ScriptText) {
            EXPECT_EQ(ToString(c.Value), c.ScriptText);
        }
        // Under "," the expected "1.71E308" becomes "1,71E308".
        EXPECT_EQ(ToStr(Engine, c.Value), Local(c.Printed));
    }
}

TEST_P(ScriptConversions, ArraysPrintAsNestedBracketsWithTheLastDimensionOutside) {
    // The bounds are pairs of lowest and highest index: 0 to 1 and 0 to 2, so two by three
    // elements.
    const std::int32_t bounds[] = {0, 1, 0, 2};
    Variant array = VarArrayCreate(bounds);
    // Flat numbering runs through the first dimension fastest, so 1 and 2 form the first printed
    // group. The last element is then replaced by a fraction to bring in the separator.
    for (int i = 0; i < 6; ++i) VarArrayFlat(array, i) = Variant(i + 1);
    VarArrayFlat(array, 5) = Variant(0.5);
    EXPECT_EQ(ToStr(Engine, array), "[[1,2],[3,4],[5," + Local("0.5") + "]]");
}

struct IntegerCase {
    Variant Value;
    std::int32_t Expected;
};

TEST_P(ScriptConversions, ToInt32RoundsHalvesToEven) {
    // Values beyond 32 bits wrap: 4294967297 is 2^32 + 1 and gives 1, and -1e10 plus twice 2^32
    // gives -1410065408. Text that is no number and both infinities give 0.
    const IntegerCase cases[] = {
        {2.5, 2},  {3.5, 4},  {-2.5, -2}, {"abc", 0},  {POSITIVE_INFINITY, 0}, {NEGATIVE_INFINITY, 0},
        {"7.6", 8}, {true, 1}, {4294967297.0, 1}, {-1e10, -1410065408}, {Variant::Null(), 0},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(Describe(c.Value));
        EXPECT_EQ(ToInteger(c.Value), c.Expected);
        Variant wide;
        // Despite its name, ToInt64 delivers a 32-bit integer here, wrapped in the same way.
        ToInt64(c.Value, wide);
        EXPECT_EQ(wide.VType, varInteger);
        EXPECT_EQ(wide.VInteger, c.Expected);
    }
    Variant untouched(99);
    ToInt32(Variant::Currency(10000), untouched);  // no integer or double: left as it was
    EXPECT_EQ(untouched.VInteger, 99);
}

TEST_P(ScriptConversions, ToBoolean) {
    // Any non-empty text in the table is true, even "0". NaN is true as well, while null and
    // undefined are false.
    const std::pair<Variant, bool> cases[] = {
        {"0", true}, {"", false}, {0.0, false}, {NaN, true}, {Variant::Null(), false}, {Variant(), false},
        {3, true},   {Variant::Currency(0), false}, {Variant::Currency(1), true},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(Describe(value));
        Variant result;
        ToBoolean(value, result);
        ASSERT_EQ(result.VType, varBoolean);
        EXPECT_EQ(result.VBoolean != 0, expected);
    }
}

TEST_P(ScriptConversions, StringValueToVariantFollowsTheModel) {
    Variant result;
    // The second argument is a model whose type selects the conversion: an integer rounds 2.5 to
    // 2, a double keeps the fraction, and an undefined value keeps the text. The point is read the
    // same under either separator.
    StringValueToVariant("2.5", Variant(0), result);
    EXPECT_EQ(result.VInteger, 2);
    StringValueToVariant("2.5", Variant(0.0), result);
    EXPECT_EQ(result.VDouble, 2.5);
    StringValueToVariant("2.5", Variant(), result);
    EXPECT_EQ(result.Text(), "2.5");
    EXPECT_THROW(StringValueToVariant("1", Variant(true), result), TZOVOrovuzFailure);
}

TEST(ScriptComparisons, EqualityTable) {
    TFakeValueEngine engine;
    const Variant object = ScriptObjectToVariant(engine.Make(TVOVObjectKind::Plain));
    const Variant other = ScriptObjectToVariant(engine.Make(TVOVObjectKind::Plain));
    const Variant number = ScriptObjectToVariant(engine.Make(TVOVObjectKind::Number, 5));
    struct Case {
        Variant X, Y;
        // Strict equality also needs equal types, so 1 and 1.0 are equal only loosely. NaN and
        // infinity do not even equal themselves. An object compared with a number uses its own
        // value, while two objects are equal only if they are the same one.
        bool Loose, Strict;
    } cases[] = {
        {Variant(), Variant::Null(), true, false}, {1, "1", true, false},  {1, true, true, false},
        {true, "1", false, false},                 {NaN, NaN, false, false}, {POSITIVE_INFINITY, POSITIVE_INFINITY, false, false},
        {object, other, false, false},             {object, object, true, true}, {1, 1.0, true, false},
        {number, 5, true, false},                  {"a", "a", true, true},    {"a", "A", false, false},
        {Variant::Null(), 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.X) + " against " + Describe(c.Y));
        EXPECT_EQ(EqualityComparison(c.X, c.Y), c.Loose);
        // Loose equality must not depend on the order of its operands.
        EXPECT_EQ(EqualityComparison(c.Y, c.X), c.Loose);
        EXPECT_EQ(StrictEqualityComparison(c.X, c.Y), c.Strict);
    }
}

TEST(ScriptComparisons, RelationalTable) {
    struct Case {
        Variant X, Y;
        // Two texts compare by bytes, so "B" is less than "a"; with a number on one side the text
        // is converted, so "10" < 9 is false. A side that converts to NaN, such as "x" or an
        // undefined value, leaves the result undefined.
        int Expected;  // 1 true, 0 false, -1 left undefined
    } cases[] = {
        {"a", "a", 0}, {"ab", "b", 1}, {"b", "ab", 0}, {"a", "ab", 1}, {"B", "a", 1}, {1, "x", -1},
        {1, 2.5, 1},   {"10", 9, 0},   {Variant(), 1, -1}, {Variant::Null(), 1, 1}, {false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.X) + " < " + Describe(c.Y));
        // A fresh result per case starts out empty, which is how an undecided comparison is
        // recognized.
        Variant result;
        RelationalComparison(c.X, c.Y, result);
        if (c.Expected < 0) {
            EXPECT_EQ(result.VType, varEmpty);
        } else {
            ASSERT_EQ(result.VType, varBoolean);
            EXPECT_EQ(result.VBoolean != 0, c.Expected == 1);
        }
    }
}

TEST(ScriptComparisons, SortVariantsOrdersByBytesAndKeepsEqualsInPlace) {
    std::vector<Variant> items = {"b", "a", "B", "ab", "a"};
    items[1] = Variant("a");
    // The two "a" texts are equal, so the string pointer is what tells them apart after sorting.
    const auto firstA = items[1].VString;
    // The second argument is the last index, not the count.
    SortVariants(items.data(), static_cast<int>(items.size()) - 1);
    std::vector<std::string> texts;
    for (const Variant& v : items) texts.push_back(v.Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"B", "a", "a", "ab", "b"}));
    EXPECT_EQ(items[1].VString, firstA);  // the first "a" stays before the second

    std::vector<Variant> withNaN = {3, NaN, 1};
    SortVariants(withNaN.data(), 2);
    EXPECT_EQ(withNaN[1].VDouble, NaN);  // a comparison with NaN exchanges nothing
    std::vector<Variant> one = {2, 1};
    // A last index of 0 covers a single element, so 2 stays in front of 1.
    SortVariants(one.data(), 0);
    EXPECT_EQ(one[0].VInteger, 2);
}

TEST(ScriptObjects, PrimitivesBoxingAndDestroyedObjects) {
    TFakeValueEngine engine;
    TFakeObject* date = engine.Make(TVOVObjectKind::Date, 86400000.0);
    const Variant v = ScriptObjectToVariant(date);
    Variant result;
    ToNumber(v, result);
    EXPECT_EQ(result.VDouble, 86400000.0);
    EXPECT_TRUE(IsDateObject(v));
    EXPECT_FALSE(IsStringObject(v));

    // Date values count days, with 25569 being 1 January 1970; 25570 is one day later, or 86400000
    // milliseconds.
    ToObject(Variant::Date(25570.0), engine, result);
    ASSERT_TRUE(IsDateObject(result));
    EXPECT_EQ(VariantToScriptObject(result)->DefaultValue().VDouble, 86400000.0);
    // Null has no object form: the call neither fails nor changes the result.
    Variant kept(5);
    ToObject(Variant::Null(), engine, kept);
    EXPECT_EQ(kept.VInteger, 5);
    // With boxing refused by the engine, even a plain text cannot become an object.
    engine.CanBox = false;
    EXPECT_THROW(ToObject(Variant("s"), engine, result), TZOVOrovuzFailure);
    EXPECT_THROW(ToObject(Variant::Currency(1), engine, result), TZOVOrovuzFailure);

    const Variant second = v;  // a second variable holding the object
    // Variables can outlive the object they refer to. Printing then gives "nil", while reaching
    // for the object fails with a message of its own.
    engine.Destroy(date);
    EXPECT_EQ(ToStr(engine, second), "nil");
    try {
        VariantToScriptObject(second);
        ADD_FAILURE() << "a destroyed object was reached";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Object has been destroyed");
    }
    EXPECT_THROW(VariantToScriptObject(Variant()), TZOVOrovuzFailure);
    EXPECT_THROW(VariantToScriptObject(Variant(1)), TZOVOrovuzFailure);
}

TEST(ScriptObjects, ObjectsThatHoldThemselvesPrintWithoutEnd) {
    TFakeValueEngine engine;
    TFakeObject* outer = engine.Make(TVOVObjectKind::Plain);
    TFakeObject* inner = engine.Make(TVOVObjectKind::Plain, 2);
    // The outer object holds itself once and the inner one twice. Only the object still being
    // printed is shortened to "..."; the inner one is finished each time and prints as 2 twice.
    outer->Parts = {Variant(1), ScriptObjectToVariant(outer), ScriptObjectToVariant(inner), ScriptObjectToVariant(inner)};
    EXPECT_EQ(ToStr(engine, ScriptObjectToVariant(outer)), "{1,...,2,2}");
    // Printing must take its entries off the cycle list again, or a later print would start with
    // leftovers.
    EXPECT_TRUE(engine.PrintCycles.empty());
}

TEST(ScriptObjects, DuplicateCopiesStructuresOnly) {
    TFakeValueEngine engine;
    const Variant structure = ScriptObjectToVariant(engine.Make(TVOVObjectKind::Structure, 1));
    const Variant plain = ScriptObjectToVariant(engine.Make(TVOVObjectKind::Plain, 1));
    Variant copy;
    DuplicateObject(structure, copy);
    EXPECT_NE(copy.VPointer, structure.VPointer);
    EXPECT_TRUE(IsStructureObject(copy));
    // A plain object is passed on by reference, so both variables point at the same one.
    DuplicateObject(plain, copy);
    EXPECT_EQ(copy.VPointer, plain.VPointer);
}

TEST(ScriptRawValues, UntypedValuesAndOpenArrayElements) {
    // The bytes are read with the lowest first: one gives 255, two give 65535 and four give
    // 0x1FFFF.
    const unsigned char bytes[8] = {0xFF, 0xFF, 0x01, 0x00, 0, 0, 0, 0};
    const std::pair<std::size_t, std::int32_t> sizes[] = {{1, 255}, {2, 65535}, {4, 0x1FFFF}};
    for (const auto& [size, expected] : sizes) {
        Variant result;
        UntypedValueToVariant(bytes, size, Variant(0), result);
        EXPECT_EQ(result.VInteger, expected) << size;
    }
    Variant untouched(7);
    // A size of 3 fits no integer, so the result keeps its 7.
    UntypedValueToVariant(bytes, 3, Variant(0), untouched);
    EXPECT_EQ(untouched.VInteger, 7);

    // The buffer is one byte longer than the size passed, so the surviving "x" shows that nothing
    // is written past the end.
    char buffer[6];
    std::memset(buffer, 'x', sizeof buffer);
    VariantToUntypedValue(Variant("ab"), buffer, 5);  // a short text is padded with zeros
    EXPECT_EQ(std::string(buffer, 6), std::string("ab\0\0\0x", 6));
    EXPECT_THROW(VariantToUntypedValue(Variant::Null(), buffer, 1), TZOVOrovuzFailure);

    TFakeValueEngine engine;
    const std::int64_t big = 0x100000005;
    // The first byte is the length, and the characters follow without a closing zero.
    const unsigned char shortString[] = {3, 'a', 'b', 'c'};
    TVOVVarRec recs[3];
    recs[0].VType = vtInt64;
    // The record only points at the number, as the next one does at its text, so both locals must
    // live until the conversions are done.
    recs[0].VInt64 = &big;
    recs[1].VType = vtString;
    recs[1].VString = shortString;
    recs[2].VType = vtWideChar;
    recs[2].VWideChar = u'A';
    Variant result;
    TVarRecToVariant(recs[0], engine, result);
    EXPECT_EQ(result.VInteger, 5);  // the low 32 bits, as hosts have always received them
    TVarRecToVariant(recs[1], engine, result);
    EXPECT_EQ(result.Text(), "abc");
    TVarRecToVariant(recs[2], engine, result);
    // A wide character arrives as its code, 65 for "A", not as text.
    EXPECT_EQ(result.VInteger, 65);
}

}  // namespace
