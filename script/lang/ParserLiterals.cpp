// Literals every language shares: object initialisers, string literals with their formatting,
// regular expressions.
#include "framework/core/Variant.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"

// Expects the current token to be the opening "(" and leaves the one after ")" current. Fields are
// filled by position from 0: "(1, (2, 3))" assigns 1 to field 0, then fetches field 1 and fills
// its fields 0 and 1 with 2 and 3. An empty "()" emits no rows.
void TVOVParser::Parse_ObjectInitializer(std::int32_t object) {
    Call_SCANNER();
    if (!IsCurrText(")")) {
        for (std::int32_t field = 0;; ++field) {
            const std::int32_t value = NewVar();
            Gen(OP_GET_FIELD, object, field, value);
            if (IsCurrText("(")) {
                Parse_ObjectInitializer(value);
            } else {
                Gen(OP_ASSIGN, value, Parse_ArgumentExpression(), value);
            }
            if (!IsCurrText(",")) break;
            Call_SCANNER();
        }
    }
    Match(")");
    Call_SCANNER();
}

std::int32_t TVOVParser::Parse_StringLiteral() {
    const std::int32_t literal = CurrToken.ID;
    const std::int32_t value = Scanner->FormatItems.empty() ? literal : GenFormatItems(literal);
    // Cleared before the next token is read, so this literal's items cannot be applied to a later
    // one.
    Scanner->FormatItems.clear();
    Call_SCANNER();
    if (!IsCurrText("with")) return value;
    Call_SCANNER();
    // Without the routine the rows would call nothing and the text would read as undefined.
    const std::int32_t format = LookUpID("Format");
    if (format == 0) throw TZOVOrovuzFailure("Undeclared identifier Format");
    Gen(OP_PUSH, value, 0, 0);
    // The array is parsed before this push is emitted, so its rows land between the two pushes.
    // The order on the stack stays text, then array, as the call's two arguments.
    Gen(OP_PUSH, Parse_ArrayLiteral(), 0, 0);
    const std::int32_t result = NewVar();
    Gen(OP_CALL, format, 2, result);
    return result;
}

// Emits rows that build the object when they run: "/ab/gi" creates a RegExp, calls its constructor
// without arguments, puts "ab" into source, then sets global and ignoreCase. The result is the id
// of the variable holding the object.
std::int32_t TVOVParser::Parse_RegExpr(const std::string& constructorName) {
    std::string body;
    Scanner->GetRegExpr(body);
    auto named = [this](const std::string& name) {
        const std::int32_t id = NewVar();
        SetName(id, name);
        return id;
    };
    const std::int32_t klass = named("RegExp");
    const std::int32_t constructor = named(constructorName);
    const std::int32_t source = named("source");
    const std::int32_t text = SymbolTable->CodeStringConst(body);
    const std::int32_t object = NewVar();
    // The class is found by its name when the rows run.
    Gen(OP_EVAL_WITH, 0, 0, klass);
    Gen(OP_CREATE_OBJECT, klass, 0, object);
    GenRef(object, 0, constructor);
    Gen(OP_CALL, constructor, 0, object);
    GenRef(object, 0, source);
    Gen(OP_PUSH, text, 0, 0);
    Gen(OP_PUT_PROPERTY, source, 1, 0);
    Call_SCANNER();
    Match("/");
    // Looks at one character before reading a token, so what follows a literal without flags, such
    // as ")", is not read as flags.
    const unsigned char next = Scanner->LA(1);
    if (!Scanner->IsEndAt(1) && (next == 'g' || next == 'G' || next == 'i' || next == 'I' || next == 'm' || next == 'M')) {
        Call_SCANNER();
        const std::int32_t flagValue = SymbolTable->CodeStringConst("true");
        for (const char c : CurrToken.Text) {
            const char* flag = nullptr;
            if (c == 'g' || c == 'G') flag = "global";
            else if (c == 'i' || c == 'I') flag = "ignoreCase";
            else if (c == 'm' || c == 'M') flag = "multiline";
            // Letters that are no flag are passed over without an error: "gx" sets just global.
            if (!flag) continue;
            const std::int32_t property = named(flag);
            GenRef(object, 0, property);
            Gen(OP_PUSH, flagValue, 0, 0);
            Gen(OP_PUT_PROPERTY, property, 1, 0);
        }
    }
    // Steps past the flags, or past the closing "/" when there were none.
    Call_SCANNER();
    return object;
}
