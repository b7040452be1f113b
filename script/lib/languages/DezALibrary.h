#pragma once

// The start-up of the dezA run-time library: seeds the process's one generator, then registers
// the namespace "dezANamespace" with its constants and routines into the global definition list,
// which every dezA module uses without qualification. It registers once however often it runs;
// FinishDezALibrary counts the runs back and withdraws nothing.
void InitDezALibrary();
void FinishDezALibrary();
