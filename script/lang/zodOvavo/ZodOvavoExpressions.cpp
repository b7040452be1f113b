// The operator levels of zodOvavo expressions: the Boolean operators, comparisons,
// concatenation, arithmetic, signs and powers.
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"
#include "script/lang/zodOvavo/ZodOvavoScanner.h"

// Parses expressions by precedence, one method per level, each calling the next tighter one for
// its operands. From loosest to tightest the order is Boolean operators, comparisons,
// concatenation, addition, Mod, multiplication and division, signs, powers. Parse_BinaryLevel
// serves the plain levels: a lone operand comes back untouched, and a chain keeps its running
// value in one temporary, so a - b - c gives t = a - b and then t = t - c. The Boolean and
// concatenation levels have their own loops because they convert their operands.
template <typename Next>
std::int32_t TZODOvavoParser::Parse_BinaryLevel(std::initializer_list<std::int32_t> ops, Next next) {
    std::int32_t value = next();
    std::int32_t result = 0;
    while (IsSpecial(ops)) {
        const std::int32_t op = CurrToken.ID;
        if (result == 0) result = NewVar();
        Call_SCANNER();
        Gen(op, value, next(), result);
        value = result;
    }
    return value;
}

// The Boolean operators share one level and group from the left: a Or b And c is (a Or b) And c.
// Whenever chain is not 0, left equals it and already holds a Boolean, so only the right side
// still needs converting.
std::int32_t TZODOvavoParser::Parse_Expression() {
    TNestingGuard guard(*this);
    std::int32_t left = 0;
    if (IsSpecial(OP_NOT)) {
        // Not stands only at the start: it applies to the comparison after it.
        const std::int32_t negated = NewVar();
        Call_SCANNER();
        Gen(OP_NOT, ToBoolean(Parse_ComparisonExpression()), 0, negated);
        left = negated;
    } else {
        left = Parse_ComparisonExpression();
    }
    // The chain's temporary: the Boolean value so far, once an operator made one.
    std::int32_t chain = 0;
    while (IsSpecial({OP_AND, OP_OR, OP_XOR, ID_ZOD_IMP})) {
        const std::int32_t op = CurrToken.ID;
        Call_SCANNER();
        const auto right = [this] { return Parse_ComparisonExpression(); };
        if (ShortEval && op == OP_OR) {
            left = Parse_ShortEvalOR(left, nullptr, right);
            // A short-circuit result is not the chain's temporary. Resetting to 0 makes a
            // following Xor convert left and take a new temporary.
            chain = 0;
        } else if (ShortEval && op == OP_AND) {
            left = Parse_ShortEvalAND(left, nullptr, right);
            chain = 0;
        } else if (op == ID_ZOD_IMP) {
            // a Imp b is (Not a) Or b.
            const std::int32_t negated = NewVar();
            Gen(OP_NOT, chain == 0 ? ToBoolean(left) : left, 0, negated);
            const std::int32_t result = NewVar();
            Gen(OP_OR, negated, ToBoolean(right()), result);
            // Both are set, so a later Xor can go on writing into this result.
            chain = left = result;
        } else if (chain == 0) {
            chain = NewVar();
            const std::int32_t r = ToBoolean(right());
            Gen(op, ToBoolean(left), r, chain);
            left = chain;
        } else {
            Gen(op, left, ToBoolean(right()), chain);
        }
    }
    return left;
}

// Comparisons chain from the left as well: a = b = c compares the outcome of a = b with c.
std::int32_t TZODOvavoParser::Parse_ComparisonExpression() {
    return Parse_BinaryLevel({OP_EQ, OP_NE, OP_GT, OP_LT, OP_GE, OP_LE, OP_IN_SET},
                             [this] { return Parse_ConcatExpression(); });
}

// Addition binds tighter, so 1 + 2 & 3 joins "3" and "3" into "33". The left operand is converted
// only for the first "&"; after that the temporary already holds text.
std::int32_t TZODOvavoParser::Parse_ConcatExpression() {
    std::int32_t value = Parse_AdditiveExpression();
    std::int32_t result = 0;
    while (IsSpecial(ID_ZOD_CONCAT)) {
        // Both sides become text: "&" joins, whatever the operands hold.
        const std::int32_t left = result == 0 ? ToString(value) : result;
        if (result == 0) result = NewVar();
        Call_SCANNER();
        Gen(OP_PLUS, left, ToString(Parse_AdditiveExpression()), result);
        value = result;
    }
    return value;
}

std::int32_t TZODOvavoParser::Parse_AdditiveExpression() {
    return Parse_BinaryLevel({OP_PLUS, OP_MINUS}, [this] { return Parse_ModExpression(); });
}

// Looser than multiplication and tighter than addition: 10 Mod 4 * 2 is 10 Mod 8, which gives 2.
std::int32_t TZODOvavoParser::Parse_ModExpression() {
    return Parse_BinaryLevel({OP_MOD}, [this] { return Parse_MultiplicativeExpression(); });
}

std::int32_t TZODOvavoParser::Parse_MultiplicativeExpression() {
    return Parse_BinaryLevel({OP_MULT, OP_DIV, OP_INT_DIV}, [this] { return Parse_UnaryExpression(); });
}

// The sign applies to the whole power after it, so -2 ^ 2 is -4. Repeated signs recurse, and the
// innermost is applied first.
std::int32_t TZODOvavoParser::Parse_UnaryExpression() {
    if (!IsSpecial({OP_MINUS, OP_PLUS})) return Parse_PowerExpression();
    TNestingGuard guard(*this);
    const std::int32_t op = IsSpecial(OP_MINUS) ? OP_UNARY_MINUS : OP_UNARY_PLUS;
    Call_SCANNER();
    return BinOp(op, Parse_UnaryExpression(), 0);
}

// Powers group from the left: 2 ^ 3 ^ 2 is 8 ^ 2, or 64.
std::int32_t TZODOvavoParser::Parse_PowerExpression() {
    return Parse_BinaryLevel({OP_POWER}, [this] { return Parse_NewExpression(); });
}
