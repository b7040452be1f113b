#include "script/lib/bindings/BindingUnits.h"

#include "script/lib/bindings/BindingUnit.h"

std::array<TBindingUnit*, kBindingUnitCount> BindingUnits() {
    return {
        ControlsUnit, // controls
        DialogsUnit,  // dialogs
        ExtctrlsUnit, // extctrls
        FormsUnit,    // Forms
        GraphicsUnit, // Graphics
        MenusUnit,    // Menus
        StdCtrlsUnit, // StdCtrls
        SysUtilsUnit, // sysutils
        ButtonsUnit,  // buttons
        ClassesUnit,  // classes
        ComctrlsUnit, // comctrls
        ContnrsUnit,  // contnrs
    };
}

void InitBindingUnits() {
    for (TBindingUnit* unit : BindingUnits())
        if (unit) unit->Initialization();
}

void FinishBindingUnits() {
    const auto units = BindingUnits();
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
        if (*unit) (*unit)->Finalization();
}
