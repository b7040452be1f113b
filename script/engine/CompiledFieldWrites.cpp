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

// The field write bound at row n; rows readFrom..n - 1 of its statement (readFrom 0: none) may
// name the reference, which they read a field into first.
bool WriteBoundAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, std::int32_t first, std::int32_t last,
                  std::int32_t readFrom, TStretchFieldWrite& write) {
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
        const bool inStatement = readFrom != 0 && k >= readFrom && k < n;
        if (k != n && k != put && !inStatement && NamesReference(row, ref)) return false;
        if (IsStretchJump(row) && row.Arg1 > (readFrom != 0 ? readFrom : n) && row.Arg1 <= put) return false;
    }
    const TVOVSymbolRec& entry = table.Entry(ref);
    write.Reference = ref;
    write.Access = reference.Arg2 & 0xFF;
    write.PutRow = put;
    write.NameIndex = entry.NameIndex;
    return entry.Addr && entry.Addr != &Undefined;
}

// Whether a row of from..to - 1 writes the symbol.
bool WrittenBetween(const TVOVCode& code, std::int32_t from, std::int32_t to, std::int32_t id) {
    for (std::int32_t k = from; k < to; ++k)
        if (code.Row(k).Res == id && code.Row(k).Op != FOP_PUSH) return true;
    return false;
}

// Whether rows n..end - 1 run again from n give what they gave: each symbol a row reads that a
// row from it on writes was written before it in the statement.
bool RunsAgainFrom(const TVOVCode& code, std::int32_t n, std::int32_t end) {
    for (std::int32_t k = n; k < end; ++k) {
        const TVOVCodeRec& row = code.Row(k);
        if (row.Op == OP_SEPARATOR) continue;
        for (const std::int32_t id : {row.Arg1, row.Arg2})
            if (id > 0 && WrittenBetween(code, k, end, id) && !WrittenBetween(code, n, k, id)) return false;
    }
    return true;
}

}  // namespace

bool FieldWriteAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, std::int32_t first, std::int32_t last,
                  TStretchFieldWrite& write) {
    return WriteBoundAt(code, table, n, first, last, 0, write);
}

std::int32_t CompoundWriteAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, std::int32_t first, std::int32_t last,
                             TStretchFieldWrite& write, TStretchElementField& read) {
    const TVOVCodeRec& reference = code.Row(n);
    const TVOVCodeRec& call = code.Row(n + 1);
    const std::int32_t ref = reference.Res;
    if (n + 2 > last || reference.Op != OP_CREATE_REF || reference.Arg1Cache == 0 || !IsWrittenSymbol(table, reference.Arg1) ||
        !IsWrittenSymbol(table, ref))
        return 0;
    // The read the rows make in one step: the call row reading the member into the reference.
    if (call.Op != OP_CALL || call.Arg1 != ref || call.Res != ref || call.Arg2 != 0 || call.AltID != 0) return 0;
    read.Read.Holder = reference.Arg1;
    read.Read.Reference = ref;
    read.Read.Access = reference.Arg2 & 0x7F;
    read.Read.Field = {reference.Arg1Cache, reference.ResCache, reference.Arg2Cache};
    // The value rows may read the reference (the value the read left in it), up to its binding.
    std::int32_t bind = n + 2;
    while (bind <= last && code.Row(bind).Res != ref) {
        const TVOVCodeRec& row = code.Row(bind);
        if (IsStretchJump(row) || row.Op == OP_SEPARATOR || (row.Op == FOP_PUSH && NamesReference(row, ref))) return 0;
        ++bind;
    }
    if (bind > last || !RunsAgainFrom(code, n, bind)) return 0;
    if (bind > last || code.Row(bind).Op != OP_CREATE_REF || code.Row(bind).Arg1 != read.Read.Holder ||
        !WriteBoundAt(code, table, bind, first, last, n, write))
        return 0;
    read.NameIndex = table.Entry(ref).NameIndex;
    return bind;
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
