// BMP files are read only when everything they describe lies inside their bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/BitmapFile.h"

namespace {

// Stores the value least significant byte first, whatever the host's byte order: 0x01020304
// becomes 04 03 02 01. The four bytes must already exist, because indexing neither grows the
// string nor checks the position.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}
void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// A BMP file with a 40-byte header, `colors` palette entries and the given pixel bytes.
std::string BmpFile(int width, int height, int bits, const std::string& pixels, int colors = 0,
                    std::uint32_t compression = 0) {
    // 14 bytes of file header, 40 of info header and 4 for each palette entry, so 54 bytes without
    // a palette. The zero fill gives every field not set below the value 0.
    std::string file(14 + 40 + 4 * colors, '\0');
    file[0] = 'B', file[1] = 'M';
    // Taken before the pixels are appended, so the current size is exactly where they will start.
    Put32(file, 10, static_cast<std::uint32_t>(file.size()));
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<std::uint32_t>(width));
    // The cast keeps the bit pattern, so a negative height arrives in the file as its two's
    // complement.
    Put32(file, 22, static_cast<std::uint32_t>(height));
    Put16(file, 26, 1);
    Put16(file, 28, static_cast<std::uint16_t>(bits));
    Put32(file, 30, compression);
    Put32(file, 34, static_cast<std::uint32_t>(pixels.size()));
    Put32(file, 46, static_cast<std::uint32_t>(colors));
    // Entry i gets the bytes i, i, i, 0, which makes each entry recognisable by its index: entry 1
    // is 01 01 01 00.
    for (int i = 0; i < colors; ++i) Put32(file, 54 + 4 * i, static_cast<std::uint32_t>(i * 0x010101));
    file += pixels;
    // The total size can be filled in only now, since it includes the pixels.
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    return file;
}

// A 3 x 2 picture at 24 bits: rows of 12 bytes (9 of pixels, 3 of padding), bottom row first.
std::string Small24() {
    std::string rows;
    // The explicit length of 12 keeps the padding; without it the string would end at the first
    // zero byte, after 9.
    rows += std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0", 12);  // bottom row
    rows += std::string("\x11\x12\x13\x14\x15\x16\x17\x18\x19\0\0\0", 12);  // top row
    return BmpFile(3, 2, 24, rows);
}

TEST(BitmapFile, RowsComeOutTopFirstInTheFilesDepth) {
    const TBitmapFileCheck check = ReadBitmapFile(Small24());
    ASSERT_TRUE(check.Valid) << check.Error;
    EXPECT_EQ(check.Image.Width, 3);
    EXPECT_EQ(check.Image.Height, 2);
    EXPECT_EQ(check.Image.BitsPerPixel, 24);
    // 3 pixels of 3 bytes make 9, rounded up to the next multiple of 4.
    EXPECT_EQ(check.Image.Stride(), 12);
    // The top row is stored second in the file but comes out at offset 0; the bottom row follows
    // one stride later, at 12.
    EXPECT_EQ(check.Image.Rows.substr(0, 3), "\x11\x12\x13");
    EXPECT_EQ(check.Image.Rows.substr(12, 3), "\x01\x02\x03");

    // A negative height stores the top row first already.
    std::string topDown = Small24();
    // Only the header field changes. The stored bytes keep their order, so the row that was at the
    // bottom is now the top one.
    Put32(topDown, 22, static_cast<std::uint32_t>(-2));
    const TBitmapFileCheck down = ReadBitmapFile(topDown);
    ASSERT_TRUE(down.Valid);
    EXPECT_EQ(down.Image.Rows.substr(0, 3), "\x01\x02\x03");
}

TEST(BitmapFile, EveryDepthWithItsPalette) {
    struct Case {
        // Stride belongs to the width of 5 used below: the bits of a row, rounded up to whole
        // groups of 4 bytes. At 16 bits that is 10 bytes, so 12; at 24 bits 15, so 16; at 1 bit a
        // single byte, so 4.
        int Bits, Colors, Stride;
    } cases[] = {{1, 2, 4}, {4, 16, 4}, {8, 256, 8}, {16, 0, 12}, {24, 0, 16}, {32, 0, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bits);
        const std::string file = BmpFile(5, 3, c.Bits, std::string(c.Stride * 3, '\x01'), c.Colors);
        const TBitmapFileCheck check = ReadBitmapFile(file);
        ASSERT_TRUE(check.Valid) << check.Error;
        EXPECT_EQ(check.Image.Stride(), c.Stride);
        EXPECT_EQ(check.Image.Palette.size(), static_cast<std::size_t>(c.Colors));
        if (c.Colors) {
            EXPECT_EQ(check.Image.Palette[1], (std::array<std::uint8_t, 4>{1, 1, 1, 0}));
        }
    }
    // Without a count the palette has every entry of the depth.
    std::string noCount = BmpFile(5, 3, 4, std::string(12, '\0'), 16);
    // The 16 entries stay in the file and the pixel offset stays right; only the count is gone, so
    // the reader has to derive 16 from the 4 bits.
    Put32(noCount, 46, 0);
    EXPECT_EQ(ReadBitmapFile(noCount).Image.Palette.size(), 16u);
}

