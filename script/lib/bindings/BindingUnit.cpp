/*
 * Registers a unit's table on the initialisation that finds the counter at zero.
 */
#include "script/lib/bindings/BindingUnit.h"

void TBindingUnit::Initialization() {
    // Two calls in a row take the count 0, -1, -2, and only the first registers; two finalisations
    // must bring it back to 0 before the table can be registered again.
    if (FInitCount-- != 0) return;
    RegisterBindingTable(FTable());
}

void TBindingUnit::Finalization() { ++FInitCount; }
