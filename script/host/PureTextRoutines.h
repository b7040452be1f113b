#pragma once
#include "script/engine/PureTextRoutines.h"
#include "script/engine/TypedAdaptor.h"

// Declares that the routine adaptor `invoke` does nothing but make a text from its integer
// arguments, as `native` does from the integers a script passes: compiled loops call `native` in
// its place. Registered once per routine, by the library that owns both.
void RegisterPureTextRoutine(TVOVAdaptorInvoke invoke, TPureTextRoutine native);
// The pure work registered for `invoke`; null for any other adaptor.
TPureTextRoutine PureTextRoutineOf(TVOVAdaptorInvoke invoke);
