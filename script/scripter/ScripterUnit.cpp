#include "script/scripter/ScripterUnit.h"

#include <memory>

#include "script/engine/DllList.h"
#include "script/engine/TypeTables.h"
#include "script/host/HostStartup.h"

namespace {
std::unique_ptr<std::vector<TVOVBaseScripter*>> TheScripterList;
}  // namespace

std::vector<TVOVBaseScripter*>* ScripterList = nullptr;
TVOVBaseScripter* CurrScripter = nullptr;

void InitScripterUnit() {
    InitDllList();
    TheScripterList = std::make_unique<std::vector<TVOVBaseScripter*>>();
    ScripterList = TheScripterList.get();
    InitEngineBase();
    InitHostDefinitions();
}

void FinishScripterUnit() {
    FinishHostDefinitions();
    FinishEngineBase();
    ScripterList = nullptr;
    TheScripterList.reset();
    CurrScripter = nullptr;
    FinishDllList();
}
