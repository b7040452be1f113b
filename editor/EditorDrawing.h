#pragma once
// What the editor's painters share: the margin bitmaps, the colours a paint starts from and the
// cell advance table.
#include <array>
#include <memory>

#include "editor/EditorCore.h"
#include "editor/EditorSurface.h"

// No row is drawn beyond this cell; a double-byte character in its last two cells is drawn whole.
constexpr int GridCells = 1000;

// The bitmaps the margins are drawn from.
struct TEditorMarginBitmaps {
    std::unique_ptr<TEditorBitmap> LeftbarEdge;  // 2 x screen height: the line-number bar's edge
    std::unique_ptr<TEditorBitmap> Origin;       // the corner above the bars, left of the ruler
    std::unique_ptr<TEditorBitmap> RulerEdge;    // screen width x 2: the ruler's bottom edge
    std::unique_ptr<TEditorBitmap> Gauge;        // the ticks, one gauge unit repeated
    std::unique_ptr<TEditorBitmap> RulerBase;    // the ruler as shown
    std::unique_ptr<TEditorBitmap> MarkBase;     // the same in the caret mark's colours
    std::unique_ptr<TEditorBitmap> DigitMask;    // the digits 0-9, one bit a pixel
    std::unique_ptr<TEditorBitmap> RulerDigits;  // the digits coloured for the ruler base
    std::unique_ptr<TEditorBitmap> MarkDigits;   // and for the mark base
    // Every output advances each byte by one cell.
    std::array<int, GridCells + 1> Advances{};
};

// The colours a paint starts from, with clNone resolved.
struct TEditorCore::TPaintColors {
    TColor Color = clWhite;      // the control's
    TColor FontColor = clBlack;  // the font's
    TFontStyles FontStyle;
    bool Italic = false;         // tokens overhang their cells: drawn transparently
    TColor SelectBk = clNavy;    // the selected background and text
    TColor SelectFg = clWhite;
};

template <class Draw>
void TEditorCore::DrawOnClient(Draw&& draw) {
    if (FSurface) {
        draw(*FSurface);
        return;
    }
    if (!FDrawingHost) return;
    std::unique_ptr<TEditorSurface> surface = FDrawingHost->ClientSurface();
    if (!surface) return;
    FSurface = surface.get();
    try {
        draw(*surface);
    } catch (...) {
        FSurface = nullptr;
        throw;
    }
    FSurface = nullptr;
}

// A colour with clNone standing for `fallback`.
inline TColor ColorOr(TColor color, TColor fallback) { return color == clNone ? fallback : color; }
