/*
 * Drives the start-up and shutdown of the binding units by slot number. The unit array and the
 * name array are parallel: slot n of both must stand for the same unit, because an empty slot
 * falls back on its name.
 */
#include "script/lib/bindings/BindingUnits.h"

#include "script/host/Registration.h"
#include "script/lib/bindings/BindingUnit.h"

// Built on each call from the unit pointers as they stand then, so no second copy has to be kept
// in step.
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

const std::array<const char*, kBindingUnitCount> BindingUnitNames = {
    "controls", "dialogs", "extctrls", "Forms", "Graphics", "Menus",
    "StdCtrls", "sysutils", "buttons", "classes", "comctrls", "contnrs"};

void InitBindingUnit(int slot) {
    // Only a built unit carries a counter: a second call for an empty slot registers its namespace
    // again.
    if (TBindingUnit* unit = BindingUnits()[slot]) unit->Initialization();
    else RegisterNamespace(BindingUnitNames[slot], -1, 0);
}

// An empty slot has no counter to restore, so nothing is done for it.
void FinishBindingUnit(int slot) {
    if (TBindingUnit* unit = BindingUnits()[slot]) unit->Finalization();
}

void InitBindingUnits() {
    for (int slot = 0; slot < kBindingUnitCount; ++slot) InitBindingUnit(slot);
}

void FinishBindingUnits() {
    for (int slot = kBindingUnitCount - 1; slot >= 0; --slot) FinishBindingUnit(slot);
}
