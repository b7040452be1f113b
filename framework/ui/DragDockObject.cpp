/*
 * Draws the frame that shows where a dragged control would dock, by inverting screen pixels.
 * DrawDockImage inverts the current dock rectangle and remembers it; EraseDockImage inverts the
 * remembered one again, which restores the pixels. The two passes cancel out as long as the brush
 * and FrameWidth stay the same between them.
 */
#include "framework/ui/DragDockObject.h"

#include "framework/core/GraphicsObjects.h"
#include "framework/ui/Control.h"
#include "framework/ui/GdiObjects.h"

const TClassInfo& TDragDockObject::StaticClass() {
    static const TConstructorEntry constructors[] = {ConstructorOf<TDragDockObject, TControl*>()};
    static const TClassInfo info = ClassInfoOf<TDragDockObject>("TDragDockObject",
                                                                &TBaseDragControlObject::StaticClass(), {}, {}, constructors);
    return info;
}

TDragDockObject::TDragDockObject() : TDragDockObject(nullptr) {}

TDragDockObject::TDragDockObject(TControl* control)
    : TBaseDragControlObject(control), FBrush(std::make_unique<TBrush>()) {
    // Black on the inverted screen shows as the screen inverted: the frame stays visible over
    // light and dark windows alike.
    FBrush->SetColor(clWhite);
}

// A frame still shown would otherwise stay on the screen after the drag object is gone.
TDragDockObject::~TDragDockObject() { EraseDockImage(); }

void TDragDockObject::SetBrush(TBrush* value) { FBrush->Assign(value); }

// FShownRect stays behind: the frame on the screen belongs to the object that drew it, and a copy
// would invert it once more.
void TDragDockObject::Assign(TDragObject* source) {
    TBaseDragControlObject::Assign(source);
    auto* other = dynamic_cast<TDragDockObject*>(source);
    if (!other) return;
    FBrush->Assign(other->FBrush.get());
    FDockRect = other->FDockRect;
    FDropAlign = other->FDropAlign;
    FDropOnControl = other->FDropOnControl;
    FFloating = other->FFloating;
}

// A dock drag over no site floats the control: the pointer stays the drag cursor.
TCursor TDragDockObject::GetDragCursor(bool, int, int) { return crDefault; }

void TDragDockObject::InvertFrame(const TRect& r) const {
    HDC dc = GetDCEx(GetDesktopWindow(), nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    HBRUSH brush = CreateBrushHandle(*FBrush);
    HGDIOBJ old = SelectObject(dc, brush);
    // Half the shorter side caps the width so that opposite strips don't overlap: a 100 by 6
    // rectangle gets 3, not 4.
    const int w = std::min(FrameWidth(), std::max(1, std::min(r.Width(), r.Height()) / 2));
    PatBlt(dc, r.Left, r.Top, r.Width(), w, PATINVERT);
    PatBlt(dc, r.Left, r.Bottom - w, r.Width(), w, PATINVERT);
    // The side strips leave out the corners, which a second inversion would restore.
    PatBlt(dc, r.Left, r.Top + w, w, r.Height() - 2 * w, PATINVERT);
    PatBlt(dc, r.Right - w, r.Top + w, w, r.Height() - 2 * w, PATINVERT);
    SelectObject(dc, old);
    DeleteObject(brush);
    ReleaseDC(GetDesktopWindow(), dc);
}

void TDragDockObject::DrawDockImage() {
    EraseDockImage();
    InvertFrame(FDockRect);
    // Erasing needs the rectangle as drawn, since SetDockRect may change FDockRect meanwhile.
    FShownRect = std::make_unique<TRect>(FDockRect);
}

void TDragDockObject::EraseDockImage() {
    if (!FShownRect) return;
    InvertFrame(*FShownRect);
    FShownRect.reset();
}
