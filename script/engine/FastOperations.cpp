// The rewriting of rows into fast forms for the types their operands hold.
//
// Caches: a row rewritten in the main program (level 1, names ending in 1) holds the addresses of
// its operands' value cells, which stay put while the program runs (a growth of the value memory
// turns the rows back, see DropRowCaches). A row rewritten inside a routine (level 2) holds the
// operands' symbol ids and reads their cells at each run, since every activation has its own.
// Every fast form checks the type codes it was made for and otherwise runs the row's emitted
// operation, so a VARIANT operand that changes its type is never read as the old one.
#include "script/engine/Code.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

// An operation and its fast forms at the two levels (null: no rewrite at that level).
struct TFastChoice {
    const std::int32_t* Op;
    const std::int32_t* Level1;
    const std::int32_t* Level2;
};

std::int32_t Choose(std::initializer_list<TFastChoice> table, std::int32_t op, bool level1) {
    for (const TFastChoice& choice : table) {
        if (*choice.Op != op) continue;
        const std::int32_t* form = level1 ? choice.Level1 : choice.Level2;
        return form ? *form : 0;
    }
    return 0;
}

// Inside a routine the arithmetic stays generic (its result turns double where 32 bits overflow),
// but a comparison of two integers gives what the generic one gives, without its dispatch.
std::int32_t IntegerForm(std::int32_t op, bool level1) {
    return Choose({{&OP_PLUS, &FOP_PLUS_INTEGER1, &FOP_PLUS2},
                   {&OP_MINUS, &FOP_MINUS_INTEGER1, &FOP_MINUS2},
                   {&OP_MULT, &FOP_MULT_INTEGER1, &FOP_MULT2},
                   {&OP_INT_DIV, &FOP_DIV_INTEGER1, nullptr},
                   {&OP_DIV, nullptr, &FOP_DIV2},
                   {&OP_MOD, &FOP_MOD1, &FOP_MOD2},
                   {&OP_LT, &FOP_LT_INTEGER1, &FOP_LT_INTEGER2},
                   {&OP_LE, &FOP_LE_INTEGER1, &FOP_LE_INTEGER2},
                   {&OP_GT, &FOP_GT_INTEGER1, &FOP_GT_INTEGER2},
                   {&OP_GE, &FOP_GE_INTEGER1, &FOP_GE_INTEGER2},
                   {&OP_EQ, &FOP_EQ_INTEGER1, &FOP_EQ_INTEGER2},
                   {&OP_NE, &FOP_NE_INTEGER1, &FOP_NE_INTEGER2},
                   {&OP_AND, &FOP_BITWISE_AND1, &FOP_BITWISE_AND2},
                   {&OP_OR, &FOP_BITWISE_OR1, &FOP_BITWISE_OR2},
                   {&OP_XOR, &FOP_BITWISE_XOR1, &FOP_BITWISE_XOR2},
                   {&OP_LEFT_SHIFT, &FOP_SHL1, &FOP_SHL2},
                   {&OP_RIGHT_SHIFT, &FOP_SHR1, &FOP_SHR2},
                   {&OP_UNSIGNED_RIGHT_SHIFT, &FOP_USHR1, &FOP_USHR2}},
                  op, level1);
}

bool IsComparison(std::int32_t op) {
    return op == OP_LT || op == OP_LE || op == OP_GT || op == OP_GE || op == OP_EQ || op == OP_NE;
}

// Rows of the script-rule comparisons keep their generic form for doubles: NaN and the infinities
// compare unlike ordinary doubles there.
std::int32_t DoubleForm(std::int32_t op, bool level1, bool exFlag) {
    if (exFlag && IsComparison(op)) return 0;
    return Choose({{&OP_PLUS, &FOP_PLUS_DOUBLE1, &FOP_PLUS2},
                   {&OP_MINUS, &FOP_MINUS_DOUBLE1, &FOP_MINUS2},
                   {&OP_MULT, &FOP_MULT_DOUBLE1, &FOP_MULT2},
                   {&OP_DIV, &FOP_DIV_DOUBLE1, &FOP_DIV2},
                   {&OP_LT, &FOP_LT_DOUBLE1, &FOP_LT2},
                   {&OP_LE, &FOP_LE_DOUBLE1, &FOP_LE2},
                   {&OP_GT, &FOP_GT_DOUBLE1, &FOP_GT2},
                   {&OP_GE, &FOP_GE_DOUBLE1, &FOP_GE2},
                   {&OP_EQ, &FOP_EQ_DOUBLE1, &FOP_EQ2},
                   {&OP_NE, &FOP_NE_DOUBLE1, &FOP_NE2}},
                  op, level1);
}

std::int32_t BooleanForm(std::int32_t op, bool level1) {
    return Choose({{&OP_AND, &FOP_LOGICAL_AND1, &FOP_LOGICAL_AND2},
                   {&OP_OR, &FOP_LOGICAL_OR1, &FOP_LOGICAL_OR2},
                   {&OP_XOR, &FOP_LOGICAL_XOR1, &FOP_LOGICAL_XOR2}},
                  op, level1);
}

