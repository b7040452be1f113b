#pragma once
#include <cstdint>

class TVOVClassEngine;
class TVOVDelegate;
class Variant;

// Wraps every script routine from `fromId` on into a function value: a script object of the
// engine's delegate class whose delegate carries the routine id and its first row. Routines that
// already hold an object are left alone. Without a delegate class: TZOVOrovuzFailure
// "Class "Delegate" not imported".
void SetupSubs(TVOVClassEngine& engine, std::int32_t fromId);

// The delegate behind a routine's function value (null when the value holds none).
const TVOVDelegate* RoutineDelegate(const Variant& value);
// The same, null also for an object that has been destroyed (which RoutineDelegate reports).
const TVOVDelegate* LiveRoutineDelegate(const Variant& value);
