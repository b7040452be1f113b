#pragma once
#include <cstdint>

#include "framework/core/Variant.h"

class TVOVClassEngine;
class TVOVArray;

// Sets are one-dimensional script arrays whose elements are the members; only the first
// dimension is looked at. New arrays belong to the first operand's engine and live until the end
// of the run.

// Equality of two values: numbers of different codes compare by value, a number never equals a
// text; two script arrays compare element-wise, as sets when either type id is SET (19); other
// objects only when they are the same object.
bool EqualVariants(TVOVClassEngine* engine, const Variant& v1, const Variant& v2, std::int32_t t1, std::int32_t t2);
bool CompareVovArrays(TVOVArray& a, TVOVArray& b);

Variant AddSets(const Variant& s1, const Variant& s2);
Variant SubSets(const Variant& s1, const Variant& s2);
Variant IntersectSets(const Variant& s1, const Variant& s2);
bool IsSubSet(const Variant& s1, const Variant& s2);
bool IsStrictSubSet(const Variant& s1, const Variant& s2);
bool AreEqualSets(const Variant& s1, const Variant& s2);
// X in S; for an array X, every element of X in S.
bool InSet(const Variant& x, const Variant& s);
// A copy of a script array; any other value copied.
Variant UnaryPlus(const Variant& v);

// A set as native code holds it: 256 bits, bit n (byte n / 8, bit n % 8) for the member n; its
// first four bytes are the 32-bit small set below. A script array gives its members (numbers
// outside 0..255 raise "Incompatible types"); an integer is taken as the mask of members 0..31.
constexpr int kSetMaskBytes = 32;
void ScriptValueToSetMask(const Variant& v, std::uint8_t* mask);
Variant SetMaskToVovArray(const std::uint8_t* mask, TVOVClassEngine& engine);
// The host's 32-bit small set (bit n for the number n) and back.
std::uint32_t VovArrayToByteSet(const Variant& v);
Variant ByteSetToVovArray(std::uint32_t set, TVOVClassEngine& engine);
// A host dynamic array (the layout of NativeDynamicArray.h)
// made from the array's first dimension; returns the address of its first element. An element
// that is itself a script array is converted the same way and its address stored, which needs an
// element type of pointer size ("Incompatible types" otherwise); such elements are marked
// (InnerDynamicArrays.h). Released with EraseDynamicArray, which releases the inner arrays too.
void* VovArrayToDynamicArray(const Variant& v, std::int32_t elemTypeId);
