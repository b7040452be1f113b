// Simple statements: print, delete, assignments (to variables, elements, properties and a
// function's own name), compound assignments, and calls with or without parentheses.
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"
#include "script/lang/zodOvavo/ZodOvavoScanner.h"

namespace {

// The operation of a compound assignment token; 0 for any other token.
std::int32_t CompoundOperation(std::int32_t token) {
    const std::pair<std::int32_t, std::int32_t> compounds[] = {
        {ID_ZOD_PLUS_ASSIGN, OP_PLUS},   {ID_ZOD_CONCAT_ASSIGN, OP_PLUS}, {ID_ZOD_MINUS_ASSIGN, OP_MINUS},
        {ID_ZOD_MULT_ASSIGN, OP_MULT},   {ID_ZOD_DIV_ASSIGN, OP_DIV},     {ID_ZOD_INT_DIV_ASSIGN, OP_INT_DIV},
        {ID_ZOD_POWER_ASSIGN, OP_POWER}};
    for (const auto& [id, op] : compounds)
        if (id == token) return op;
    return 0;
}

}  // namespace

void TZODOvavoParser::Parse_SimpleStatement() {
    if (IsWord("print")) {
        Parse_PrintList();
        return;
    }
    if (IsWord("println")) {
        Parse_PrintlnList();
        return;
    }
    if (IsWord("delete")) {
        Call_SCANNER();
        Gen(OP_RELEASE, Parse_MemberExpression(), 0, 0);
        return;
    }
    const bool reduced = IsWord("reduced");
    if (reduced) Call_SCANNER();
    const std::int32_t start = LastCodeLine() + 1;
    Gen(OP_NOP, 0, 0, 0);
    std::int32_t target = Parse_MemberExpression();
    if (IsSpecial(OP_EQ)) {
        Parse_Assignment(target, reduced);
        return;
    }
    const std::int32_t op = CurrToken.TokenClass == tcSpecial ? CompoundOperation(CurrToken.ID) : 0;
    if (op != 0) {
        Parse_CompoundAssignment(target, op, start);
        return;
    }
    // A statement of its own: a call written with parentheses, or a member read.
    if (AtColon() || AtEnd()) return;
    // A call without parentheses: the arguments follow the name.
    std::int32_t callee = 0, count = 0, result = 0;
    if (IsCallOperator(callee, count, result)) {
        RemoveLastOperator();
        if (result == target) target = callee;
    }
    std::int32_t mask = 0;
    count = Parse_ArgumentList(target, mask, true, false);
    Gen(OP_CALL, target, count, 0);
    SetVars(mask);
}

std::int32_t TZODOvavoParser::ResultFor(std::int32_t id) const {
    const std::int32_t sub = CurrSubID();
    return sub != 0 && id == sub ? TVOVSymbolTable::GetResultID(sub) : id;
}

void TZODOvavoParser::Parse_Assignment(std::int32_t target, bool reduced) {
    Call_SCANNER();
    if (reduced) {
        Parse_ReducedAssignment(target);
        return;
    }
    std::int32_t callee = 0, count = 0, result = 0;
    if (!IsCallOperator(callee, count, result)) {
        // Assigning to a function's own name sets its result.
        target = ResultFor(target);
        Gen(OP_ASSIGN, target, Parse_Expression(), target);
        return;
    }
    // The target read an element, a property or a call: the assignment stores instead.
    const std::int32_t callRow = LastCodeLine();
    if (IsWord("AddressOf") && count > 0) {
        Code->Row(callRow).Op = OP_GET_ITEM;
        Parse_Expression();
        Code->Row(LastCodeLine()).Res = result;
        return;
    }
    RemoveLastOperator();
    const std::int32_t value = Parse_Expression();
    if (count > 0) {
        Gen(OP_PUSH, value, 0, 0);
        Gen(OP_PUT_PROPERTY, callee, count + 1, 0);
    } else {
        callee = ResultFor(callee);
        Gen(OP_ASSIGN, callee, value, callee);
    }
}

void TZODOvavoParser::Parse_CompoundAssignment(std::int32_t target, std::int32_t op, std::int32_t start) {
    const bool concat = CurrToken.ID == ID_ZOD_CONCAT_ASSIGN;
    Call_SCANNER();
    const auto right = [this, concat] {
        const std::int32_t value = Parse_Expression();
        return concat ? ToString(value) : value;
    };
    if (IsCallOperator()) {
        // The object and the indexes are evaluated once; the store reuses them.
        GenCompoundStore(op, start, right);
        return;
    }
    const std::int32_t value = right();
    Gen(op, concat ? ToString(target) : target, value, target);
}
