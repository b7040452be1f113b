#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Pictures of what a window showed, written as PNG files a person can look at.
namespace testkit {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // 0x00RRGGBB, rows top to bottom

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// The bytes of a truecolour PNG file holding the image (uncompressed deflate blocks).
std::string EncodePng(const Image& image);

void WritePng(const std::string& path, const Image& image);

}  // namespace testkit
