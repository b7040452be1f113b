#include "script/engine/ScriptValue.h"

#include <cstring>

const Variant Undefined{};

void CreateAlias(Variant* cell, Variant& v) {
    v.Clear();
    v.VType = varAlias;
    v.VPointer = cell;
}

void ClearVar(Variant* cell) {
    if (cell->VType == varString || cell->IsArray()) {
        cell->Clear();
        return;
    }
    std::memset(static_cast<void*>(cell), 0, sizeof(Variant));
}

int GetRefCount(const Variant& v) {
    if (v.VType != varString || !v.VString || v.VString->Value.empty()) return 0;
    return v.VString->RefCount.load();
}
