/*
 * Implements the pixel canvas on which the glyphs, theme strips and picture sheets are drawn. Each
 * shape is reduced to single pixels that go through SetPixel, the one place that clips, so shapes
 * may run over the edge. Rounded shapes and corner cuts share InCorner, which decides whether a
 * pixel lies beyond a corner's circle. Pixels live in one vector, row by row from the top.
 */
#include "theme/tools/themegen/Picture.h"

#include <algorithm>
#include <cstdlib>

TRgb Mix(TRgb A, TRgb B, int Weight) {
    // The channels are ints, so the difference may be negative. Weight 0 gives A and 256 gives
    // exactly B; division drops the fraction, so halfway from 0 to 255 is 127.
    auto part = [&](int a, int b) { return a + (b - a) * Weight / 256; };
    return Rgb(part(RedOf(A), RedOf(B)), part(GreenOf(A), GreenOf(B)), part(BlueOf(A), BlueOf(B)));
}

TPicture::TPicture(int Width, int Height, TRgb Fill)
    : FWidth(Width), FHeight(Height), FPixels(static_cast<std::size_t>(Width) * Height, Fill) {}

void TPicture::SetPixel(int x, int y, TRgb c) {
    if (x >= 0 && y >= 0 && x < FWidth && y < FHeight)
        FPixels[static_cast<std::size_t>(y) * FWidth + x] = c;
}

void TPicture::Fill(const TArea& a, TRgb c) {
    for (int y = a.Top; y < a.Bottom(); ++y)
        for (int x = a.Left; x < a.Right(); ++x) SetPixel(x, y, c);
}

void TPicture::Outline(const TArea& a, TRgb c) {
    for (int x = a.Left; x < a.Right(); ++x) {
        SetPixel(x, a.Top, c);
        SetPixel(x, a.Bottom() - 1, c);
    }
    for (int y = a.Top; y < a.Bottom(); ++y) {
        SetPixel(a.Left, y, c);
        SetPixel(a.Right() - 1, y, c);
    }
}

void TPicture::VerticalGradient(const TArea& a, TRgb top, TRgb bottom) {
    for (int y = a.Top; y < a.Bottom(); ++y) {
        // The last row reaches 256 and so the pure bottom colour: at height 26, row 25 gives 25 *
        // 256 / 25. A single row would divide by zero and takes the top colour.
        const int w = a.Height > 1 ? (y - a.Top) * 256 / (a.Height - 1) : 0;
        Fill({a.Left, y, a.Width, 1}, Mix(top, bottom, w));
    }
}

// Whether (x, y) lies outside the rounding of one of the area's corners.
bool TPicture::InCorner(const TArea& a, int radius, int x, int y, bool topOnly) const {
    if (radius <= 0) return false;
    // The centre of the corner circle this column belongs to, or -1 between the corners. As -1 is
    // the marker, centres must not be negative. Radius 3 at (0, 0) has its centre at (3, 3): pixel
    // (1, 0) gives 4 + 9 > 9 and is outside, (1, 1) gives 8 and is inside.
    const int cx = x < a.Left + radius ? a.Left + radius : (x >= a.Right() - radius ? a.Right() - radius - 1 : -1);
    const int cy = y < a.Top + radius ? a.Top + radius : (!topOnly && y >= a.Bottom() - radius ? a.Bottom() - radius - 1 : -1);
    if (cx < 0 || cy < 0) return false;
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy > radius * radius;
}

void TPicture::RoundRect(const TArea& a, int radius, TRgb fill, TRgb outline) {
    // Equal end colours make every mixed row exactly the fill.
    RoundRectGradient(a, radius, fill, fill, outline);
}

void TPicture::RoundRectGradient(const TArea& a, int radius, TRgb top, TRgb bottom, TRgb outline) {
    for (int y = a.Top; y < a.Bottom(); ++y) {
        const int w = a.Height > 1 ? (y - a.Top) * 256 / (a.Height - 1) : 0;
        const TRgb c = Mix(top, bottom, w);
        for (int x = a.Left; x < a.Right(); ++x) {
            if (InCorner(a, radius, x, y, false)) continue;
            // The rim: a pixel whose neighbour lies outside the shape.
            const bool rim = x == a.Left || y == a.Top || x == a.Right() - 1 || y == a.Bottom() - 1 ||
                             InCorner(a, radius, x - 1, y, false) || InCorner(a, radius, x + 1, y, false) ||
                             InCorner(a, radius, x, y - 1, false) || InCorner(a, radius, x, y + 1, false);
            SetPixel(x, y, rim ? outline : c);
        }
    }
}

void TPicture::CutTopCorners(const TArea& a, int radius) {
    for (int y = a.Top; y < a.Top + radius; ++y)
        for (int x = a.Left; x < a.Right(); ++x)
            if (InCorner(a, radius, x, y, true)) SetPixel(x, y, Magenta);
}

void TPicture::Line(int x0, int y0, int x1, int y1, TRgb c, int thickness) {
    // One step per pixel of the longer axis leaves no gaps: (0, 0) to (4, 2) takes 4 steps with y
    // at 0, 0, 1, 1, 2. Equal ends give 0 steps and a single dab.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = steps ? x0 + (x1 - x0) * i / steps : x0;
        const int y = steps ? y0 + (y1 - y0) * i / steps : y0;
        Fill({x, y, thickness, thickness}, c);
    }
}

void TPicture::Disc(int cx, int cy, int radius, TRgb c) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) SetPixel(x, y, c);
}

void TPicture::Paste(const TPicture& Source, int x, int y) {
    for (int sy = 0; sy < Source.Height(); ++sy)
        for (int sx = 0; sx < Source.Width(); ++sx) SetPixel(x + sx, y + sy, Source.Pixel(sx, sy));
}

TPicture TPicture::Cut(const TArea& a) const {
    // Starts out Magenta, so whatever the area asks for past the right or bottom edge stays
    // Magenta.
    TPicture out(a.Width, a.Height);
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x)
            if (a.Left + x < FWidth && a.Top + y < FHeight) out.SetPixel(x, y, Pixel(a.Left + x, a.Top + y));
    return out;
}
