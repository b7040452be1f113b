#include "script/lib/ScriptLibraries.h"

#include <iterator>

#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/javascript/VezAderAzarirLibrary.h"
#include "script/lib/languages/AutomationObjects.h"
#include "script/lib/languages/DezALibrary.h"
#include "script/lib/languages/VuvEdevadLibrary.h"
#include "script/lib/languages/ZodOvavoLibrary.h"

namespace {

// First the binding units of the framework's classes (controls, dialogs, extctrls, Forms,
// Graphics, Menus, StdCtrls, sysutils, buttons, classes, comctrls, contnrs), then the run-time
// libraries: vuvEdevad, vezAderAzarir, the automation objects, zodOvavo, dezA.
constexpr TScriptLibraryUnit Units[] = {
    {"bindings", &InitBindingUnits, &FinishBindingUnits},
    {"vuvEdevad", &InitVuvEdevadLibrary, &FinishVuvEdevadLibrary},
    {"vezAderAzarir", &InitVezAderAzarirLibrary, &FinishVezAderAzarirLibrary},
    {"automation objects", &InitAutomationObjects, &FinishAutomationObjects},
    {"zodOvavo", &InitZodOvavoLibrary, &FinishZodOvavoLibrary},
    {"dezA", &InitDezALibrary, &FinishDezALibrary},
};

}  // namespace

std::span<const TScriptLibraryUnit> ScriptLibraryUnits() { return Units; }

void InitScriptLibraries() {
    for (const TScriptLibraryUnit& unit : Units) unit.Init();
}

void FinishScriptLibraries() {
    for (auto unit = std::rbegin(Units); unit != std::rend(Units); ++unit) unit->Finish();
}
