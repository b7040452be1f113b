/*
 * Draws a caption beside an optional image, skipping an index outside the list; the text keeps its
 * 22-pixel indent even when no image is drawn.
 */
#include "theme/controls/win32/SmallDrawings.h"

#include "framework/ui/Canvas.h"
#include "framework/ui/ImageList.h"
#include "theme/forms/CaptionDrawing.h"

void MyDrawImgCaption(TCanvas* canvas, const TRect& r, TImageList* images, int index, const std::wstring& text,
                      bool enabled, TAlignment alignment) {
    if (images && index >= 0 && index < images->Count()) images->Draw(canvas, r.Left + 6, r.Top + 1, index, enabled);
    const RECT room{r.Left + 22, r.Top, r.Right, r.Bottom};
    MyDrawCaption(canvas, room, text, enabled, alignment);
}
