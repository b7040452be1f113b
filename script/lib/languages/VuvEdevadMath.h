#pragma once
#include <cstdint>

#include "framework/core/Variant.h"
#include "script/engine/TypedAdaptor.h"

class TVOVMethodBody;

// The mathematics of the vuvEdevad run-time library that dezA's wrappers do not already give:
// each reads its argument with the run-time library's value-to-real conversion.
namespace vuvedevadlib {

// The square (Pascal's meaning), a Double.
void Sqr(TVOVMethodBody& body);
Variant Abs(const Variant& x);
Variant Exp(const Variant& x);
Variant Ln(const Variant& x);
// Toward zero, kept to the low 32 bits.
std::int32_t Trunc(const Variant& x);
// 0 to range - 1 from the shared generator.
std::int32_t RandomBelow(std::int32_t range);
char Chr(std::uint8_t code);
// To the nearest integer, halves to the even neighbour.
std::int64_t Round(TVOVExtended x);

}  // namespace vuvedevadlib
