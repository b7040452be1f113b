#pragma once
// Where a value can go from the rows that read it. An array written in an argument list goes
// after its statement unless the routine called keeps it; whether a routine keeps a parameter is
// found once, from its rows, when its body is complete, so freeing the array needs no search of
// what the program holds.
#include <cstdint>
#include <functional>
#include <vector>

class TVOVCode;
class TVOVSymbolTable;

// How far a value can reach, the farthest last. Stored on each parameter symbol.
enum TValueReach : std::int8_t {
    kReachUnknown = 0,  // not looked at: a routine read from a compiled module
    kReachNowhere = 1,  // only read: it is left with the routine's or the statement's temporaries
    kReachResult = 2,   // it may become the routine's result, and nothing else
    kReachKept = 3,     // it may be written where the program can read it later
};

// Whether a call's callee is a host routine, which works on a copy of an array argument and so
// keeps none. A name the host knows stands outside every level, as a member name does; a member's
// object, and so whether the method is the host's, is known only when the call runs.
bool NamesHostRoutine(const TVOVSymbolTable& table, std::int32_t callee);

// How far a value held by `holders` reaches through rows `from`..`to`. A row copying it into a
// symbol `follows` accepts makes that symbol a holder too; one giving it to the result symbol
// `result` makes it the result; any other copy, a push (an argument passed on to a script routine,
// an element or a property written), and any row this does not know keeps it.
TValueReach TraceValue(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from, std::int32_t to, std::vector<std::int32_t> holders,
                       std::int32_t result, const std::function<bool(std::int32_t)>& follows);

// Marks each parameter of `sub` with how far its value reaches, from the routine's rows
// `first`..the last; the routine's frame must be chained (its own variables are followed).
void NoteParameterReach(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t sub, std::int32_t first);
