// The small arrows drawn on themed buttons that have no picture of their own.
#include "framework/ui/Canvas.h"
#include "theme/controls/win32/WinSubClass.h"

namespace {
void Line(TCanvas* canvas, int x1, int y1, int x2, int y2) {
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
}
}  // namespace

void DrawArrow(TCanvas* canvas, int x, int y, int kind) {
    switch (kind) {
    case 0:  // a chevron pointing up, three lines thick
        Line(canvas, x, y, x, y - 1);
        Line(canvas, x + 1, y + 1, x + 4, y + 4);
        Line(canvas, x, y + 1, x + 3, y + 4);
        Line(canvas, x, y + 2, x + 2, y + 4);
        Line(canvas, x - 1, y + 1, x - 4, y + 4);
        Line(canvas, x, y + 2, x - 3, y + 4);
        Line(canvas, x, y + 1, x - 2, y + 4);
        break;
    case 1:  // the same chevron pointing down
        Line(canvas, x, y + 3, x, y + 4);
        Line(canvas, x + 1, y + 2, x + 4, y - 1);
        Line(canvas, x, y + 2, x + 3, y - 1);
        Line(canvas, x, y + 1, x + 2, y);
        Line(canvas, x - 1, y + 2, x - 4, y - 1);
        Line(canvas, x, y + 2, x - 3, y - 1);
        Line(canvas, x, y + 1, x - 2, y);
        break;
    case 2:  // a small outline triangle pointing left
        canvas->Polyline({{x, y}, {x + 1, y + 2}, {x + 1, y - 2}, {x - 1, y}, {x + 1, y + 2}});
        break;
    case 3:  // and right
        canvas->Polyline({{x, y}, {x - 1, y + 2}, {x - 1, y - 2}, {x + 1, y}, {x - 1, y + 2}});
        break;
    default: break;
    }
}
