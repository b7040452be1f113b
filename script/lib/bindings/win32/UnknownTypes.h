#pragma once
#include <cstdint>
#include <type_traits>

#include "script/engine/TypedAdaptor.h"

// Values of types the engine does not know when a unit registers (an enumeration of a later unit,
// a cursor, a tab order): the engine carries them as they are, so they travel as 64-bit numbers.
template <class T>
TVOVHandle Passed(T value) {
    return {static_cast<std::int64_t>(value)};
}
// A cursor, a colour or an index: the number's low 32 bits, as the framework stores them.
inline std::int32_t Passed32(TVOVHandle value) { return static_cast<std::int32_t>(value.Value); }
// An enumeration value from a script: "Incompatible types" past the enumeration's last value.
template <class E>
E PassedEnum(TVOVHandle value, E last) {
    if (value.Value < 0 || value.Value > static_cast<std::int64_t>(last)) AdaptorIncompatibleTypes();
    return static_cast<E>(value.Value);
}
