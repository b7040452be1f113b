#pragma once
#include <cstdint>
#include <vector>

// The per-pixel looks of the shining button's glyph and its gradient background, on 32-bit
// pixels 0x00RRGGBB held row by row from the top. The key colour (the glyph's background) is the
// low 24 bits of the bottom-left pixel.

enum class TActiveImageType { aiNoLight, aiXorLight, aiHalfLight, aiQuaterLight, aiAddLight, aiFrameLight, aiFrameLight2,
                              aiMaskLight };
enum class TDecorationImageType { diDefault, diGrayscale, diAlphaHalfTrans, diAlphaQuaterTrans, diMaskTrans };

struct TGlyphPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    TGlyphPixels() = default;
    TGlyphPixels(int width, int height, std::uint32_t fill = 0)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}
    std::uint32_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)]; }
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)]; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
};

std::uint32_t GlyphKey(const TGlyphPixels& glyph);
// The look of the hovered states; `shine` is 0x00RRGGBB.
void ApplyActiveEffect(TGlyphPixels& glyph, TActiveImageType type, std::uint32_t shine);
// The look of the up, down and disabled states; `face` (0x00RRGGBB) is the normal face colour.
// diDefault changes nothing here: the disabled default is DisabledEdgeMask.
void ApplyDecorationEffect(TGlyphPixels& glyph, TDecorationImageType type, std::uint32_t face);
// The disabled look: white (0x00FFFFFF) where the picture has an edge, black elsewhere.
TGlyphPixels DisabledEdgeMask(const TGlyphPixels& source);
// A one-bit glyph in colour: set bits (most significant first, rows padded as `rowBytes`) take
// `setColor`, clear bits `clearColor`.
TGlyphPixels MonochromeToPixels(int width, int height, const std::uint8_t* bits, int rowBytes, std::uint32_t setColor,
                                std::uint32_t clearColor);
// A background from `start` towards `end` (0x00RRGGBB), down the rows or across the columns; the
// value at i of n is (end - start) * i / n + start per channel, so `end` itself is never reached.
TGlyphPixels Gradient(int width, int height, std::uint32_t start, std::uint32_t end, bool vertical);
