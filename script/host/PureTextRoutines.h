#pragma once
#include "script/engine/PureTextRoutines.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/DefinitionKinds.h"

// Declares that the routine adaptor `invoke`, or the wrapper routine `proc`, does nothing but
// make a text from its arguments, as `native` does from the integers a script passes: compiled
// loops call `native` in its place. Registered once per routine, by the library that owns both.
void RegisterPureTextRoutine(TVOVAdaptorInvoke invoke, TPureTextRoutine native);
void RegisterPureTextRoutine(TVOVMethodImpl proc, TPureTextRoutine native);
