#include "theme/forms/MaskedPicture.h"

#include <algorithm>

TMaskedPicture::TMaskedPicture(TBitmap* picture, const TRect& part, TColor transparent) {
    const int w = part.Width(), h = part.Height();
    FInk.SetSize(w, h);
    HDC ink = FInk.Canvas()->Handle();
    BitBlt(ink, 0, 0, w, h, picture->Canvas()->Handle(), part.Left, part.Top, SRCCOPY);
    FInk.MakeMask(FMask, transparent);
    // A monochrome source copies as black for 0 and white for 1 with these colours: D and not S
    // blackens the ink where the mask is white.
    SetTextColor(ink, RGB(0, 0, 0));
    SetBkColor(ink, RGB(255, 255, 255));
    BitBlt(ink, 0, 0, w, h, FMask.Canvas()->Handle(), 0, 0, 0x00220326);
}

void TMaskedPicture::Draw(HDC dc, int x, int y, int w, int h) {
    w = std::min(w, FInk.Width());
    h = std::min(h, FInk.Height());
    if (w <= 0 || h <= 0) return;
    // The target cleared where the mask is black, then the ink laid in.
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, x, y, w, h, FMask.Canvas()->Handle(), 0, 0, SRCAND);
    BitBlt(dc, x, y, w, h, FInk.Canvas()->Handle(), 0, 0, SRCPAINT);
    SetTextColor(dc, text);
    SetBkColor(dc, back);
}
