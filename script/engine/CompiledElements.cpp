// Element accesses inside compiled stretches. A stretch holds the array a variable holds at its
// entry; nothing it runs can change that variable, resize the array or free it (an assignment,
// a length write or a call is a row it leaves for), so each access only checks its index against
// the current length and the element's kind, and leaves for the rows on anything else.
#include "script/engine/CompiledElements.h"

#include "framework/core/Identifiers.h"
#include "script/engine/Code.h"
#include "script/engine/CompiledObjects.h"
#include "script/engine/CompiledFields.h"
#include "script/engine/Operations.h"
#include "script/engine/PlainArrays.h"
#include "script/engine/RememberedField.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

namespace {

bool IsPadding(const TVOVCodeRec& row) { return row.Op == OP_NOP; }

std::int32_t AfterPadding(const TVOVCode& code, std::int32_t n, std::int32_t last) {
    ++n;
    while (n <= last && IsPadding(code.Row(n))) ++n;
    return n;
}

bool IsPreparedPush(const TVOVCodeRec& row) { return row.Op == FOP_PUSH && row.Arg1Cache > 0; }

bool IsElementRow(const TVOVCodeRec& row, std::int32_t get, std::int32_t getEx, std::int32_t indexes) {
    return (row.Op == get || row.Op == getEx) && row.Arg1 > 0 && row.Arg2 == indexes;
}

// Whether a jump in first..last goes to a row in from..to.
bool JumpsInto(const TVOVCode& code, std::int32_t first, std::int32_t last, std::int32_t from, std::int32_t to) {
    for (std::int32_t n = first; n <= last; ++n) {
        const TVOVCodeRec& row = code.Row(n);
        if (IsStretchJump(row) && row.Arg1 >= from && row.Arg1 <= to) return true;
    }
    return false;
}

// A line row's words are its line and place, and a jump's first word the row it goes to: none of
// those is a symbol, though its number may be one's.
bool Names(const TVOVCodeRec& row, std::int32_t id) {
    if (row.Op == OP_SEPARATOR) return false;
    return (row.Arg1 == id && !IsStretchJump(row)) || row.Arg2 == id || row.Res == id;
}

// A lent result is the element's own cell: read later in the stretch it could be stale beside an
// element write, so the row right after must be its only reader.
bool ReadOnlyByNextRow(const TVOVCode& code, std::int32_t first, std::int32_t last, std::int32_t read, std::int32_t user, std::int32_t id) {
    for (std::int32_t n = first; n <= last; ++n)
        if (n != read && n != user && Names(code.Row(n), id)) return false;
    return true;
}

bool IsValuePush(const TVOVCode& code, std::int32_t n, std::int32_t last) {
    if (!IsPreparedPush(code.Row(n))) return false;
    const std::int32_t next = AfterPadding(code, n, last);
    return next <= last && IsElementRow(code.Row(next), OP_PUT_ITEM, OP_PUT_ITEM_EX, 2);
}

bool IsCallRow(const TVOVCodeRec& row) { return row.Op == OP_CALL || row.Op == FOP_CALL; }

// Whether a row may stand among a write's value rows: a jump, a line row or a scope row ends the
// statement, and any other row that takes pushes is not one a stretch translates.
bool MayComputeAValue(const TVOVCodeRec& row) {
    return !IsStretchJump(row) && row.Op != OP_SEPARATOR && row.Op != OP_BEGIN_WITH && row.Op != OP_END_WITH &&
           !IsElementRow(row, OP_PUT_ITEM, OP_PUT_ITEM_EX, 2) && !IsElementRow(row, OP_GET_ITEM, OP_GET_ITEM_EX, 1) &&
           !IsCallRow(row);
}

// The push of a write's value after rows from..: the first push followed by the element write,
// with only element reads, calls taking exactly the pushes of their arguments and rows that take
// no pushes before it; 0 for none.
std::int32_t ValuePushAfter(const TVOVCode& code, std::int32_t from, std::int32_t first, std::int32_t last) {
    std::int32_t arguments = 0;  // pushed since the last call, for the next one
    for (std::int32_t k = from; k <= last;) {
        const TVOVCodeRec& row = code.Row(k);
        TElementRows read;
        if (IsPadding(row)) {
            ++k;
        } else if (arguments == 0 && IsValuePush(code, k, last)) {
            return k;
        } else if (IsPreparedPush(row) && ElementRowsAt(code, k, first, last, read)) {
            if (read.Value != 0) return 0;
            k = read.End + 1;
        } else if (IsPreparedPush(row)) {
            ++arguments;
            ++k;
        } else if (IsCallRow(row)) {
            if (row.Arg2 != arguments) return 0;
            arguments = 0;
            ++k;
        } else {
            if (!MayComputeAValue(row)) return 0;
            ++k;
        }
    }
    return 0;
}

// Whether a row reads the symbol (an index push names its array as its result).
bool Reads(const TVOVCodeRec& row, std::int32_t id) {
    return row.Arg1 == id || row.Arg2 == id || (row.Op == FOP_PUSH && row.Res == id);
}

// Whether running rows n..to again from n gives what a first run gave: no row writes a symbol
// that it or a row before it reads.
bool RunsAgainAlike(const TVOVCode& code, std::int32_t n, std::int32_t to) {
    for (std::int32_t k = n; k <= to; ++k) {
        const TVOVCodeRec& row = code.Row(k);
        if (row.Op == FOP_PUSH || IsPadding(row) || row.Res <= 0) continue;
        for (std::int32_t m = n; m <= k; ++m)
            if (Reads(code.Row(m), row.Res)) return false;
    }
    return true;
}

}  // namespace

