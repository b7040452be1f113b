#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Extended.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantConvert.h"
#include "framework/core/VariantErrors.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeReals.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The Shift-JIS bytes of three kanji (nichi, hon, go) and their UTF-16 form.
const std::string kNihongo = "\x93\xfa\x96\x7b\x8c\xea";
const std::u16string kNihongoWide = u"\u65E5\u672C\u8A9E";

class NativeValues : public ::testing::Test {
protected:
    // gtest calls this once, before the suite's first test, so the tests share what it sets up and
    // none may count on a fresh state from it.
    static void SetUpTestSuite() { InitEngineBase(); }
};

// The types must match before the values are looked at, so an integer 1 and a varDouble 1.0 are
// different. Booleans compare by truth, because true may be held as differing non-zero numbers.
// Doubles compare by value, which makes 0.0 equal to -0.0 and a NaN unequal to itself. The
// remaining types compare their stored bits.
bool SameValue(const Variant& a, const Variant& b) {
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
    case varString: return a.Text() == b.Text();
    case varOleStr: return a.OleText() == b.OleText();
    case varDouble: return a.VDouble == b.VDouble;
    case varBoolean: return (a.VBoolean != 0) == (b.VBoolean != 0);
    default: return a.VBits == b.VBits;
    }
}

// Gives the bytes in the host's own order, so a table can name a double by value instead of
// spelling out its layout.
Bytes BytesOf(double value) {
    Bytes bytes(8);
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

// Memory lists just the bytes that matter to the case; the loop pads them before the read.
struct ReadCase {
    std::int32_t TypeId;
    Bytes Memory;
    Variant Expected;
};

TEST_F(NativeValues, ReadsEachScalarLayout) {
    // Real48 keeps a biased exponent in its first byte and the sign in the top bit of its last.
    // For -3.0 the exponent is 0x82 - 129 = 1, and 0xC0 is the sign plus the highest fraction bit,
    // so the value is -(1 + 0.5) * 2. The short string case has an 'x' after its three counted
    // characters, which must not appear in the result. The booleans show that a non-zero value
    // anywhere in the width counts as true.
    const ReadCase cases[] = {
        {typeBYTE, {0xFF}, Variant(255)},
        {typeENUMERATION, {7}, Variant(7)},
        {typeCHAR, {'A'}, Variant("A")},
        {typeBOOLEAN, {2}, Variant(true)},
        {typeBOOLEAN, {0}, Variant(false)},
        {typeWORDBOOL, {0, 1}, Variant(true)},
        {typeLONGBOOL, {0, 0, 0, 0x80}, Variant(true)},
        {typeINTEGER, {0xFF, 0xFF, 0xFF, 0xFF}, Variant(-1)},
        {typeCARDINAL, {0, 0, 0, 0x80}, Variant(std::int32_t{-2147483647 - 1})},  // the bits, signed
        {typeINT64, {5, 0, 0, 0, 1, 0, 0, 0}, Variant(5)},                       // 2^32 + 5: low 32 bits
        {typePOINTER, {1, 2, 3, 4, 5, 6, 7, 8}, Variant::Int64(0x0807060504030201)},
        {typeDOUBLE, BytesOf(-1.25), Variant(-1.25)},
        {typeWORD, {0xFF, 0xFF}, Variant(65535)},
        {typeSHORTINT, {0xFF}, Variant(-1)},
        {typeSMALLINT, {0x00, 0x80}, Variant(-32768)},
        {typeSINGLE, {0, 0, 0x80, 0x3E}, Variant(0.25)},
        {typeCURRENCY, {0xA8, 0x61, 0, 0, 0, 0, 0, 0}, Variant(2.5)},  // 25000 / 10000
        {typeCOMP, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Variant(-2.0)},
        {typeREAL48, {0x81, 0, 0, 0, 0, 0}, Variant(1.0)},
        {typeREAL48, {0x82, 0, 0, 0, 0, 0xC0}, Variant(-3.0)},
        {typeEXTENDED, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, Variant(1.0)},
        {typeSHORTSTRING, {3, 'a', 'b', 'c', 'x'}, Variant("abc")},
        {typeWIDECHAR, {0xE5, 0x65}, Variant(0x65E5)},
    };
    for (const auto& c : cases) {
        Bytes memory = c.Memory;
        // Sixteen bytes cover the widest layout in the table, the 10-byte extended, so short
        // entries are never read past their end.
        memory.resize(16, 0);
        Variant result;
        GetVariantValue(nullptr, memory.data(), c.TypeId, "", result);
        EXPECT_TRUE(SameValue(result, c.Expected)) << VOVTypes.GetName(c.TypeId) << " gave " << VarToText(result);
    }
}

TEST_F(NativeValues, TypesWithoutAValueLeaveTheResultAsItWas) {
    std::array<std::uint8_t, 32> memory{};
    for (std::int32_t id : std::initializer_list<std::int32_t>{typeVOID, typeFILE, typeTEXTFILE, typeSUBRANGE, typeCLASSREF, typeDYNAMICARRAY,
                            typeINTERFACE, typeMETHOD, typeTVarRec, std::int32_t{40}}) {
        // Starting from 123 tells a result that was left alone from one that was cleared or set to
        // a default.
        Variant result(123);
        GetVariantValue(nullptr, memory.data(), id, "", result);
        EXPECT_TRUE(SameValue(result, Variant(123))) << id;
    }
}

// The size of Expected is also the width that gets checked, so an entry must list the zero bytes
// of its type too. A short string lists its length byte and characters alone, which means the rest
// of its cell must stay unwritten.
struct WriteCase {
    std::int32_t TypeId;
    Variant Value;
    Bytes Expected;  // the bytes written; the byte after them stays untouched
};

TEST_F(NativeValues, WritesEachScalarLayout) {
    // Integers are cut to the width of the target: 300 - 256 leaves 44 in a byte, and 65537 leaves
    // 1 in a word. Currency is scaled by 10000, so 1.5 becomes 15000, or 0x3A98. A Boolean stores
    // 1 for true while a WordBool sets all its bits. Character targets take the first character of
    // the text, and an empty text gives a zero character.
    const WriteCase cases[] = {
        {typeBYTE, Variant(300), {44}},  // the low 8 bits
        {typeENUMERATION, Variant(2), {2}},
        {typeSHORTINT, Variant(-1), {0xFF}},
        {typeCHAR, Variant("xyz"), {'x'}},
        {typeCHAR, Variant(""), {0}},
        {typeBOOLEAN, Variant("true"), {1}},
        {typeWORDBOOL, Variant(true), {0xFF, 0xFF}},
        {typeLONGBOOL, Variant(0), {0, 0, 0, 0}},
        {typeINTEGER, Variant(2.5), {2, 0, 0, 0}},  // halves to even
        {typeINTEGER, Variant(3.5), {4, 0, 0, 0}},
        {typeCARDINAL, Variant(-1), {0xFF, 0xFF, 0xFF, 0xFF}},
        {typePOINTER, Variant::Int64(0x0102030405060708), {8, 7, 6, 5, 4, 3, 2, 1}},
        {typeDOUBLE, Variant("-1.25"), BytesOf(-1.25)},
        {typeWORD, Variant(65537), {1, 0}},
        {typeSMALLINT, Variant(-2), {0xFE, 0xFF}},
        {typeINT64, Variant(-2), {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // sign-extended
        {typeSINGLE, Variant(0.5), {0, 0, 0, 0x3F}},
        {typeCURRENCY, Variant(1.5), {0x98, 0x3A, 0, 0, 0, 0, 0, 0}},
        {typeCOMP, Variant(2.5), {2, 0, 0, 0, 0, 0, 0, 0}},
        {typeREAL48, Variant(-0.5), {0x80, 0, 0, 0, 0, 0x80}},
        {typeEXTENDED, Variant(-2), {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
        {typeSHORTSTRING, Variant("ab"), {2, 'a', 'b'}},
        {typeWIDECHAR, Variant(kNihongo), {0xE5, 0x65}},
        {typeWIDECHAR, Variant(""), {0, 0}},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 300> memory;
        // The fill is not zero, so a written zero can be told from a byte nobody touched, as in
        // the LongBool case.
        memory.fill(0xCC);
        PutVariantValue(nullptr, memory.data(), c.Value, c.TypeId);
        const Bytes written(memory.begin(), memory.begin() + static_cast<std::ptrdiff_t>(c.Expected.size()));
        EXPECT_EQ(written, c.Expected) << VOVTypes.GetName(c.TypeId) << " of " << VarToText(c.Value);
        EXPECT_EQ(memory[c.Expected.size()], 0xCC) << VOVTypes.GetName(c.TypeId) << " wrote past its layout";
    }
}

TEST_F(NativeValues, TypesWithoutAWriteLeaveTheMemory) {
    // Records and arrays are in this list but not in the read list, because reading them builds a
    // wrapper through the engine. typeTVarRec is the reverse: it has no scalar read, but array
    // elements of that type are written in a later test.
    for (std::int32_t id : std::initializer_list<std::int32_t>{typeVOID, typeRECORD, typeARRAY, typeFILE, typeTEXTFILE, typeSUBRANGE, typeCLASSREF,
                            typeDYNAMICARRAY, typeINTERFACE, typeMETHOD, std::int32_t{40}}) {
        std::array<std::uint8_t, 32> memory;
        memory.fill(0xCC);
        PutVariantValue(nullptr, memory.data(), Variant(1), id);
        EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](std::uint8_t b) { return b == 0xCC; })) << id;
    }
}

// The text is converted before it can be stored, and the conversion's own error has to reach the
// caller for integer, floating and scaled targets alike. A text that is a number, such as "-1.25"
// in the write table, is accepted.
TEST_F(NativeValues, NumericWritesFailOnTextsThatAreNoNumbers) {
    std::array<std::uint8_t, 16> memory{};
    for (std::int32_t id : std::initializer_list<std::int32_t>{typeBYTE, typeINTEGER, typeDOUBLE, typeCOMP, typeREAL48, typeEXTENDED, typeCURRENCY})
        EXPECT_THROW(PutVariantValue(nullptr, memory.data(), Variant("abc"), id), EVariantTypeCastError) << id;
}

TEST_F(NativeValues, Real48AtItsEdges) {
    // The largest Real48 has its 39 fraction bits all set, which gives 2 - 2^-39, and the highest
    // exponent, 255 - 129 = 126.
    const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
    // One unit in the last place at 1.0 is 2^-39. So 1 + 2^-40 is half a unit and goes to the even
    // 1.0, while 1 + 3 * 2^-40 is one and a half units and goes to the even 2, seen as the byte 2.
    // 2 - 2^-41 rounds up past the fraction, which raises the exponent byte to 0x82. An exponent
    // byte of 1 means 2^-128; 0 is kept for zero, so smaller values vanish without an error.
    const struct {
        double Value;
        TReal48Bytes Bytes;
        double ReadBack;
    } cases[] = {
        {0.0, {0, 0, 0, 0, 0, 0}, 0.0},
        {largest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, largest},
        {std::ldexp(1.0, -128), {1, 0, 0, 0, 0, 0}, std::ldexp(1.0, -128)},  // the smallest
        {std::ldexp(1.0, -129), {0, 0, 0, 0, 0, 0}, 0.0},                    // below it: zero
        {1.0 + std::ldexp(1.0, -40), {0x81, 0, 0, 0, 0, 0}, 1.0},            // a half: to even
        {1.0 + std::ldexp(3.0, -40), {0x81, 2, 0, 0, 0, 0}, 1.0 + std::ldexp(1.0, -38)},
        {2.0 - std::ldexp(1.0, -41), {0x82, 0, 0, 0, 0, 0}, 2.0},  // the rounding carries
        {-1.0 / 3.0, {0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA}, -std::ldexp((std::ldexp(1.0, 41) + 1.0) / 3.0, -41)},
    };
    for (const auto& c : cases) {
        // Both directions are checked on their own: ReadBack differs from Value wherever the
        // 40-bit precision loses something.
        EXPECT_EQ(DoubleToReal48(c.Value), c.Bytes) << c.Value;
        EXPECT_EQ(Real48ToDouble(c.Bytes), c.ReadBack) << c.Value;
    }
    // 2^127 would need the exponent byte 256. Infinity and NaN have no form in Real48 either, and
    // they raise the same overflow error.
    for (double tooLarge : {std::ldexp(1.0, 127), -std::ldexp(1.0, 127), NaN, HUGE_VAL, std::nan("")})
        EXPECT_THROW(DoubleToReal48(tooLarge), EVariantOverflowError) << tooLarge;
}

TEST_F(NativeValues, ExtendedRoundTripsEveryDoubleRange) {
    // The list includes the largest finite double, the smallest subnormal and the smallest normal
    // one, negated. Extended has a wider exponent and mantissa than double, so the comparison can
    // ask for the exact value and not a near one.
    for (double value : {1.0, -2.5, 1.7976931348623157e308, 5e-324, -2.2250738585072014e-308, 1e-300, 0.1}) {
        std::array<std::uint8_t, 10> memory{};
        PutVariantValue(nullptr, memory.data(), Variant(value), typeEXTENDED);
        Variant result;
        GetVariantValue(nullptr, memory.data(), typeEXTENDED, "", result);
        EXPECT_TRUE(SameValue(result, Variant(value))) << value;
    }
}

TEST_F(NativeValues, TextSlotsHoldZeroTerminatedTextsAndReleaseTheOld) {
    // The slot must start as null or hold a text of its own, because a write releases what it
    // finds there. The calls take the slot's address, as the memory being read or written is the
    // pointer itself.
    char* slot = nullptr;
    Variant result;
    GetVariantValue(nullptr, &slot, typeSTRING, "", result);
    EXPECT_TRUE(SameValue(result, Variant(""))) << "a nil slot is the empty text";

    PutVariantValue(nullptr, &slot, Variant(kNihongo), typePCHAR);
    ASSERT_NE(slot, nullptr);
    EXPECT_STREQ(slot, kNihongo.c_str()) << "a C routine can take the slot's pointer";
    TVOVDynamicArrayHeader header;
    // The header sits in the 8 bytes before the characters, with the pointer aimed past it. The
    // length of 6 counts bytes, two for each of the three characters, and leaves out the
    // terminator.
    std::memcpy(&header, slot - 8, 8);
    EXPECT_EQ(header.RefCount, 1);
    EXPECT_EQ(header.Length, 6);

    // The explicit length of 3 is needed, since building the string from the literal alone would
    // stop at the zero byte.
    const std::string withZero("a\0b", 3);
    PutVariantValue(nullptr, &slot, Variant(withZero), typeSTRING);  // the old text is released (ASan)
    GetVariantValue(nullptr, &slot, typeSTRING, "", result);
    EXPECT_EQ(result.Text(), withZero) << "the stored length holds, zero bytes included";
    // Writing as one type and reading as the other shows that typeSTRING and typePCHAR share the
    // same slot form.
    PutVariantValue(nullptr, &slot, Variant(12), typeSTRING);
    GetVariantValue(nullptr, &slot, typePCHAR, "", result);
    EXPECT_EQ(result.Text(), "12");
    // An empty text is stored as nil, which also releases the last block.
    PutVariantValue(nullptr, &slot, Variant(""), typeSTRING);
    EXPECT_EQ(slot, nullptr);
}

TEST_F(NativeValues, WideStringsCarryShiftJisTextThroughTheCodePage) {
    char16_t* slot = nullptr;
    PutVariantValue(nullptr, &slot, Variant(kNihongo), typeWIDESTRING);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(std::u16string(slot), kNihongoWide) << "zero-terminated UTF-16";
    Variant result;
    // The read gives UTF-16 and not Shift-JIS; the way back through the code page happens in
    // VarToText.
    GetVariantValue(nullptr, &slot, typeWIDESTRING, "", result);
    ASSERT_EQ(result.Type(), varOleStr);
    EXPECT_EQ(result.OleText(), kNihongoWide);
    EXPECT_EQ(VarToText(result), kNihongo);
    PutVariantValue(nullptr, &slot, Variant(""), typeWIDESTRING);
    EXPECT_EQ(slot, nullptr);

    char16_t buffer[2] = {u'A', 0};
    // A typePWIDECHAR slot points at a character that belongs to someone else. Reading gives its
    // code as a number, and writing stores into the buffer behind the pointer instead of
    // allocating a new text.
    char16_t* pointer = buffer;
    GetVariantValue(nullptr, &pointer, typePWIDECHAR, "", result);
    EXPECT_TRUE(SameValue(result, Variant(0x41)));
    // Dropping two bytes removes the first kanji whole, so the second one becomes the character
    // written.
    PutVariantValue(nullptr, &pointer, Variant(kNihongo.substr(2)), typePWIDECHAR);
    EXPECT_EQ(buffer[0], u'\u672C');
    pointer = nullptr;
    PutVariantValue(nullptr, &pointer, Variant("x"), typePWIDECHAR);  // nowhere to write
    GetVariantValue(nullptr, &pointer, typePWIDECHAR, "", result);
    EXPECT_TRUE(SameValue(result, Variant(0)));
}

TEST_F(NativeValues, VariantsAreCopiedAndOleVariantsTakeWideText) {
    Variant host;
    PutVariantValue(nullptr, &host, Variant(kNihongo), typeOLEVARIANT);
    EXPECT_EQ(host.Type(), varOleStr);
    EXPECT_EQ(host.OleText(), kNihongoWide);
    PutVariantValue(nullptr, &host, Variant(kNihongo), typeVARIANT);
    Variant result;
    // Reading as an OleVariant hands the value over as it is: the Shift-JIS text stays a byte
    // string, because widening happens on the write alone.
    GetVariantValue(nullptr, &host, typeOLEVARIANT, "", result);
    EXPECT_EQ(result.Text(), kNihongo);
    // The two holders are host and result, which share one text; the temporary that was written is
    // already gone.
    EXPECT_EQ(GetRefCount(host), 2);
}

TEST_F(NativeValues, ShortStringsAreCutTo255BytesWithoutSplittingACharacter) {
    // The length byte limits a short string to 255 bytes. With 254 letters in front, the first
    // kanji would take bytes 255 and 256, so it is dropped; with 253 letters it takes 254 and 255
    // and just fits.
    const struct {
        std::string Text;
        std::size_t Stored;
    } cases[] = {
        {std::string(300, 'a'), 255},
        {std::string(254, 'a') + kNihongo, 254},  // the character at bytes 255-256 is left out whole
        {std::string(253, 'a') + kNihongo, 255},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 256> memory{};
        PutVariantValue(nullptr, memory.data(), Variant(c.Text), typeSHORTSTRING);
        Variant result;
        GetVariantValue(nullptr, memory.data(), typeSHORTSTRING, "", result);
        EXPECT_EQ(result.Text(), c.Text.substr(0, c.Stored));
    }
}

TEST_F(NativeValues, HostObjectsRecordsAndSetsThroughTheEngine) {
    TClassEngineStandIn engine;
    // The classes are registered before the engine is used for reading, as a name that is not
    // registered makes the read fail, which the end of this test shows.
    engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray);
    engine.HostClass(&TComponent::StaticClass());
    engine.Class("TPoint");
    TComponent host(nullptr);

    // Without an engine, host objects and sets are neither read nor written.
    TComponent* slot = &host;
    std::uint32_t set = 0;
    Variant result(1);
    GetVariantValue(nullptr, &slot, typeCLASS, "", result);
    GetVariantValue(nullptr, &set, typeSET, "", result);
    EXPECT_TRUE(SameValue(result, Variant(1)));

    GetVariantValue(&engine, &slot, typeCLASS, "", result);
    TZOVOrovuzObject* wrapper = VariantToScriptObject(result);
    // The wrapper refers to the very object in the slot and not to a copy of it.
    EXPECT_EQ(wrapper->Instance(), &host);
    // Clearing the slot first makes sure that the pointer found afterwards came from the write.
    slot = nullptr;
    PutVariantValue(&engine, &slot, result, typeCLASS);
    EXPECT_EQ(slot, &host);
    result = Variant(1);
    slot = nullptr;
    GetVariantValue(&engine, &slot, typeCLASS, "", result);
    EXPECT_TRUE(SameValue(result, Variant(1))) << "nil is not wrapped";

    // Member n is bit n, so the value is 1 + 8 + 2^31. Member 31 checks that the top bit survives
    // the round trip.
    set = 0x80000009u;  // members 0, 3 and 31
    GetVariantValue(&engine, &set, typeSET, "", result);
    std::uint32_t back = 0;
    PutVariantValue(&engine, &back, result, typeSET);
    EXPECT_EQ(back, 0x80000009u);

    std::array<std::uint8_t, 8> record{};
    // A record is wrapped where it lies: the wrapper points into the caller's memory and must not
    // free it, so that memory has to outlive the wrapper.
    GetVariantValue(&engine, record.data(), typeRECORD, "TPoint", result);
    TZOVOrovuzObject* inPlace = VariantToScriptObject(result);
    EXPECT_EQ(inPlace->ExtraPtr, record.data());
    EXPECT_TRUE(inPlace->DontFree);
    // For typeARRAY the slot holds a pointer to the data, one step further away than for a record,
    // so the address of that pointer is passed.
    void* pointer = record.data();
    GetVariantValue(&engine, &pointer, typeARRAY, "TPoint", result);
    EXPECT_EQ(VariantToScriptObject(result)->ExtraPtr, record.data());

    // The try block is used because the message is checked as well as the exception type;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        GetVariantValue(&engine, record.data(), typeRECORD, "TNoSuchRecord", result);
        ADD_FAILURE() << "an unknown record type was read";
    } catch (const TZOVOrovuzFailure& failure) {
        EXPECT_EQ(failure.Message(), "Class TNoSuchRecord is not registered");
    }
}

