#pragma once

// Where a button puts its glyph and its caption: the glyph and the caption are stacked into a
// block (beside or above each other, `Spacing` apart when both are there) and the block is
// placed `Margin` from its side, or centred when `Margin` is negative. Divisions truncate toward
// zero.

enum class TGlyphSide { gsLeft, gsRight, gsTop, gsBottom };

struct TLayoutInput {
    int ClientWidth = 0, ClientHeight = 0;
    int GlyphWidth = 0, GlyphHeight = 0;  // 0 for no glyph
    int TextWidth = 0, TextHeight = 0;    // the measured caption, 0 for none
    bool HasCaption = false;
    TGlyphSide Side = TGlyphSide::gsLeft;
    int Margin = -1;
    int Spacing = 4;
    int AlMargin = -1;  // >= 0: the caption box is widened so that its alignment has room
};

struct TLayoutResult {
    int GlyphX = 0, GlyphY = 0;
    int CaptionLeft = 0, CaptionTop = 0, CaptionRight = 0, CaptionBottom = 0;
    bool operator==(const TLayoutResult&) const = default;
};

TLayoutResult CalcDrawPosition(const TLayoutInput& in);
