/*
 * Lays the pictures of a theme out on one tall sheet, with a label above each picture and a number
 * under each frame. PictureSheet goes over the pictures twice: PlaceFrames first fixes the
 * positions and the total height, since a TPicture cannot grow, then the second loop draws at
 * those positions. Both loops must advance y by the same amounts, or labels and frames would drift
 * apart.
 */
#include "theme/tools/themegen/PictureSheet.h"

#include <algorithm>
#include <string>

#include "theme/tools/themegen/SheetFont.h"

namespace {

constexpr int Zoom = 2;
constexpr int Gap = 6;
constexpr int Margin = 10;
constexpr int SheetWidth = 1200;
constexpr TRgb Paper = 0xF4F4F4;
constexpr TRgb Ink = 0x202020;
constexpr TRgb FrameRim = 0xA0A0A0;

std::string Label(const TThemePicture& p) {
    return "[" + p.Section + "] " + p.Key + " = " + p.Entry + "   " + std::to_string(p.Frames) + " x " +
           std::to_string(p.FrameWidth()) + "x" + std::to_string(p.FrameHeight()) + (p.Vertical ? "  vertical" : "");
}

// Where each frame goes: frames run left to right and wrap at the sheet's width.
struct TPlacement {
    int x, y;
};

// Places one picture's frames from (Margin, top); returns the height used.
int PlaceFrames(const TThemePicture& p, int top, std::vector<TPlacement>& at) {
    const int w = p.FrameWidth() * Zoom, h = p.FrameHeight() * Zoom;
    int x = Margin, y = top;
    for (int n = 1; n <= p.Frames; ++n) {
        // The 2 is the one-pixel rim on both sides. A frame too wide for the sheet still goes at
        // the start of a row, because only x beyond Margin wraps. Frames of 24 × 18 step by 50 + 6
        // = 56, so 21 fit in a row.
        if (x + w + 2 > SheetWidth - Margin && x > Margin) {
            x = Margin;
            y += h + 2 + SheetLineHeight + Gap;
        }
        at.push_back({x, y});
        // Narrow frames still advance by three characters, which leaves room for their numbers.
        x += std::max(w + 2, 3 * SheetCharWidth) + Gap;
    }
    return y + h + 2 + SheetLineHeight - top;
}

void DrawFrame(TPicture& sheet, const TPicture& frame, int x, int y) {
    sheet.Outline({x, y, frame.Width() * Zoom + 2, frame.Height() * Zoom + 2}, FrameRim);
    for (int fy = 0; fy < frame.Height(); ++fy)
        for (int fx = 0; fx < frame.Width(); ++fx) sheet.Fill({x + 1 + fx * Zoom, y + 1 + fy * Zoom, Zoom, Zoom}, frame.Pixel(fx, fy));
}

}  // namespace

TPicture PictureSheet(const TThemeDescription& Theme) {
    // First pass finds the height, the second draws.
    std::vector<std::vector<TPlacement>> places;
    int y = Margin + 3 * SheetLineHeight;
    for (const auto& p : Theme.Pictures()) {
        places.emplace_back();
        y += SheetLineHeight + 2;
        y += PlaceFrames(p, y, places.back()) + 2 * Gap;
    }
    TPicture sheet(SheetWidth, y + Margin, Paper);
    DrawSheetText(sheet, Margin, Margin, "THEME " + Theme.Name(), Ink, 2);
    y = Margin + 3 * SheetLineHeight;
    for (std::size_t i = 0; i < Theme.Pictures().size(); ++i) {
        const auto& p = Theme.Pictures()[i];
        DrawSheetText(sheet, Margin, y, Label(p), Ink);
        y += SheetLineHeight + 2;
        for (int n = 1; n <= p.Frames; ++n) {
            const auto [fx, fy] = places[i][static_cast<std::size_t>(n - 1)];
            const TPicture frame = p.Frame(n);
            DrawFrame(sheet, frame, fx, fy);
            DrawSheetText(sheet, fx, fy + frame.Height() * Zoom + 3, std::to_string(n), Ink);
        }
        // Continues from the picture's last row, wrapped or not. back() needs at least one
        // placement, so each picture must have a frame.
        y = places[i].back().y + p.FrameHeight() * Zoom + 2 + SheetLineHeight + 2 * Gap;
    }
    return sheet;
}
