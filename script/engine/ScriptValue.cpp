/*
 * Cell operations kept out of line: making aliases, emptying cells, and rewriting text cells in
 * place when no other value shares the text.
 */
#include "script/engine/ScriptValue.h"

#include <cstring>
#include <string_view>

const Variant Undefined{};

void CreateAlias(Variant* cell, Variant& v) {
    // Must precede the new code, because Clear releases the payload according to the old one.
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

void PutCharacterCell(Variant& cell, char c) {
    // A count above 1 means other values share the text, so it is replaced, not changed. An empty
    // text counts 0 and is replaced too.
    if (cell.VType != varString || GetRefCount(cell) != 1) {
        CopyCell(cell, Variant(std::string_view(&c, 1)));
        return;
    }
    cell.Reserved1 = cell.Reserved2 = cell.Reserved3 = 0;
    cell.VString->Value.assign(1, c);
}

void PutTextCell(Variant& cell, std::string_view bytes) {
    if (cell.VType != varString || GetRefCount(cell) != 1) {
        CopyCell(cell, Variant(bytes));
        return;
    }
    cell.Reserved1 = cell.Reserved2 = cell.Reserved3 = 0;
    cell.VString->Value.assign(bytes);
}