bool ElementRowsAt(const TVOVCode& code, std::int32_t n, std::int32_t first, std::int32_t last, TElementRows& rows) {
    if (!IsPreparedPush(code.Row(n))) return false;
    rows = {};
    rows.Index = static_cast<std::int32_t>(code.Row(n).Arg1Cache);
    std::int32_t at = AfterPadding(code, n, last);
    if (at > last) return false;
    if (!IsElementRow(code.Row(at), OP_GET_ITEM, OP_GET_ITEM_EX, 1)) {
        rows.ValuePush = IsValuePush(code, at, last) ? at : ValuePushAfter(code, at, first, last);
        if (rows.ValuePush == 0) return false;
        if (rows.ValuePush != at) {
            rows.ValueFrom = at;
            if (!RunsAgainAlike(code, n, rows.ValuePush - 1)) return false;
        }
        rows.Value = static_cast<std::int32_t>(code.Row(rows.ValuePush).Arg1Cache);
        at = AfterPadding(code, rows.ValuePush, last);
    } else {
        const TVOVCodeRec& read = code.Row(at);
        if (!IsElementRow(read, OP_GET_ITEM, OP_GET_ITEM_EX, 1) || read.Res <= 0) return false;
        if (read.ResCache != kLendsCell && read.ResCache != kCopiesElement && read.ResCache != kPassesElement) return false;
        rows.Result = read.Res;
        rows.Lends = read.ResCache == kLendsCell;
        rows.Passes = read.ResCache == kPassesElement;
    }
    rows.End = at;
    rows.Array = code.Row(at).Arg1;
    const std::int32_t user = AfterPadding(code, at, last);
    if (JumpsInto(code, first, last, n + 1, rows.Lends ? user : at)) return false;
    return !rows.Lends || (user <= last && ReadOnlyByNextRow(code, first, last, at, user, rows.Result));
}

