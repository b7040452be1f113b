#include "theme/forms/NCObjects.h"

#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FramePainters.h"

void TNCObject::MouseDown() {
    if (Owner->HotObject && Owner->HotObject != this) Owner->HotObject->MouseLeave();
    if (!Visible) return;
    Owner->HotObject = this;
    State = 2;
    Draw();
}

void TNCObject::MouseUp() {
    if (!Visible) return;
    State = 3;
    Draw();
}

void TNCObject::MouseEnter() {
    if (Owner->HotObject == this) return;
    if (Owner->HotObject) Owner->HotObject->MouseLeave();
    if (!Visible) return;
    Owner->HotObject = this;
    State = 3;
    Draw();
}

void TNCObject::MouseLeave() {
    if (!Visible) return;
    Owner->HotObject = nullptr;
    State = 1;
    Draw();
}

void TWinSysButton::Draw() { Owner->DrawSysbtn(this, State); }

void TWinSysButton::DrawFrame(HDC dc, int x, int y, int frame) {
    TBitmap* picture = Description->Bitmap.get();
    if (!picture || picture->Empty()) return;
    const int count = Description->Frame < 1 ? 1 : Description->Frame;
    const int w = picture->Width() / count, h = picture->Height();
    if (w <= 0 || h <= 0) return;
    TCell& cell = FCells[frame];
    if (!cell.Picture) {
        cell.Picture = std::make_unique<TBitmap>();
        cell.Picture->SetSize(w, h);
        HDC ink = cell.Picture->Canvas()->Handle();
        BitBlt(ink, 0, 0, w, h, picture->Canvas()->Handle(), (frame - 1) * w, 0, SRCCOPY);
        cell.Mask = std::make_unique<TBitmap>();
        cell.Mask->Assign(cell.Picture.get());
        cell.Mask->Mask(SkinTransparentColor);
        // The picture keeps only its ink: black where the mask is white (D and not S).
        SetTextColor(ink, RGB(0, 0, 0));
        SetBkColor(ink, RGB(255, 255, 255));
        BitBlt(ink, 0, 0, w, h, cell.Mask->Canvas()->Handle(), 0, 0, 0x00220326);
    }
    // The target cleared where the mask is black, then the ink laid in: what a masked copy gives,
    // in two plain copies. Under Wine a masked copy makes scratch bitmaps at every call and costs a
    // caption's whole paint several times over.
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, x, y, w, h, cell.Mask->Canvas()->Handle(), 0, 0, SRCAND);
    BitBlt(dc, x, y, w, h, cell.Picture->Canvas()->Handle(), 0, 0, SRCPAINT);
    SetTextColor(dc, text);
    SetBkColor(dc, back);
}
