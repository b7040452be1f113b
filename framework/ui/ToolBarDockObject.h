#pragma once
#include "framework/ui/DragDockObject.h"

// A tool bar dragged to a dock site or floated: its outline follows the pointer as a thin frame.
class TToolBarDockObject : public TDragDockObject {
    TESS_CLASS(TToolBarDockObject)
public:
    TToolBarDockObject() = default;
    explicit TToolBarDockObject(TControl* control) : TDragDockObject(control) {}

    int FrameWidth() const override { return 1; }
};
