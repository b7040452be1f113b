// Assignments, calls and the other statements that start without a control keyword.
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"
#include "script/lang/vuvEdevad/VuvEdevadScanner.h"

void TVUVEdevadParser::Parse_SimpleStatement() {
    if (IsWord("print") || IsWord("println")) {
        if (IsWord("print")) Parse_PrintList();
        else Parse_PrintlnList();
        return;
    }
    if (IsWord("goto")) {
        Parse_GoToStmt();
        return;
    }
    // With a bracket behind it, "delete" is left to the designator below, like a routine name.
    if (IsWord("delete") && !IsNextText("(")) {
        Call_SCANNER();
        Gen(OP_RELEASE, Parse_Designator(), 0, 0);
        return;
    }
    bool reduced = false;
    if (IsWord("reduced")) {
        reduced = true;
        Call_SCANNER();
    }
    // For "(x as T).Name" the cast is parsed first and its value becomes the start of the
    // designator; 0 means there is no cast.
    const std::int32_t start = IsSpecial(ID_LEFT_ROUND_BRACKET) ? Parse_CastTarget() : 0;
    Gen(OP_NOP, 0, 0, 0);
    const std::int32_t target = Parse_Designator(start);
    if (IsSpecial(OP_ASSIGN)) {
        Parse_Assignment(target, reduced);
    } else if (IsCurrText(";") && !IsCallOperator()) {
        // A routine named alone is called.
        RecordCall(Gen(OP_CALL, target, 0, 0));
    }
}

// Generates the cast as a call of the type with one argument. The result goes back into the
// operand's own id, which is also returned.
std::int32_t TVUVEdevadParser::Parse_CastTarget() {
    Call_SCANNER();
    const std::int32_t value = Parse_Designator();
    Match("as");
    Call_SCANNER();
    const std::int32_t type = Parse_QualID();
    Gen(OP_PUSH, value, 0, 0);
    RecordCall(Gen(OP_CALL, type, 1, value));
    Match(")");
    Call_SCANNER();
    return value;
}

void TVUVEdevadParser::Parse_Assignment(std::int32_t target, bool reduced) {
    Call_SCANNER();
    if (reduced) {
        Parse_ReducedAssignment(target);
        return;
    }
    std::int32_t callee = 0, count = 0, result = 0;
    if (!IsCallOperator(callee, count, result)) {
        // Assigning to a function's own name sets its result.
        if (target != 0 && target == CurrSubID()) target = TVOVSymbolTable::GetResultID(target);
        const std::int32_t value = Parse_Expression();
        // Comes before OP_ASSIGN, so that it acts on what the target held until now.
        if (value == UndefinedID()) Gen(OP_DESTROY_INTF, target, 0, 0);
        Gen(OP_ASSIGN, target, value, target);
        return;
    }
    // The target read a property or an element: the assignment stores it instead.
    const std::int32_t callRow = LastCodeLine();
    // callRow was noted before the right side adds rows of its own. That row becomes the item
    // access, and the last row of the right side is then made to write to its result.
    if (IsSpecial(ID_ADDRESS) && count > 0) {
        Code->Row(callRow).Op = OP_GET_ITEM;
        Parse_Expression();
        Code->Row(LastCodeLine()).Res = result;
        return;
    }
    // The read must go before the right side is parsed, or the last operator would be one of the
    // value's.
    RemoveLastOperator();
    const std::int32_t value = Parse_Expression();
    Gen(OP_PUSH, value, 0, 0);
    // The value is pushed as one more argument: for a[i] := 5 the count of 1 becomes 2.
    Gen(OP_PUT_PROPERTY, callee, count + 1, 0);
}
