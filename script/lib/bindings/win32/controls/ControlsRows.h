#pragma once
#include "framework/ui/WinApi.h"

#include <cstdint>

#include "script/engine/TypedAdaptor.h"
#include "script/lib/bindings/BindingTable.h"

// The controls unit's table, in parts of related classes, each in registration order.
namespace controls_rows {

TBindingTable DragObjectRows();   // TDragObject to TDragDockObject
TBindingTable ControlRows();      // TControl
TBindingTable WinControlRows();   // TWinControl
TBindingTable CustomControlRows();  // TGraphicControl, TCustomControl, THintWindow
TBindingTable DockRows();         // TDragImageList to TDockTree
TBindingTable MouseRows();        // TMouse
TBindingTable RoutineRows();      // IsDragObject to the routine before "CTL3D_ALL"
TBindingTable WindowMessageRoutineRows();  // the routines after "CTL3D_ALL" up to MoveWindowOrg
TBindingTable ImeRoutineRows();   // SetImeMode to Imm32NotifyIME

// Window handles travel to and from scripts as numbers.
inline HWND WindowOf(TVOVHandle handle) { return reinterpret_cast<HWND>(handle.Value); }
inline TVOVHandle HandleOf(HWND window) { return {reinterpret_cast<std::intptr_t>(window)}; }

}  // namespace controls_rows