bool ArrayLengthReadAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, TStretchField& read) {
    if (n < 1 || n >= code.Card) return false;
    const TVOVCodeRec& reference = code.Row(n);
    const TVOVCodeRec& get = code.Row(n + 1);
    if (reference.Op != OP_CREATE_REF || get.Op != OP_GET_PUBLISHED_PROPERTY) return false;
    const std::int32_t id = reference.Res;
    if (id <= 0 || id > table.Card() || get.Arg1 != id || get.Res != id || get.Arg2 != 0) return false;
    // A row taking the member's address after it is answered with the property itself.
    std::int32_t after = n + 2;
    while (after < code.Card && code.Row(after).Op == OP_SEPARATOR) ++after;
    if (after <= code.Card && code.Row(after).Op == OP_ASSIGN_ADDRESS) return false;
    if (!HeldArray(table, reference.Arg1) || !SameIdent(table.GetName(id), "length")) return false;
    read.Holder = reference.Arg1;
    read.Reference = id;
    read.Access = reference.Arg2 & 0x7F;
    const TVOVSymbolRec& entry = table.Entry(id);
    return entry.Kind == KindVAR && entry.ByRef == read.Access && table.IsInternalAddress(entry.Addr);
}

TVOVArray* HeldArray(TVOVSymbolTable& table, std::int32_t id) {
    if (id <= 0 || id > table.Card()) return nullptr;
    const TVOVSymbolRec& entry = table.Entry(id);
    // A borrowed cell may be an element of an array resized since: it is never read here.
    if (entry.Kind != KindVAR || BorrowsACell(table, entry)) return nullptr;
    const Variant* held = GetTerminal(entry.Addr);
    return held ? PlainArrayHeld(*held) : nullptr;
}

bool BorrowsElementNow(TVOVSymbolTable& table, std::int32_t id) {
    if (id <= 0 || id > table.Card()) return false;
    const TVOVSymbolRec& entry = table.Entry(id);
    return entry.Kind == KindVAR && BorrowsACell(table, entry);
}

namespace {

bool HoldsAnyOf(const TVOVArray& array, const Variant* const* cells, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
        if (cells[k] && array.HoldsElement(cells[k])) return true;
    return false;
}

// The array the variable holds now, as HeldArray finds it: the same live object as at the last
// entry, of the same instance, is the same array, whose kind and dimensions are looked at again.
TVOVArray* ArrayHeldNow(TVOVSymbolTable& table, const TStretchArray& held) {
    const TVOVSymbolRec& entry = table.Entry(held.Symbol);
    if (entry.Kind != KindVAR || BorrowsACell(table, entry)) return nullptr;
    const Variant* value = GetTerminal(entry.Addr);
    if (!value) return nullptr;
    TArrayMet& met = held.Met;
    if (value->VType == varScriptObject && value->VPointer == met.Object && met.Object && ObjectHandleOf(*value) == met.Handle &&
        IsLiveObjectHandle(met.Handle)) {
        const auto* object = static_cast<const TZOVOrovuzObject*>(met.Object);
        TVOVArray* array = met.Array;
        if (object->Instance() == met.Instance && object->ExtraInstance() == met.Instance && !array->Typed() && array->DimCount == 1)
            return array;
    }
    TVOVArray* array = PlainArrayHeld(*value);
    // A plain array's value holds a live object.
    met = array ? TArrayMet{value->VPointer, ObjectHandleOf(*value), static_cast<const TZOVOrovuzObject*>(value->VPointer)->Instance(), array}
                : TArrayMet{};
    return array;
}

}  // namespace

// Only cells that are not the symbol table's own can be elements (a reference parameter's, one
// named by its address). With more than one array those few are set aside first; with one, each
// cell is compared with its elements directly, which costs no more.
bool FindArrays(const std::vector<TStretchArray>& arrays, TVOVSymbolTable& table, Variant* const* at, std::size_t count, TNativeSlot* slots) {
    if (arrays.empty()) return true;
    const Variant* outside[TCompiledStretch::kMaxRegisters];
    const Variant* const* cells = at;
    std::size_t cellCount = count;
    if (arrays.size() > 1) {
        cellCount = 0;
        for (std::size_t k = 0; k < count; ++k)
            if (at[k] && !table.IsTableCell(at[k])) outside[cellCount++] = at[k];
        cells = outside;
    }
    for (const TStretchArray& held : arrays) {
        const TVOVArray* array = ArrayHeldNow(table, held);
        if (!array || HoldsAnyOf(*array, cells, cellCount)) return false;
        slots[held.Slot].P = array;
    }
    return true;
}

