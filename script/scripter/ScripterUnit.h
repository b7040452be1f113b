#pragma once
#include <vector>

class TVOVBaseScripter;

// Every live engine of the process, changed under the write side of the engine-wide lock; the
// engine made last.
extern std::vector<TVOVBaseScripter*>* ScripterList;
extern TVOVBaseScripter* CurrScripter;

// The engine unit's own start-up: the library cache and the engine list, then the engine's base
// unit (its tables and the global definition list), the host definitions, RegExp, and the script
// component's classes for stored descriptions. The end undoes it in the opposite order. The
// program runs it as a step of its own before the binding units.
void InitScriptEngineUnit();
void FinishScriptEngineUnit();

// The engine unit followed by the script libraries' start-up list, as one start-up for tests and
// tools that start no program; the end undoes both in the opposite order.
void InitScripterUnit();
void FinishScripterUnit();
