/*
 * Measures and draws page text through a canvas. Font changes go straight into the canvas, and the
 * measuring calls then read from it, so the font must be set before anything is measured or
 * placed. AlignText turns an alignment into a left edge and hands over to TextRect, which does the
 * drawing.
 */
#include "editor/win32/CanvasPrintSurface.h"

#include <algorithm>

#include "framework/ui/Canvas.h"

namespace {

TEXTMETRICA Metrics(TCanvas* canvas) {
    // Zeroed first, so that a failed query gives sizes of 0 and not stray values.
    TEXTMETRICA metrics{};
    GetTextMetricsA(canvas->Handle(), &metrics);
    return metrics;
}

}  // namespace

void TCanvasPrintSurface::SetFont(const TFont& font) { FCanvas->Font()->Assign(&font); }

void TCanvasPrintSurface::SetFontStyle(TFontStyles style) { FCanvas->Font()->SetStyle(style); }

int TCanvasPrintSurface::LineHeight() {
    const TEXTMETRICA metrics = Metrics(FCanvas);
    // The height does not include the external leading, the gap the font asks for between lines.
    return metrics.tmHeight + metrics.tmExternalLeading;
}

int TCanvasPrintSurface::AverageCharWidth() { return Metrics(FCanvas).tmAveCharWidth; }

int TCanvasPrintSurface::TextWidth(std::string_view text) { return FCanvas->TextExtent(std::string(text)).X; }

void TCanvasPrintSurface::FillRect(const TPageRect& rect, TColor color) {
    FCanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    FCanvas->Brush()->SetColor(color);
    FCanvas->FillRect({rect.Left, rect.Top, rect.Right, rect.Bottom});
}

void TCanvasPrintSurface::TextRect(const TPageRect& clip, int x, int y, std::string_view text, TColor color,
                                   TColor bkColor) {
    const std::string bytes(text);
    TRect rect{clip.Left, clip.Top, clip.Right, clip.Bottom};
    if (bkColor == clNone) {
        FCanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    } else {
        // The background fills the text's own cell, not the whole clip rectangle.
        const TPoint extent = FCanvas->TextExtent(bytes);
        // With a clip from 0 to 100, text 40 wide at x 80 gets a background from 80 to 100.
        rect = {std::max(clip.Left, x), std::max(clip.Top, y), std::min(clip.Right, x + extent.X),
                std::min(clip.Bottom, y + extent.Y)};
        FCanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
        FCanvas->Brush()->SetColor(bkColor);
    }
    FCanvas->Font()->SetColor(color);
    FCanvas->TextRect(rect, x, y, bytes);
}

void TCanvasPrintSurface::AlignText(const TPageRect& rect, std::string_view text, TPrintTextAlign align, TColor color,
                                   TColor bkColor) {
    const int width = TextWidth(text);
    int x = rect.Left;
    if (align == TPrintTextAlign::Center) x = rect.Left + (rect.Width() - width) / 2;
    // Text wider than the rectangle gets an x left of its edge, here and when centred.
    if (align == TPrintTextAlign::Right) x = rect.Right - width;
    TextRect(rect, x, rect.Top, text, color, bkColor);
}