std::int32_t ElementFieldReadAt(const TVOVCode& code, TVOVSymbolTable& table, const TElementRows& rows, std::int32_t first,
                                std::int32_t last, TStretchElementField& read) {
    if (rows.Value != 0 || rows.Lends) return 0;
    const std::int32_t reference = AfterPadding(code, rows.End, last);
    if (reference >= last || code.Row(reference).Op != OP_CREATE_REF || code.Row(reference).Arg1 != rows.Result) return 0;
    if (!FieldReadAt(code, table, reference, read.Read) || read.Read.Holder != rows.Result) return 0;
    if (JumpsInto(code, first, last, rows.End + 1, reference + 1)) return 0;
    for (std::int32_t n = first; n <= last; ++n)
        if (n != rows.End && n != reference && Names(code.Row(n), rows.Result)) return 0;
    read.NameIndex = table.Entry(read.Read.Reference).NameIndex;
    return CopyingCell(table, rows.Result) ? reference + 1 : 0;
}

std::int32_t InnerElementRowsAt(const TVOVCode& code, TVOVSymbolTable& table, const TElementRows& outer, std::int32_t first,
                                std::int32_t last, TElementRows& inner) {
    // The inner index is mostly computed after the outer read (`g[r + 1][c - 1]`), in a few rows.
    constexpr int kIndexRows = 8;
    if (outer.Value != 0 || outer.Lends || outer.Passes) return 0;
    std::int32_t push = AfterPadding(code, outer.End, last);
    for (int rows = 0; push <= last && !IsPreparedPush(code.Row(push)); push = AfterPadding(code, push, last)) {
        const TVOVCodeRec& row = code.Row(push);
        if (++rows > kIndexRows || row.Op == FOP_PUSH || row.Op == OP_PUSH || !MayComputeAValue(row) || Names(row, outer.Result))
            return 0;
    }
    if (push > last || !ElementRowsAt(code, push, first, last, inner) || inner.Array != outer.Result) return 0;
    if (JumpsInto(code, first, last, outer.End + 1, push)) return 0;
    for (std::int32_t n = first; n <= last; ++n)
        if (n != outer.End && (n < push || n > inner.End) && Names(code.Row(n), outer.Result)) return 0;
    return CopyingCell(table, outer.Result) ? push : 0;
}

Variant* CopyingCell(TVOVSymbolTable& table, std::int32_t id) {
    if (id <= 0 || id > table.Card()) return nullptr;
    const TVOVSymbolRec& entry = table.Entry(id);
    if (entry.Kind != KindVAR || BorrowsACell(table, entry) || !table.IsInternalAddress(entry.Addr) || IsAlias(*entry.Addr))
        return nullptr;
    return entry.Addr;
}

bool CheckElementFields(const std::vector<TStretchElementField>& reads, TVOVSymbolTable& table, Variant* const* at) {
    for (const TStretchElementField& field : reads) {
        const TVOVSymbolRec& reference = table.Entry(field.Read.Reference);
        if (reference.Kind != KindVAR || reference.ByRef != field.Read.Access || reference.NameIndex != field.NameIndex ||
            !table.IsInternalAddress(reference.Addr) || reference.Addr != at[field.Read.Result])
            return false;
    }
    return true;
}

const Variant* ElementFieldCell(const void* held, std::int32_t index, const TStretchElementField& read, Variant*& element) {
    element = ElementInRange(held, index);
    return element ? FieldCellOf(LiveScriptObject(*element), read) : nullptr;
}
