#pragma once
#include <memory>

#include "framework/ui/DragObject.h"

class TBrush;

// Dragging a control to dock it: the rectangle it would take, drawn over the screen while the
// drag moves, the site's alignment for it and the docked control it would share a zone with, or
// floating when no site takes it.
class TDragDockObject : public TBaseDragControlObject {
    TESS_CLASS(TDragDockObject)
public:
    TDragDockObject();
    explicit TDragDockObject(TControl* control);
    ~TDragDockObject() override;

    void Assign(TDragObject* source) override;
    TCursor GetDragCursor(bool accepted, int x, int y) override;

    // The pattern the docking rectangle is drawn with.
    TBrush* Brush() const { return FBrush.get(); }
    void SetBrush(TBrush* value);
    // Screen coordinates.
    TRect DockRect() const { return FDockRect; }
    void SetDockRect(const TRect& value) { FDockRect = value; }
    TAlign DropAlign() const { return FDropAlign; }
    void SetDropAlign(TAlign value) { FDropAlign = value; }
    TControl* DropOnControl() const { return FDropOnControl; }
    void SetDropOnControl(TControl* value) { FDropOnControl = value; }
    bool Floating() const { return FFloating; }
    void SetFloating(bool value) { FFloating = value; }
    virtual int FrameWidth() const { return 4; }

    // The rectangle is inverted on the screen: drawing it again takes it away.
    void DrawDockImage();
    void EraseDockImage();
    bool DockImageShown() const { return FShownRect != nullptr; }

private:
    void InvertFrame(const TRect& r) const;

    std::unique_ptr<TBrush> FBrush;
    TRect FDockRect;
    TAlign FDropAlign = TAlign::alNone;
    TControl* FDropOnControl = nullptr;
    bool FFloating = false;
    std::unique_ptr<TRect> FShownRect;
};
