#pragma once
#include <array>

class TBindingUnit;

// The twelve binding units in start-up order: controls, dialogs, extctrls, Forms, Graphics,
// Menus, StdCtrls, sysutils, buttons, classes, comctrls, contnrs. A unit not built (or, for the
// units of windows, not built on this platform) is an empty slot.
constexpr int kBindingUnitCount = 12;
std::array<TBindingUnit*, kBindingUnitCount> BindingUnits();
// The namespace each slot registers, in the same order.
extern const std::array<const char*, kBindingUnitCount> BindingUnitNames;

// Initialises the unit of one slot. An empty slot registers its namespace with nothing in it, so
// that a page script's header line, which names all twelve units, still compiles: natively that
// keeps the units of windows as empty namespaces, and on any build a unit not built yet.
void InitBindingUnit(int slot);
void FinishBindingUnit(int slot);

// Initialises every unit in order; finalisation goes the opposite way.
void InitBindingUnits();
void FinishBindingUnits();

// The units that exist only where the framework has windows; null elsewhere.
extern TBindingUnit* const ControlsUnit;
extern TBindingUnit* const DialogsUnit;
extern TBindingUnit* const GraphicsUnit;
extern TBindingUnit* const FormsUnit;
extern TBindingUnit* const ComctrlsUnit;
extern TBindingUnit* const ExtctrlsUnit;
extern TBindingUnit* const MenusUnit;
extern TBindingUnit* const StdCtrlsUnit;
extern TBindingUnit* const ButtonsUnit;
// The units of the portable framework.
extern TBindingUnit* const SysUtilsUnit;
extern TBindingUnit* const ClassesUnit;
extern TBindingUnit* const ContnrsUnit;
