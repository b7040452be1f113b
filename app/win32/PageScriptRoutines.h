#pragma once

// Registers the application's nine routines that page scripts call, by heading, in their fixed
// order. Each acts on the page active at the moment of the call; `p` writes to the result pane.
void RegisterPageScriptRoutines();

