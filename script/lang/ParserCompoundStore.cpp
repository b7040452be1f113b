// Compound assignments to properties and elements: the object and the indexes are evaluated once,
// and the store reuses their values.
#include <vector>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/lang/Parser.h"

namespace {

// How many pushed values the row takes off the argument stack.
std::int32_t PushesTaken(const TVOVCodeRec& row) {
    if (row.Op == OP_CALL || row.Op == OP_CALL_CONSTRUCTOR || row.Op == OP_PUT_PROPERTY || row.Op == OP_CREATE_ARRAY)
        return row.Arg2;
    return 0;
}

// The `count` push rows of the call at `callRow`, first to last, found between `start` and the
// call. Pushes and the rows that take them nest like brackets, so walking back the pushes that an
// inner call, array or store took are passed over. Fewer when the rows hold fewer.
std::vector<TVOVCodeRec> ArgumentPushes(const TVOVCode& code, std::int32_t start, std::int32_t callRow,
                                        std::int32_t count) {
    std::vector<TVOVCodeRec> pushes(static_cast<std::size_t>(count > 0 ? count : 0));
    std::int32_t missing = count;
    std::int32_t takenByInner = 0;
    for (std::int32_t row = callRow - 1; row >= start && missing > 0; --row) {
        const TVOVCodeRec& r = code.Row(row);
        if (r.Op != OP_PUSH) {
            takenByInner += PushesTaken(r);
        } else if (takenByInner > 0) {
            --takenByInner;
        } else {
            pushes[static_cast<std::size_t>(--missing)] = r;
        }
    }
    pushes.erase(pushes.begin(), pushes.begin() + missing);
    return pushes;
}

}  // namespace

std::int32_t TVOVParser::GenCompoundStore(std::int32_t op, std::int32_t start,
                                          const std::function<std::int32_t()>& parseRight) {
    std::int32_t callee = 0, count = 0, result = 0;
    IsCallOperator(callee, count, result);
    const std::int32_t callRow = LastCodeLine();
    // The member reference is made again, since reading the value replaced it.
    TVOVCodeRec reference{};
    for (std::int32_t row = callRow - 1; row >= start && reference.Op == 0; --row)
        if (Code->Row(row).Op == OP_CREATE_REF && Code->Row(row).Res == callee) reference = Code->Row(row);
    std::vector<TVOVCodeRec> pushes = ArgumentPushes(*Code, start, callRow, count);
    for (TVOVCodeRec& push : pushes) {
        if (IsTemporary(push.Arg1)) continue;
        // The right side may change a named index: its value now is the one stored to.
        const std::int32_t kept = NewVar();
        Gen(OP_ASSIGN, kept, push.Arg1, kept);
        push.Arg1 = kept;
    }
    const std::int32_t value = NewVar();
    Gen(op, result, parseRight(), value);
    if (reference.Op != 0) Gen(OP_CREATE_REF, reference.Arg1, reference.Arg2, reference.Res);
    for (const TVOVCodeRec& push : pushes) Gen(OP_PUSH, push.Arg1, push.Arg2, push.Res);
    Gen(OP_PUSH, value, 0, 0);
    Gen(OP_PUT_PROPERTY, callee, count + 1, 0);
    return value;
}
