/*
 * Tracks which part of a themed frame the mouse is on and draws caption buttons. The parts share
 * Owner->HotObject: entering or pressing one first sends MouseLeave to the previous one. Each
 * change sets State and calls Draw, which for a caption button goes to the form's DrawSysbtn.
 * DrawFrame keeps the cut frames in the button's own map.
 */
#include "theme/forms/NCObjects.h"

#include "theme/data/win32/SkinData.h"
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
    std::shared_ptr<TMaskedPicture>& cell = FCells[frame];
    if (!cell) {
        auto make = [&] {
            // Frames count from 1 along a horizontal strip: with w 20, frame 3 covers x 40 to 60.
            return std::make_shared<TMaskedPicture>(picture, TRect{(frame - 1) * w, 0, frame * w, h}, SkinTransparentColor);
        };
        TSkinData* theme = Owner->SkinData;
        cell = theme ? theme->SharedCell<TMaskedPicture>({picture, tckCaptionButtonCell, frame, w, h}, make) : make();
    }
    cell->Draw(dc, x, y, w, h);
}
