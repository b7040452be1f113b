/*
 * Draws small one-colour symbols centred in an area, sized from its shorter side. DrawGlyph works
 * out a centre and a size, then the chosen case places strokes, fills or a disc; the arrow cases
 * share Arrow and differ only in direction. Pixels that are not part of the symbol keep what they
 * had, so a caller paints its background first.
 */
#include "theme/tools/themegen/Glyphs.h"

#include <algorithm>

namespace {

// A filled triangle pointing along (dx, dy) with its tip at the centre plus half the size.
void Arrow(TPicture& p, int cx, int cy, int size, int dx, int dy, TRgb c) {
    const int half = std::max(2, size / 2);
    for (int row = 0; row < half; ++row) {
        // Row 0 is the tip; every row back along the arrow is one pixel wider on either side.
        const int along = half / 2 - row;
        // Swapping dx and dy turns the row across the arrow: pointing right, along moves x and
        // across moves y. Size 8 makes half 4, so the rows are 1, 3, 5 and 7 pixels wide.
        for (int across = -row; across <= row; ++across)
            p.SetPixel(cx + dx * along + dy * across, cy + dy * along + dx * across, c);
    }
}

}  // namespace

void DrawGlyph(TPicture& p, TGlyph Glyph, const TArea& a, TRgb c) {
    const int s = std::min(a.Width, a.Height);
    const int cx = a.Left + a.Width / 2, cy = a.Top + a.Height / 2;
    // A 24 × 18 area gives 18 * 5 / 9 = 10; tiny areas still get 4.
    const int g = std::max(4, s * 5 / 9);  // glyph size
    const int x0 = cx - g / 2, y0 = cy - g / 2;
    switch (Glyph) {
    case TGlyph::Close:
        // The 2-pixel brush also covers the pixel right of and below its point, so ending at g - 2
        // keeps the stroke inside the box.
        p.Line(x0, y0, x0 + g - 2, y0 + g - 2, c, 2);
        p.Line(x0 + g - 2, y0, x0, y0 + g - 2, c, 2);
        break;
    case TGlyph::Maximise:
        p.Outline({x0, y0, g, g}, c);
        p.Fill({x0, y0 + 1, g, 1}, c);
        break;
    case TGlyph::Minimise:
        p.Fill({x0, y0 + g - 2, g, 2}, c);
        break;
    case TGlyph::Restore: {
        // The window behind shows only its top and right edges.
        const int w = g * 3 / 4, back = g - w;
        p.Fill({x0 + back, y0, w, 1}, c);
        p.Fill({x0 + g - 1, y0, 1, w}, c);
        p.Fill({x0 + back, y0, 1, back}, c);
        p.Outline({x0, y0 + back, w, w}, c);
        p.Fill({x0, y0 + back + 1, w, 1}, c);
        break;
    }
    case TGlyph::ArrowLeft: Arrow(p, cx, cy, g, -1, 0, c); break;
    case TGlyph::ArrowRight: Arrow(p, cx, cy, g, 1, 0, c); break;
    case TGlyph::ArrowUp: Arrow(p, cx, cy, g, 0, -1, c); break;
    case TGlyph::ArrowDown: Arrow(p, cx, cy, g, 0, 1, c); break;
    case TGlyph::Check:
        p.Line(x0, cy, cx - 1, y0 + g - 2, c, 2);
        p.Line(cx - 1, y0 + g - 2, x0 + g - 1, y0, c, 2);
        break;
    case TGlyph::Dot: p.Disc(cx, cy, std::max(1, s / 5), c); break;
    case TGlyph::GripHorizontal:
        for (int i = -1; i <= 1; ++i) p.Fill({cx + 2 * i, cy - g / 3, 1, 2 * (g / 3) + 1}, c);
        break;
    case TGlyph::GripVertical:
        for (int i = -1; i <= 1; ++i) p.Fill({cx - g / 3, cy + 2 * i, 2 * (g / 3) + 1, 1}, c);
        break;
    case TGlyph::Document:
        p.Fill({a.Left + 2, a.Top + 1, a.Width - 4, a.Height - 2}, 0xFFFFFF);
        p.Outline({a.Left + 2, a.Top + 1, a.Width - 4, a.Height - 2}, c);
        // The text lines of the page; a 16-pixel area has them at rows 4, 6, 8, 10 and 12.
        for (int y = a.Top + 4; y < a.Bottom() - 3; y += 2) p.Fill({a.Left + 4, y, a.Width - 8, 1}, c);
        break;
    }
}
