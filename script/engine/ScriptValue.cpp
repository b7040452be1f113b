#include "script/engine/ScriptValue.h"

#include <cstring>

const Variant Undefined{};

bool IsUndefined(const Variant& v) { return v.VType == varEmpty || v.VType == varNull; }
bool IsString(const Variant& v) { return v.VType == varString; }
bool IsNumber(const Variant& v) { return v.VType == varInteger || v.VType == varDouble; }
bool IsBoolean(const Variant& v) { return v.VType == varBoolean; }
bool IsObject(const Variant& v) { return v.VType == varScriptObject; }
bool IsVBArray(const Variant& v) { return v.VType > varArray && !(v.VType & varByRef); }
bool IsAlias(const Variant& v) { return v.VType == varAlias; }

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
