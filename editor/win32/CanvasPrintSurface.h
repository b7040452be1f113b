/*
 * Declares the print surface that works on a canvas, so that layout code written against the
 * abstract surface can measure and draw on a real device.
 */
#pragma once
#include "editor/PrintSurface.h"

class TCanvas;

// Page layout measured and drawn on a device canvas (a page metafile's).
class TCanvasPrintSurface : public TPrintSurface {
public:
    explicit TCanvasPrintSurface(TCanvas* canvas) : FCanvas(canvas) {}

    void SetFont(const TFont& font) override;
    void SetFontStyle(TFontStyles style) override;
    int LineHeight() override;
    int AverageCharWidth() override;
    int TextWidth(std::string_view text) override;
    void FillRect(const TPageRect& rect, TColor color) override;
    void TextRect(const TPageRect& clip, int x, int y, std::string_view text, TColor color, TColor bkColor) override;
    void AlignText(const TPageRect& rect, std::string_view text, TPrintTextAlign align, TColor color,
                  TColor bkColor) override;

private:
    // Not owned: nothing here deletes it, so the canvas must outlive the surface.
    TCanvas* FCanvas;
};
