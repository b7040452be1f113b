// The jump rows: GO and the conditional jumps with their two truth rules.
#include "framework/core/VariantConvert.h"
#include "framework/core/VariantOps.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

// The script rule: empty, null, 0, the engine's NaN and the empty text are false; objects true.
bool ScriptTruth(const Variant& v) {
    switch (v.VType) {
    case varEmpty:
    case varNull: return false;
    case varDouble: return v.VDouble != 0 && v.VDouble != NaN;
    case varString: return !v.Text().empty();
    case varOleStr: return !v.OleText().empty();
    case varScriptObject: return true;
    case varInt64: return v.VInt64 != 0;
    default: return VarToInteger(v) != 0;
    }
}

}  // namespace

void TVOVCode::OperGo() { JumpTo(CurrentRow().Arg1); }

namespace {

// A condition's truth by the rows' rule (not equal to 0); Booleans and integers, which nearly
// every condition is, without the general comparison.
bool IsNonZero(const Variant& v) {
    if (v.VType == varBoolean) return v.VBoolean != 0;
    if (v.VType == varInteger) return v.VInteger != 0;
    return !VarEquals(v, Variant(0));
}

}  // namespace

void TVOVCode::ConditionalJump(bool jumpWhen, bool scriptRule) {
    if (!scriptRule) SetFOP(jumpWhen ? OP_GO_TRUE : OP_GO_FALSE, false);
    // Reading a member may run a script getter, which borrows rows: the target is read first.
    const std::int32_t target = CurrentRow().Arg1;
    const std::int32_t id = CurrentRow().Arg2;
    // A plain variable's Boolean or integer (an element a condition borrowed, say) is tested where
    // it lies, as a copy of it would be.
    if (id > 0 && FSymbolTable.GetKind(id) == KindVAR) {
        const Variant* cell = GetTerminal(FSymbolTable.Rec(id).Addr);
        if (cell && (cell->VType == varBoolean || cell->VType == varInteger)) {
            N = (scriptRule ? ScriptTruth(*cell) : IsNonZero(*cell)) == jumpWhen ? target : N + 1;
            return;
        }
    }
    Variant v;
    FSymbolTable.GetValue(id, v);
    const bool truth = scriptRule ? ScriptTruth(v) : IsNonZero(v);
    N = truth == jumpWhen ? target : N + 1;
}

void TVOVCode::OperGoFalse() { ConditionalJump(false, false); }
void TVOVCode::OperGoTrue() { ConditionalJump(true, false); }
void TVOVCode::OperGoFalseEx() { ConditionalJump(false, true); }
void TVOVCode::OperGoTrueEx() { ConditionalJump(true, true); }
