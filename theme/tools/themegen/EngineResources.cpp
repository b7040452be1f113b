/*
 * Draws the engine's built-in pictures and returns each as bitmap file bytes under its resource
 * name. The track pictures and menu glyphs are rows of palette indices that PaletteBitmapFile
 * packs at 4 or 1 bits a pixel; the media glyphs are painted on a TPicture and written at 24 bits.
 * The resource script is made from the same list, so its names follow the pictures, and it expects
 * each file to be saved as its name plus ".bmp". FourBitRows goes the other way, from a 4-bit file
 * back to indices.
 */
#include "theme/tools/themegen/EngineResources.h"

#include <cstdint>

#include "theme/tools/themegen/BitmapFile.h"
#include "theme/tools/themegen/Glyphs.h"

namespace {

// A palette bitmap file of 1 or 4 bits a pixel from rows of palette indices, top row first.
std::string PaletteBitmapFile(const std::vector<std::vector<int>>& rows, int bits, const std::vector<std::uint32_t>& palette) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // it.
    const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    // Pads each row to whole 32-bit words: 4 pixels at 4 bits are 16 bits, and 47 / 32 * 4 gives 4
    // bytes.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    // The pixels follow the headers and the palette: 54 + 64 = 118 for 16 colours, 54 + 8 = 62 for
    // two.
    const auto offset = static_cast<std::uint32_t>(14 + 40 + 4 * palette.size());
    std::string out = "BM";
    PutLE(out, offset + static_cast<std::uint32_t>(rowBytes * height), 4);
    PutLE(out, 0, 4);
    PutLE(out, offset, 4);
    PutLE(out, 40, 4);
    PutLE(out, static_cast<std::uint32_t>(width), 4);
    PutLE(out, static_cast<std::uint32_t>(height), 4);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<std::uint32_t>(bits), 2);
    PutLE(out, 0, 4);
    PutLE(out, static_cast<std::uint32_t>(rowBytes * height), 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, static_cast<std::uint32_t>(palette.size()), 4);
    PutLE(out, 0, 4);
    for (std::uint32_t rgb : palette) PutLE(out, rgb, 4);  // blue, green, red, 0
    for (int y = height - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(rowBytes), '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            // The leftmost pixel takes the highest bits. At 4 bits, pixels 0 and 1 shift by 4 and
            // 0; at 1 bit, pixel 10 lands in byte 1 with shift 8 - 1 - 2 = 5. An index too large
            // for its bits would spill into the neighbouring pixel.
            const int shift = 8 - bits - bit % 8;
            row[static_cast<std::size_t>(bit / 8)] = static_cast<char>(row[static_cast<std::size_t>(bit / 8)] | rows[y][x] << shift);
        }
        out += row;
    }
    return out;
}

// The 16 colours of the engine's 4-bit pictures: 7 dark grey, 8 light grey, F white.
const std::vector<std::uint32_t> SixteenColours = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                   0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

