/*
 * Checks that whatever the theme coder packs unpacks to the same bytes, and that bad sizes, cut
 * streams and failed allocations end in a known way. Round trips go through PackedBytes and
 * UnpackedBytes, whose file form puts a four-byte unpacked size before the coded stream. Two tests
 * drive TLZH directly through its read and write callbacks, one to watch its requests and one to
 * make its table allocations fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/core/MemoryStream.h"
#include "theme/data/Lzh.h"
#include "theme/data/ThemeStream.h"
#include "theme/data/tests/CoderSamples.h"
#include "theme/data/tests/ThemeBytes.h"

namespace {

TEST(ThemeCoder, EverySampleComesBackByteForByteAndPacksTheSameTwice) {
    for (const TCoderSample& sample : CoderSamples()) {
        SCOPED_TRACE(sample.Name);
        const std::string file = PackedBytes(sample.Bytes);
        ASSERT_GE(file.size(), 4u);
        EXPECT_EQ(file.substr(0, 4), Int32Bytes(static_cast<std::uint32_t>(sample.Bytes.size())));
        EXPECT_EQ(UnpackedBytes(file), sample.Bytes);
        EXPECT_EQ(PackedBytes(sample.Bytes), file);
    }
}

TEST(ThemeCoder, PackReportsTheBytesReadAndWritesNoSizeOfItsOwn) {
    const std::string text = "Caption=Tessarine\r\n" + std::string(200, '=');
    std::size_t at = 0;
    std::string out;
    int largestAsk = 0;
    const TLZH::TReadProc read = [&](void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Got) {
        largestAsk = std::max<int>(largestAsk, NBytes);
        // One byte is handed over per call, and a count of 0 tells the packer that the input has
        // ended.
        Bytes_Got = at < text.size() ? 1 : 0;
        if (Bytes_Got) static_cast<char*>(DTA)[0] = text[at++];
    };
    const TLZH::TWriteProc write = [&](const void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Put) {
        out.append(static_cast<const char*>(DTA), NBytes);
        Bytes_Put = NBytes;
    };
    TLZH lzh;
    std::int32_t count = -1;
    lzh.LZHPack(count, read, write);
    EXPECT_EQ(count, static_cast<std::int32_t>(text.size()));
    EXPECT_EQ(largestAsk, 1);
    // The packer wrote only coded bytes, so the size has to go in front before UnpackedBytes can
    // read them.
    EXPECT_EQ(UnpackedBytes(Int32Bytes(static_cast<std::uint32_t>(text.size())) + out), text);
}

TEST(ThemeCoder, RepetitiveInputPacksFarBelowItsLength) {
    EXPECT_LT(PackedBytes(std::string(100000, '\0')).size(), 100000u / 40);
    std::string rows;
    while (rows.size() < 200000) rows += "Frame=3\r\nBitmap=button.bmp\r\n";
    EXPECT_LT(PackedBytes(rows).size(), rows.size() / 40);
}

TEST(ThemeCoder, SizeZeroOrBelowDecodesToNothingWhateverFollows) {
    const std::string stream = PackedBytes("abcdef").substr(4);
    // Read as signed 32-bit numbers, 0xFFFFFFFF is -1 and 0x80000000 is the lowest value, so both
    // lie below zero.
    for (std::uint32_t size : {0u, 0xFFFFFFFFu, 0x80000000u}) EXPECT_EQ(UnpackedBytes(Int32Bytes(size) + stream), "");
    EXPECT_EQ(UnpackedBytes(""), "");
    EXPECT_EQ(UnpackedBytes("\x05\x00\x00"), "");
}

TEST(ThemeCoder, ASizeNoStreamOfThisLengthCanHoldDecodesToNothing) {
    EXPECT_EQ(UnpackedBytes(Int32Bytes(0x7FFFFFFF) + "x"), "");
    // For a one-byte stream the limit is 64 * 1 + 64 = 128 bytes, so 129 is refused here and 128
    // is possible below.
    EXPECT_EQ(UnpackedBytes(Int32Bytes(64 * 1 + 65) + "x"), "");
    EXPECT_TRUE(DeclaredSizeIsPossible(64 * 1 + 64, 1));
    EXPECT_FALSE(DeclaredSizeIsPossible(MaxThemeStreamSize + 1, MaxThemeStreamSize));
    EXPECT_TRUE(DeclaredSizeIsPossible(MaxThemeStreamSize, MaxThemeStreamSize));
}

TEST(ThemeCoder, ATruncatedStreamStillEndsAfterTheDeclaredSize) {
    const std::string text = CoderSamples().back().Bytes;
    const std::string file = PackedBytes(text);
    for (std::size_t keep : {300u, 1000u, 5000u}) {
        ASSERT_LT(keep, file.size());
        const std::string decoded = UnpackedBytes(file.substr(0, keep));
        // Only the length is compared, because the input behind the cut is lost and its bytes
        // cannot be expected back.
        EXPECT_EQ(decoded.size(), text.size()) << keep;
    }
}

int allocationsLeft = 0;
// With 2 left, two calls get memory and later ones get null; the counter runs on below zero, so it
// must be set again before each use.
void* FailingAllocator(std::size_t bytes) { return allocationsLeft-- > 0 ? std::malloc(bytes) : nullptr; }

TEST(ThemeCoder, TablesThatCannotBeAllocatedRaiseTheMemoryError) {
    // Packing fails with 0 to 6 tables granted, so it asks for at least seven, and each round
    // stops it at a different request.
    for (int succeeding = 0; succeeding < 7; ++succeeding) {
        SCOPED_TRACE(succeeding);
        TLZH lzh;
        lzh.SetTableAllocator(&FailingAllocator);
        TMemoryStream in, out;
        in.WriteBuffer("abc", 3);
        in.SetPosition(0);
        lzh.InputStream = &in;
        lzh.OutputStream = &out;
        allocationsLeft = succeeding;
        std::int32_t count = 0;
        try {
            lzh.LZHPack(count, lzh.StreamReader(), lzh.StreamWriter());
            FAIL() << "no exception";
        } catch (const ElzhException& e) {
            EXPECT_EQ(e.Message(), "LZH : Cannot get memory for dictionary tables");
        }
        allocationsLeft = succeeding;
        EXPECT_THROW(lzh.LZHUnpack(3, lzh.StreamReader(), lzh.StreamWriter()), ElzhException);
    }
}

}  // namespace
