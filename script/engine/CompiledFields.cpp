// Field reads inside compiled stretches. The rows read a remembered field in one step (see
// FieldReadRows.cpp) once the reference symbol holds a copy of a value; the stretch makes the
// same step on a cell it found at entry, for as long as the field holds the native type the
// reference's register was made for, and hands the row back otherwise.
#include "script/engine/CompiledFields.h"

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/RememberedField.h"

namespace {

bool IsSymbolId(const TVOVSymbolTable& table, std::int32_t id) { return id > 0 && id <= table.Card(); }

// The call row that reads the member into the reference symbol itself, not followed by a row
// that takes the member's address (which the rows answer with an alias of the slot).
bool IsOneStepCall(const TVOVCode& code, std::int32_t n, std::int32_t ref) {
    const TVOVCodeRec& call = code.Row(n);
    if (call.Op != OP_CALL || call.Arg1 != ref || call.Res != ref || call.Arg2 != 0 || call.AltID != 0) return false;
    std::int32_t after = n + 1;
    while (after < code.Card && code.Row(after).Op == OP_SEPARATOR) ++after;
    return code.Row(after).Op != OP_ASSIGN_ADDRESS;
}

}  // namespace

bool FieldReadAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, TStretchField& read) {
    const TVOVCodeRec& reference = code.Row(n);
    if (reference.Op != OP_CREATE_REF || reference.Arg1Cache == 0 || n >= code.Card) return false;
    if (!IsSymbolId(table, reference.Arg1) || !IsSymbolId(table, reference.Res)) return false;
    if (!IsOneStepCall(code, n + 1, reference.Res)) return false;
    read.Holder = reference.Arg1;
    read.Reference = reference.Res;
    read.Access = reference.Arg2 & 0x7F;
    read.Field = {reference.Arg1Cache, reference.ResCache, reference.Arg2Cache};
    return FieldValueCell(read, table) != nullptr;
}

const Variant* FieldValueCell(const TStretchField& read, TVOVSymbolTable& table) {
    // The rows' step leaves the reference a variable with the reference row's access, in a cell
    // of its own: a run finds it so and leaves it so.
    const TVOVSymbolRec& reference = table.Entry(read.Reference);
    if (reference.Kind != KindVAR || reference.ByRef != read.Access || !table.IsInternalAddress(reference.Addr)) return nullptr;
    const TVOVProperty* slot = RememberedFieldSlot(table, read.Holder, read.Field, reference.NameIndex);
    // A static field's cell is its symbol's, which a look-up may first have to make, moving the
    // value memory under the stretch's cells: the rows read it.
    return slot && !slot->IsStatic() ? slot->PTerminalValue() : nullptr;
}

bool FindFieldCells(const std::vector<TStretchField>& reads, TVOVSymbolTable& table, Variant* const* at, std::size_t count,
                    TNativeSlot* slots) {
    for (const TStretchField& read : reads) {
        const Variant* cell = FieldValueCell(read, table);
        if (!cell || table.Entry(read.Reference).Addr != at[read.Result]) return false;
        for (std::size_t k = 0; k < count; ++k)
            if (at[k] == cell) return false;
        slots[read.Slot].P = cell;
    }
    return true;
}
