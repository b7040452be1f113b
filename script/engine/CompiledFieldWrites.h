#pragma once
// Field writes inside compiled stretches (`p.x = p.x + p.vx` on the object an Object register
// holds). The rows bind a member reference to the object (CREATE REF), compute the value, push it
// and store it through PUT PROPERTY, which writes a remembered plain field in one step (see
// FieldWriteRows.cpp). The stretch binds a register instead, stores a number over a number in the
// slot the remembered write finds, and at its way out leaves the reference bound to the object
// its last binding took, as the rows leave it. Anything else leaves for the rows at the row.
#include <cstdint>
#include <vector>

#include "framework/core/Variant.h"
#include "script/engine/CompiledStretch.h"

class TVOVCode;
class TVOVSymbolTable;
class TZOVOrovuzObject;

// Whether row n binds a member reference that only a PUT PROPERTY row of one value later in the
// statement writes through, in a stretch of rows first..last: the reference row on a variable,
// remembering no field read, the value's prepared push and the write remembering its field, with
// no jump into them and no other row naming the reference. Its words in `write` (all but its
// register); the reference symbol has a cell of its own now, which its binding keeps.
bool FieldWriteAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, std::int32_t first, std::int32_t last,
                  TStretchFieldWrite& write);

// Whether rows n and n + 1 read a field of the object a variable holds in one step into a member
// reference that the same statement binds again and writes through after its value's rows
// (`p.x += v`); gives the binding row (0 for none), the write's words in `write` and the read's in
// `read` (all but their registers). A miss anywhere in the statement runs it again from n: the
// value rows take no jump and write nothing a row of theirs read before.
std::int32_t CompoundWriteAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, std::int32_t first, std::int32_t last,
                             TStretchFieldWrite& write, TStretchElementField& read);

// At a run's entry: whether each written reference still has a cell of its own, which binding it
// again fills without making one (a first cell may move the value memory).
bool WrittenReferencesHoldCells(const std::vector<TStretchFieldWrite>& writes, TVOVSymbolTable& table);

// Whether the object an Object register holds (null for null) may be bound for the write: a live
// object of the class the write remembers.
bool BindsForWrite(const TZOVOrovuzObject* object, const TVOVCodeRec& put);

// The value cell the remembered write stores into on `object`, when it holds a number, which a
// number replaces with nothing to release and no Object register can hold; null otherwise.
Variant* NumberFieldCell(const void* object, const TVOVCodeRec& put, std::int32_t nameIndex);

// At the way out: each reference whose register bound an object in this run is bound to it as the
// rows' reference row leaves it.
void BindWrittenReferences(const std::vector<TStretchFieldWrite>& writes, TVOVSymbolTable& table, const TNativeSlot* slots);
