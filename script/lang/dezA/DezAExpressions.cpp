// The expression levels from the comma expression down to postfix operators.
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/lang/dezA/DezAScanner.h"

// Maps a compound assignment token to its plain operation, such as ID_PLUS_ASSIGN to OP_PLUS. The
// result 0 tells Parse_AssignmentExpression that the token is no compound assignment.
std::int32_t TVOVCParser::CompoundOperation(std::int32_t token) {
    struct TCompound {
        std::int32_t Token;
        std::int32_t Op;
    };
    // Made when first used: the operation codes are set at start-up.
    const TCompound compounds[] = {{ID_PLUS_ASSIGN, OP_PLUS},
                                   {ID_MINUS_ASSIGN, OP_MINUS},
                                   {ID_MULT_ASSIGN, OP_MULT},
                                   {ID_DIV_ASSIGN, OP_DIV},
                                   {ID_MOD_ASSIGN, OP_MOD},
                                   {ID_AND_ASSIGN, OP_AND},
                                   {ID_OR_ASSIGN, OP_OR},
                                   {ID_LEFT_SHIFT_ASSIGN, OP_LEFT_SHIFT},
                                   {ID_RIGHT_SHIFT_ASSIGN, OP_RIGHT_SHIFT},
                                   {ID_UNSIGNED_RIGHT_SHIFT_ASSIGN, OP_UNSIGNED_RIGHT_SHIFT}};
    for (const TCompound& compound : compounds)
        if (compound.Token == token) return compound.Op;
    return 0;
}

// Every operand leaves its rows in the code, but only the last one's id is returned: "a = 1, b =
// 2" yields b.
std::int32_t TVOVCParser::Parse_Expression() {
    std::int32_t value = Parse_AssignmentExpression();
    while (IsCurrText(",")) {
        Call_SCANNER();
        value = Parse_AssignmentExpression();
    }
    return value;
}

// Parses the left side first and lets the token after it decide between a store, a compound store
// and an ordinary expression. Tokens that begin a prefix operator or a parenthesis cannot start a
// target here, so they go straight to the conditional level.
std::int32_t TVOVCParser::Parse_AssignmentExpression() {
    TNestingGuard guard(*this);
    if (IsSpecial({OP_DESTROY_OBJECT, ID_LEFT_ROUND_BRACKET, ID_INCREMENT, ID_DECREMENT, OP_PLUS, OP_MINUS, ID_BIT_NOT,
                   ID_LOGICAL_NOT}))
        return Parse_ConditionalExpression(0);
    // This is the number of the NOP row generated next, which marks where the target's code
    // begins. Parse_CompoundStore hands it on for targets that end in a call.
    const std::int32_t start = LastCodeLine() + 1;
    Gen(OP_NOP, 0, 0, 0);
    bool reduced = false;
    if (IsCurrText("reduced")) {
        reduced = true;
        Call_SCANNER();
    }
    const std::int32_t target = Parse_LeftHandSideExpression();
    if (CurrToken.TokenClass != tcSpecial) Match("=");
    if (IsCurrText(")") || IsCurrText("]") || IsCurrText(";")) return target;
    if (IsSpecial(OP_ASSIGN)) return Parse_Store(target, reduced);
    if (CurrToken.TokenClass == tcSpecial) {
        const std::int32_t op = CompoundOperation(CurrToken.ID);
        if (op != 0) return Parse_CompoundStore(target, op, start);
    }
    // The target is already parsed, so its id travels down the levels as their leftmost operand
    // instead of being parsed again. In these levels a left of 0 means that nothing has been
    // parsed yet.
    return Parse_ConditionalExpression(target);
}

std::int32_t TVOVCParser::ElementReadOperation() const { return OP_GET_ITEM; }

