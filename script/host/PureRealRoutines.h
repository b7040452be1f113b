#pragma once
#include "script/engine/PureRealRoutines.h"
#include "script/host/DefinitionKinds.h"

// Declares that wrapper routine `proc` does nothing but compute a double from its double
// arguments, as `native` does: compiled loops call `native` in its place. Registered once per
// routine, by the library that owns both.
void RegisterPureRealRoutine(TVOVMethodImpl proc, TPureRealRoutine native);
// The pure work registered for `proc`; null for any other routine.
TPureRealRoutine PureRealRoutineOf(TVOVMethodImpl proc);
