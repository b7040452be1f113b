#pragma once
#include <span>

// The start-up list of the script libraries: what each library and binding unit registers into
// the global definition list, in one explicit order. The script unit's start-up runs it after the
// engine's own registrations (which include RegExp).
struct TScriptLibraryUnit {
    const char* Name;
    void (*Init)();    // registers once, however often it runs
    void (*Finish)();  // counts back; withdraws nothing
};

std::span<const TScriptLibraryUnit> ScriptLibraryUnits();

// Runs every unit's start-up in list order; the finish runs them in the opposite order.
void InitScriptLibraries();
void FinishScriptLibraries();