TEST(BitmapFile, MasksOfSixteenAndThirtyTwoBits) {
    std::string file = BmpFile(2, 1, 16, std::string(4, '\0'));
    // The three masks go between the 40-byte header, which ends at 54, and the pixels. Each is
    // little-endian: 00 F8 00 00 reads as 0xF800.
    file.insert(54, std::string("\x00\xF8\0\0\xE0\x07\0\0\x1F\0\0\0", 12));
    Put32(file, 30, 3);
    // The 12 inserted bytes push the pixels from 54 to 66, so the offset must follow them.
    Put32(file, 10, 66);
    const TBitmapFileCheck check = ReadBitmapFile(file);
    ASSERT_TRUE(check.Valid) << check.Error;
    EXPECT_TRUE(check.Image.HasMasks);
    EXPECT_EQ(check.Image.Masks, (std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F}));
}

TEST(BitmapFile, RunLengthDataIsExpandedAndCutAtTheEdges) {
    // 8 bits, 4 x 3: a run of 3 of colour 7, end of line; a literal of 3 (padded); a run of 9 that
    // runs past the right edge; a delta; end of picture.
    const std::string rle8("\x03\x07\x00\x00"
                           "\x00\x03\x01\x02\x03\x00"
                           "\x00\x00"
                           "\x09\x05"
                           "\x00\x01",
                           16);
    const TBitmapFileCheck check = ReadBitmapFile(BmpFile(4, 3, 8, rle8, 256, 1));
    ASSERT_TRUE(check.Valid) << check.Error;
    const std::string& rows = check.Image.Rows;  // top row first: row 2, row 1, row 0
    // The literal fills three of the four pixels, and the one no code wrote is 0.
    EXPECT_EQ(rows.substr(4, 4), std::string("\x01\x02\x03\x00", 4));
    // The first run belongs to the bottom row, which is the last of the three rows of 4 bytes, at
    // offset 8.
    EXPECT_EQ(rows.substr(8, 4), std::string("\x07\x07\x07\x00", 4));
    // Of the nine pixels four fit. The other five are dropped and do not spill into another row.
    EXPECT_EQ(rows.substr(0, 4), std::string("\x05\x05\x05\x05", 4));

    // 4 bits: a run alternates the two nibbles; a literal of 3 pixels reads 2 bytes.
    const std::string rle4("\x05\x12\x00\x00\x00\x03\xAB\xC0\x00\x01", 10);
    const TBitmapFileCheck four = ReadBitmapFile(BmpFile(6, 2, 4, rle4, 16, 2));
    ASSERT_TRUE(four.Valid) << four.Error;
    // Five pixels alternate 1, 2, 1, 2, 1, giving 12 12 1 and an unwritten nibble of 0. Six pixels
    // take 3 bytes, padded to 4, so the bottom row starts at 4.
    EXPECT_EQ(four.Image.Rows.substr(4, 3), std::string("\x12\x12\x10", 3));  // bottom row
    EXPECT_EQ(four.Image.Rows.substr(0, 2), std::string("\xAB\xC0", 2));
}

