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

// An ordinal or a set of a type an earlier unit may have registered or not: its number as the
// engine gives it either way (a set as its mask).
struct TLooseOrdinal {
    std::int64_t Value = 0;
};
template <>
struct adaptor_detail::Native<TLooseOrdinal> {
    static constexpr TVOVAdaptorTypes Types =
        AdaptorTypes({typeCLASS, typePOINTER, typeENUMERATION, typeINTEGER, typeBYTE, typeSET});
    static TLooseOrdinal Read(void* p, std::int32_t type) {
        switch (type) {
        case typeENUMERATION:
        case typeINTEGER: return {*static_cast<const std::int32_t*>(p)};
        case typeBYTE: return {*static_cast<const std::uint8_t*>(p)};
        case typeSET: return {static_cast<std::int64_t>(AdaptorReadSetMask(p))};
        default: return {*static_cast<const std::int64_t*>(p)};
        }
    }
    static void Write(void* p, std::int32_t type, TLooseOrdinal v) {
        switch (type) {
        case typeENUMERATION:
        case typeINTEGER: *static_cast<std::int32_t*>(p) = static_cast<std::int32_t>(v.Value); break;
        case typeBYTE: *static_cast<std::uint8_t*>(p) = static_cast<std::uint8_t>(v.Value); break;
        case typeSET: AdaptorWriteSetMask(p, static_cast<std::uint64_t>(v.Value)); break;
        default: *static_cast<std::int64_t*>(p) = v.Value; break;
        }
    }
};
// Where the engine does not know the type, a number at an object's place.
template <>
inline constexpr bool adaptor_detail::IsHandle<TLooseOrdinal> = true;

// A set of a type the unit does not register travels as its mask.
template <class S>
TLooseOrdinal MaskOf(S set) {
    return {static_cast<std::int64_t>(set.Mask())};
}
template <class S>
S SetOf(TLooseOrdinal mask) {
    return S::FromMask(static_cast<std::uint64_t>(mask.Value));
}

// A text of a type an earlier unit may have registered as a string or not. Where the engine does
// not know it, it can carry no text: "Incompatible types" for any but an empty one.
struct TLooseText {
    std::string Value;
};
template <>
struct adaptor_detail::Native<TLooseText> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeSTRING, typeCLASS, typePOINTER});
    static TLooseText Read(void* p, std::int32_t type) {
        if (type == typeSTRING) return {AdaptorReadText(p, type)};
        if (*static_cast<const std::int64_t*>(p) != 0) AdaptorIncompatibleTypes();
        return {};
    }
    static void Write(void* p, std::int32_t type, const TLooseText& v) {
        if (type == typeSTRING) return AdaptorWriteText(p, type, v.Value);
        if (!v.Value.empty()) AdaptorIncompatibleTypes();
        *static_cast<std::int64_t*>(p) = 0;
    }
};
template <>
inline constexpr bool adaptor_detail::IsHandle<TLooseText> = true;
