// How far a value reaches through rows, and what each routine does with its parameters.
#include "script/engine/ArgumentArrays.h"

#include <algorithm>

#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

namespace {

bool IsCallRow(std::int32_t op) {
    return op == OP_CALL || op == FOP_CALL || op == OP_CALL_CONSTRUCTOR || op == OP_GET_ITEM || op == OP_GET_ITEM_EX ||
           op == OP_GET_STRING_ELEMENT || op == OP_GET_PUBLISHED_PROPERTY;
}

bool IsStoreIntoRow(std::int32_t op) {
    return op == OP_PUT_PROPERTY || op == OP_PUT_ITEM || op == OP_PUT_ITEM_EX || op == OP_PUT_STRING_ELEMENT ||
           op == OP_PUT_PUBLISHED_PROPERTY;
}

// Operations whose result is a new value (a number, a text, a truth value) made from their
// operands; the operation numbers run down from AND to TO BOOLEAN, and the fast forms from INC
// to the last untyped compare.
bool MakesNewValue(std::int32_t op) {
    if (op <= OP_AND && op >= OP_TO_BOOLEAN) return true;
    if (op == FOP_ASSIGN || op == FOP_PUSH || op == FOP_CALL) return false;
    return op <= FOP_INC1 && op >= FOP_NE2;
}

bool OnlyReads(std::int32_t op) {
    return op == OP_PRINT || op == OP_PRINT_HTML || op == OP_TYPEOF || op == OP_INSTANCEOF || op == OP_IN ||
           op == OP_IN_SET || op == OP_DESTROY_OBJECT || op == OP_DESTROY_LOCAL_VAR || op == OP_DESTROY_INTF ||
           op == OP_RELEASE || op == OP_CHECK_CLASS || op == OP_SET_TYPE;
}

}  // namespace

bool NamesHostRoutine(const TVOVSymbolTable& table, std::int32_t callee) {
    if (callee < 0) return true;
    if (callee == 0 || callee > table.Card()) return false;
    const std::int32_t kind = table.GetKind(callee);
    return kind != KindREF && kind != KindSUB && table.GetLevel(callee) < 0;
}

TValueReach TraceValue(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from, std::int32_t to, std::vector<std::int32_t> holders,
                       std::int32_t result, const std::function<bool(std::int32_t)>& follows) {
    const auto held = [&](std::int32_t id) {
        return id != 0 && std::find(holders.begin(), holders.end(), id) != holders.end();
    };
    TValueReach reach = kReachNowhere;
    // A copy into a holder found later may be read by a row before it (a loop): go again.
    for (bool grown = true; grown;) {
        grown = false;
        for (std::int32_t n = from; n <= to; ++n) {
            const TVOVCodeRec& row = code.Row(n);
            const std::int32_t op = row.Op;
            if (op == OP_SEPARATOR || op == OP_NOP) continue;
            if (TVOVCode::IsJumpRow(row)) continue;  // a condition is only read
            if (op == OP_ASSIGN || op == FOP_ASSIGN || op == OP_ASSIGN_RESULT) {
                if (!held(row.Arg2)) continue;
                if (row.Res == result && result != 0) {
                    reach = std::max(reach, kReachResult);
                } else if (op != OP_ASSIGN_RESULT && follows(row.Res)) {
                    if (!held(row.Res)) {
                        holders.push_back(row.Res);
                        grown = true;
                    }
                } else {
                    return kReachKept;
                }
                continue;
            }
            const bool arg1 = held(row.Arg1);
            const bool arg2 = held(row.Arg2);
            if (!arg1 && !arg2) continue;
            // A row a user operator routine has taken over is a call of that routine.
            if (row.AltID > 0 && MakesNewValue(op)) return kReachKept;
            if (op == OP_PUSH || op == FOP_PUSH) {
                // An argument passed on to a script routine, an element or a property written.
                if (arg1 && !NamesHostRoutine(table, row.Res)) return kReachKept;
                continue;
            }
            if ((IsCallRow(op) || IsStoreIntoRow(op) || op == OP_CREATE_REF) && !arg2) continue;
            if (MakesNewValue(op) || OnlyReads(op)) continue;
            return kReachKept;
        }
    }
    return reach;
}