std::int32_t GenericForm(std::int32_t op, bool level1) {
    return Choose({{&OP_PLUS, &FOP_PLUS1, &FOP_PLUS2},
                   {&OP_MINUS, &FOP_MINUS1, &FOP_MINUS2},
                   {&OP_MULT, &FOP_MULT1, &FOP_MULT2},
                   {&OP_DIV, &FOP_DIV1, &FOP_DIV2},
                   {&OP_LT, &FOP_LT1, &FOP_LT2},
                   {&OP_LE, &FOP_LE1, &FOP_LE2},
                   {&OP_GT, &FOP_GT1, &FOP_GT2},
                   {&OP_GE, &FOP_GE1, &FOP_GE2},
                   {&OP_EQ, &FOP_EQ1, &FOP_EQ2},
                   {&OP_NE, &FOP_NE1, &FOP_NE2}},
                  op, level1);
}

bool IsSupportedDeclaredType(std::int32_t type) { return type < VOVTypes.Count() && InTypeSet(type, SupportedVovTypes); }

// The cell a symbol owns: none while it reads the shared empty value (its first write gives it a
// cell of its own, which a cached address would miss).
Variant* OwnCell(TVOVSymbolTable& table, std::int32_t id) {
    Variant* cell = id > 0 ? table.Rec(id).Addr : nullptr;
    return cell == &Undefined ? nullptr : cell;
}

// Whether two operands hold values of one type that no fast form takes (objects, dates, texts
// other than joined or compared): told from their cells alone, before the look-ups on their
// symbols, since such a row asks again at every run. The script-rule comparisons order texts their
// own way, which no form copies.
bool NoFormForOperands(TVOVSymbolTable& table, const TVOVCodeRec& row, std::int32_t op, bool exFlag) {
    const Variant* left = OwnCell(table, row.Arg1);
    const Variant* right = OwnCell(table, row.Arg2);
    if (!left || !right) return true;
    if (exFlag && IsComparison(op) && left->VType == varString && right->VType == varString) return true;
    return NoFormForValues(*left, *right, op);
}

// An assignment has a fast form only for a number or a Boolean put into a plain variable: an
// object, a text or a member reference is told apart here, before the look-ups below, since such
// a row asks again at every run.
bool MayTakeAssignForm(TVOVSymbolTable& table, const TVOVCodeRec& row) {
    if (row.Res <= 0 || table.Rec(row.Res).Kind != KindVAR) return false;
    const Variant* source = OwnCell(table, row.Arg2);
    if (!source || (source->VType != varInteger && source->VType != varDouble && source->VType != varBoolean)) return false;
    // A host-bound symbol's cell holds its definition's number and a reference's the object it
    // names: neither is the value the rows would copy.
    const std::int32_t sourceKind = table.Rec(row.Arg2).Kind;
    return !IsHostBound(sourceKind) && sourceKind != KindREF;
}

void Cache(std::intptr_t& word, Variant* cell, std::int32_t id, bool level1) {
    word = level1 ? reinterpret_cast<std::intptr_t>(cell) : id;
}

}  // namespace

bool NoFormForValues(const Variant& left, const Variant& right, std::int32_t op) {
    const TVarType type = left.VType;
    // An object on either side takes no form, whatever the other holds; a compiled loop takes
    // "=" and "<>" of objects as emitted.
    if (type == varScriptObject || right.VType == varScriptObject) return true;
    if (type != right.VType) return false;
    if (type == varString) return op != OP_PLUS && !IsComparison(op);
    return type != varInteger && type != varDouble && type != varBoolean;
}

