#pragma once
#include <string>

#include "framework/core/TextRoutines.h"

// The process around the program: its command line, its sound, and what runs as it ends.

// True when one of the program's arguments (after its name) is a switch character of `chars`
// followed by `switchName` (compared without regard to ASCII case when `ignoreCase`).
bool FindCmdLineSwitch(const std::string& switchName, const TSysCharSet& chars, bool ignoreCase);
void Beep();

// Run once, last added first, as the program ends.
using TProcedure = void (*)();
void AddExitProc(TProcedure proc);
// Asked in the order added whether the program may end.
using TTerminateProc = bool (*)();
void AddTerminateProc(TTerminateProc proc);
// False as soon as one of them refuses; the rest are not asked.
bool CallTerminateProcs();
