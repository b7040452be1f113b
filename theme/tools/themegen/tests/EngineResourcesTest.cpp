/*
 * Checks the engine's own pictures as raw bitmap bytes: the two tracks by colour index and
 * palette, the menu glyphs by header fields and ink, and the media glyphs by name, background and
 * ink. It also checks that the resource script lists each picture under the file name the
 * generator writes.
 */
#include <gtest/gtest.h>

#include <map>

#include "theme/tools/themegen/BitmapFile.h"
#include "theme/tools/themegen/EngineResources.h"

namespace {

// Two pictures of the same name would fall into one map entry, so the size check on this map also
// catches duplicates.
std::map<std::string, std::string> Resources() {
    std::map<std::string, std::string> byName;
    for (const auto& [name, bytes] : EngineResourceBitmaps()) byName[name] = bytes;
    return byName;
}

TEST(EngineResources, TracksHoldTheirPixelRows) {
    const auto r = Resources();
    const std::vector<std::vector<int>> track = {{8, 8, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 15, 15},
                                                 {8, 8, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},
                                                 {7, 8, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},
                                                 {8, 8, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}};
    EXPECT_EQ(FourBitRows(r.at("TRACK")), track);
    // The upright track is the flat one with rows and columns swapped: the first column of TRACK
    // reads 8, 8, 7, 8, which is the first row here.
    std::vector<std::vector<int>> vert = {{8, 8, 7, 8}, {8, 8, 8, 8}};
    for (int i = 0; i < 12; ++i) vert.push_back({7, 15, 15, 15});
    vert.push_back({15, 15, 15, 15});
    vert.push_back({15, 15, 15, 15});
    EXPECT_EQ(FourBitRows(r.at("TRACKVERT")), vert);
    // Palette entries 7, 8 and 15: dark grey, light grey, white (blue, green, red, 0).
    const std::string& file = r.at("TRACK");
    // The palette follows 54 bytes of headers at four bytes an entry, so entry 7 starts at byte
    // 82. The explicit length 4 keeps the closing zero byte, which a plain literal would drop.
    EXPECT_EQ(file.substr(54 + 4 * 7, 4), std::string("\x80\x80\x80\0", 4));
    EXPECT_EQ(file.substr(54 + 4 * 8, 4), std::string("\xC0\xC0\xC0\0", 4));
    EXPECT_EQ(file.substr(54 + 4 * 15, 4), std::string("\xFF\xFF\xFF\0", 4));
}

TEST(EngineResources, MenuGlyphsAreFourBlackGlyphsOnWhiteAtOneBit) {
    const std::string file = Resources().at("TRAMELOMENU");
    // 54 bytes of headers and two palette entries put the pixels at byte 62; 16 rows of 64 one-bit
    // pixels take 8 bytes each.
    ASSERT_GE(file.size(), 62u + 8 * 16);
    EXPECT_EQ(file[18], 64);
    EXPECT_EQ(file[22], 16);
    EXPECT_EQ(file[28], 1);
    // Each 16-pixel glyph has black pixels; rows are 8 bytes, bottom-up.
    for (int glyph = 0; glyph < 4; ++glyph) {
        // Glyph 1, for example, owns bytes 2 and 3 of each row. Any byte other than 0xFF has a
        // cleared bit, which counts as ink.
        bool ink = false;
        for (int row = 0; row < 16; ++row)
            for (int b = 0; b < 2; ++b) ink |= static_cast<std::uint8_t>(file[62 + row * 8 + glyph * 2 + b]) != 0xFF;
        EXPECT_TRUE(ink) << glyph;
    }
}

TEST(EngineResources, TheMediaGlyphsAreNamedByLookAndButtonOnOlive) {
    const auto r = Resources();
    // Three looks times nine buttons make 27, besides the two tracks and the menu glyphs. As the
    // loop finds each of the 27 by name, the total leaves room for no others.
    EXPECT_EQ(r.size(), 3u + 27u);
    for (const char* look : {"EN", "DI", "CL"})
        for (const char* button : {"MPPLAY", "MPPAUSE", "MPSTOP", "MPNEXT", "MPPREV", "MPSTEP", "MPBACK", "MPRECORD", "MPEJECT"}) {
            const std::string name = std::string(look) + "_" + button;
            ASSERT_TRUE(r.count(name)) << name;
            const TPicture glyph = ReadBitmapFile(r.at(name));
            ASSERT_FALSE(glyph.Empty()) << name;
            EXPECT_EQ(glyph.Pixel(0, 0), 0x808000u) << name;
            int ink = 0;
            for (int y = 0; y < glyph.Height(); ++y)
                for (int x = 0; x < glyph.Width(); ++x) ink += glyph.Pixel(x, y) != 0x808000u;
            EXPECT_GE(ink, 12) << name;
        }
    const std::string script = EngineResourceScript();
    for (const auto& [name, bytes] : r) EXPECT_NE(script.find(name + " BITMAP \"" + name + ".bmp\""), std::string::npos) << name;
}

}  // namespace
