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
        BitBlt(cell.Picture->Canvas()->Handle(), 0, 0, w, h, picture->Canvas()->Handle(), (frame - 1) * w, 0, SRCCOPY);
        cell.Mask = std::make_unique<TBitmap>();
        cell.Mask->Assign(cell.Picture.get());
        cell.Mask->Mask(SkinTransparentColor);
    }
    // White in the mask keeps the target, black copies the picture.
    MaskBlt(dc, x, y, w, h, cell.Picture->Canvas()->Handle(), 0, 0, cell.Mask->Handle(), 0, 0,
            MAKEROP4(0x00AA0029, SRCCOPY));
}