// Builds a one-dimensional array with bounds from 0 to size - 1. An empty list would give 0 to -1,
// the same empty form that a nil dynamic array converts to.
Variant ArrayOf(std::initializer_list<Variant> elements) {
    const std::int32_t bounds[] = {0, static_cast<std::int32_t>(elements.size()) - 1};
    Variant array = VarArrayCreate(bounds);
    std::int32_t i = 0;
    for (const auto& e : elements) VarArrayFlat(array, i++) = e;
    return array;
}

TEST_F(NativeValues, DynamicArraysToAndFromVariantArrays) {
    // The arguments are the element count and the element size. The pointer returned is that of
    // the first element, so it can be filled like a plain array.
    auto* numbers = static_cast<std::int32_t*>(AllocateDynamicArray(3, 4));
    numbers[0] = 10, numbers[1] = 20, numbers[2] = 30;
    const Variant array = DynamicArrayToVariant(nullptr, numbers, typeINTEGER);
    EXPECT_EQ(VarArrayLowBound(array, 1), 0);
    EXPECT_EQ(VarArrayHighBound(array, 1), 2);
    EXPECT_TRUE(SameValue(VarArrayFlat(array, 2), Variant(30)));
    EraseDynamicArray(nullptr, numbers, typeINTEGER);
    // Element types without a size of their own (records, objects, none) own nothing to release.
    for (std::int32_t type : std::initializer_list<std::int32_t>{typeRECORD, typeVOID, 1000})
        EXPECT_NO_THROW(EraseDynamicArray(nullptr, AllocateDynamicArray(2, 8), type)) << type;

    EXPECT_EQ(VarArrayHighBound(DynamicArrayToVariant(nullptr, nullptr, typeINTEGER), 1), -1) << "nil is empty";

    for (std::int32_t type : std::initializer_list<std::int32_t>{typeSTRING, typeWIDESTRING, typeVARIANT}) {
        void* data = VariantToDynamicArray(nullptr, ArrayOf({Variant(kNihongo), Variant("2")}), type);
        TVOVDynamicArrayHeader header;
        std::memcpy(&header, static_cast<char*>(data) - 8, 8);
        // A newly built array has a count of 0, unlike a text written to a slot, which starts at
        // 1.
        EXPECT_EQ(header.RefCount, 0);
        EXPECT_EQ(header.Length, 2);
        EXPECT_EQ(DynamicArrayLength(data), 2);
        const Variant back = DynamicArrayToVariant(nullptr, data, type);
        // The comparison goes through VarToText because the wide string elements come back as
        // UTF-16 and the others as they were stored.
        EXPECT_EQ(VarToText(VarArrayFlat(back, 0)), kNihongo) << type;
        EXPECT_EQ(VarToText(VarArrayFlat(back, 1)), "2") << type;
        // The type must be the one the array was built with, since it decides what is released for
        // each element before the block itself.
        EraseDynamicArray(nullptr, data, type);  // texts and variants released (ASan)
    }
}

