// Hot-key fields, and the unit's routines and version constants.
#include "framework/ui/CommonControls.h"
#include "framework/ui/HotKey.h"
#include "framework/ui/ToolButton.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

// Builds the rows for the two hot-key types and for the base and the final hot-key class.
TBindingTable HotKeyRows() {
    // Both classes use the same constructor adaptor, since it is not tied to a class at compile
    // time; each still gets a constructor row of its own.
    return {
        Type(TypeInfos::HKModifier),
        Type(TypeInfos::HKInvalidKey),
        Class(&TCustomHotKey::StaticClass()),
        Method(CreateHeading, Constructor()),
        Class(&THotKey::StaticClass()),
        Method(CreateHeading, Constructor()),
    };
}

// Builds the unit's rows that belong to no class: free routines and version constants.
TBindingTable RoutineRows() {
    // These adaptors use no ShimSelf, as a routine has no current object. The constants take their
    // values from the framework's own names, so a script compares GetComCtlVersion with the same
    // numbers as native code.
    return {
        Routine("function InitCommonControl(CC: Integer): Boolean;",
                MakeRoutineAdaptor<[](std::int32_t classes) { return InitCommonControl(classes); }>()),
        Routine("procedure CheckCommonControl(CC: Integer);",
                MakeRoutineAdaptor<[](std::int32_t classes) { CheckCommonControl(classes); }>()),
        Constant("ComCtlVersionIE3", Variant(ComCtlVersionIE3)),
        Constant("ComCtlVersionIE4", Variant(ComCtlVersionIE4)),
        Constant("ComCtlVersionIE401", Variant(ComCtlVersionIE401)),
        Constant("ComCtlVersionIE5", Variant(ComCtlVersionIE5)),
        Routine("function GetComCtlVersion: Integer;", MakeRoutineAdaptor<[] { return GetComCtlVersion(); }>()),
        Routine("procedure CheckToolMenuDropdown(ToolButton: TToolButton);",
                MakeRoutineAdaptor<[](TToolButton* button) { CheckToolMenuDropdown(button); }>()),
    };
}

}  // namespace comctrls_rows
