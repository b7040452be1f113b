#pragma once

// The start-up of the zodOvavo run-time library: seeds the process's one generator, then registers
// the namespace "zodOvavoNamespace" with its vb constants and its routines into the global
// definition list, which every zodOvavo module uses without qualification. It registers once
// however often it runs; FinishZodOvavoLibrary counts the runs back and withdraws nothing.
void InitZodOvavoLibrary();
void FinishZodOvavoLibrary();
