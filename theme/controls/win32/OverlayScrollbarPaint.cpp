// The overlay's picture: its bar drawn from the theme into a scratch of the bar's size.
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/ScrollbarGeometry.h"
#include "theme/controls/win32/OverlayScrollbar.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"

bool TWScrollbar::ReadLook(TShownBar& shown) const {
    TSkinData* data = SkinData();
    if (!HasScrollbarPicture(data) || !FSkinControl) return false;
    SCROLLBARINFO info;
    if (!GetBarInfo(info, false) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE)) return false;
    const int w = info.rcScrollBar.right - info.rcScrollBar.left;
    const int h = info.rcScrollBar.bottom - info.rcScrollBar.top;
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    if (w < 0 || h < 0 || clientWidth < w || clientHeight < h) return false;

    TBarLook& look = shown.Look;
    look.Vertical = FVertical;
    // A disabled window's bars show disabled, as the system draws them.
    look.Enabled = !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) && IsWindowEnabled(FHostHandle);
    look.Button = FButtonSize;
    look.Cell = ScrollCellSize(data->Scrollbar->Bitmap->Height(), FButtonSize);
    look.Length = FVertical ? h : w;
    look.Limit = FVertical ? clientHeight : clientWidth;
    look.HotPart = FHotPart;
    look.Pressed = FPressed;
    look.ThumbStart = info.xyThumbTop;
    look.ThumbEnd = info.xyThumbBottom;
    shown.Width = w;
    shown.Height = h;
    shown.Data = data;
    shown.Strip = data->Scrollbar->Bitmap.get();
    return true;
}

void TWScrollbar::Paint() {
    TShownBar shown;
    if (!ReadLook(shown)) {
        FShown.reset();
        return;
    }
    TBarLook& look = shown.Look;
    FLength = look.Length;

    int scratchWidth = shown.Width;
    int scratchHeight = shown.Height;
    if (FKind == 2) (FVertical ? scratchWidth : scratchHeight) = look.Cell;
    if (scratchWidth <= 0 || scratchHeight <= 0) {
        FShown.reset();
        return;
    }
    const bool dragged = FPressed && FHotPart == ScrollThumb && FKind != 2;
    // The scratch still holds this very bar when the window is only shown again.
    const bool kept = !dragged && FShown && *FShown == shown;
    FShown.reset();
    if (dragged) {
        GetThumb();
    } else {
        FThumbStart = look.ThumbStart;
        FThumbEnd = look.ThumbEnd;
    }
    if (!kept) {
        if (FScratch.Width() != scratchWidth || FScratch.Height() != scratchHeight)
            FScratch.SetSize(scratchWidth, scratchHeight);
        if (FScratch.Empty()) return;
        HDC scratch = FScratch.Canvas()->Handle();
        SetStretchBltMode(scratch, COLORONCOLOR);
        FillColor(scratch, {0, 0, scratchWidth, scratchHeight}, shown.Data->Colors[csButtonFace]);
        TBarLook drawn = look;
        drawn.ThumbStart = FThumbStart;
        drawn.ThumbEnd = FThumbEnd;
        DrawBarParts(*FSkinControl, *shown.Data, FScratch.Canvas(), drawn);
    }

    HDC target = Canvas()->Handle();
    HDC scratch = FScratch.Canvas()->Handle();
    if (FKind == 2)
        StretchBlt(target, 0, 0, ClientWidth(), ClientHeight(), scratch, 0, 0, scratchWidth, scratchHeight, SRCCOPY);
    else
        BitBlt(target, 0, 0, scratchWidth, scratchHeight, scratch, 0, 0, SRCCOPY);
    // A thumb that follows the cursor is not where the bar says: such a picture is not kept.
    if (!dragged) FShown = shown;
}

void TWScrollbar::ForgetPicture() { FShown.reset(); }

void TWScrollbar::Refresh() {
    if (ShowsCurrentLook()) return;
    Repaint();
}

bool TWScrollbar::ShowsCurrentLook() {
    if (!FShown || FPressed || FKind == 2 || !HandleAllocated()) return false;
    // A host that does not clip its siblings paints its own bar over the overlay.
    if (!(GetWindowLongPtrA(FHostHandle, GWL_STYLE) & WS_CLIPSIBLINGS)) return false;
    if (GetUpdateRect(Handle(), nullptr, FALSE)) return false;
    TShownBar now;
    return ReadLook(now) && now == *FShown;
}
