// The overlay's picture: its bar drawn from the theme into a scratch of the bar's size.
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/ScrollbarGeometry.h"
#include "theme/controls/win32/OverlayScrollbar.h"
#include "theme/controls/win32/ThemedBarDrawing.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"

void TWScrollbar::Paint() {
    TSkinData* data = SkinData();
    if (!HasScrollbarPicture(data) || !FSkinControl) return;
    SCROLLBARINFO info;
    if (!GetBarInfo(info, false) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE)) return;
    const int w = info.rcScrollBar.right - info.rcScrollBar.left;
    const int h = info.rcScrollBar.bottom - info.rcScrollBar.top;
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    if (w < 0 || h < 0 || clientWidth < w || clientHeight < h) return;
    FLength = FVertical ? h : w;

    TBarLook look;
    look.Vertical = FVertical;
    // A disabled window's bars show disabled, as the system draws them.
    look.Enabled = !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) && IsWindowEnabled(FHostHandle);
    look.Button = FButtonSize;
    look.Cell = ScrollCellSize(data->Scrollbar->Bitmap->Height(), FButtonSize);
    look.Length = FLength;
    look.Limit = FVertical ? clientHeight : clientWidth;
    look.HotPart = FHotPart;
    look.Pressed = FPressed;

    int scratchWidth = w;
    int scratchHeight = h;
    if (FKind == 2) (FVertical ? scratchWidth : scratchHeight) = look.Cell;
    if (scratchWidth <= 0 || scratchHeight <= 0) return;
    if (FScratch.Width() != scratchWidth || FScratch.Height() != scratchHeight) FScratch.SetSize(scratchWidth, scratchHeight);
    if (FScratch.Empty()) return;
    HDC scratch = FScratch.Canvas()->Handle();
    SetStretchBltMode(scratch, COLORONCOLOR);
    FillColor(scratch, {0, 0, scratchWidth, scratchHeight}, data->Colors[csButtonFace]);

    if (FPressed && FHotPart == ScrollThumb && FKind != 2) {
        GetThumb();
    } else {
        FThumbStart = info.xyThumbTop;
        FThumbEnd = info.xyThumbBottom;
    }
    look.ThumbStart = FThumbStart;
    look.ThumbEnd = FThumbEnd;
    DrawBarParts(*FSkinControl, *data, FScratch.Canvas(), look);

    HDC target = Canvas()->Handle();
    if (FKind == 2)
        StretchBlt(target, 0, 0, clientWidth, clientHeight, scratch, 0, 0, scratchWidth, scratchHeight, SRCCOPY);
    else
        BitBlt(target, 0, 0, scratchWidth, scratchHeight, scratch, 0, 0, SRCCOPY);
}
