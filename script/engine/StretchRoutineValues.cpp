// Routine values inside compiled loops: read from an array into a variable, and called through
// it, each call finding the routine the variable holds at that turn.
#include "script/engine/StretchRoutineValues.h"

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/EngineHeapObjects.h"

namespace {

std::int32_t NextRealRow(const TVOVCode& code, std::int32_t n, std::int32_t last) {
    ++n;
    while (n <= last && code.Row(n).Op == OP_NOP) ++n;
    return n;
}

// Whether any row of first..last but `read` and `assign` names the symbol, or jumps to `assign`.
bool OtherwiseReached(const TVOVCode& code, std::int32_t first, std::int32_t last, std::int32_t read, std::int32_t assign,
                      std::int32_t id) {
    for (std::int32_t n = first; n <= last; ++n) {
        if (n == read || n == assign) continue;
        const TVOVCodeRec& row = code.Row(n);
        if (IsStretchJump(row)) {
            if (row.Arg1 > read && row.Arg1 <= assign) return true;
            if (row.Arg2 == id || row.Res == id) return true;
            continue;
        }
        if (row.Op != OP_SEPARATOR && (row.Arg1 == id || row.Arg2 == id || row.Res == id)) return true;
    }
    return false;
}

// Whether every row of first..last but `assign` that reads the variable calls through it (the
// pushes of a call name their callee too): anything else would read its cell while the loop holds
// the variable's value in a register.
bool OnlyCalledThrough(const TVOVCode& code, std::int32_t first, std::int32_t last, std::int32_t assign, std::int32_t id) {
    for (std::int32_t n = first; n <= last; ++n) {
        const TVOVCodeRec& row = code.Row(n);
        if (n == assign || row.Op == OP_SEPARATOR || IsStretchJump(row)) continue;
        if (row.Op == OP_CALL && row.Arg1 == id && row.Arg2 != id) continue;
        if (row.Arg1 == id || row.Arg2 == id) return false;
    }
    return true;
}

}  // namespace

std::int32_t RoutineElementAssignedAt(const TVOVCode& code, TVOVSymbolTable& table, const TElementRows& rows,
                                      std::int32_t first, std::int32_t last, std::int32_t& variable) {
    if (rows.Value != 0 || rows.Passes) return 0;
    const std::int32_t assign = NextRealRow(code, rows.End, last);
    if (assign > last) return 0;
    const TVOVCodeRec& row = code.Row(assign);
    if (row.Op != OP_ASSIGN || row.Arg2 != rows.Result || row.Res <= 0 || row.Res > table.Card() || row.Res == rows.Result)
        return 0;
    if (!table.IsTemporary(rows.Result) || OtherwiseReached(code, first, last, rows.End, assign, rows.Result)) return 0;
    if (row.Res == rows.Array || row.Res == rows.Index || !OnlyCalledThrough(code, first, last, assign, row.Res)) return 0;
    const TVOVSymbolRec& entry = table.Entry(row.Res);
    if (entry.Kind != KindVAR || entry.Level == kBorrowedLevel || !CopyingCell(table, row.Res) ||
        !LiveRoutineDelegate(*entry.Addr))
        return 0;
    variable = row.Res;
    return assign;
}

bool PutsRoutineValue(const Variant& element, const Variant* replaced) {
    if (!LiveRoutineDelegate(element)) return false;
    if (!replaced) return true;
    const TZOVOrovuzObject* object = LiveScriptObject(*replaced);
    return !object || object->RunStage <= 0;
}

// As the call row reaches a routine through a variable: a script routine's value, no method's.
bool TVOVCode::PrepareRoutineValueCall(const TStretchRoutineCall& call, const Variant& value, TPreparedRoutineCall& prepared) {
    const TVOVDelegate* delegate = LiveRoutineDelegate(value);
    if (!delegate || delegate->MethodDef || delegate->SubID <= 0) return false;
    return PrepareStretchCallOf(call, delegate->SubID, delegate->HostIndex, prepared);
}

const TPreparedRoutineCall* TPreparedValueCalls::For(TVOVCode& code, const TStretchRoutineCall& call, std::size_t k,
                                                     const Variant& value) {
    if (value.VType != varScriptObject) return nullptr;
    for (std::size_t j = 0; j < FCount; ++j) {
        const TEntry& kept = FKept[j];
        if (kept.Call == k && kept.Object == value.VPointer && kept.Handle[0] == value.Reserved1 &&
            kept.Handle[1] == value.Reserved2 && kept.Handle[2] == value.Reserved3)
            return &kept.Prepared;
    }
    TPreparedRoutineCall& prepared = FCount < kKept ? FKept[FCount].Prepared : FSpare;
    if (!code.PrepareRoutineValueCall(call, value, prepared)) return nullptr;
    if (FCount < kKept) {
        TEntry& kept = FKept[FCount++];
        kept.Call = k;
        kept.Object = value.VPointer;
        kept.Handle[0] = value.Reserved1;
        kept.Handle[1] = value.Reserved2;
        kept.Handle[2] = value.Reserved3;
    }
    return &prepared;
}
