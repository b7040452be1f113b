#pragma once
// Routine values inside compiled loops: an element holding one read into a variable
// (`var f = ops[k]`), and calls through that variable, whose routine may change at every turn.
#include <cstddef>
#include <cstdint>

#include "framework/core/Variant.h"
#include "script/engine/CompiledElements.h"
#include "script/engine/CompiledStretch.h"

class TVOVCode;
class TVOVSymbolTable;

// Whether the row after an element read (`rows`, into a compiler temporary) puts the temporary
// into a variable of its own (`f = $t`), no jump going between them, no other row of first..last
// naming the temporary nor reading the variable but to call through it, while the variable holds
// a routine's value now (the shape a loop picking routines from an array takes). Gives the
// assignment row, 0 for none, with the variable in `variable`.
std::int32_t RoutineElementAssignedAt(const TVOVCode& code, TVOVSymbolTable& table, const TElementRows& rows,
                                      std::int32_t first, std::int32_t last, std::int32_t& variable);

// Whether putting `element` into a variable holding `replaced` is the plain cell copy the
// assignment makes: the element holds a live routine's value and the variable no object the run
// made (whose count the assignment would raise). `replaced` null: the variable holds a value this
// run put there, a routine's already.
bool PutsRoutineValue(const Variant& element, const Variant* replaced);

// What one run of a stretch prepared for its calls through routine values, kept by the value
// (object and handle): nothing a compiled run does destroys an object or changes the routine a
// value names, so a value met again in the same run calls what it called before.
class TPreparedValueCalls {
public:
    // The call prepared for routine call `k` of the stretch through `value`; null when the rows
    // would make it otherwise (no script routine's value, no compiled routine fitting the call).
    const TPreparedRoutineCall* For(TVOVCode& code, const TStretchRoutineCall& call, std::size_t k, const Variant& value);

private:
    struct TEntry {
        std::size_t Call;
        const void* Object;
        std::uint16_t Handle[3];
        TPreparedRoutineCall Prepared;
    };
    static constexpr std::size_t kKept = 8;
    TEntry FKept[kKept];
    std::size_t FCount = 0;
    TPreparedRoutineCall FSpare;
};