// A plain target gets an ASSIGN row. As the right side is parsed while the arguments of Gen are
// evaluated, its rows come before that ASSIGN row.
std::int32_t TVOVCParser::Parse_Store(std::int32_t target, bool reduced) {
    Call_SCANNER();
    if (reduced) {
        Parse_ReducedAssignment(target);
        return target;
    }
    std::int32_t callee = 0, count = 0, result = 0;
    if (!IsCallOperator(callee, count, result)) {
        DeclareAssigned(target);
        Gen(OP_ASSIGN, target, Parse_AssignmentExpression(), target);
        return target;
    }
    // The left side read a property or an element: the assignment stores it instead.
    const std::int32_t callRow = LastCodeLine();
    // With "&" after "=", the call row stays as an element read and the last row of the right side
    // is made to deliver into that read's result. The row number had to be saved earlier because
    // parsing adds rows. The "&" is still current when the right side is parsed.
    if (IsSpecial(ID_BIT_AND) && count > 0) {
        Code->Row(callRow).Op = ElementReadOperation();
        Parse_AssignmentExpression();
        Code->Row(LastCodeLine()).Res = result;
        return result;
    }
    // The read call must go before the value is parsed, while it is still the last row. The value
    // is then pushed as one more argument: a store with one index passes a count of 2.
    RemoveLastOperator();
    const std::int32_t value = Parse_AssignmentExpression();
    Gen(OP_PUSH, value, 0, 0);
    Gen(OP_PUT_PROPERTY, callee, count + 1, 0);
    return value;
}

// For a plain target one row does both steps, so "x += 2" becomes PLUS with x as first operand and
// as result. A target that ends in a call needs both a read and a store, which GenCompoundStore
// builds.
std::int32_t TVOVCParser::Parse_CompoundStore(std::int32_t target, std::int32_t op, std::int32_t start) {
    Call_SCANNER();
    if (!IsCallOperator()) {
        Gen(op, target, Parse_AssignmentExpression(), target);
        return target;
    }
    return GenCompoundStore(op, start, [this] { return Parse_AssignmentExpression(); });
}

// Both branches assign to the same new variable, so the result has one id whichever branch runs.
// The jump to the end must precede the "otherwise" label, or the first branch would run on into
// the second. In "a ? b : c ? d : e" the second branch takes the whole of "c ? d : e", which
// groups to the right.
std::int32_t TVOVCParser::Parse_ConditionalExpression(std::int32_t left) {
    std::int32_t condition = Parse_LogicalORExpression(left);
    while (IsSpecial(ID_CONDITIONAL)) {
        const std::int32_t otherwise = NewLabel();
        const std::int32_t done = NewLabel();
        Gen(OP_GO_FALSE, otherwise, condition, 0);
        const std::int32_t value = NewVar();
        Call_SCANNER();
        Gen(OP_ASSIGN, value, Parse_AssignmentExpression(), value);
        Match(":");
        Gen(OP_GO, done, 0, 0);
        SetLabelHere(otherwise);
        Call_SCANNER();
        Gen(OP_ASSIGN, value, Parse_AssignmentExpression(), value);
        SetLabelHere(done);
        condition = value;
    }
    return condition;
}

// Only the first operand can be the one already parsed. With ShortEval the helper receives the
// next level as a callback, so it can place jumps around the right operand; otherwise both
// operands are evaluated before the OR row.
std::int32_t TVOVCParser::Parse_LogicalORExpression(std::int32_t left) {
    std::int32_t value = Parse_LogicalANDExpression(left);
    while (IsSpecial(ID_LOGICAL_OR)) {
        Call_SCANNER();
        if (ShortEval)
            value = Parse_ShortEvalOR(value, [this](std::int32_t l) { return Parse_LogicalANDExpression(l); }, nullptr);
        else
            value = BinOp(OP_OR, value, Parse_LogicalANDExpression(0));
    }
    return value;
}

