/*
 * Builds one constant table of start-up units, each a name with an Init and a Finish function, and
 * offers it whole or in two parts. The binding units fill the front of the table and the run-time
 * libraries the rest, so each part is a view into the same array. Start-up walks the table
 * forwards and the finish walks it backwards.
 */
#include "script/lib/ScriptLibraries.h"

#include <array>
#include <utility>

#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/javascript/VezAderAzarirLibrary.h"
#include "script/lib/languages/AutomationObjects.h"
#include "script/lib/languages/DezALibrary.h"
#include "script/lib/languages/VuvEdevadLibrary.h"
#include "script/lib/languages/ZodOvavoLibrary.h"

namespace {

// Each binding unit is a step of its own: a failing registration stops start-up naming its unit,
// and a start-up runner that knows its steps by their work tells the twelve apart.
template <int Slot>
void InitSlot() {
    InitBindingUnit(Slot);
}

template <int Slot>
void FinishSlot() {
    FinishBindingUnit(Slot);
}

// Must equal the number of entries written out in MakeUnits. A larger count would leave entries
// with null function pointers, which InitScriptLibraries would call; a smaller one does not
// compile.
constexpr int kRunTimeLibraryCount = 5;
using TUnits = std::array<TScriptLibraryUnit, kBindingUnitCount + kRunTimeLibraryCount>;

// The pack expansion makes a separate pair of functions for each slot, since a plain function
// pointer cannot carry a slot number.
template <int... Slots>
TUnits MakeUnits(std::integer_sequence<int, Slots...>) {
    return {TScriptLibraryUnit{BindingUnitNames[Slots], &InitSlot<Slots>, &FinishSlot<Slots>}...,
            TScriptLibraryUnit{"vuvEdevad", &InitVuvEdevadLibrary, &FinishVuvEdevadLibrary},
            TScriptLibraryUnit{"vezAderAzarir", &InitVezAderAzarirLibrary, &FinishVezAderAzarirLibrary},
            TScriptLibraryUnit{"automation objects", &InitAutomationObjects, &FinishAutomationObjects},
            TScriptLibraryUnit{"zodOvavo", &InitZodOvavoLibrary, &FinishZodOvavoLibrary},
            TScriptLibraryUnit{"dezA", &InitDezALibrary, &FinishDezALibrary}};
}

const TUnits& Units() {
    // Built on the first call and kept until the program ends, so the spans handed out stay valid.
    static const TUnits units = MakeUnits(std::make_integer_sequence<int, kBindingUnitCount>{});
    return units;
}

}  // namespace

std::span<const TScriptLibraryUnit> BindingUnitSteps() {
    return std::span<const TScriptLibraryUnit>(Units()).first(kBindingUnitCount);
}

std::span<const TScriptLibraryUnit> RunTimeLibraryUnits() {
    return std::span<const TScriptLibraryUnit>(Units()).subspan(kBindingUnitCount);
}

std::span<const TScriptLibraryUnit> ScriptLibraryUnits() { return Units(); }

void InitScriptLibraries() {
    for (const TScriptLibraryUnit& unit : Units()) unit.Init();
}

void FinishScriptLibraries() {
    for (auto unit = Units().rbegin(); unit != Units().rend(); ++unit) unit->Finish();
}
