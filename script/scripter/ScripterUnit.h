#pragma once
#include <vector>

class TVOVBaseScripter;

// Every live engine of the process, changed under the write side of the engine-wide lock; the
// engine made last.
extern std::vector<TVOVBaseScripter*>* ScripterList;
extern TVOVBaseScripter* CurrScripter;

// The start-up of the engine unit: the library cache and the engine list, then the engine's
// base unit, the host definitions and the script libraries' start-up list. The end undoes it in the opposite order.
void InitScripterUnit();
void FinishScripterUnit();
