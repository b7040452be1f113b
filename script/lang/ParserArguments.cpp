// Argument lists and array literals, shared by every language's calls.
#include <memory>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"

// Emits the rows that push a call's arguments and that build array literals. Parse_ArgumentList
// needs at least one argument at the current token, stops at the first token that is not a comma
// and returns the count. Both parsers fill ArrayArguments and ArrayArgumentUses, from which
// GenDestroyArrayArgumentList later emits the destroy rows.
int TVOVParser::Parse_ArgumentList(std::int32_t sub, std::int32_t& mask, bool recordPositions, bool methodCall) {
    const TArgumentListScope inList(*this, true);
    mask = 0;
    auto record = std::make_unique<TVovCallRec>();
    record->Position = Scanner->Column;
    int count = 0;
    for (;;) {
        ++count;
        std::int32_t argument = Parse_ArgumentExpression();
        if (GetKind(argument) == KindCONST) {
            // The callee gets a copy: a constant is never passed by reference.
            const std::int32_t copy = NewVar();
            Gen(OP_ASSIGN, copy, argument, copy);
            SetTypeID(copy, GetTypeID(argument));
            argument = copy;
        } else {
            // Counting starts at 1, so the first argument sets bit 1 (value 2), and the 32nd wraps
            // to bit 0.
            mask |= static_cast<std::int32_t>(1u << (count % 32));
        }
        // An array written as the argument itself: whether it outlives the statement depends on
        // what the routine does with it.
        if (ArrayArguments.IndexOf(argument) >= 0) ArrayArgumentUses.push_back({argument, sub, count, 0, 0});
        const std::int32_t row = Gen(OP_PUSH, argument, count, sub);
        record->Args.Add(row);
        record->Vars.Add(Scanner->Column);
        if (!IsCurrText(",")) break;
        Call_SCANNER();
    }
    // No row may be emitted between this return and the call, or the recorded number names the
    // wrong row.
    const std::int32_t callRow = Code->Card + 1;  // the caller's call row comes next
    for (auto& use : ArrayArgumentUses)
        if (use.Callee == sub && use.CallRow == 0) use.CallRow = callRow;
    if (recordPositions) {
        record->N = callRow;
        Scripter->CallRecords().AddObject(callRow, std::move(record));
    }
    // Once the list is emptied, no destroy rows are made for these arrays.
    if (methodCall && !Scripter->IsArrayParamMethod(GetName(sub))) ArrayArguments.Clear();
    return count;
}

// Args and Vars stay empty here.
void TVOVParser::RecordCall(std::int32_t row) {
    auto record = std::make_unique<TVovCallRec>();
    record->N = row;
    record->Position = Scanner->Column;
    Scripter->CallRecords().AddObject(row, std::move(record));
}

std::int32_t TVOVParser::Parse_ArrayLiteral() {
    Match("[");
    Call_SCANNER();
    const std::int32_t array = NewVar();
    // Added before its elements are parsed, so an outer array precedes the inner ones.
    if (InArgumentList) ArrayArguments.Add(array);
    // The bound is unknown until the elements are counted, so a placeholder is pushed.
    const std::int32_t highBound = Gen(OP_PUSH, 0, 0, 0);
    Gen(OP_CREATE_ARRAY, array, 1, 0);
    std::int32_t count = 0;
    if (!IsCurrText("]")) {
        for (;;) {
            Gen(OP_PUSH, NewConst(Variant(count)), 0, 0);
            const std::int32_t element = Parse_ArgumentExpression();
            // A nested array's fate follows its container's.
            if (InArgumentList && ArrayArguments.IndexOf(element) >= 0) ArrayArgumentUses.push_back({element, 0, 0, 0, array});
            Gen(OP_PUSH, element, 0, 0);
            Gen(OP_PUT_PROPERTY, array, 2, 0);
            ++count;
            if (!IsCurrText(",")) break;
            Call_SCANNER();
        }
    }
    // Three elements give 2, and an empty literal gives -1.
    Code->Row(highBound).Arg1 = NewConst(Variant(count - 1));
    Match("]");
    Call_SCANNER();
    return array;
}
