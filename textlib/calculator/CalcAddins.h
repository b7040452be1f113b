#pragma once

// Registers the calculator's built-in functions (mathematics, logic, dialogs and desktop commands)
// and seeds the random numbers of Rand. Part of the program's ordered start-up work.
void RegisterCalcAddins();
