/*
 * Gives controls a canvas and leads WM_PAINT to their Paint. Both classes catch the message in
 * Dispatch and draw through the canvas's PaintOn: the windowed control hands the message to the
 * inherited PaintHandler and draws in PaintWindow, the graphic one draws straight on the device
 * context it is sent.
 */
#include "framework/ui/CustomControl.h"

const TClassInfo& TCustomControl::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomControl>("TCustomControl", &TWinControl::StaticClass());
    return info;
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TCustomControl::~TCustomControl() {
    // The window goes while FCanvas and this class's overrides still exist; in the base destructor
    // both would be gone.
    DestroyHandle();
    FCanvas->FreeHandle();
}

void TCustomControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        WMPaint(message);
        return;
    }
    TWinControl::Dispatch(message);
}

void TCustomControl::WMPaint(TMessage& message) {
    // The flag marks the time PaintHandler runs and is taken away right after.
    FControlState.Include(TControlStateFlag::csCustomPaint);
    PaintHandler(message);
    FControlState.Exclude(TControlStateFlag::csCustomPaint);
}

void TCustomControl::PaintWindow(HDC dc) {
    FCanvas->PaintOn(dc, [this] { Paint(); });
}

const TClassInfo& TGraphicControl::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TGraphicControl>("TGraphicControl", &TControl::StaticClass());
    return info;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() { FCanvas->FreeHandle(); }

void TGraphicControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        WMPaint(message);
        return;
    }
    TControl::Dispatch(message);
}

// The parent paints its graphic children with WM_PAINT and its device context in WParam, the
// origin already moved to the control's corner.
void TGraphicControl::WMPaint(TMessage& message) {
    // Without a device context there is nothing to draw on, so the message is dropped.
    if (!message.WParam) return;
    FCanvas->PaintOn(reinterpret_cast<HDC>(message.WParam), [this] { Paint(); });
}
