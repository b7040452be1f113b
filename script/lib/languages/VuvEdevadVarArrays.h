#pragma once
#include <cstdint>
#include <vector>

#include "framework/core/Variant.h"

// The Variant-array functions of the run-time library, over the framework's variant arrays; their
// failures are the framework's variant errors.
namespace vuvedevadlib {

// One dimension per pair of bounds (low, high), every element of the type `varType` holding
// that type's empty value (0, False, the empty text; Variant elements are empty).
Variant VarArrayCreate(const std::vector<std::int32_t>& bounds, std::int32_t varType);
// One dimension, bounds 0 to count - 1, the values as Variant elements.
Variant VarArrayOf(const std::vector<Variant>& values);
std::int32_t VarArrayDimCount(const Variant& a);
std::int32_t VarArrayLowBound(const Variant& a, std::int32_t dim);
std::int32_t VarArrayHighBound(const Variant& a, std::int32_t dim);
bool VarIsArray(const Variant& a);

}  // namespace vuvedevadlib
