#pragma once
#include "framework/core/Object.h"

// What a drag carries. A handler of OnStartDrag or OnStartDock may hand one of its own (it stays
// the handler's to free); without one the drag carries the control it started from, and the
// drag events name that control as their Source.
class TDragObject : public TObject {
public:
    TDragObject() = default;
};