TEST_F(NativeValues, AFailedElementLeavesNoArrayBehind) {
    // After the throw the caller has no pointer to erase, so the conversion has to release its
    // unfinished block itself. The test can check the exception alone; a leftover block would show
    // up in a leak checker.
    EXPECT_THROW(VariantToDynamicArray(nullptr, ArrayOf({Variant("a"), Variant("b")}), typeINTEGER),
                 EVariantTypeCastError);
    EXPECT_THROW(VariantToDynamicArray(nullptr, ArrayOf({Variant(kNihongo), Variant("x")}), typeDOUBLE),
                 EVariantTypeCastError);
}

TEST_F(NativeValues, OpenArrayElementsByValueType) {
    void* data = VariantToDynamicArray(
        nullptr, ArrayOf({Variant(7), Variant(true), Variant(2.5), Variant(kNihongo), Variant::Null()}), typeTVarRec);
    const auto* rec = static_cast<const std::uint8_t*>(data);
    // An element takes 16 bytes: an 8-byte payload first, then a kind byte at offset 8. The
    // payload is the value itself for integers and booleans.
    const auto payload = [rec](int i) {
        std::uint64_t value;
        std::memcpy(&value, rec + 16 * i, 8);
        return value;
    };
    EXPECT_EQ(rec[8], 0);
    EXPECT_EQ(payload(0), 7u);
    EXPECT_EQ(rec[16 + 8], 1);
    EXPECT_EQ(payload(1), 1u);
    EXPECT_EQ(rec[32 + 8], 3);
    std::array<std::uint8_t, 10> extended;
    // An extended does not fit in the payload, so the payload is the address of a separate 10-byte
    // block. The short string is held the same way, with its length byte first.
    std::memcpy(extended.data(), reinterpret_cast<const void*>(payload(2)), 10);
    EXPECT_EQ(ExtendedToDouble(extended), 2.5);
    EXPECT_EQ(rec[48 + 8], 4);
    const auto* shortString = reinterpret_cast<const std::uint8_t*>(payload(3));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(shortString + 1), shortString[0]), kNihongo);
    // The kind 0 is also that of an integer, so a null cannot be told from the integer 0 once it
    // is in the array.
    EXPECT_EQ(rec[64 + 8], 0);
    EXPECT_EQ(payload(4), 0u) << "a null writes nothing";
    // Erasing as typeTVarRec matters here: the kind bytes lead to the separate blocks, which
    // freeing the array alone would lose.
    EraseDynamicArray(nullptr, data, typeTVarRec);  // the extended and short-string blocks are freed (ASan)
}

}  // namespace
