/*
 * Fills a byte buffer with the picker's two-dimensional field by asking GetLightColorBGR for the
 * colour at each position and packing it with ScreenPixel. FieldRowBytes gives the distance
 * between rows, so a reader of the buffer must step by it, not by width times pixel size.
 */
#include "widgets/ColorField.h"

#include <cstring>

std::uint32_t ScreenPixel(const TScreenPixelFormat& format, TBgr bgr) {
    std::uint32_t r = static_cast<std::uint32_t>(RedOf(bgr)), g = static_cast<std::uint32_t>(GreenOf(bgr)),
                  b = static_cast<std::uint32_t>(BlueOf(bgr));
    if (format.BitsPerPixel == 16) r >>= 3, g >>= 3, b >>= 3;
    return (b << format.BlueShift) | (g << format.GreenShift) | (r << format.RedShift);
}

// Rounds up to an even count: 3 pixels at 24 bits take 9 bytes and give 10.
int FieldRowBytes(const TScreenPixelFormat& format, int w) { return (w * format.BitsPerPixel / 8 + 1) & ~1; }

std::vector<std::uint8_t> RenderColorField(const TScreenPixelFormat& format, TColorSwitch axis,
                                           const TCurrentColor& current, int w, int h) {
    const int depth = format.BitsPerPixel;
    // Refusing empty sizes here also keeps GetLightColorBGR from dividing by zero.
    if ((depth != 16 && depth != 24 && depth != 32) || w <= 0 || h <= 0) return {};
    const int bytes = depth / 8, stride = FieldRowBytes(format, w);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h) + 1, 0);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = out.data() + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pixel = ScreenPixel(format, GetLightColorBGR(axis, current, x, y, w, h));
            std::memcpy(row + x * bytes, &pixel, static_cast<std::size_t>(bytes));  // little-endian: low bytes first
        }
    }
    return out;
}
