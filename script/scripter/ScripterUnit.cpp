/*
 * Holds the process-wide state of the script engine and brings it up and down in a set order. The
 * engine list belongs to a file-local owner; ScripterList is a plain pointer to it, so it can be
 * used only between the start and the finish. The script libraries start after the engine unit and
 * end before it.
 */
#include "script/scripter/ScripterUnit.h"

#include <memory>

#include "script/engine/DllList.h"
#include "script/engine/TypeTables.h"
#include "script/host/HostStartup.h"
#include "script/lib/ScriptLibraries.h"
#include "script/lib/regexp/RegExpRegistration.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"

namespace {
std::unique_ptr<std::vector<TVOVBaseScripter*>> TheScripterList;
}  // namespace

std::vector<TVOVBaseScripter*>* ScripterList = nullptr;
TVOVBaseScripter* CurrScripter = nullptr;

void InitScriptEngineUnit() {
    InitDllList();
    TheScripterList = std::make_unique<std::vector<TVOVBaseScripter*>>();
    ScripterList = TheScripterList.get();
    InitEngineBase();
    InitHostDefinitions();
    Initialization_BASE_REGEXP();
    // Stored descriptions name the script component and its languages.
    RegisterClasses({&ROvaVuzozude::StaticClass(), &TDezA::StaticClass(), &TVezAderAzarir::StaticClass(),
                     &TZodOvavo::StaticClass(), &TVuvEdevad::StaticClass()});
}

void FinishScriptEngineUnit() {
    FinishHostDefinitions();
    FinishEngineBase();
    // The public pointer is cleared before the list is freed, so it never points at a dead list.
    ScripterList = nullptr;
    TheScripterList.reset();
    CurrScripter = nullptr;
    FinishDllList();
}

void InitScripterUnit() {
    InitScriptEngineUnit();
    InitScriptLibraries();
}

void FinishScripterUnit() {
    FinishScriptLibraries();
    FinishScriptEngineUnit();
}
