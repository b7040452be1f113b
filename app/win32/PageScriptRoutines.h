#pragma once

// Registers the application's nine routines that page scripts call, by heading, in their fixed
// order. Each acts on the page active at the moment of the call; `p` writes to the result pane.
void RegisterPageScriptRoutines();

// Makes every unit a page script's header line imports known as a namespace: a unit whose binding
// is not built yet is an empty one, so the header line still compiles.
void RegisterPageScriptUnits();