std::int32_t TVOVCParser::Parse_LogicalANDExpression(std::int32_t left) {
    std::int32_t value = Parse_BitwiseORExpression(left);
    while (IsSpecial(ID_LOGICAL_AND)) {
        Call_SCANNER();
        if (ShortEval)
            value = Parse_ShortEvalAND(value, [this](std::int32_t l) { return Parse_BitwiseORExpression(l); }, nullptr);
        else
            value = BinOp(OP_AND, value, Parse_BitwiseORExpression(0));
    }
    return value;
}

// Shared by the three bitwise levels. Without the operator the first operand is returned
// unconverted. Otherwise the operands are turned into integers, since OP_OR and OP_AND also serve
// the logical levels. A chain reuses one variable: "a | b | c" stores a | b in it, then combines
// that with c.
template <typename Next>
std::int32_t TVOVCParser::Parse_BitwiseLevel(std::int32_t left, std::int32_t token, std::int32_t op, Next next) {
    const std::int32_t first = next(left);
    if (!IsSpecial(token)) return first;
    const std::int32_t value = NewVar();
    Call_SCANNER();
    const std::int32_t right = ToInteger(next(0));
    // The first operand is converted only here, after the code of the right operand has been
    // generated.
    Gen(op, ToInteger(first), right, value);
    while (IsSpecial(token)) {
        Call_SCANNER();
        Gen(op, value, ToInteger(next(0)), value);
    }
    return value;
}

std::int32_t TVOVCParser::Parse_BitwiseORExpression(std::int32_t left) {
    return Parse_BitwiseLevel(left, ID_BIT_OR, OP_OR, [this](std::int32_t l) { return Parse_BitwiseXORExpression(l); });
}

std::int32_t TVOVCParser::Parse_BitwiseXORExpression(std::int32_t left) {
    return Parse_BitwiseLevel(left, ID_BIT_XOR, OP_XOR, [this](std::int32_t l) { return Parse_BitwiseANDExpression(l); });
}

std::int32_t TVOVCParser::Parse_BitwiseANDExpression(std::int32_t left) {
    return Parse_BitwiseLevel(left, ID_BIT_AND, OP_AND, [this](std::int32_t l) { return Parse_EqualityExpression(l); });
}

// Works for tokens whose ID is itself the operation code. It groups to the left and reuses one
// result variable: "10 - 4 - 3" stores 6, then 3. The code is copied before the scanner moves past
// the operator.
template <typename Next>
std::int32_t TVOVCParser::Parse_BinaryLevel(std::int32_t left, std::initializer_list<std::int32_t> ops, Next next) {
    std::int32_t value = next(left);
    std::int32_t result = 0;
    while (CurrToken.TokenClass == tcSpecial && IsSpecial(ops)) {
        const std::int32_t op = CurrToken.ID;
        if (result == 0) result = NewVar();
        Call_SCANNER();
        Gen(op, value, next(0), result);
        value = result;
    }
    return value;
}

std::int32_t TVOVCParser::Parse_EqualityExpression(std::int32_t left) {
    return Parse_BinaryLevel(left, {OP_EQ, OP_NE, OP_ID, OP_NI, OP_IN, OP_INSTANCEOF},
                             [this](std::int32_t l) { return Parse_RelationalExpression(l); });
}

std::int32_t TVOVCParser::Parse_RelationalExpression(std::int32_t left) {
    return Parse_BinaryLevel(left, {OP_LT, OP_GT, OP_LE, OP_GE}, [this](std::int32_t l) { return Parse_ShiftExpression(l); });
}

std::int32_t TVOVCParser::Parse_ShiftExpression(std::int32_t left) {
    return Parse_BinaryLevel(left, {OP_LEFT_SHIFT, OP_RIGHT_SHIFT, OP_UNSIGNED_RIGHT_SHIFT},
                             [this](std::int32_t l) { return Parse_AdditiveExpression(l); });
}

