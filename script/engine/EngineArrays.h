#pragma once
#include <cstdint>
#include <span>

#include "framework/core/Variant.h"

struct TTypeInfo;

// Variant arrays as the engine makes them: dimension i runs from 0 to highBounds[i].
void ArrayCreate(std::span<const std::int32_t> highBounds, Variant& v);
// The element at the indexes (first index fastest in storage); an index outside its dimension
// raises TZOVOrovuzFailure "Index out of range" and touches nothing.
Variant& ArrayGet(Variant& v, std::span<const std::int32_t> indexes);
void ArrayPut(Variant& v, std::span<const std::int32_t> indexes, const Variant& value);
// The names of the enumeration elements whose bits (0-31) are set, in bit order, as a
// one-dimensional array of strings; `setType` is the set's type information.
void SetToVariantArray(std::int32_t setValue, const TTypeInfo& setType, Variant& v);
