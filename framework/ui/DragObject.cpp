/*
 * Holds the shared behaviour of drag objects: copying a drag's state, choosing the cursor and
 * reaching the images of the control that started it. Each Assign calls its base first and then
 * copies what its own class adds, if the source has it.
 */
#include "framework/ui/DragObject.h"

#include "framework/ui/Control.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/UiErrors.h"

const TClassInfo& TDragObject::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDragObject>("TDragObject", &TObject::StaticClass());
    return info;
}

const TClassInfo& TBaseDragControlObject::StaticClass() {
    static const TConstructorEntry constructors[] = {ConstructorOf<TBaseDragControlObject, TControl*>()};
    static const TClassInfo info = ClassInfoOf<TBaseDragControlObject>(
        "TBaseDragControlObject", &TDragObject::StaticClass(), {}, {}, constructors);
    return info;
}

const TClassInfo& TDragControlObject::StaticClass() {
    static const TConstructorEntry constructors[] = {ConstructorOf<TDragControlObject, TControl*>()};
    static const TClassInfo info = ClassInfoOf<TDragControlObject>(
        "TDragControlObject", &TBaseDragControlObject::StaticClass(), {}, {}, constructors);
    return info;
}

// A null source leaves this object as it was. The target and the window are copied as plain
// pointer and handle, so both objects then refer to the same ones.
void TDragObject::Assign(TDragObject* source) {
    if (!source) return;
    FCancelling = source->FCancelling;
    FDragHandle = source->FDragHandle;
    FDragPos = source->FDragPos;
    FDragTargetPos = source->FDragTargetPos;
    FDragTarget = source->FDragTarget;
    FMouseDeltaX = source->FMouseDeltaX;
    FMouseDeltaY = source->FMouseDeltaY;
}

std::string TDragObject::GetName() { return ClassName(); }

HINSTANCE TDragObject::Instance() { return GetModuleHandleA(nullptr); }

TCursor TDragObject::GetDragCursor(bool accepted, int, int) { return accepted ? crDrag : crNoDrop; }

void TBaseDragControlObject::Assign(TDragObject* source) {
    TDragObject::Assign(source);
    // The cast gives null for a null source or another kind of drag object, and the present
    // control is then kept.
    if (auto* other = dynamic_cast<TBaseDragControlObject*>(source)) FControl = other->FControl;
}

TControl* TBaseDragControlObject::RequireControl() const {
    if (!FControl) throw EInvalidOperation(ClassName() + " has no control");
    return FControl;
}

TDragImageList* TDragControlObject::GetDragImages() { return RequireControl()->GetDragImages(); }

// No images means nothing to hide, but an object without a control throws here, because
// GetDragImages goes through RequireControl.
void TDragControlObject::HideDragImage() {
    if (TDragImageList* images = GetDragImages()) images->HideDragImage();
}

void TDragControlObject::ShowDragImage() {
    if (TDragImageList* images = GetDragImages()) images->ShowDragImage();
}

bool IsDragObject(TObject* sender) { return dynamic_cast<TDragObject*>(sender) != nullptr; }
