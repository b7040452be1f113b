// The reader and writer over every value type, and copying values from one stream to another.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "framework/core/MemoryStream.h"
#include "framework/core/Reader.h"
#include "framework/core/Writer.h"

namespace {

using namespace std::string_literals;

// Gives the bytes that a writing function produces, as a reference for comparison.
std::string Written(const std::function<void(TWriter&)>& write) {
    TMemoryStream stream;
    TWriter writer(stream, 4096);
    write(writer);
    // The writer holds up to 4096 bytes back, so without this the stream could still be empty. The
    // bytes are then copied out, because the stream ends with this function.
    writer.FlushBuffer();
    return std::string(stream.Bytes());
}

// The values sit on the edges between sizes: -128 still fits in one byte, 128 needs two, and
// -32769 is one too low for 16 bits. The 32-bit limits are widened before 1 is added, as the sum
// would overflow otherwise.
TEST(FilerValues, IntegersTakeTheSmallestTypeUpToTheSixtyFourBitEdges) {
    struct Case {
        std::int64_t Value;
        TValueType Type;
    } cases[] = {{0, TValueType::vaInt8},
                 {-128, TValueType::vaInt8},
                 {128, TValueType::vaInt16},
                 {-32769, TValueType::vaInt32},
                 {INT32_MAX, TValueType::vaInt32},
                 {INT32_MIN, TValueType::vaInt32},
                 {std::int64_t{INT32_MAX} + 1, TValueType::vaInt64},
                 {std::int64_t{INT32_MIN} - 1, TValueType::vaInt64},
                 {INT64_MAX, TValueType::vaInt64},
                 {INT64_MIN, TValueType::vaInt64}};
    for (const Case& c : cases) {
        TMemoryStream stream;
        // Built without a buffer size and read back without a flush, so the value has to be in the
        // stream as soon as it is written.
        TWriter writer(stream);
        writer.WriteInteger(c.Value);
        stream.SetPosition(0);
        TReader reader(stream, 4096);
        // Looks at the type without consuming it; ReadInt64 still needs it.
        EXPECT_EQ(reader.NextValue(), c.Type) << c.Value;
        EXPECT_EQ(reader.ReadInt64(), c.Value);
        // The reader may have fetched more into its buffer, but Position counts just what was
        // handed out. Equality means that nothing of the value is left over.
        EXPECT_EQ(reader.Position(), stream.Size());
    }
    // The 32-bit form writes the same as the 64-bit one for the same value.
    EXPECT_EQ(Written([](TWriter& w) { w.WriteInteger(std::int32_t{-70000}); }),
              Written([](TWriter& w) { w.WriteInteger(std::int64_t{-70000}); }));
}

// One value of each type, written by the writer's own operation.
const std::function<void(TWriter&)> EveryValue[] = {
    [](TWriter& w) { w.WriteListBegin(); w.WriteInteger(1); w.WriteString("a"); w.WriteListEnd(); },
    [](TWriter& w) { w.WriteInteger(-5); },
    [](TWriter& w) { w.WriteInteger(1000); },
    [](TWriter& w) { w.WriteInteger(-100000); },
    [](TWriter& w) { w.WriteFloat(2.5); },
    [](TWriter& w) { w.WriteString("short"); },
    [](TWriter& w) { w.WriteIdent("clRed"); },
    [](TWriter& w) { w.WriteBoolean(false); },
    [](TWriter& w) { w.WriteBoolean(true); },
    [](TWriter& w) { w.WriteBinary("\x01\x00\x02"s); },
    [](TWriter& w) { w.WriteValue(TValueType::vaSet); w.WriteStr("a"); w.WriteStr(""); },
    [](TWriter& w) { w.WriteString(std::string(300, 'x')); },
    [](TWriter& w) { w.WriteIdent("nil"); },
    [](TWriter& w) {
        // A collection is written by hand: its type, an integer, then one item as a list of
        // property names and values. The first list end closes the item and the second the
        // collection; with one missing, a copy would run past the end.
        w.WriteValue(TValueType::vaCollection);
        w.WriteInteger(0);
        w.WriteListBegin();
        w.WriteStr("Caption");
        w.WriteString("c");
        w.WriteListEnd();
        w.WriteListEnd();
    },
    [](TWriter& w) { w.WriteSingle(0.25f); },
    [](TWriter& w) { w.WriteCurrency(-12.3456); },
    [](TWriter& w) { w.WriteDate(45000.5); },
    [](TWriter& w) { w.WriteWideString(u"\u65e5\u672c"); },
    [](TWriter& w) { w.WriteInteger(INT64_MIN); },
    [](TWriter& w) { w.WriteIdent("Null"); },
};

// Writes each sample, copies it through a reader and a writer, and compares the raw bytes. Equal
// bytes are a stricter test than equal values, since a number could be copied in a wider type and
// still read the same.
TEST(FilerValues, CopyValueCopiesEveryTypeByteForByte) {
    for (std::size_t i = 0; i < std::size(EveryValue); ++i) {
        const std::string original = Written(EveryValue[i]);
        TMemoryStream in, out;
        in.WriteBuffer(original.data(), static_cast<std::int64_t>(original.size()));
        // Writing left the position at the end, where the reader would find nothing.
        in.SetPosition(0);
        TReader reader(in);
        TWriter writer(out);
        reader.CopyValue(writer);
        EXPECT_EQ(out.Bytes(), original) << "value " << i;
        // The copy must stop exactly behind the value, or the next one in a longer stream would be
        // misread.
        EXPECT_EQ(reader.Position(), in.Size()) << "value " << i;
    }
}

// Values carry their type but no name, so the reads below must follow the order of the writes.
TEST(FilerValues, TypedReadsTakeTheirOwnTypeOrAnInteger) {
    TMemoryStream stream;
    TWriter writer(stream);
    writer.WriteSingle(-1.5f);
    writer.WriteCurrency(922337203685.4775);
    writer.WriteDate(-693593.0);
    writer.WriteInteger(7);  // an integer serves each of them
    writer.WriteInteger(8);
    writer.WriteInteger(9);
    writer.WriteWideString(u"\u3042b");
    // The two bytes are U+3042 in Shift-JIS, so the narrow string has to be converted and not just
    // widened byte by byte. The literal is split because "c" is a hex digit.
    writer.WriteString("\x82\xa0" "c");  // a narrow string read as wide
    writer.WriteBoolean(true);
    stream.SetPosition(0);
    TReader reader(stream);
    EXPECT_EQ(reader.ReadSingle(), -1.5f);
    // Doubles of this size lie about 0.00012 apart, coarser than the fourth decimal, so a few
    // steps of difference are allowed.
    EXPECT_DOUBLE_EQ(reader.ReadCurrency(), 922337203685.4775);
    EXPECT_EQ(reader.ReadDate(), -693593.0);
    EXPECT_EQ(reader.ReadSingle(), 7.0f);
    EXPECT_EQ(reader.ReadCurrency(), 8.0);
    EXPECT_EQ(reader.ReadDate(), 9.0);
    EXPECT_EQ(reader.ReadWideString(), u"\u3042b");
    EXPECT_EQ(reader.ReadWideString(), u"\u3042c");
    const std::int64_t before = reader.Position();
    EXPECT_THROW(reader.CheckValue(TValueType::vaFalse), EReadError);
    EXPECT_EQ(reader.Position(), before);  // left before the value it refused
    EXPECT_THROW(reader.ReadSingle(), EReadError);
    // Succeeds just because the failed ReadSingle, like the failed check before it, did not
    // consume the boolean.
    reader.CheckValue(TValueType::vaTrue);
}

// Each input breaks off inside its value. The copy has to end in EReadError, not in a short value
// taken for a whole one.
TEST(FilerValues, CopyValueRefusesTruncatedValues) {
    for (const std::string& bad : {"\x0c\xff\xff\xff\x7f"s, "\x13\x01\x02"s, "\x01\x02"s, "\x14"s}) {
        TMemoryStream in, out;
        in.WriteBuffer(bad.data(), static_cast<std::int64_t>(bad.size()));
        in.SetPosition(0);
        TReader reader(in);
        TWriter writer(out);
        // The bytes do not print well, but the four lengths differ, so the size tells which input
        // failed.
        EXPECT_THROW(reader.CopyValue(writer), EReadError) << bad.size();
    }
}

}  // namespace
