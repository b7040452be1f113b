#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The picture a BMP file holds, read only after every header, colour table, offset and pixel row
// (run-length data included) was found inside the file's bytes. Rows are uncompressed and top row
// first, each padded to a multiple of 4 bytes, in the file's own depth.
struct TBitmapFileImage {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;  // 1, 4, 8, 16, 24 or 32
    // Colour masks of red, green and blue for 16 and 32 bits when the file gave them, else zero.
    bool HasMasks = false;
    std::array<std::uint32_t, 3> Masks{};
    // The colour table as blue, green, red, 0 quadruples (up to 256 entries, paletted depths).
    std::vector<std::array<std::uint8_t, 4>> Palette;
    std::string Rows;

    int Stride() const { return ((Width * BitsPerPixel + 31) / 32) * 4; }
};

// The largest picture a file may describe: sides up to 32768 pixels and 64 Mi pixels in all.
inline constexpr int MaxBitmapSide = 32768;
inline constexpr std::int64_t MaxBitmapPixels = std::int64_t{64} * 1024 * 1024;

struct TBitmapFileCheck {
    bool Valid = false;
    std::string Error;  // why the bytes are no picture, when not Valid
    TBitmapFileImage Image;
};

// Reads the bytes of a BMP file (starting with "BM"). Nothing outside `file` is ever read; bytes
// after the pixel data are ignored.
TBitmapFileCheck ReadBitmapFile(std::string_view file);
