#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/Variant.h"

// The body of a variant array: elements are variants, stored with the first index fastest.
struct TVarArray {
    std::vector<std::int32_t> LowBounds;
    std::vector<std::int32_t> Counts;  // elements per dimension
    std::vector<Variant> Elements;
};

// A variant array of variants with one dimension per pair of bounds (low, high inclusive).
// Raises EVariantBadIndexError for no dimension or a high bound below its low bound - 1.
Variant VarArrayCreate(std::span<const std::int32_t> bounds);
int VarArrayDimCount(const Variant& array);       // 0 for a value that is no array
std::int32_t VarArrayLowBound(const Variant& array, int dim);   // dim counts from 1
std::int32_t VarArrayHighBound(const Variant& array, int dim);
// The element at the indexes (one per dimension, each within its bounds); raises
// EVariantBadIndexError otherwise, and EVariantInvalidOpError for a value that is no array.
const Variant& VarArrayGet(const Variant& array, std::span<const std::int32_t> indexes);
void VarArrayPut(Variant& array, std::span<const std::int32_t> indexes, const Variant& value);
// Flat access in storage order (first index fastest).
std::int32_t VarArrayElementCount(const Variant& array);
Variant& VarArrayFlat(Variant& array, std::int32_t position);
const Variant& VarArrayFlat(const Variant& array, std::int32_t position);
