#include "script/engine/CompiledFieldWrites.h"

#include "script/engine/Code.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/Operations.h"
#include "script/engine/ReferenceBinding.h"
#include "script/engine/RememberedField.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"

namespace {

bool IsWrittenSymbol(const TVOVSymbolTable& table, std::int32_t id) { return id > 0 && id <= table.Card(); }

// A line row's words are its line and place, and a jump's first word the row it goes to.
bool NamesReference(const TVOVCodeRec& row, std::int32_t id) {
    if (row.Op == OP_SEPARATOR) return false;
    return (row.Arg1 == id && !IsStretchJump(row)) || row.Arg2 == id || row.Res == id;
}

// The PUT PROPERTY row writing through reference `ref` after row n, before the statement ends
// (a jump or a line row); 0 for none.
std::int32_t PutRowAfter(const TVOVCode& code, std::int32_t n, std::int32_t last, std::int32_t ref) {
    for (std::int32_t k = n + 1; k <= last; ++k) {
        const TVOVCodeRec& row = code.Row(k);
        if (row.Op == OP_PUT_PROPERTY && row.Arg1 == ref) return k;
        if (IsStretchJump(row) || row.Op == OP_SEPARATOR || NamesReference(row, ref)) return 0;
    }
    return 0;
}

}  // namespace

bool FieldWriteAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, std::int32_t first, std::int32_t last,
                  TStretchFieldWrite& write) {
    const TVOVCodeRec& reference = code.Row(n);
    if (reference.Op != OP_CREATE_REF || reference.Arg1Cache != 0 || !IsWrittenSymbol(table, reference.Arg1) ||
        !IsWrittenSymbol(table, reference.Res))
        return false;
    const std::int32_t ref = reference.Res;
    const std::int32_t put = PutRowAfter(code, n, last, ref);
    if (put == 0 || code.Row(put).Arg2 != 1 || code.Row(put).Arg1Cache == 0) return false;
    std::int32_t push = put - 1;
    while (push > n && code.Row(push).Op == OP_NOP) --push;
    if (push <= n || code.Row(push).Op != FOP_PUSH || code.Row(push).Arg1Cache <= 0) return false;
    for (std::int32_t k = first; k <= last; ++k) {
        const TVOVCodeRec& row = code.Row(k);
        if (k != n && k != put && NamesReference(row, ref)) return false;
        if (IsStretchJump(row) && row.Arg1 > n && row.Arg1 <= put) return false;
    }
    const TVOVSymbolRec& entry = table.Entry(ref);
    write.Reference = ref;
    write.Access = reference.Arg2 & 0xFF;
    write.PutRow = put;
    write.NameIndex = entry.NameIndex;
    return entry.Addr && entry.Addr != &Undefined;
}

bool WrittenReferencesHoldCells(const std::vector<TStretchFieldWrite>& writes, TVOVSymbolTable& table) {
    for (const TStretchFieldWrite& write : writes) {
        const Variant* cell = table.Entry(write.Reference).Addr;
        if (!cell || cell == &Undefined) return false;
    }
    return true;
}

bool BindsForWrite(const TZOVOrovuzObject* object, const TVOVCodeRec& put) {
    return object && reinterpret_cast<std::intptr_t>(object->ClassRec) == put.Arg1Cache;
}

Variant* NumberFieldCell(const void* object, const TVOVCodeRec& put, std::int32_t nameIndex) {
    auto* held = static_cast<TZOVOrovuzObject*>(const_cast<void*>(object));
    TVOVProperty* slot = held ? RememberedWriteSlot(put, held, nameIndex) : nullptr;
    Variant* cell = slot ? slot->PTerminalValue() : nullptr;
    return cell && (cell->VType == varInteger || cell->VType == varDouble) ? cell : nullptr;
}

void BindWrittenReferences(const std::vector<TStretchFieldWrite>& writes, TVOVSymbolTable& table, const TNativeSlot* slots) {
    for (const TStretchFieldWrite& write : writes) {
        auto* object = static_cast<TZOVOrovuzObject*>(const_cast<void*>(slots[write.Slot].P));
        if (!object) continue;
        const Variant value = ScriptObjectToVariant(object);
        // A reference bound again to the object it holds stays as it is, as the rows leave it.
        if (!RefersTo(table, write.Reference, value, write.Access)) table.SetReference(write.Reference, value, write.Access);
    }
}
