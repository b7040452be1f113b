// The expression levels of the vuvEdevad translator: relational, additive, multiplicative,
// prefix operators and designators.
#include "framework/core/Variant.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"
#include "script/lang/vuvEdevad/VuvEdevadScanner.h"

// Returns the left operand's own symbol when no relational operator follows, otherwise a new
// symbol for the comparison or cast. IsOperator has already moved past an operator it finds, so
// the right operand is parsed at once.
std::int32_t TVUVEdevadParser::Parse_Expression() {
    TNestingGuard guard(*this);
    const std::int32_t left = Parse_SimpleExpression();
    std::int32_t op = 0;
    // One relational operator only: 'a = b = c' stops after 'a = b'.
    if (!IsOperator(RelationalOperators, op)) return left;
    // 'x as T' pushes x and calls T with a count of 1. It returns here because the value has the
    // type of the cast, not the Boolean type set below.
    if (op == OP_TYPE_CAST) {
        // A cast is a call of the type with one argument.
        Gen(OP_PUSH, left, 0, 0);
        const std::int32_t type = Parse_QualID();
        const std::int32_t value = NewVar();
        RecordCall(Gen(OP_CALL, type, 1, value));
        return value;
    }
    const std::int32_t value = BinOp(op, left, Parse_SimpleExpression());
    // The Boolean type is what later switches on short evaluation: in '(a = b) or c' the bracketed
    // comparison reaches Parse_SimpleExpression as a Boolean left operand.
    SetTypeID(value, typeBOOLEAN);
    return value;
}

std::int32_t TVUVEdevadParser::Parse_SimpleExpression() {
    std::int32_t value = Parse_Term();
    std::int32_t op = 0;
    // Each round makes the result so far the new left operand, so 'a - b + c' is computed as '(a -
    // b) + c'.
    while (IsOperator(AdditiveOperators, op)) {
        // Only a Boolean-typed left operand decides alone: anything else runs both sides.
        if (op == OP_OR && ShortEval && GetTypeID(value) == typeBOOLEAN)
            value = Parse_ShortEvalOR(value, nullptr, [this] { return Parse_Term(); });
        else
            value = BinOp(op, value, Parse_Term());
    }
    return value;
}

// 'and' belongs to this level and binds tighter than a comparison: 'a = b and c' is read as 'a =
// (b and c)', so comparisons joined by 'and' need round brackets.
std::int32_t TVUVEdevadParser::Parse_Term() {
    std::int32_t value = Parse_Factor();
    std::int32_t op = 0;
    while (IsOperator(MultiplicativeOperators, op)) {
        if (op == OP_AND && ShortEval && GetTypeID(value) == typeBOOLEAN)
            value = Parse_ShortEvalAND(value, nullptr, [this] { return Parse_Factor(); });
        else
            value = BinOp(op, value, Parse_Factor());
    }
    return value;
}

std::int32_t TVUVEdevadParser::Parse_Factor() {
    // A prefix operator takes only the next factor, so '-a * b' negates a and then multiplies. A
    // chain such as 'not not a' recurses here without passing Parse_Expression, hence a guard of
    // its own.
    if (IsSpecial(OP_NOT) || IsSpecial(OP_MINUS) || IsSpecial(OP_PLUS)) {
        TNestingGuard guard(*this);
        // The operator must be picked before the scanner moves on, because IsSpecial looks at the
        // current token. A minus here becomes OP_UNARY_MINUS, not the binary OP_MINUS.
        const std::int32_t op = IsSpecial(OP_NOT) ? OP_NOT : IsSpecial(OP_MINUS) ? OP_UNARY_MINUS : OP_UNARY_PLUS;
        Call_SCANNER();
        const std::int32_t value = NewVar();
        Gen(op, Parse_Factor(), 0, value);
        return value;
    }
    // A division sign where an operand is due has nothing to divide, so it opens a regular
    // expression.
    if (IsSpecial(OP_DIV)) return Parse_RegExpr("Create");
    if (IsConstant()) {
        if (CurrToken.TokenClass == tcStringConst) return Parse_StringLiteral();
        return Parse_Constant();
    }
    if (IsSpecial(ID_LEFT_ROUND_BRACKET)) {
        Call_SCANNER();
        const std::int32_t value = Parse_Expression();
        Match(")");
        Call_SCANNER();
        return value;
    }
    // A set is an array of its elements.
    if (IsSpecial(ID_LEFT_BRACKET)) return Parse_ArrayLiteral();
    if (IsSpecial(ID_ADDRESS)) return Parse_AddressOf([this] { return Parse_Designator(); });
    if (IsWord("inherited")) return Parse_InheritedMember(false);
    return Parse_Designator();
}