void TVOVCode::SetFOP(std::int32_t op, bool exFlag) {
    if (!Optimization || N < 1 || N > Card) return;
    TVOVCodeRec& row = Row(N);
    if (op == FOP_ASSIGN && !MayTakeAssignForm(FSymbolTable, row)) return;
    if (row.Arg1 < 0 || row.Arg2 < 0 || row.Res < 0 || BorrowsACell(FSymbolTable, row.Res)) return;
    // A jump's first word is the row it jumps to; a unary row reads its first operand only.
    const bool jump = op == OP_GO_FALSE || op == OP_GO_TRUE;
    const bool unary = op == OP_NOT || op == OP_UNARY_MINUS;
    if (op != FOP_ASSIGN && !jump && !unary && NoFormForOperands(FSymbolTable, row, op, exFlag)) return;
    const bool readsBorrowed = (!jump && BorrowsACell(FSymbolTable, row.Arg1)) || (!unary && BorrowsACell(FSymbolTable, row.Arg2));
    const bool level1 = SubStack.Count() <= 1 && !readsBorrowed;

    if (op == FOP_ASSIGN) {
        Variant* res = OwnCell(FSymbolTable, row.Res);
        Variant* source = OwnCell(FSymbolTable, row.Arg2);
        if (!res || !source || res->VType == varAlias) return;
        // A copy from a plain variable or constant keeps the two cells at the top level; any other
        // source is found through its symbol at every run.
        const std::int32_t sourceKind = FSymbolTable.GetKind(row.Arg2);
        const bool addresses = level1 && (sourceKind == KindVAR || sourceKind == KindCONST);
        Cache(row.Arg2Cache, source, row.Arg2, addresses);
        Cache(row.ResCache, res, row.Res, addresses);
        row.Arg1Cache = addresses ? kCellAddresses : 0;
        RowsRewritten();
        row.Op = FOP_ASSIGN;
        return;
    }
    if (jump) {
        Variant* condition = OwnCell(FSymbolTable, row.Arg2);
        if (!condition || FSymbolTable.GetKind(row.Arg2) != KindVAR || condition->VType != varBoolean) return;
        Cache(row.Arg2Cache, condition, row.Arg2, level1);
        RowsRewritten();
        row.Op = op == OP_GO_FALSE ? (level1 ? FOP_GO_FALSE1 : FOP_GO_FALSE2) : (level1 ? FOP_GO_TRUE1 : FOP_GO_TRUE2);
        return;
    }

    Variant* res = OwnCell(FSymbolTable, row.Res);
    if (!res || res->VType == varAlias || FSymbolTable.GetKind(row.Res) != KindVAR) return;
    Variant* left = OwnCell(FSymbolTable, row.Arg1);
    if (!left) return;

    if (unary) {
        if (FSymbolTable.GetKind(row.Arg1) != KindVAR) return;
        std::int32_t form = 0;
        if (left->VType == varInteger)
            form = op == OP_NOT ? (level1 ? FOP_BITWISE_NOT1 : FOP_BITWISE_NOT2) : (level1 ? FOP_UNARY_MINUS_INTEGER1 : FOP_UNARY_MINUS_INTEGER2);
        else if (left->VType == varBoolean && op == OP_NOT)
            form = level1 ? FOP_LOGICAL_NOT1 : FOP_LOGICAL_NOT2;
        else if (left->VType == varDouble && op == OP_UNARY_MINUS)
            form = level1 ? FOP_UNARY_MINUS_DOUBLE1 : FOP_UNARY_MINUS_DOUBLE2;
        if (form == 0) return;
        Cache(row.ResCache, res, row.Res, level1);
        Cache(row.Arg1Cache, left, row.Arg1, level1);
        RowsRewritten();
        row.Op = form;
        return;
    }

    const std::int32_t kind1 = FSymbolTable.GetKind(row.Arg1);
    const std::int32_t kind2 = FSymbolTable.GetKind(row.Arg2);
    if (kind1 == KindHVAR || kind1 == KindHCONST || kind2 == KindHVAR || kind2 == KindHCONST) return;
    Variant* right = OwnCell(FSymbolTable, row.Arg2);
    if (!right) return;
    const TVarType t1 = left->VType;
    const TVarType t2 = right->VType;
    std::int32_t form = 0;
    if (t1 == t2) {
        if (!IsSupportedDeclaredType(FSymbolTable.GetType(row.Arg1)) || !IsSupportedDeclaredType(FSymbolTable.GetType(row.Arg2)))
            return;
        if (t1 == varInteger && op == OP_PLUS && level1 && row.Arg1 == row.Res && kind2 == KindCONST && right->VInteger == 1) {
            row.ResCache = reinterpret_cast<std::intptr_t>(res);
            RowsRewritten();
            row.Op = FOP_INC1;
            return;
        }
        if (t1 == varInteger)
            form = IntegerForm(op, level1);
        else if (t1 == varDouble)
            form = DoubleForm(op, level1, exFlag);
        else if (t1 == varBoolean)
            form = BooleanForm(op, level1);
        else if (t1 == varString && op == OP_PLUS)
            form = level1 ? FOP_PLUS_STRING1 : FOP_PLUS_STRING2;
        else if (t1 == varString && IsComparison(op) && !exFlag && FSymbolTable.IsTemporary(row.Res))
            form = GenericForm(op, level1);  // a named result's watcher sees every compare stored
    } else if (t1 != varScriptObject && t2 != varScriptObject && t1 != varAlias && t2 != varAlias && !exFlag) {
        form = GenericForm(op, level1);
    }
    if (form == 0) return;
    Cache(row.ResCache, res, row.Res, level1);
    Cache(row.Arg1Cache, left, row.Arg1, level1);
    Cache(row.Arg2Cache, right, row.Arg2, level1);
    RowsRewritten();
    row.Op = form;
}

// The value memory moved: cached cell addresses are gone, so rewritten rows run their emitted
// operation again (and may be rewritten anew), and loops are translated anew.
void TVOVCode::DropRowCaches() {
    DropStretches();
    RowsRewritten();
    FCompiled->Clear();
    for (TVOVCodeRec& row : FProg) {
        row.ResCache = row.Arg1Cache = row.Arg2Cache = 0;
        if (row.Op != row.SavedOp && row.SavedOp != 0 && !IsEmittedOperation(row.Op)) row.Op = row.SavedOp;
    }
}
