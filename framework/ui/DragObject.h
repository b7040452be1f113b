#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/core/Object.h"
#include "framework/ui/ControlTypes.h"

class TControl;
class TDragImageList;

// What a drag carries, and where it stands: the pointer's screen position, the window and the
// control under it and the point within that control, and whether the drag is being cancelled.
// A handler of OnStartDrag or OnStartDock may hand one of its own (it stays the handler's to
// free); otherwise the drag makes a TDragControlObject, or a TDragDockObject for a dock drag.
class TDragObject : public TObject {
    TESS_CLASS(TDragObject)
public:
    TDragObject() = default;

    virtual void Assign(TDragObject* source);
    // The name a drop target may tell the thing dragged by: the class name unless overridden.
    virtual std::string GetName();
    // The module that made the object (a target in another module can tell it apart).
    virtual HINSTANCE Instance();
    virtual void HideDragImage() {}
    virtual void ShowDragImage() {}
    // The cursor over a target that would take the drop or would not.
    virtual TCursor GetDragCursor(bool accepted, int x, int y);
    // The images shown at the pointer while the drag runs, or null for none.
    virtual TDragImageList* GetDragImages() { return nullptr; }

    bool Cancelling() const { return FCancelling; }
    void SetCancelling(bool value) { FCancelling = value; }
    HWND DragHandle() const { return FDragHandle; }
    void SetDragHandle(HWND value) { FDragHandle = value; }
    TPoint DragPos() const { return FDragPos; }
    void SetDragPos(TPoint value) { FDragPos = value; }
    TPoint DragTargetPos() const { return FDragTargetPos; }
    void SetDragTargetPos(TPoint value) { FDragTargetPos = value; }
    void* DragTarget() const { return FDragTarget; }
    void SetDragTarget(void* value) { FDragTarget = value; }
    // Where the pointer took hold of the dragged thing, as fractions of its width and height.
    double MouseDeltaX() const { return FMouseDeltaX; }
    double MouseDeltaY() const { return FMouseDeltaY; }
    void SetMouseDelta(double x, double y) {
        FMouseDeltaX = x;
        FMouseDeltaY = y;
    }

private:
    bool FCancelling = false;
    HWND FDragHandle = nullptr;
    TPoint FDragPos;
    TPoint FDragTargetPos;
    void* FDragTarget = nullptr;
    double FMouseDeltaX = 0;
    double FMouseDeltaY = 0;
};

// A drag that one control started.
class TBaseDragControlObject : public TDragObject {
    TESS_CLASS(TBaseDragControlObject)
public:
    TBaseDragControlObject() = default;
    explicit TBaseDragControlObject(TControl* control) : FControl(control) {}

    void Assign(TDragObject* source) override;
    TControl* Control() const { return FControl; }
    void SetControl(TControl* control) { FControl = control; }

protected:
    // The control, or EInvalidOperation for an object made without one.
    TControl* RequireControl() const;

private:
    TControl* FControl = nullptr;
};

// Dragging data from a control: its drag images are the ones shown.
class TDragControlObject : public TBaseDragControlObject {
    TESS_CLASS(TDragControlObject)
public:
    using TBaseDragControlObject::TBaseDragControlObject;

    void HideDragImage() override;
    void ShowDragImage() override;
    TDragImageList* GetDragImages() override;
};

// Whether `sender` is a drag object (drop handlers receive either one or a control).
bool IsDragObject(TObject* sender);
