#pragma once
#include "script/lib/bindings/BindingTable.h"

// The Forms unit's table, in parts of related classes, each in registration order.
namespace forms_rows {

inline constexpr const char* CreateOverrideHeading = "constructor Create(AOwner: TComponent); override;";

TBindingTable ScrollingRows();     // TControlScrollBar to TFrame
TBindingTable FormRows();          // TCustomForm to TCustomDockForm
TBindingTable ScreenRows();        // TDataModule, TMonitor, TScreen
TBindingTable ApplicationRows();   // TApplication
TBindingTable RoutineRows();       // GetParentForm, ValidParentForm

}  // namespace forms_rows
