// Left-hand sides of the vezAderAzarir translator: "new", the member loop, primary expressions,
// argument lists and the array and object literals.
#include "script/engine/ClassKinds.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lang/vezAderAzarir/VezAderAzarirScanner.h"

std::int32_t TVezAderAzarirParser::Parse_LeftHandSideExpression() {
    if (IsWord("new")) return Parse_NewExpression();
    return Parse_MemberExpression();
}

// Resolves the dotted class name, creates the object and, where a call follows or the expression
// ends, runs the constructor. For new a.b.C each "." makes a reference on the symbol before it, so
// klass ends as C and gives the constructor its name.
std::int32_t TVezAderAzarirParser::Parse_NewExpression() {
    Call_SCANNER();
    std::int32_t klass = GenEvalWith(Parse_Ident());
    while (IsCurrText(".")) {
        // Set before the scanner moves on, because it governs how the next token, the member name,
        // is read.
        FieldNameMode = true;
        Call_SCANNER();
        const std::int32_t member = Parse_Ident();
        GenRef(klass, 0, member);
        klass = member;
    }
    const std::int32_t object = NewVar();
    Gen(OP_CREATE_OBJECT, klass, 0, object);
    std::int32_t value = object;
    // Without "(" the constructor runs only where the expression ends: new C + 1 makes no call.
    if (IsCurrText("(") || IsCurrText(";") || NewLineBefore) {
        const std::int32_t constructor = NewRef();
        SetName(constructor, GetName(klass));
        GenRef(object, maMyClass, constructor);
        if (IsCurrText("(")) {
            // Reads the argument list and also whatever follows it, such as a member access on the
            // new object.
            value = Parse_MemberExpression(constructor);
        } else {
            value = NewVar();
            Gen(OP_CALL, constructor, 0, value);
        }
    }
    SetTypeID(value, klass);
    return value;
}

// Extends the value from left to right, each result being the base of the next step. For a.b(1)[2]
// it makes a reference to b, then a call with one argument, then a second OP_CALL with one
// argument for the brackets.
std::int32_t TVezAderAzarirParser::Parse_MemberExpression(std::int32_t value) {
    for (;;) {
        if (IsCurrText("(") || IsCurrText("[")) {
            const bool call = IsCurrText("(");
            const std::int32_t result = NewVar();
            Call_SCANNER();
            std::int32_t mask = 0;
            // Only round brackets may be empty; Parse_ArgumentList parses at least one expression.
            const int count = call && IsCurrText(")") ? 0 : Parse_ArgumentList(value, mask, call, false);
            Gen(OP_CALL, value, count, result);
            SetVars(mask);
            Match(call ? ")" : "]");
            Call_SCANNER();
            value = result;
        } else if (IsCurrText(".")) {
            FieldNameMode = true;
            Call_SCANNER();
            const std::int32_t member = Parse_Ident();
            GenRef(value, 0, member);
            value = member;
        } else {
            return value;
        }
    }
}

std::int32_t TVezAderAzarirParser::Parse_PrimaryExpression() {
    if (IsSpecial(ID_LEFT_ROUND_BRACKET)) return Parse_Parenthesised();
    if (IsSpecial(ID_LEFT_BRACE)) return Parse_ObjectLiteral();
    // The literal's value is the function's class, while Parse_FunctionStmt returns its routine.
    // ClassOfRoutine walks down the symbol numbers to the nearest type, which was created before
    // the routine.
    if (IsWord("function")) return ClassOfRoutine(Parse_FunctionStmt(0));
    return TVOVCParser::Parse_PrimaryExpression();
}

std::int32_t TVezAderAzarirParser::Parse_Parenthesised() {
    Call_SCANNER();
    const std::int32_t value = Parse_Expression();
    Match(")");
    Call_SCANNER();
    return value;
}

// Pushes the arguments in order and returns their number, stopping at the closing bracket, which
// the caller checks. An argument's own rows come before its push, so f(g(1)) pushes 1, calls g and
// then pushes g's result.
int TVezAderAzarirParser::Parse_ArgumentList(std::int32_t sub, std::int32_t& mask, bool isCall, bool) {
    const TArgumentListScope inList(*this, true);
    // Arguments are passed by value only.
    mask = 0;
    int count = 0;
    for (;;) {
        ++count;
        Gen(OP_PUSH, Parse_AssignmentExpression(), 0, 0);
        if (!IsCurrText(",")) break;
        Call_SCANNER();
    }
    // The collected array arguments are kept for a callee that IsArrayParamMethod accepts and for
    // an index in brackets; after other calls the list is emptied.
    if (isCall && !Scripter->IsArrayParamMethod(GetName(sub))) ArrayArguments.Clear();
    return count;
}

std::int32_t TVezAderAzarirParser::Parse_ArrayLiteral() {
    // The array outlives the statement: it is not destroyed with the argument arrays.
    const TArgumentListScope notInList(*this, false);
    return TVOVParser::Parse_ArrayLiteral();
}

// Makes a new symbol even if the name is in use. Parse_ObjectLiteral relies on this for its two
// "Object" symbols, one for the class and one for the constructor reference.
std::int32_t TVezAderAzarirParser::NamedVar(const std::string& name) {
    const std::int32_t id = NewVar();
    SetName(id, name);
    return id;
}

// Creates and constructs the object first, then stores the properties one at a time. For {a: 1} it
// pushes "a", pushes 1 and puts the property with those 2 values; {} makes no property rows.
std::int32_t TVezAderAzarirParser::Parse_ObjectLiteral() {
    const std::int32_t object = NewVar();
    const std::int32_t constructor = NamedVar("Object");
    const std::int32_t klass = NamedVar("Object");
    Gen(OP_EVAL_WITH, 0, 0, klass);
    Gen(OP_CREATE_OBJECT, klass, 0, object);
    GenRef(object, 0, constructor);
    Gen(OP_CALL, constructor, 0, object);
    Call_SCANNER();
    while (!IsCurrText("}")) {
        // A name as a key is the property's name, not the value of a variable so named.
        const bool named = CurrToken.TokenClass == tcId || CurrToken.TokenClass == tcKeyword;
        // A key that is not a name, such as a string or number, is pushed as the symbol the
        // scanner gave it.
        Gen(OP_PUSH, named ? SymbolTable->CodeStringConst(CurrToken.Text) : CurrToken.ID, 0, 0);
        Call_SCANNER();
        Match(":");
        Call_SCANNER();
        Gen(OP_PUSH, Parse_AssignmentExpression(), 0, 0);
        Gen(OP_PUT_PROPERTY, object, 2, 0);
        // A comma directly before "}" is accepted, since the loop condition sees the brace next.
        if (!IsCurrText(",")) break;
        Call_SCANNER();
    }
    Match("}");
    Call_SCANNER();
    return object;
}
