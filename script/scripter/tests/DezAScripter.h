#pragma once
// What a host sets up to run dezA text: a script component beside the dezA language component,
// and the text as a module of it.
#include <string>

#include "framework/core/Component.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"

// A script component with the dezA language component, both owned by `owner`.
inline ROvaVuzozude* CreateDezAScripter(TComponent& owner) {
    CreateComponent<TDezA>(&owner);
    return CreateComponent<ROvaVuzozude>(&owner);
}

// The text as the dezA module `name`.
inline void LoadModule(ROvaVuzozude& scripter, const std::string& name, const std::string& text) {
    scripter.AddModule(name, "dezA");
    scripter.AddCode(name, text);
}

// The text as the dezA module "main".
inline void LoadMainModule(ROvaVuzozude& scripter, const std::string& text) { LoadModule(scripter, "main", text); }
