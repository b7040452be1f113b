// The column ruler: its bitmaps (digit glyphs coloured by raster operations, the gauge of ticks,
// the base as shown and the same in the caret mark's colours), built once per size, colour or
// font change, and each paint copying the visible part of the base.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "editor/EditorBars.h"
#include "editor/EditorDrawing.h"

namespace {

// The digits 0-9, five pixels apart, nine rows of 16-bit words: bit 1 background, bit 0 glyph.
constexpr std::array<std::uint8_t, 72> DigitMaskBits{
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xce, 0xf3, 0x9e, 0xc3, 0x30, 0xce, 0x7f, 0xff,
    0xb4, 0xed, 0x6c, 0xde, 0xde, 0xb5, 0xbf, 0xff, 0xb6, 0xfd, 0xec, 0xc6, 0xfd, 0xb5, 0xbf, 0xff,
    0xb6, 0xfb, 0xda, 0xda, 0x3d, 0xce, 0x3f, 0xff, 0xb6, 0xf7, 0xe8, 0x7a, 0xdb, 0xb7, 0xbf, 0xff,
    0xb6, 0xef, 0x6e, 0xda, 0xdb, 0xb5, 0xbf, 0xff, 0xce, 0xe1, 0x9e, 0xe7, 0x3b, 0xce, 0x7f, 0xff,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
constexpr int DigitMaskWidth = 56;
constexpr int DigitHeight = 9;
constexpr int DigitWidth = 5;
// The label above 999 is the last.
constexpr int LastLabel = 999;

int DigitAdvance(int digit) { return digit == 1 ? 3 : DigitWidth; }

}  // namespace

void TEditorCore::InitRulerDigitMask() {
    if (!HandleAllocated() || !FDrawingHost) return;
    FMarginBitmaps->DigitMask = FDrawingHost->CreateMaskBitmap(DigitMaskWidth, DigitHeight, DigitMaskBits);
}

void TEditorCore::InitRulerDigits() {
    if (!HandleAllocated() || !FDrawingHost) return;
    if (!FMarginBitmaps->DigitMask) InitRulerDigitMask();
    if (!FMarginBitmaps->DigitMask) return;
    const TColor background = ColorOr(FRuler->BkColor(), ControlColor());
    const TColor ticks = ColorOr(FRuler->Color(), FontColor());
    const TColor mark = ColorOr(FRuler->MarkColor(), FontColor());
    TEditorBitmap& mask = *FMarginBitmaps->DigitMask;
    const TEditorRect area{0, 0, DigitMaskWidth, DigitHeight};
    // Glyph pixels in `glyph` on `ground`: the mask keeps the ground where it is 1, the inverted
    // mask keeps the glyph colour where it was 0, and the two are joined.
    auto coloured = [&](TColor glyph, TColor ground) {
        std::unique_ptr<TEditorBitmap> digits = FDrawingHost->CreateBitmap(DigitMaskWidth, DigitHeight);
        std::unique_ptr<TEditorBitmap> glyphs = FDrawingHost->CreateBitmap(DigitMaskWidth, DigitHeight);
        if (!digits || !glyphs) return std::unique_ptr<TEditorBitmap>();
        digits->Surface().FillRect(area, ground);
        digits->Surface().CopyBitmap(area, mask, 0, 0, TEditorRop::And);
        glyphs->Surface().FillRect(area, glyph);
        mask.Surface().InvertRect(area);
        glyphs->Surface().CopyBitmap(area, mask, 0, 0, TEditorRop::And);
        mask.Surface().InvertRect(area);
        digits->Surface().CopyBitmap(area, *glyphs, 0, 0, TEditorRop::Or);
        return digits;
    };
    FMarginBitmaps->RulerDigits = coloured(ticks, background);
    FMarginBitmaps->MarkDigits = coloured(background, mark);
}

void TEditorCore::InitRulerGauge() {
    if (!HandleAllocated() || !FDrawingHost || FRulerHeight <= 0) return;
    const int width = RulerWidth(), unit = FRuler->GaugeRange() * FColWidth, range = FRuler->GaugeRange();
    std::unique_ptr<TEditorBitmap> gauge = FDrawingHost->CreateBitmap(width, FRulerHeight);
    if (!gauge) return;
    TEditorSurface& surface = gauge->Surface();
    const TColor ticks = ColorOr(FRuler->Color(), FontColor());
    surface.FillRect({0, 0, width, FRulerHeight}, ColorOr(FRuler->BkColor(), ControlColor()));
    for (int k = 0; k < range; ++k) {
        const int top = k == 0 ? 0 : k == range / 2 ? 3 : 6;
        const std::array<TEditorPoint, 2> tick{{{k * FColWidth, top}, {k * FColWidth, FRulerHeight - 1}}};
        surface.PolyLine(tick, ticks);
    }
    if (FRuler->Edge() && FMarginBitmaps->RulerEdge) {
        surface.CopyBitmap({0, FRulerHeight - 2, unit, FRulerHeight}, *FMarginBitmaps->RulerEdge, 0, 0, TEditorRop::Copy);
    } else {
        const std::array<TEditorPoint, 2> line{{{0, FRulerHeight - 1}, {unit, FRulerHeight - 1}}};
        surface.PolyLine(line, ticks);
    }
    for (int x = unit; x < width; x += unit)
        surface.CopyBitmap({x, 0, x + unit, FRulerHeight}, *gauge, 0, 0, TEditorRop::Copy);
    FMarginBitmaps->Gauge = std::move(gauge);
}

void TEditorCore::InitRulerBases() {
    if (!HandleAllocated() || !FDrawingHost || FRulerHeight <= 0) return;
    FMarginBitmaps->RulerBase = FDrawingHost->CreateBitmap(RulerWidth(), FRulerHeight);
    FMarginBitmaps->MarkBase = FDrawingHost->CreateBitmap(RulerWidth(), FRulerHeight);
}

void TEditorCore::InitRulerBitmaps() {
    if (!HandleAllocated() || !FDrawingHost) return;
    AdjustRulerHeight();
    if (FRulerHeight <= 0) return;
    InitRulerEdge();
    InitRulerDigits();
    InitRulerGauge();
    InitRulerBases();
}

void TEditorCore::DrawDigits(TEditorSurface& target, const TEditorBitmap& digits, int x, int value) {
    for (const char c : std::to_string(value)) {
        const int digit = c - '0', advance = DigitAdvance(digit);
        target.CopyBitmap({x, 0, x + advance, DigitHeight}, digits, digit * DigitWidth, 0, TEditorRop::Copy);
        x += advance;
    }
}

void TEditorCore::DrawRulerBases() {
    if (!HandleAllocated() || !FMarginBitmaps->RulerBase || !FMarginBitmaps->MarkBase || !FMarginBitmaps->Gauge ||
        !FMarginBitmaps->RulerDigits || !FMarginBitmaps->MarkDigits)
        return;
    const int range = FRuler->GaugeRange();
    const int first = FHorizontalOffset / FColWidth / range * range;
    TEditorBitmap& base = *FMarginBitmaps->RulerBase;
    TEditorBitmap& markBase = *FMarginBitmaps->MarkBase;
    const int width = base.Width();
    const TColor background = ColorOr(FRuler->BkColor(), ControlColor());
    const TColor mark = ColorOr(FRuler->MarkColor(), FontColor());
    base.Surface().CopyBitmap({0, 0, width, FRulerHeight}, *FMarginBitmaps->Gauge, 0, 0, TEditorRop::Copy);
    markBase.Surface().FillRect({0, 0, width, FRulerHeight}, mark);
    const int bandBottom = FRulerHeight - (FRuler->Edge() ? 2 : 1);
    for (int k = 0; k <= width / FColWidth / range; ++k) {
        const int value = first + k * range;
        const int x = 1 + k * range * FColWidth;
        if (value > LastLabel) {
            base.Surface().FillRect({x, 0, width, bandBottom}, background);
            markBase.Surface().FillRect({x, 0, width, bandBottom}, mark);
        }
        DrawDigits(base.Surface(), *FMarginBitmaps->RulerDigits, x, value);
        DrawDigits(markBase.Surface(), *FMarginBitmaps->MarkDigits, x, value);
        if (value > LastLabel) break;
    }
}

void TEditorCore::PaintRuler() {
    if (!Showing() || FRulerHeight <= 0 || !FMarginBitmaps->RulerBase) return;
    DrawRulerBases();
    const int shift = FHorizontalOffset / FColWidth % FRuler->GaugeRange() * FColWidth;
    DrawOnClient([&](TEditorSurface& surface) {
        surface.CopyBitmap({LeftMargin(), 0, Width(), FRulerHeight}, *FMarginBitmaps->RulerBase, shift, 0,
                           TEditorRop::Copy);
    });
    DrawRulerMark(FCol);
}

namespace {

// Where the caret mark of column `col` goes and where it comes from in the bases; false when the
// column is not in view.
bool RulerMarkCell(int col, int firstCol, int visibleCols, int left, int colWidth, int range, int height, bool edge,
                   TEditorRect& cell, int& sourceX) {
    if (col < firstCol || col > firstCol + visibleCols) return false;
    const int x = left + (col - firstCol) * colWidth;
    cell = {x + 1, 0, x + colWidth, height - (edge ? 2 : 1)};
    sourceX = firstCol % range * colWidth + (col - firstCol) * colWidth + 1;
    return true;
}

}  // namespace

void TEditorCore::CopyRulerCell(int col, const TEditorBitmap* base) {
    if (!Showing() || FRulerHeight <= 0 || !base) return;
    TEditorRect cell;
    int sourceX = 0;
    if (!RulerMarkCell(col, FHorizontalOffset / FColWidth, FVisibleColCount, LeftMargin(), FColWidth,
                       FRuler->GaugeRange(), FRulerHeight, FRuler->Edge(), cell, sourceX))
        return;
    DrawOnClient([&](TEditorSurface& surface) { surface.CopyBitmap(cell, *base, sourceX, 0, TEditorRop::Copy); });
}

void TEditorCore::DrawRulerMark(int col) { CopyRulerCell(col, FMarginBitmaps->MarkBase.get()); }

void TEditorCore::HideRulerMark(int col) { CopyRulerCell(col, FMarginBitmaps->RulerBase.get()); }

void TEditorCore::MoveRulerMark(int oldCol) {
    if (oldCol == FCol) return;
    HideRulerMark(oldCol);
    DrawRulerMark(FCol);
}
