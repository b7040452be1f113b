// Statement pieces every language shares: print lists, short-circuit operators, with-scopes,
// addresses, calling conventions and the reduced assignment.
#include <array>

#include "framework/base/Exception.h"
#include "framework/core/Variant.h"
#include "script/engine/Code.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"

// Starts on the token before the first value and needs at least one. Each value gets its own row:
// a list of "a, b" emits two OP_PRINT rows.
void TVOVParser::Parse_PrintList() {
    Call_SCANNER();
    for (;;) {
        Gen(OP_PRINT, Parse_ArgumentExpression(), 0, 0);
        if (!IsCurrText(",")) return;
        Call_SCANNER();
    }
}

void TVOVParser::Parse_PrintlnList() {
    Parse_PrintList();
    // The engine prints a value of exactly these four characters as a line break.
    Gen(OP_PRINT, SymbolTable->CodeStringConst("\\r\\n"), 0, 0);
}

std::int32_t TVOVParser::Parse_ShortEvalAND(std::int32_t left, const TParseWithLeft& withLeft, const TParseAlone& alone) {
    return Parse_ShortEval(OP_GO_FALSE, left, withLeft, alone);
}

std::int32_t TVOVParser::Parse_ShortEvalOR(std::int32_t left, const TParseWithLeft& withLeft, const TParseAlone& alone) {
    return Parse_ShortEval(OP_GO_TRUE, left, withLeft, alone);
}

// For AND the rows are: copy left to value, jump to done if it is false, the right side's rows,
// copy right to value, done. When the jump is taken, value keeps the left operand and the right
// side never runs. The right side must therefore be parsed after the jump row is emitted.
std::int32_t TVOVParser::Parse_ShortEval(std::int32_t jump, std::int32_t left, const TParseWithLeft& withLeft,
                                         const TParseAlone& alone) {
    // Exactly one of the two callbacks must be set.
    if (static_cast<bool>(withLeft) == static_cast<bool>(alone)) throw Exception("Incorrect parser");
    const std::int32_t done = NewLabel();
    const std::int32_t value = NewVar();
    Gen(OP_ASSIGN, value, left, value);
    Gen(jump, done, value, 0);
    const std::int32_t right = withLeft ? withLeft(0) : alone();
    Gen(OP_ASSIGN, value, right, value);
    SetLabelHere(done);
    return value;
}

// Opens the classes on the level stack from the outermost in, then the object, which so ends up as
// the innermost scope. With levels 0, class A, routine m and object x it opens A and x and returns
// 2. That count must go to GenEndWith. An object that is itself one of those classes is opened
// once, at the end.
int TVOVParser::GenBeginWith(std::int32_t object) {
    int count = 0;
    auto open = [&](std::int32_t scope) {
        WithStack.Push(TVOVStackItem(scope));
        Gen(OP_BEGIN_WITH, scope, 0, 0);
        ++count;
    };
    for (int i = 2; i <= LevelStack.Count(); ++i) {
        const auto entry = static_cast<std::int32_t>(LevelStack.GetItem(i));
        if (entry != object && GetKind(entry) == KindTYPE) open(entry);
    }
    open(object);
    return count;
}

// Opens one scope, so GenEndWith(1) closes it. After a call row the scope is a new variable
// holding the call's result: callers must go on with the returned id, not the one they passed.
std::int32_t TVOVParser::GenBeginWithObject(std::int32_t object) {
    if (IsCallOperator()) {
        const std::int32_t held = NewVar();
        Gen(OP_ASSIGN, held, object, held);
        object = held;
    }
    WithStack.Push(TVOVStackItem(object));
    Gen(OP_BEGIN_WITH, object, 0, 0);
    return object;
}

