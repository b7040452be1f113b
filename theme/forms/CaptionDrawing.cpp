/*
 * Draws a single-line caption in two passes, first measuring the text and then drawing it in a
 * rectangle of that size centred in the target.
 */
#include "theme/forms/CaptionDrawing.h"

#include "framework/ui/Canvas.h"
#include "theme/data/win32/SkinDataUnit.h"

namespace {
UINT FormatOf(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify: return DT_RIGHT;
    case TAlignment::taCenter: return DT_CENTER;
    default: return DT_LEFT;
    }
}
}  // namespace

void MyDrawCaption(TCanvas* canvas, const RECT& r, const std::wstring& text, bool enabled, TAlignment alignment) {
    const UINT format = FormatOf(alignment) | DT_SINGLELINE | DT_EXPANDTABS;
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    canvas->Font()->SetStyle({});
    if (!enabled) canvas->Font()->SetColor(clBtnShadow);
    HDC dc = canvas->Handle();
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT measured = r;
    // DT_CALCRECT only resizes the rectangle and draws nothing.
    Tnt_DrawTextW(dc, text, measured, format | DT_CALCRECT | DT_NOCLIP);
    const int w = measured.right - measured.left, h = measured.bottom - measured.top;
    RECT at{r.left, r.top, r.left + w, r.top + h};
    // Text 40 wide in a rectangle 100 wide moves 30 to the right; wider text gets a negative shift
    // and overhangs both sides evenly.
    OffsetRect(&at, ((r.right - r.left) - w) / 2, ((r.bottom - r.top) - h) / 2);
    Tnt_DrawTextW(dc, text, at, format);
    SetBkMode(dc, oldMode);
}
