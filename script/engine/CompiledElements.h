#pragma once
// Element reads and writes of script arrays inside compiled stretches: which rows they stand for,
// the guard on the array a stretch holds, and each access as the in-place element rows make it.
#include <cstdint>
#include <vector>

#include "script/engine/CompiledStretch.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptValue.h"

class TVOVCode;
class TVOVSymbolTable;

// The rows of one element access by an integer index: the push of the index, for a write the
// push of the value, and the element row, with only padding between; or, for a write, with the
// rows that compute its value between its two pushes (`a[j] = a[j + 1]`).
struct TElementRows {
    std::int32_t End = 0;     // the element row
    std::int32_t Array = 0;   // the symbol holding the array
    std::int32_t Index = 0;   // the symbol pushed as the index
    std::int32_t Value = 0;   // a write's value symbol; 0 for a read
    std::int32_t Result = 0;  // a read's result symbol
    bool Lends = false;       // the read's result borrows the element's cell
    bool Passes = false;      // the read hands its element to the call after it
    // A write's rows that compute its value, ValueFrom up to the value's push at ValuePush;
    // ValueFrom is 0 when the value's push follows the index push.
    std::int32_t ValueFrom = 0;
    std::int32_t ValuePush = 0;
};

// Whether the rows from `n` on are an element access a stretch of rows first..last runs itself: a
// read or write of one element by one index, prepared by the rows (the pushes in their fast form,
// the read's decision on its result taken; Passes tells a read whose copy is the argument of the
// call right after, which the call's operation must stand for too). No jump may go between its
// rows; a lent result must be read by the next row alone. A write's value rows may hold pushes
// only as element reads and as the arguments of calls right after them, and write no symbol a row
// before them in the write reads: anything in them that leaves for the rows leaves at the index
// push, and the rows compute the same value again.
bool ElementRowsAt(const TVOVCode& code, std::int32_t n, std::int32_t first, std::int32_t last, TElementRows& rows);

// Whether the rows after an element read (`rows`, a copying read) are a field read on its result
// the rows make in one step (`a[i].v`), its words in `read` (all but its registers), with no
// jump into them and no other row in first..last naming the read's result. Gives the field read's
// call row, 0 for none.
std::int32_t ElementFieldReadAt(const TVOVCode& code, TVOVSymbolTable& table, const TElementRows& rows, std::int32_t first,
                                std::int32_t last, TStretchElementField& read);
// Whether the rows after an element read (`outer`, a copying read of `g[i]`) are an element
// access on its result (`g[i][j]`, read or written), its rows in `inner`, after at most a few
// rows computing its index, with no jump into them and no other row in first..last naming the
// read's result, whose cell is its own now. Gives the inner access's first row, 0 for none.
std::int32_t InnerElementRowsAt(const TVOVCode& code, TVOVSymbolTable& table, const TElementRows& outer, std::int32_t first,
                                std::int32_t last, TElementRows& inner);
// Whether a copying register's symbol has a cell of its own now, as a copy from the read row
// leaves it, which the register may then take.
Variant* CopyingCell(TVOVSymbolTable& table, std::int32_t id);
// At a run's entry: whether each element field read's reference symbol is as the rows' last read
// of it left it, in the cell its register holds (`at`).
bool CheckElementFields(const std::vector<TStretchElementField>& reads, TVOVSymbolTable& table, Variant* const* at);
// The value cell of the field the object at `index` of the held array holds, as the element read
// and the field read after it find it, with the element in `element`: null unless the index lies
// inside the array and the element holds a live object of the remembered class with the field at
// its place. Out of line: the stretch's run loop stays small enough for its element operations
// to be inlined.
const Variant* ElementFieldCell(const void* held, std::int32_t index, const TStretchElementField& read, Variant*& element);

// Whether rows n and n + 1 read `length` of the array a variable holds now, as the rows make that
// read: the member reference row on the variable Holder, then the published-property read of its
// call row leaving the length in the reference symbol itself, which is as that read left it (a
// variable of the reference row's access, in a cell of its own). Its words in `read` (Holder,
// Reference, Access).
bool ArrayLengthReadAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, TStretchField& read);

// The array the symbol's cell holds now, as the in-place element rows accept it; null otherwise.
TVOVArray* HeldArray(TVOVSymbolTable& table, std::int32_t id);
// Whether a lent register's symbol borrows an element's cell now, as the read leaves it.
bool BorrowsElementNow(TVOVSymbolTable& table, std::int32_t id);
// At a run's entry: each array into its Held register, once the registers' cells are loaded
// (`at`, `count` of them). False when a variable holds no such array now, or a register's cell is
// an element of one (a reference parameter or a borrowed symbol may name one): the register would
// be read stale beside the element writes.
bool FindArrays(const std::vector<TStretchArray>& arrays, TVOVSymbolTable& table, Variant* const* at, std::size_t count, TNativeSlot* slots);

// The element an index names when it lies inside the array's current length, with the index list
// naming it as the in-place rows leave it; null otherwise.
[[gnu::always_inline]] inline Variant* ElementInRange(const void* held, std::int32_t index) {
    // The stretch holds the array to read and write its elements.
    auto& array = *static_cast<TVOVArray*>(const_cast<void*>(held));
    if (index < 0 || index >= array.Dims[0]) return nullptr;
    return &array.PlainElement(index);
}

// An element takes a native value as a copy of a cell holding it leaves it; a value that owns
// something is left to the rows, which release it.
[[gnu::always_inline]] inline bool PutNativeElement(Variant* element, TVarType code, std::uint64_t bits) {
    if (!element || !OwnsNothing(element->VType)) return false;
    element->VType = code;
    element->Reserved1 = element->Reserved2 = element->Reserved3 = 0;
    element->VBits = bits;
    return true;
}
