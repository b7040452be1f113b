// Object creation, member access, calls and elements, and the primary expressions of zodOvavo.
#include <memory>

#include "script/engine/ClassKinds.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

// Parses the operands of expressions: names, literals, object creation, and the chains of members,
// calls and elements that follow them. Parse_PrimaryExpression yields a first value, and
// Parse_MemberExpression extends it for as long as a bracket or "." follows. Element reads and
// calls both become an OP_CALL row, which the assignment code can take back when the expression
// turns out to be a target. FieldNameMode is raised before each scanner call that reads a name
// after ".".
std::int32_t TZODOvavoParser::Parse_NewExpression() {
    if (!IsCurrText("New")) return Parse_MemberExpression();
    Call_SCANNER();
    std::int32_t klass = GenEvalWith(Parse_Ident());
    // In New A.B.C each part becomes a reference through the one before it, and the last one is
    // the class to create.
    while (IsCurrText(".")) {
        FieldNameMode = true;
        Call_SCANNER();
        const std::int32_t part = Parse_Ident();
        GenRef(klass, maAny, part);
        klass = part;
    }
    const std::int32_t object = NewVar();
    Gen(OP_CREATE_OBJECT, klass, 0, object);
    // Without brackets no constructor call is generated, only the creation itself.
    if (!IsCurrText("(")) return object;
    // The argument list calls the constructor.
    const std::int32_t constructor = NewRef();
    SetName(constructor, "New");
    GenRef(object, maMyClass, constructor);
    return Parse_MemberExpression(constructor);
}

// A start other than 0 continues from a value the caller already has, as Parse_NewExpression does
// with its constructor reference; with 0 a primary expression is read first.
std::int32_t TZODOvavoParser::Parse_MemberExpression(std::int32_t start) {
    std::int32_t value = start != 0 ? start : Parse_PrimaryExpression();
    int rank = SymbolTable->GetRank(value);
    for (;;) {
        if (IsCurrText("(") || IsCurrText("[")) {
            value = Parse_CallOrElement(value, rank);
        } else if (IsCurrText(".")) {
            FieldNameMode = true;
            Call_SCANNER();
            const std::int32_t member = Parse_MemberName();
            GenRef(value, maAny, member);
            // A member without brackets is read by a call with no arguments, whose result goes
            // into the member's own id. With brackets, the next round of the loop generates the
            // call instead.
            if (!IsCurrText("(") && !IsCurrText("[")) Gen(OP_CALL, member, 0, member);
            value = member;
            // The rank of the object says nothing of its members.
            rank = 0;
        } else {
            return value;
        }
    }
}

// A rank of -1 marks a scalar and is refused, a positive rank must equal the number of arguments,
// and 0 leaves the count unchecked. With rank 2, a(1) fails and a(1, 2) passes.
std::int32_t TZODOvavoParser::Parse_CallOrElement(std::int32_t operand, int rank) {
    if (rank == -1) throw TZOVOrovuzFailure("Cannot apply [] to a scalar variable");
    // Either bracket may open the list, but the closing one has to be of the same kind.
    const std::string closing = IsCurrText("(") ? ")" : "]";
    const std::int32_t result = NewVar();
    Call_SCANNER();
    std::int32_t mask = 0;
    int count = 0;
    const bool empty = IsCurrText(closing);
    if (!empty) count = Parse_ArgumentList(operand, mask, true, false);
    Match(closing);
    if (rank > 0 && rank != count) throw TZOVOrovuzFailure("Rank mismatch");
    const std::int32_t row = Gen(OP_CALL, operand, count, result);
    if (empty) RecordCall(row);
    SetVars(mask);
    Call_SCANNER();
    return result;
}

std::int32_t TZODOvavoParser::Parse_MemberName() {
    if (CurrToken.TokenClass != tcKeyword) return Parse_Ident();
    // A keyword after "." is a member name.
    const std::int32_t member = NewVar();
    SetName(member, CurrToken.Text);
    Call_SCANNER();
    return member;
}

// Expects the current token to be the "." itself. Only the reference is generated; a call, if
// wanted, is up to the caller.
std::int32_t TZODOvavoParser::ReadMember(std::int32_t object, std::int32_t access) {
    FieldNameMode = true;
    Call_SCANNER();
    const std::int32_t member = Parse_MemberName();
    GenRef(object, access, member);
    return member;
}

// The innermost sub must itself be the current method; being somewhere within a class is not
// enough.
bool TZODOvavoParser::InsideMethod() const {
    const std::int32_t method = CurrMethodID();
    return CurrClassID() != 0 && method != 0 && method == CurrSubID();
}

std::int32_t TZODOvavoParser::Parse_PrimaryExpression() {
    if (IsCurrText("(") && CurrToken.TokenClass == tcSpecial) {
        Call_SCANNER();
        const std::int32_t value = Parse_Expression();
        Skip(")");
        return value;
    }
    if (IsWord("MyBase") || IsWord("MyClass")) {
        if (!InsideMethod()) throw TZOVOrovuzFailure("Statement is not allowed here");
        const std::int32_t access = IsWord("MyBase") ? maMyBase : maMyClass;
        Call_SCANNER();
        Match(".");
        return ReadMember(CurrThisID(), access);
    }
    if (IsSpecial(ID_LEFT_BRACKET)) return Parse_ArrayLiteral();
    // Binary operators are consumed by the levels above, so a division sign where an operand is
    // due can only open a regular expression.
    if (IsSpecial(OP_DIV)) return Parse_RegExpr("New");
    if (IsWord("AddressOf")) return Parse_AddressOf([this] { return Parse_MemberExpression(); });
    if (IsWord("TerminalOf")) {
        TNestingGuard guard(*this);
        Call_SCANNER();
        return BinOp(OP_GET_TERMINAL, Parse_MemberExpression(), 0);
    }
    if (CurrToken.TokenClass == tcStringConst) return Parse_StringLiteral();
    if (IsConstant()) return Parse_Constant();
    if (IsSpecial(ID_POINT)) {
        // A member of the innermost With object.
        if (WithStack.Count() == 0) throw TZOVOrovuzFailure("Statement is not allowed here");
        const std::int32_t member = ReadMember(static_cast<std::int32_t>(WithStack.Top()), maAny);
        // Follows the same rule as Parse_MemberExpression: brackets are left to its loop, which
        // makes the call with the arguments.
        if (!IsCurrText("(") && !IsCurrText("[")) Gen(OP_CALL, member, 0, member);
        return member;
    }
    return GenEvalWith(Parse_Ident());
}