void NoteParameterReach(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t sub, std::int32_t first) {
    const std::int32_t count = table.GetCount(sub);
    const std::int32_t lastParam = TVOVSymbolTable::GetParamID(sub, count);
    const std::int32_t result = TVOVSymbolTable::GetResultID(sub);
    // The routine's own variables, which it leaves behind when it returns. A name resolved while
    // the routine runs is none of them: it stands for a field, a global or another's variable.
    std::vector<std::int32_t> own;
    for (std::int32_t id = table.Rec(sub).Next; id > 0; id = table.Rec(id).Next)
        if (id > lastParam && id != result) own.push_back(id);
    for (std::int32_t n = first; n <= code.Card; ++n) {
        const TVOVCodeRec& row = code.Row(n);
        if (row.Op == OP_EVAL_WITH || row.Op == OP_ASSIGN_ADDRESS)
            own.erase(std::remove(own.begin(), own.end(), row.Res), own.end());
    }
    const auto follows = [&](std::int32_t id) { return std::find(own.begin(), own.end(), id) != own.end(); };
    // A routine that reads its arguments by number may do anything with them.
    bool byNumber = false;
    for (std::int32_t n = first; n <= code.Card && !byNumber; ++n)
        byNumber = code.Row(n).Op == OP_GET_PARAM && code.Row(n).Arg1 == sub;
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int32_t p = TVOVSymbolTable::GetParamID(sub, i);
        if (p > table.Card()) break;
        table.Rec(p).Reach = byNumber ? kReachKept : TraceValue(code, table, first, code.Card, {p}, result, follows);
    }
}

// A parameter's reach was found when its routine was compiled; a routine read from a compiled
// module was never looked at, and its arrays go as they always went.
bool TVOVCode::ArrayArgumentLivesOn(const TVOVCodeRec& row) {
    if (row.Arg2 == kArrayInArray) {
        Variant outer;
        FSymbolTable.GetValue(row.AltID, outer);
        return LiveScriptObject(outer) != nullptr;
    }
    const std::int32_t k = row.Arg2 / 2;
    const std::int32_t sub = CalledRoutine(row.AltID);
    if (sub <= 0 || FSymbolTable.GetKind(sub) != KindSUB || k < 1 || k > FSymbolTable.GetCount(sub)) return false;
    const std::int32_t param = TVOVSymbolTable::GetParamID(sub, k);
    if (param > FSymbolTable.Card()) return false;
    const std::int8_t reach = FSymbolTable.Rec(param).Reach;
    if (reach == kReachKept) return true;
    if (reach != kReachResult || (row.Arg2 & 1) == 0) return false;
    // Returned on this call: the call's result still holds it.
    Variant array;
    Variant result;
    FSymbolTable.GetVariant(row.Arg1, array);
    FSymbolTable.GetVariant(row.Res, result);
    const TZOVOrovuzObject* object = LiveScriptObject(array);
    return object && LiveScriptObject(result) == object;
}

// As the call found it: a routine's own function object, a routine value, or a method of the
// object a member reference holds. Nothing is called and nothing remembered.
std::int32_t TVOVCode::CalledRoutine(std::int32_t callee) {
    if (callee <= 0 || callee > FSymbolTable.Card()) return 0;
    const std::int32_t kind = FSymbolTable.GetKind(callee);
    if (kind == KindREF) {
        Variant held;
        FSymbolTable.GetVariant(callee, held);
        const TZOVOrovuzObject* object = LiveScriptObject(held);
        if (!object) return 0;
        const TVOVMemberRec* member = LookUpReferencedMember(*object, callee, FSymbolTable.GetMemberAccess(callee));
        if (!member || member->Definition || member->ID <= 0) return 0;
        return FSymbolTable.GetKind(member->ID) == KindSUB ? member->ID : 0;
    }
    if (kind != KindSUB && kind != KindVAR) return 0;
    const Variant* cell = GetTerminal(FSymbolTable.Rec(callee).Addr);
    const TVOVDelegate* delegate = cell ? LiveRoutineDelegate(*cell) : nullptr;
    return delegate && !delegate->MethodDef ? delegate->SubID : 0;
}
