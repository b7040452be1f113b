#pragma once
#include <cstdint>

// The addresses the unit handed to scripts (texts of NewStr, blocks of AllocMem): a routine that
// takes one back accepts only an address of its kind that is still out, so no script number is
// ever freed as memory.
namespace sysutils_rows {

enum class THandedOutKind { hoString, hoBlock };

void HandOut(THandedOutKind kind, const void* address);
// Removes the address from those out; EInvalidPointer when it is not out (nil passes as nil).
void* TakeBack(THandedOutKind kind, std::int64_t address);

}  // namespace sysutils_rows