TEST(BitmapFile, DamagedFilesAreRefusedWithAReason) {
    const std::string good = Small24();
    struct Case {
        const char* What;
        std::function<void(std::string&)> Damage;
    } cases[] = {
        {"empty", [](std::string& f) { f.clear(); }},
        {"not BM", [](std::string& f) { f[0] = 'X'; }},
        {"cut in the file header", [](std::string& f) { f.resize(10); }},
        {"cut in the info header", [](std::string& f) { f.resize(30); }},
        {"header size 0", [](std::string& f) { Put32(f, 14, 0); }},
        {"header size beyond the file", [](std::string& f) { Put32(f, 14, 1000); }},
        {"width 0", [](std::string& f) { Put32(f, 18, 0); }},
        {"negative width", [](std::string& f) { Put32(f, 18, static_cast<std::uint32_t>(-3)); }},
        {"height 0", [](std::string& f) { Put32(f, 22, 0); }},
        {"two planes", [](std::string& f) { Put16(f, 26, 2); }},
        {"depth 7", [](std::string& f) { Put16(f, 28, 7); }},
        {"compression 4", [](std::string& f) { Put32(f, 30, 4); }},
        {"run-length at 24 bits", [](std::string& f) { Put32(f, 30, 1); }},
        {"width above 32768", [](std::string& f) { Put32(f, 18, 32769); }},
        {"height above 32768", [](std::string& f) { Put32(f, 22, 32769); }},
        {"more than 64 Mi pixels", [](std::string& f) { Put32(f, 18, 32768), Put32(f, 22, 2049); }},
        {"pixel offset past the end", [](std::string& f) { Put32(f, 10, 4000); }},
        {"pixel offset inside the header", [](std::string& f) { Put32(f, 10, 20); }},
        {"rows past the end", [](std::string& f) { f.resize(f.size() - 1); }},
        {"more rows than stored", [](std::string& f) { Put32(f, 22, 3); }},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so a refusal can come from that one change alone.
        std::string damaged = good;
        c.Damage(damaged);
        const TBitmapFileCheck check = ReadBitmapFile(damaged);
        EXPECT_FALSE(check.Valid) << c.What;
        EXPECT_FALSE(check.Error.empty()) << c.What;
        const std::string what = c.What;
        // The wording of a case chooses this check: names with "above" or "Mi" must fail for size
        // and not for missing bytes. 32768 x 2049 is 67141632 pixels, just over the 67108864 of 64
        // Mi, while each side alone is allowed.
        if (what.find("above") != std::string::npos || what.find("Mi") != std::string::npos) {
            EXPECT_EQ(check.Error, "the picture is too large") << c.What;
        }
    }

    // A palette or run-length data that lies outside the file.
    std::string palette = BmpFile(2, 2, 8, std::string(8, '\0'), 256);
    // One more than 8 bits can index.
    Put32(palette, 46, 257);
    EXPECT_FALSE(ReadBitmapFile(palette).Valid) << "more than 256 colours";
    std::string cutPalette = BmpFile(2, 2, 8, "", 4);
    // 200 entries would need 800 bytes after the header, but the file ends at 70: 54 of headers
    // and 16 of palette.
    Put32(cutPalette, 46, 200);
    EXPECT_FALSE(ReadBitmapFile(cutPalette).Valid) << "palette past the end";
    EXPECT_FALSE(ReadBitmapFile(BmpFile(4, 1, 8, std::string("\x00\x09\x01\x02", 4), 256, 1)).Valid)
        << "a literal of 9 with 2 bytes left";
    EXPECT_FALSE(ReadBitmapFile(BmpFile(4, 1, 8, std::string("\x00\x02\x01", 3), 256, 1)).Valid)
        << "a delta without its offsets";
    std::string topDownRle = BmpFile(4, 1, 8, std::string("\x00\x01", 2), 256, 1);
    Put32(topDownRle, 22, static_cast<std::uint32_t>(-1));
    EXPECT_FALSE(ReadBitmapFile(topDownRle).Valid) << "run-length data top row first";
}

TEST(BitmapFile, TheOldCoreHeaderWithThreeBytePaletteEntries) {
    std::string file(14 + 12 + 2 * 3, '\0');
    file[0] = 'B', file[1] = 'M';
    Put32(file, 10, static_cast<std::uint32_t>(file.size()));
    Put32(file, 14, 12);
    // The 12-byte header has 16-bit fields: width 3, height 1, one plane, 1 bit per pixel. Its
    // palette therefore starts at 14 + 12 = 26.
    Put16(file, 18, 3);
    Put16(file, 20, 1);
    Put16(file, 22, 1);
    Put16(file, 24, 1);
    // Entry 1 follows the three bytes of entry 0. The reader is expected to widen it to four bytes
    // with a final 0.
    file[26 + 3] = '\x10', file[26 + 4] = '\x20', file[26 + 5] = '\x30';
    file += std::string("\xA0\0\0\0", 4);
    const TBitmapFileCheck check = ReadBitmapFile(file);
    ASSERT_TRUE(check.Valid) << check.Error;
    EXPECT_EQ(check.Image.Palette.size(), 2u);
    EXPECT_EQ(check.Image.Palette[1], (std::array<std::uint8_t, 4>{0x10, 0x20, 0x30, 0}));
    // The cast matters where char is signed: the byte A0 would otherwise compare as -96.
    EXPECT_EQ(static_cast<std::uint8_t>(check.Image.Rows[0]), 0xA0);
}

}  // namespace
