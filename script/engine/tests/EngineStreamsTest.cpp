/*
 * Fixes the byte layout of integers, strings and variants in engine streams and checks that
 * damaged input is refused. Values are saved and compared byte by byte, then read back in the
 * order written. For bad input, hand-made bytes go through Fill into a loader, which must throw
 * and leave the caller's variant untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Contents(TMemoryStream& stream) {
    const auto* data = reinterpret_cast<const unsigned char*>(stream.Memory());
    return Bytes(data, data + stream.Size());
}

// Rewinds after writing, so a loader called next starts at the first byte.
void Fill(TMemoryStream& stream, const Bytes& bytes) {
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
}

TEST(EngineStreams, WritesTheBytesSpelledOut) {
    TMemoryStream stream;
    SaveInteger(-2, stream);
    SaveString("ab", stream);
    SaveVariant(Variant(0x0102), stream);
    SaveVariant(Variant("z"), stream);
    const Bytes expected = {
        0xFE, 0xFF, 0xFF, 0xFF,                                   // -2
        6, 2, 'a', 'b',                                           // short string
        3, 0, 0, 0,                                               // code 3, then the 16 raw bytes
        3, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x01, 0, 0, 0, 0, 0, 0,
        0, 1, 0, 0, 6, 1, 'z',                                    // code 256, then the text
    };
    EXPECT_EQ(Contents(stream), expected);

    stream.SetPosition(0);
    // The stream carries no names or index, so the loads must follow the order of the saves
    // exactly.
    EXPECT_EQ(LoadInteger(stream), -2);
    EXPECT_EQ(LoadString(stream), "ab");
    Variant v;
    LoadVariant(stream, v);
    EXPECT_EQ(v.VInteger, 0x0102);
    LoadVariant(stream, v);
    EXPECT_EQ(v.Text(), "z");
}

TEST(EngineStreams, LongStringsTakeTheSecondForm) {
    TMemoryStream stream;
    const std::string text(300, 'x');
    SaveString(text, stream);
    const Bytes bytes = Contents(stream);
    // One form byte, four length bytes and 300 characters make 305. The length 300 is 0x012C,
    // stored low byte first as 2C 01 00 00.
    ASSERT_EQ(bytes.size(), 305u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{12, 0x2C, 0x01, 0, 0}));
    stream.SetPosition(0);
    EXPECT_EQ(LoadString(stream), text);
}

TEST(EngineStreams, TruncatedOrDamagedInputIsRefused) {
    // The three readers share one signature so they fit the table's function pointer; those that
    // fill no variant ignore it.
    const auto integer = [](TStream& s, Variant&) { LoadInteger(s); };
    const auto string = [](TStream& s, Variant&) { LoadString(s); };
    const auto value = [](TStream& s, Variant& v) { LoadVariant(s, v); };
    const struct {
        Bytes Input;
        void (*Read)(TStream&, Variant&);
    } truncated[] = {
        {{1, 2, 3}, integer},
        {{6, 5, 'a', 'b'}, string},
        {{12, 0xFF, 0xFF, 0xFF, 0x7F}, string},  // claims 2 GB
        {{7, 1, 'a'}, string},                   // no such string form
        {{3, 0, 0, 0, 3, 0, 0}, value},
        {{0, 1, 0, 0, 6}, value},
    };
    for (const auto& c : truncated) {
        TMemoryStream stream;
        Fill(stream, c.Input);
        Variant v(5);
        EXPECT_THROW(c.Read(stream, v), EReadError);
        // A variant read that fails halfway must not have changed its target, so v still holds the
        // 5 set before.
        EXPECT_EQ(v.VInteger, 5);
    }
    // Raw bytes of a value that owns memory (a text pointer) are never taken back.
    Bytes pointer = {0, 1, 0, 0};
    Bytes raw(16, 0x41);
    raw[0] = 0;
    raw[1] = 1;
    pointer.insert(pointer.end(), raw.begin(), raw.end());
    // Bytes 0 to 3 are the leading code and bytes 4 to 19 the raw value. Both get code 14, so the
    // refusal cannot come from the two codes disagreeing.
    pointer[0] = 14;
    pointer[1] = 0;
    pointer[4] = 14;
    pointer[5] = 0;
    TMemoryStream stream;
    Fill(stream, pointer);
    Variant v(5);
    // The input is complete at 20 bytes, so this is an engine failure about its content and not
    // the EReadError of a short read.
    EXPECT_THROW(LoadVariant(stream, v), TZOVOrovuzFailure);
    EXPECT_EQ(v.VInteger, 5);
}

}  // namespace