std::int32_t TVOVParser::Parse_AddressOf(const TParseAlone& parseOperand) {
    TNestingGuard guard(*this);
    const std::int32_t address = NewVar();
    Call_SCANNER();
    // A call row before the word belongs to another operand (f(1) + &x): it stays.
    TVOVToken next;
    NextToken(next);
    // Brackets after the operand ask for the call's value: "f(1)" keeps its call row and the
    // address is that of the result. A bare "f" that was parsed into a call loses the row, and the
    // address is taken of f.
    const bool keepsCall = next.TokenClass == tcSpecial && (next.Text == "[" || next.Text == "(");
    std::int32_t operand = parseOperand();
    std::int32_t callee = 0, count = 0, result = 0;
    if (!keepsCall && IsCallOperator(callee, count, result)) {
        RemoveLastOperator();
        // The address of the member or routine itself, not of the value its call gave.
        if (result == operand) operand = callee;
    }
    Gen(OP_ASSIGN_ADDRESS, address, operand, address);
    return address;
}

// Closes the innermost scopes, keeping the rows and the parser's WithStack in step.
void TVOVParser::GenEndWith(int count) {
    for (int i = 0; i < count; ++i) {
        Gen(OP_END_WITH, 0, 0, 0);
        WithStack.Pop();
    }
}

// Peeks at the token after the current one and returns its position in the table, so "cdecl" gives
// 2. When none matches it returns -1 and the current token has not moved.
int TVOVParser::Parse_CallConv() {
    static const std::array<const char*, 5> conventions = {"register", "pascal", "cdecl", "stdcall", "safecall"};
    TVOVToken next;
    NextToken(next);
    for (std::size_t convention = 0; convention < conventions.size(); ++convention) {
        if (!StrEql(next.Text, conventions[convention])) continue;
        const std::int32_t card = SymbolTable->Card();
        // The first call moves onto the word, the second past it. Symbols these reads added are
        // then erased.
        Call_SCANNER();
        Call_SCANNER();
        SymbolTable->EraseTail(card);
        // The binding of the token after the word is gone with the symbols: the caller binds
        // that name afresh.
        if (CurrToken.ID > card) CurrToken.ID = 0;
        return static_cast<int>(convention);
    }
    return -1;
}

void TVOVParser::Parse_ReducedAssignment(std::int32_t target) {
    // The right side's rows begin after this one: copying from this row on would run a row of
    // the preceding code again.
    const std::int32_t before = Code->Card;
    const std::int32_t right = Parse_EvalExpression();
    TVOVCodeRec separator;
    bool hasSeparator = false;
    // A trailing separator is lifted off so that the call row, if there is one, is the last row
    // when IsCallOperator looks. It is added again at the very end.
    if (Code->Card > 0 && Code->Row(Code->Card).Op == OP_SEPARATOR) {
        separator = Code->Row(Code->Card);
        hasSeparator = true;
        --Code->Card;
    }
    std::int32_t callee = 0, count = 0, result = 0;
    if (IsCallOperator(callee, count, result)) {
        // Taken before more rows are emitted, as it bounds the copying below. With before at 10, a
        // push in row 11 and the call in row 12, just row 11 is repeated.
        const std::int32_t callRow = LastCodeLine();
        const std::int32_t value = NewVar();
        Gen(OP_ASSIGN, value, result, value);
        for (std::int32_t row = before + 1; row < callRow; ++row) {
            const TVOVCodeRec copy = Code->Row(row);
            if (copy.Op == OP_SEPARATOR) {
                // A no-operation fills the separator's place, so the copies match the original
                // rows one for one.
                Code->Add(OP_NOP, 0, 0, 0);
                separator = copy;
                hasSeparator = true;
            } else {
                // Add takes four values; assigning the whole record afterwards carries over the
                // rest of the row.
                Code->Row(Code->Add(copy.Op, copy.Arg1, copy.Arg2, copy.Res)) = copy;
            }
        }
        Gen(OP_PUSH, UndefinedID(), 0, 0);
        Gen(OP_PUT_PROPERTY, target, count + 1, 0);
        Gen(OP_DESTROY_OBJECT, target, 0, 0);
        Gen(OP_ASSIGN, target, value, target);
    } else {
        // The right side's rows precede this one, so the old object is destroyed only after they
        // have run.
        Gen(OP_DESTROY_OBJECT, target, 0, 0);
        Gen(OP_ASSIGN, target, right, target);
    }
    if (hasSeparator) Code->Row(Code->Add(separator.Op, separator.Arg1, separator.Arg2, separator.Res)) = separator;
}
