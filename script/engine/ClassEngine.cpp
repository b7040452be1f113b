#include "script/engine/ClassEngine.h"

#include "script/engine/NameList.h"
#include "script/engine/SymbolTable.h"

TVOVNameList& TVOVClassEngine::NameList() { return SymbolTable().NameList(); }

std::int32_t CreateNameIndex(const std::string& name, TVOVClassEngine& engine) { return engine.NameList().Add(name); }

std::int32_t NameIndexToUpperCaseIndex(std::int32_t index, TVOVClassEngine& engine) {
    return engine.NameList().UpperCaseIndex(index);
}
