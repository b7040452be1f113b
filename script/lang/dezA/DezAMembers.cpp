// Left-hand sides: "new", the member loop of calls, members and elements, and the primary
// expressions.
#include <memory>

#include "script/engine/ClassKinds.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/lang/dezA/DezAScanner.h"

std::int32_t TVOVCParser::Parse_LeftHandSideExpression() {
    if (IsCurrText("new")) return Parse_NewExpression();
    return Parse_MemberExpression();
}

std::int32_t TVOVCParser::Parse_MemberExpression() { return Parse_MemberLoop(Parse_PrimaryExpression(), false); }

// Handles `new T`, `new N.T` and `new T(...)`. TypeNamed is needed because inside a class, once
// its constructor is declared, the class's name may lead to the constructor. Without a "(" the
// object is returned with no constructor call emitted.
std::int32_t TVOVCParser::Parse_NewExpression() {
    Call_SCANNER();
    std::int32_t klass = GenEvalWith(TypeNamed(Parse_Ident()));
    while (IsCurrText(".")) {
        ScanFIELD();
        const std::int32_t member = Parse_Ident();
        GenRef(klass, 0, member);
        klass = member;
    }
    const std::int32_t object = NewVar();
    Gen(OP_CREATE_OBJECT, klass, 0, object);
    if (!IsCurrText("(")) return object;
    const std::int32_t constructor = NewRef();
    // The constructor bears the class's name, so for `new A.B(1)` the reference is named "B". It
    // is bound to the object just created.
    SetName(constructor, GetName(klass));
    GenRef(object, maMyClass, constructor);
    return Parse_MemberLoop(constructor, true);
}

// Each turn handles one suffix and makes its outcome the value for the next. In `a.b(1)[2]` the
// "." refers to b on a, the "(" calls b with one argument, and the "[" calls that result with one
// index. The first token that is no suffix ends the loop.
std::int32_t TVOVCParser::Parse_MemberLoop(std::int32_t value, bool constructorCall) {
    const std::int32_t rank = SymbolTable->GetRank(value);
    for (;;) {
        if (IsCurrText("(")) {
            const std::int32_t result = NewVar();
            Call_SCANNER();
            const std::int32_t op = constructorCall ? OP_CALL_CONSTRUCTOR : OP_CALL;
            if (IsCurrText(")")) {
                RecordCall(Gen(op, value, 0, result));
            } else {
                std::int32_t mask = 0;
                const int count = Parse_ArgumentList(value, mask, true, constructorCall);
                Gen(op, value, count, result);
                SetVars(mask);
            }
            Match(")");
            Call_SCANNER();
            value = result;
            // Only the first call after "new" is the constructor's: in `new Foo(1).Bar(2)`, Bar
            // gets a plain OP_CALL.
            constructorCall = false;
        } else if (IsCurrText(".")) {
            ScanFIELD();
            const std::int32_t member = Parse_Ident();
            GenRef(value, 0, member);
            value = member;
            // A member that stands alone is called at once with no arguments, and its value lands
            // in the same symbol. Before "(" or "[" the row is left to the next turn, which knows
            // the arguments; otherwise the member would be called twice.
            if (!IsCurrText("(") && !IsCurrText("[")) Gen(OP_CALL, member, 0, member);
        } else if (IsCurrText("[")) {
            const std::int32_t result = NewVar();
            Call_SCANNER();
            std::int32_t mask = 0;
            const int count = Parse_ArgumentList(value, mask, true, false);
            Gen(OP_CALL, value, count, result);
            SetVars(mask);
            Match("]");
            // Ranks of 0 and below are not checked. With rank 2, `a[1]` fails and `a[1, 2]`
            // passes.
            if (rank > 0 && count != rank) throw TZOVOrovuzFailure("Rank mismatch");
            Call_SCANNER();
            value = result;
        } else {
            return value;
        }
    }
}

std::int32_t TVOVCParser::Parse_PrimaryExpression() {
    if (IsSpecial(ID_LEFT_ROUND_BRACKET)) return Parse_Parenthesised();
    if (IsCurrText("base")) return Parse_MemberOf(maMyBase);
    if (CurrToken.TokenClass == tcId && CurrToken.Text == "this") {
        if (!InsideMethod()) throw TZOVOrovuzFailure("Statement is not allowed here");
        if (IsNextText(".")) return Parse_MemberOf(maMyClass);
        return Parse_Ident();
    }
    if (IsSpecial(ID_LEFT_BRACKET)) return Parse_ArrayLiteral();
    // Object literals have no dezA form: the enclosing construct fails on the "{".
    if (IsSpecial(ID_LEFT_BRACE)) return 0;
    // A "/" where an operand is due cannot be a division, which needs a left side, so it starts a
    // regular expression.
    if (IsSpecial(OP_DIV)) return Parse_RegExpr("RegExp");
    if (IsSpecial(ID_BIT_AND)) return Parse_AddressOf([this] { return Parse_MemberExpression(); });
    // The operand is a whole member expression: `*p.x` applies to p.x, and `**p` comes back here
    // once more, one guard deeper.
    if (IsSpecial(OP_MULT)) {
        TNestingGuard guard(*this);
        Call_SCANNER();
        const std::int32_t operand = Parse_MemberExpression();
        return BinOp(OP_GET_TERMINAL, operand, 0);
    }
    if (IsCurrText("true") || IsCurrText("false")) {
        const std::int32_t value = NewConst(Variant(IsCurrText("true")));
        Call_SCANNER();
        return value;
    }
    if (CurrToken.TokenClass == tcStringConst) return Parse_StringLiteral();
    if (IsConstant()) return Parse_Constant();
    return GenEvalWith(Parse_Ident());
}

// The token after the ")" tells grouping from a cast. In `(a) + b` it is special and the value is
// returned as it is; in `(int) x` it is not, so x is pushed and the bracketed value is called with
// one argument.
std::int32_t TVOVCParser::Parse_Parenthesised() {
    Call_SCANNER();
    const std::int32_t value = Parse_Expression();
    Match(")");
    Call_SCANNER();
    if (CurrToken.TokenClass == tcSpecial) return value;
    // A type or routine in brackets applied to what follows: a cast.
    const std::int32_t operand = Parse_PrefixOperand();
    const std::int32_t result = NewVar();
    Gen(OP_PUSH, operand, 0, 0);
    RecordCall(Gen(OP_CALL, value, 1, result));
    return result;
}

// Being somewhere within a method is not enough: the routine being parsed must be that method
// itself.
bool TVOVCParser::InsideMethod() const {
    const std::int32_t method = CurrMethodID();
    return method != 0 && method == CurrSubID();
}

// Serves both "base." and "this.": the object is the same, and `access` alone tells GenRef which
// is meant. Only the reference is made here; a "(" or "[" behind it is left to Parse_MemberLoop.
std::int32_t TVOVCParser::Parse_MemberOf(std::int32_t access) {
    if (!InsideMethod()) throw TZOVOrovuzFailure("Statement is not allowed here");
    Call_SCANNER();
    Match(".");
    ScanFIELD();
    const std::int32_t member = Parse_Ident();
    GenRef(CurrThisID(), access, member);
    return member;
}