// Each suffix takes the symbol left by the one before and returns the next: 'a.b(1)^' goes through
// Parse_Member, Parse_Call and the dereference in turn. The loop ends at the first token that is
// no suffix, which stays current.
std::int32_t TVUVEdevadParser::Parse_Designator(std::int32_t start) {
    std::int32_t operand = start;
    if (operand == 0) operand = GenEvalWith(Parse_QualID());
    const int rank = SymbolTable->GetRank(operand);
    for (;;) {
        if (IsSpecial(ID_LEFT_ROUND_BRACKET)) operand = Parse_Call(operand);
        else if (IsSpecial(ID_POINT)) operand = Parse_Member(operand);
        else if (IsSpecial(ID_LEFT_BRACKET)) operand = Parse_Element(operand, rank);
        else if (IsSpecial(OP_GET_TERMINAL)) {
            Call_SCANNER();
            const std::int32_t value = NewVar();
            Gen(OP_GET_TERMINAL, operand, 0, value);
            operand = value;
        } else {
            return operand;
        }
    }
}

std::int32_t TVUVEdevadParser::Parse_Call(std::int32_t operand) {
    const std::int32_t value = NewVar();
    Call_SCANNER();
    if (IsCurrText(")")) {
        RecordCall(Gen(OP_CALL, operand, 0, value));
    } else {
        // The call row carries the argument count, so it can be generated only after the whole
        // list is read.
        std::int32_t mask = 0;
        const int count = Parse_ArgumentList(operand, mask, true, true);
        Gen(OP_CALL, operand, count, value);
        SetVars(mask);
    }
    Match(")");
    Call_SCANNER();
    return value;
}

std::int32_t TVUVEdevadParser::Parse_Member(std::int32_t operand) {
    // Must be set before the scan: Call_SCANNER then skips BindWord, and a member called 'static'
    // or 'nil' keeps its own name.
    FieldNameMode = true;
    Call_SCANNER();
    std::int32_t member = CurrToken.ID;
    if (StrEql(CurrToken.Text, "Create") || StrEql(CurrToken.Text, "CreateNew")) {
        // 'TFoo.Create(1)' makes a TFoo and calls its Create.
        const std::int32_t object = NewVar();
        Gen(OP_CREATE_OBJECT, operand, 0, object);
        Call_SCANNER();
        // The member is bound to the new object, not to the type it was written after.
        GenRef(object, maAny, member);
        SetTypeID(member, GetTypeID(object));
    } else {
        // 'x.Free' calls Destroy.
        if (StrEql(CurrToken.Text, "free")) {
            CurrToken.Text = "Free";
            SetName(member, "Destroy");
        }
        Call_SCANNER();
        GenRef(operand, maAny, member);
    }
    // Without brackets the member is called at once with no arguments, and its symbol serves as
    // both callee and result. With them, the loop in Parse_Designator generates the call from the
    // arguments.
    if (!IsSpecial(ID_LEFT_ROUND_BRACKET) && !IsSpecial(ID_LEFT_BRACKET)) Gen(OP_CALL, member, 0, member);
    return member;
}

// Indexing is a call with the indexes as arguments: 'a[i, j]' becomes an OP_CALL on a with a count
// of 2.
std::int32_t TVUVEdevadParser::Parse_Element(std::int32_t operand, int rank) {
    const std::int32_t value = NewVar();
    Call_SCANNER();
    std::int32_t mask = 0;
    const int count = Parse_ArgumentList(operand, mask, true, true);
    Gen(OP_CALL, operand, count, value);
    SetVars(mask);
    Match("]");
    // Only a known rank is checked: 0 means not known.
    if (rank > 0 && rank != count) throw TZOVOrovuzFailure("Rank mismatch");
    Call_SCANNER();
    return value;
}
