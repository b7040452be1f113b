#pragma once
#include <span>

// The start-up list of the script libraries: what each binding unit and run-time library
// registers into the global definition list, one entry each, in one explicit order. The engine
// unit's start-up (which includes RegExp) comes before it.
struct TScriptLibraryUnit {
    const char* Name;
    void (*Init)();    // registers once, however often it runs
    void (*Finish)();  // counts back; withdraws nothing
};

// The binding units, named after their namespaces: controls, dialogs, extctrls, Forms, Graphics,
// Menus, StdCtrls, sysutils, buttons, classes, comctrls, contnrs.
std::span<const TScriptLibraryUnit> BindingUnitSteps();
// The run-time libraries: vuvEdevad, vezAderAzarir, the automation objects, zodOvavo, dezA. The
// program starts the theme engine's units between the binding units and these.
std::span<const TScriptLibraryUnit> RunTimeLibraryUnits();
// Both, the binding units first.
std::span<const TScriptLibraryUnit> ScriptLibraryUnits();

// Runs every unit's start-up in list order; the finish runs them in the opposite order.
void InitScriptLibraries();
void FinishScriptLibraries();
