#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/core/Variant.h"

class TList;

// Bit B (modulo 32) of a 32-bit value.
void SetBit(std::int32_t& x, int b);
void ClearBit(std::int32_t& x, int b);
bool TestBit(std::int32_t x, int b);
// Keeps the low byte only.
void AdjustEnum(std::int32_t& x);
void* ShiftPointer(void* p, std::ptrdiff_t n);

// The operators' right shift with sign fill: A >= 0 shifts right by B mod 32 with zeros entering;
// a negative A with a negative B gives the double NaN; a negative A with B >= 0 shifts the same
// way, then sets the top min(B, 32) bits (an Integer).
Variant _Shr(std::int32_t a, std::int32_t b);

bool IsEqualBytes(const void* p, const void* q, std::size_t n);
bool IsZeroBytes(const void* p, std::size_t n);
int CompareIntegers(std::int32_t a, std::int32_t b);  // 1, 0 or -1

// Sorts items L..R of a pointer list by exchanging neighbours: passes run from R toward L and stop
// after a pass without an exchange; equal items keep their order. `compare` is negative, 0 or
// positive as for the two items in that order.
using TListSortCompare = int (*)(void* item1, void* item2);
void SortList(TList& list, TListSortCompare compare, int l, int r);
