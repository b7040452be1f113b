#pragma once
// What a host does to let routines of a dezA program serve its events: a script component of its
// own, the program as its one module, and a routine set as the handler of an instance's event.
#include <string>

#include "framework/core/Component.h"
#include "script/engine/HostWrappers.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"

// A script component with the dezA language component, both owned by `owner`.
inline ROvaVuzozude* CreateDezAScripter(TComponent& owner) {
    CreateComponent<TDezA>(&owner);
    return CreateComponent<ROvaVuzozude>(&owner);
}

// The text as the dezA module "main".
inline void LoadMainModule(ROvaVuzozude& scripter, const std::string& text) {
    scripter.AddModule("main", "dezA");
    scripter.AddCode("main", text);
}

// Makes the script routine the handler of the instance's event, as a script assignment does.
inline void HandleEvent(ROvaVuzozude& scripter, TObject& instance, const std::string& event, const std::string& routine) {
    DelphiInstanceToScriptObject(&instance, scripter.Scripter(), true)->PutPublishedProperty(event, scripter.GetValue(routine));
}