// Precedence comes from which level parses the operands: in "1 + 2 * 3" the MULT row is generated
// before the PLUS row.
std::int32_t TVOVCParser::Parse_AdditiveExpression(std::int32_t left) {
    return Parse_BinaryLevel(left, {OP_PLUS, OP_MINUS}, [this](std::int32_t l) { return Parse_MultiplicativeExpression(l); });
}

std::int32_t TVOVCParser::Parse_MultiplicativeExpression(std::int32_t left) {
    return Parse_BinaryLevel(left, {OP_MULT, OP_DIV, OP_MOD}, [this](std::int32_t l) { return Parse_UnaryExpression(l); });
}

std::int32_t TVOVCParser::Parse_UnaryExpression(std::int32_t left) {
    // With an operand already parsed, the current token is what follows it. In "a - b" the minus
    // would otherwise be taken for a unary one.
    if (left != 0) return Parse_PostfixExpression(left);
    if (IsSpecial({ID_INCREMENT, ID_DECREMENT})) {
        const std::int32_t op = IsSpecial(ID_INCREMENT) ? OP_PLUS : OP_MINUS;
        Call_SCANNER();
        const std::int32_t operand = Parse_PrefixOperand();
        // The prefix form changes the operand in place and returns its own id, so the caller sees
        // the new value.
        Gen(op, operand, NewConst(Variant(1)), operand);
        return operand;
    }
    if (IsSpecial(OP_DESTROY_OBJECT)) {
        Call_SCANNER();
        const std::int32_t operand = Parse_PrefixOperand();
        Gen(OP_DESTROY_HOST, operand, 0, 0);
        Gen(OP_DESTROY_OBJECT, operand, 0, 0);
        return operand;
    }
    if (IsSpecial({OP_PLUS, OP_MINUS})) {
        const std::int32_t op = IsSpecial(OP_PLUS) ? OP_UNARY_PLUS : OP_UNARY_MINUS;
        Call_SCANNER();
        const std::int32_t operand = Parse_PrefixOperand();
        return BinOp(op, operand, 0);
    }
    if (IsSpecial({ID_BIT_NOT, ID_LOGICAL_NOT})) {
        // Both operators end in the same NOT row; the conversion before it selects integer or
        // boolean. It is chosen before the scanner leaves the operator.
        const std::int32_t convert = IsSpecial(ID_BIT_NOT) ? OP_TO_INTEGER : OP_TO_BOOLEAN;
        Call_SCANNER();
        const std::int32_t operand = Parse_PrefixOperand();
        const std::int32_t value = NewVar();
        Gen(convert, operand, 0, value);
        Gen(OP_NOT, value, 0, value);
        return value;
    }
    // A parenthesised expression takes no member access, call or postfix operator after it.
    if (IsSpecial(ID_LEFT_ROUND_BRACKET)) return Parse_PrimaryExpression();
    return Parse_PostfixExpression(0);
}

// A run of prefix operators such as "- - - x" recurses through here without reaching
// Parse_AssignmentExpression, so it needs its own nesting guard.
std::int32_t TVOVCParser::Parse_PrefixOperand() {
    TNestingGuard guard(*this);
    return Parse_UnaryExpression(0);
}

std::int32_t TVOVCParser::Parse_PostfixExpression(std::int32_t left) {
    const std::int32_t operand = left != 0 ? left : Parse_LeftHandSideExpression();
    if (!IsSpecial({ID_INCREMENT, ID_DECREMENT})) return operand;
    const std::int32_t op = IsSpecial(ID_INCREMENT) ? OP_PLUS : OP_MINUS;
    // The old value is copied before the change, as the expression yields that copy. With x at 5,
    // old holds 5, changed and then x become 6, and 5 is the result.
    const std::int32_t old = NewVar();
    Gen(OP_ASSIGN, old, operand, old);
    const std::int32_t changed = NewVar();
    Gen(op, operand, NewConst(Variant(1)), changed);
    Gen(OP_ASSIGN, operand, changed, operand);
    Call_SCANNER();
    return old;
}