std::vector<std::vector<int>> Rows(const std::vector<std::string>& text) {
    std::vector<std::vector<int>> rows;
    for (const auto& line : text) {
        rows.emplace_back();
        // Accepts 0 to 9 and capital A to F only: '7' gives 7 and 'F' gives 15.
        for (char c : line) rows.back().push_back(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return rows;
}

std::string Track() {
    return PaletteBitmapFile(Rows({"88777777777777FF", "88FFFFFFFFFFFFFF", "78FFFFFFFFFFFFFF", "88FFFFFFFFFFFFFF"}), 4, SixteenColours);
}

std::string TrackVert() {
    // Two lines here, twelve from the loop and two after it make the 16 rows.
    std::vector<std::string> text = {"8878", "8888"};
    for (int i = 0; i < 12; ++i) text.push_back("7FFF");
    text.push_back("FFFF");
    text.push_back("FFFF");
    return PaletteBitmapFile(Rows(text), 4, SixteenColours);
}

// Restore, maximise, minimise, close: black on white, 16 × 16 each.
std::string MenuGlyphs() {
    TPicture p(64, 16, 0xFFFFFF);
    const TGlyph glyphs[] = {TGlyph::Restore, TGlyph::Maximise, TGlyph::Minimise, TGlyph::Close};
    // Each glyph has its own cell of 16 pixels, so the third starts at x = 32.
    for (int i = 0; i < 4; ++i) DrawGlyph(p, glyphs[i], {16 * i, 0, 16, 16}, 0x000000);
    std::vector<std::vector<int>> rows(16, std::vector<int>(64));
    // The indices follow the order of the palette passed below: 0 is black, 1 is white.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) rows[y][x] = p.Pixel(x, y) == 0xFFFFFF ? 1 : 0;
    return PaletteBitmapFile(rows, 1, {0x000000, 0xFFFFFF});
}

constexpr TRgb Olive = 0x808000;

// A media-player glyph: the symbol of the button in the look's colour on olive.
std::string MediaGlyph(const std::string& look, const std::string& button) {
    TPicture p(16, 16, Olive);
    // DI draws in grey, CL in dark green with a red record button, and any other look in black.
    const TRgb ink = look == "DI" ? 0x808080 : look == "CL" ? (button == "MPRECORD" ? 0xC00000 : 0x006000) : 0x000000;
    // x is the tallest column, and the following ones shrink towards the tip with heights 8, 6, 4,
    // 2 and 0. For example, triangle(11, -1) starts at column 11 and runs left.
    auto triangle = [&](int x, int dir) {  // pointing right (1) or left (-1), 8 high
        for (int i = 0; i < 5; ++i) p.Fill({dir > 0 ? x + i : x - i, 4 + i, 1, 8 - 2 * i}, ink);
    };
    // A button name that matches no branch leaves the picture plain olive.
    if (button == "MPPLAY") triangle(5, 1);
    else if (button == "MPPAUSE") { p.Fill({4, 4, 3, 8}, ink); p.Fill({9, 4, 3, 8}, ink); }
    else if (button == "MPSTOP") p.Fill({4, 4, 8, 8}, ink);
    else if (button == "MPNEXT") { triangle(4, 1); p.Fill({10, 4, 2, 8}, ink); }
    else if (button == "MPPREV") { p.Fill({4, 4, 2, 8}, ink); triangle(11, -1); }
    else if (button == "MPSTEP") { triangle(3, 1); triangle(8, 1); }
    else if (button == "MPBACK") { triangle(7, -1); triangle(12, -1); }
    else if (button == "MPRECORD") p.Disc(8, 8, 4, ink);
    else if (button == "MPEJECT") {
        // The rows widen downwards from 2 pixels at x = 7 to 8 pixels at x = 4, the same span as
        // the bar below.
        for (int i = 0; i < 4; ++i) p.Fill({8 - i - 1, 4 + i, 2 * i + 2, 1}, ink);
        p.Fill({4, 10, 8, 2}, ink);
    }
    return BitmapFileBytes(p);
}

}  // namespace

// ExpectedBitmaps in EngineResourceObjectTest.cpp repeats these names with their sizes and depths,
// so a picture renamed or resized here has to be changed there too.
std::vector<std::pair<std::string, std::string>> EngineResourceBitmaps() {
    std::vector<std::pair<std::string, std::string>> bitmaps = {{"TRACK", Track()}, {"TRACKVERT", TrackVert()}, {"TRAMELOMENU", MenuGlyphs()}};
    for (const char* look : {"EN", "DI", "CL"})
        for (const char* button : {"MPPLAY", "MPPAUSE", "MPSTOP", "MPNEXT", "MPPREV", "MPSTEP", "MPBACK", "MPRECORD", "MPEJECT"})
            bitmaps.emplace_back(std::string(look) + "_" + button, MediaGlyph(look, button));
    return bitmaps;
}

std::string EngineResourceScript() {
    std::string script = "// The theme engine's own pictures, written by the theme generator.\n";
    for (const auto& [name, bytes] : EngineResourceBitmaps()) script += name + " BITMAP \"" + name + ".bmp\"\n";
    return script;
}

std::vector<std::vector<int>> FourBitRows(const std::string& file) {
    // 54 bytes of headers and 64 of palette are the least a 16-colour file has. The length is
    // tested first because GetLE does not check its index.
    if (file.size() < 54 + 64 || file.compare(0, 2, "BM") != 0 || GetLE(file, 28, 2) != 4) return {};
    const int width = static_cast<int>(GetLE(file, 18, 4)), height = static_cast<int>(GetLE(file, 22, 4));
    const std::size_t offset = GetLE(file, 10, 4);
    const int rowBytes = (width * 4 + 31) / 32 * 4;
    if (width <= 0 || height <= 0 || offset + static_cast<std::size_t>(rowBytes) * height > file.size()) return {};
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Two pixels share a byte, the left one in the high half: x = 5 is the low half of
            // byte 2. Rows are counted from the bottom, as PaletteBitmapFile writes them.
            const auto byte = static_cast<std::uint8_t>(file[offset + static_cast<std::size_t>(height - 1 - y) * rowBytes + x / 2]);
            rows[static_cast<std::size_t>(y)].push_back(x % 2 ? byte & 15 : byte >> 4);
        }
    return rows;
}
