/*
 * Works in two steps: it lays out glyph and caption in a block that starts at 0, 0, then moves the
 * whole block into the client area.
 */
#include "widgets/ButtonLayout.h"

#include <algorithm>

TLayoutResult CalcDrawPosition(const TLayoutInput& in) {
    const bool hasGlyph = in.GlyphWidth > 0 && in.GlyphHeight > 0;
    const int gw = hasGlyph ? in.GlyphWidth : 0, gh = hasGlyph ? in.GlyphHeight : 0;
    int tw = in.HasCaption ? in.TextWidth : 0;
    const int th = in.HasCaption ? in.TextHeight : 0;
    const int gap = hasGlyph && in.HasCaption ? in.Spacing : 0;
    const bool beside = in.Side == TGlyphSide::gsLeft || in.Side == TGlyphSide::gsRight;
    if (in.AlMargin >= 0) {
        // Beside a glyph the caption is widened only for a positive Margin. With client width 100,
        // Margin 4, glyph 16, gap 4 and AlMargin 6 it becomes 100 - 24 - 6 = 70.
        if (beside && in.Margin > 0) tw = in.ClientWidth - (in.Margin + gw + gap) - in.AlMargin;
        else if (!beside) tw = in.ClientWidth - 2 * in.AlMargin;
    }
    int gx = 0, gy = 0, cx = 0, cy = 0, w = 0, h = 0;
    switch (in.Side) {
        case TGlyphSide::gsLeft: gx = 0, w = gw + gap, cx = w, w += tw, h = std::max(gh, th); break;
        case TGlyphSide::gsRight: cx = 0, w = tw + gap, gx = w, w += gw, h = std::max(gh, th); break;
        case TGlyphSide::gsTop: gy = 0, h = gh + gap, cy = h, h += th, w = std::max(gw, tw); break;
        case TGlyphSide::gsBottom: cy = 0, h = th + gap, gy = h, h += gh, w = std::max(gw, tw); break;
    }
    // Centres the smaller part across the direction of stacking.
    if (beside) gy = (h - gh) / 2, cy = (h - th) / 2;
    else gx = (w - gw) / 2, cx = (w - tw) / 2;
    const int cw = in.ClientWidth, ch = in.ClientHeight;
    // A block larger than the client area gets a negative offset and sticks out on both sides: (20
    // - 25) / 2 is -2.
    int ox = (cw - w) / 2, oy = (ch - h) / 2;
    // Margin replaces the centred offset only along the glyph's side; the other direction stays
    // centred.
    if (in.Margin >= 0) {
        switch (in.Side) {
            case TGlyphSide::gsLeft: ox = in.Margin; break;
            case TGlyphSide::gsRight: ox = cw - w - in.Margin; break;
            case TGlyphSide::gsTop: oy = in.Margin; break;
            case TGlyphSide::gsBottom: oy = ch - h - in.Margin; break;
        }
    }
    return {gx + ox, gy + oy, cx + ox, cy + oy, cx + ox + tw, cy + oy + th};
}
