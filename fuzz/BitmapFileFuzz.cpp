// Any bytes as a BMP file: no read outside them, and a picture read holds exactly the rows its
// size and depth need, within the size ceiling.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/core/BitmapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TBitmapFileCheck check = ReadBitmapFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!check.Valid) {
        if (check.Error.empty()) std::abort();
        return 0;
    }
    const TBitmapFileImage& image = check.Image;
    if (image.Width <= 0 || image.Height <= 0 || image.Width > MaxBitmapSide || image.Height > MaxBitmapSide ||
        std::int64_t{image.Width} * image.Height > MaxBitmapPixels)
        std::abort();
    if (image.Rows.size() != static_cast<std::size_t>(image.Stride()) * image.Height) std::abort();
    if (image.Palette.size() > 256 || (image.BitsPerPixel > 8 && !image.Palette.empty())) std::abort();
    return 0;
}
