/*
 * Recolours glyph pixels for the button's states and builds edge masks, coloured one-bit glyphs
 * and gradients. The two Apply functions read the key colour once from the untouched glyph, then
 * hand the work to PerChannel, Checker or Halo, which use it to tell picture from background. They
 * change the glyph in place, while the other builders return a new one.
 */
#include "widgets/GlyphEffects.h"

#include <algorithm>

namespace {
constexpr std::uint32_t Rgb = 0x00FFFFFF, White = 0x00FFFFFF, Black = 0;

int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }
// Doesn't mask its arguments, so each must already be 0 to 255; a larger one would spill into the
// next channel.
std::uint32_t Pack(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Applies a per-channel function of the pixel's channel and the other colour's to every pixel
// that is not the key.
template <class F>
void PerChannel(TGlyphPixels& glyph, std::uint32_t key, std::uint32_t other, F f) {
    // The key is compared without the top byte. Recoloured pixels come out with that byte zero,
    // while key pixels keep theirs.
    for (std::uint32_t& p : glyph.Pixels)
        if ((p & Rgb) != key) p = Pack(f(Red(p), Red(other)), f(Green(p), Green(other)), f(Blue(p), Blue(other)));
}

// Every non-key pixel whose column plus row is odd becomes `color`.
void Checker(TGlyphPixels& glyph, std::uint32_t key, std::uint32_t color) {
    for (int y = 0; y < glyph.Height; ++y)
        for (int x = 0; x < glyph.Width; ++x)
            if ((x + y) % 2 == 1 && (glyph.At(x, y) & Rgb) != key) glyph.At(x, y) = color;
}

// The key pixels of the source next to a picture pixel become `shine`; with `wide` their key
// neighbours too.
void Halo(TGlyphPixels& glyph, std::uint32_t key, std::uint32_t shine, bool wide) {
    // Tests read this copy while writes go to the glyph, so freshly lit pixels are not taken for
    // picture pixels and the halo can't spread across the background.
    const TGlyphPixels source = glyph;
    auto isKey = [&](int x, int y) { return (source.At(x, y) & Rgb) == key; };
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < source.Width && y < source.Height; };
    constexpr int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    for (int y = 0; y < source.Height; ++y)
        for (int x = 0; x < source.Width; ++x) {
            if (!isKey(x, y)) continue;
            bool edge = false;
            // Only the four direct neighbours count, not the diagonals. The bounds test comes
            // first because At does not check its indexes.
            for (int k = 0; k < 4 && !edge; ++k) edge = inside(x + dx[k], y + dy[k]) && !isKey(x + dx[k], y + dy[k]);
            if (!edge) continue;
            glyph.At(x, y) = shine;
            if (!wide) continue;
            // Only pixels that were key in the copy are written, so the wider halo never covers
            // the picture.
            for (int k = 0; k < 4; ++k)
                if (inside(x + dx[k], y + dy[k]) && isKey(x + dx[k], y + dy[k])) glyph.At(x + dx[k], y + dy[k]) = shine;
        }
}
}  // namespace

std::uint32_t GlyphKey(const TGlyphPixels& glyph) { return glyph.Empty() ? 0 : glyph.At(0, glyph.Height - 1) & Rgb; }

void ApplyActiveEffect(TGlyphPixels& glyph, TActiveImageType type, std::uint32_t shine) {
    if (glyph.Empty()) return;
    // Taken before any change, since a halo can recolour the bottom-left pixel itself; GlyphKey on
    // the result may then give another colour.
    const std::uint32_t key = GlyphKey(glyph);
    // Halo and Checker store this value as it is, so the top byte is cleared first.
    shine &= Rgb;
    switch (type) {
        case TActiveImageType::aiNoLight: break;
        case TActiveImageType::aiXorLight: PerChannel(glyph, key, shine, [](int c, int s) { return c ^ s; }); break;
        case TActiveImageType::aiHalfLight: PerChannel(glyph, key, shine, [](int c, int s) { return (c + s) / 2; }); break;
        // Weighs the shine three to one: channel 100 with shine 200 gives 175, where aiHalfLight
        // gives 150.
        case TActiveImageType::aiQuaterLight: PerChannel(glyph, key, shine, [](int c, int s) { return (3 * s + c) / 4; }); break;
        case TActiveImageType::aiAddLight: PerChannel(glyph, key, shine, [](int c, int s) { return std::min(255, c + s); }); break;
        case TActiveImageType::aiFrameLight: Halo(glyph, key, shine, false); break;
        case TActiveImageType::aiFrameLight2: Halo(glyph, key, shine, true); break;
        case TActiveImageType::aiMaskLight: Checker(glyph, key, shine); break;
    }
}

