#pragma once
// What a host does to let routines of a dezA program serve its events: a script component of its
// own, the program as its one module, and a routine set as the handler of an instance's event.
#include <string>

#include "script/engine/HostWrappers.h"
#include "script/scripter/tests/DezAScripter.h"

// Makes the script routine the handler of the instance's event, as a script assignment does.
inline void HandleEvent(ROvaVuzozude& scripter, TObject& instance, const std::string& event, const std::string& routine) {
    DelphiInstanceToScriptObject(&instance, scripter.Scripter(), true)->PutPublishedProperty(event, scripter.GetValue(routine));
}
