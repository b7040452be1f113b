#pragma once
#include "framework/ui/WinApi.h"

#include <cstdint>

#include "framework/ui/Messages.h"
#include "script/engine/TypedAdaptor.h"
#include "script/lib/bindings/BindingTable.h"

// The Forms unit's table, in parts of related classes, each in registration order.
namespace forms_rows {

inline constexpr const char* CreateOverrideHeading = "constructor Create(AOwner: TComponent); override;";

// Addresses and windows travel to scripts as 64-bit numbers.
inline TVOVHandle Address(const void* address) { return {static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(address))}; }
inline HWND WindowOf(TVOVHandle value) { return reinterpret_cast<HWND>(static_cast<std::intptr_t>(value.Value)); }
// A message of a type the engine does not know: the script passes its number in a variable,
// which gets the message's result back.
inline TMessage NumberedMessage(const TVOVHandle& number) {
    TMessage m{};
    m.Msg = static_cast<UINT>(number.Value);
    return m;
}

TBindingTable ScrollingRows();     // TControlScrollBar to TFrame
TBindingTable FormRows();          // TCustomForm to TCustomDockForm
TBindingTable ScreenRows();        // TDataModule, TMonitor, TScreen
TBindingTable ApplicationRows();   // TApplication
TBindingTable RoutineRows();       // GetParentForm to ForegroundTask

}  // namespace forms_rows