void ApplyDecorationEffect(TGlyphPixels& glyph, TDecorationImageType type, std::uint32_t face) {
    if (glyph.Empty()) return;
    const std::uint32_t key = GlyphKey(glyph);
    face &= Rgb;
    switch (type) {
        case TDecorationImageType::diDefault: break;
        case TDecorationImageType::diGrayscale:
            for (std::uint32_t& p : glyph.Pixels)
                if ((p & Rgb) != key) {
                    // A plain mean of the channels, so pure red becomes grey 85.
                    const int grey = (Red(p) + Green(p) + Blue(p)) / 3;
                    p = Pack(grey, grey, grey);
                }
            break;
        case TDecorationImageType::diAlphaHalfTrans: PerChannel(glyph, key, face, [](int c, int f) { return (c + f) / 2; }); break;
        case TDecorationImageType::diAlphaQuaterTrans: PerChannel(glyph, key, face, [](int c, int f) { return (3 * f + c) / 4; }); break;
        // Painting with the key itself turns every other picture pixel into background, which
        // gives a see-through look.
        case TDecorationImageType::diMaskTrans: Checker(glyph, key, key); break;
    }
}

TGlyphPixels DisabledEdgeMask(const TGlyphPixels& source) {
    TGlyphPixels mask(source.Width, source.Height, Black);
    auto px = [&](int x, int y) { return source.At(x, y) & Rgb; };
    // Each 2 by 2 block is tested along both diagonals, and a difference on either marks its
    // top-left pixel. The last row and column start no block, so they stay black.
    for (int y = 0; y + 1 < source.Height; ++y) {
        for (int x = 0; x + 1 < source.Width; ++x)
            if (px(x + 1, y + 1) != px(x, y)) mask.At(x, y) = White;
        // The second diagonal is tested from the block's top-right pixel, hence the write at x -
        // 1: comparing (1, 0) with (0, 1) marks (0, 0).
        for (int x = 1; x < source.Width; ++x)
            if (px(x - 1, y + 1) != px(x, y)) mask.At(x - 1, y) = White;
    }
    return mask;
}

TGlyphPixels MonochromeToPixels(int width, int height, const std::uint8_t* bits, int rowBytes, std::uint32_t setColor,
                                std::uint32_t clearColor) {
    TGlyphPixels out(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bits + static_cast<std::ptrdiff_t>(y) * rowBytes;
        // Column 10, for example, is read from byte 1 with mask 0x20.
        for (int x = 0; x < width; ++x) out.At(x, y) = (row[x / 8] & (0x80 >> (x % 8))) ? setColor : clearColor;
    }
    return out;
}

TGlyphPixels Gradient(int width, int height, std::uint32_t start, std::uint32_t end, bool vertical) {
    TGlyphPixels out(width, height);
    // Leaves before the division by n, which would be zero for an empty side.
    if (out.Empty()) return out;
    const int n = vertical ? height : width;
    auto at = [&](int i) {
        // Multiplying before dividing keeps the steps even: 0 to 255 over 4 gives 0, 63, 127, 191.
        // The difference may be negative, so falling channels work too.
        auto channel = [&](int s, int e) { return (e - s) * i / n + s; };
        return Pack(channel(Red(start), Red(end)), channel(Green(start), Green(end)), channel(Blue(start), Blue(end)));
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.At(x, y) = at(vertical ? y : x);
    return out;
}
