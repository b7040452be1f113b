#include "theme/forms/NCObjects.h"

#include "theme/forms/DovUrurForm.h"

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
