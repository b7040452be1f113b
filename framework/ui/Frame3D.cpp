/*
 * Draws the edge as nested one-pixel rings and shrinks the caller's rectangle after each, so (0,
 * 0, 10, 10) with width 2 comes back as (2, 2, 8, 8).
 */
#include "framework/ui/Frame3D.h"

void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
    canvas->Pen()->SetWidth(1);
    for (int i = 0; i < width; ++i) {
        const int right = rect.Right - 1, bottom = rect.Bottom - 1;
        canvas->Pen()->SetColor(topColor);
        canvas->Polyline({{rect.Left, bottom}, {rect.Left, rect.Top}, {right, rect.Top}});
        canvas->Pen()->SetColor(bottomColor);
        // GDI leaves the last point of a polyline undrawn, hence the end one pixel past the left
        // side.
        canvas->Polyline({{right, rect.Top}, {right, bottom}, {rect.Left - 1, bottom}});
        rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
}
