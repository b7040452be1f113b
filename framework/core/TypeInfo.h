#pragma once
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/Method.h"

struct TClassInfo;
using TClass = const TClassInfo*;

// The kinds of published property types.
enum class TTypeKind { tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkVariant, tkInt64 };

// How an ordinal value is held, which decides its range.
enum class TOrdType { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };

// How a floating-point value is held, which decides how it is stored in a component stream.
enum class TFloatType { ftSingle, ftDouble, ftExtended, ftComp, ftCurr, ftDate };

// A name for an integer value (the colour names of TColor, for instance), so stored
// descriptions show and accept the name.
struct TIdentMapEntry {
    std::int64_t Value;
    const char* Name;
};

// One parameter of an event type: its flags, name and type name.
constexpr std::uint8_t pfVar = 0x01, pfConst = 0x02, pfArray = 0x04, pfAddress = 0x08, pfReference = 0x10,
                       pfOut = 0x20;
struct TParamInfo {
    std::uint8_t Flags;
    const char* Name;
    const char* TypeName;
};

// Type information of a published property type, plain data.
struct TTypeInfo {
    TTypeKind Kind;
    const char* Name;
    TOrdType OrdType = TOrdType::otSLong;
    std::int64_t MinValue = 0;                    // ordinal types
    std::int64_t MaxValue = 0;
    std::span<const char* const> EnumNames = {};  // enumerations, in ordinal order from MinValue
    const TTypeInfo* CompType = nullptr;          // sets: the element type
    TFloatType FloatType = TFloatType::ftDouble;  // floats
    const TClassInfo& (*ClassRef)() = nullptr;    // classes: the class the property holds
    TMethodSignature Signature = nullptr;         // methods: the signature,
    std::span<const TParamInfo> Params = {};      //   the parameters,
    TMethod (*SinkMethod)(TObject* sink) = nullptr;  // and a method of it that calls a TEventSink
    std::span<const TIdentMapEntry> Idents = {};  // integers with names

    TClass ClassType() const;
    bool IsOrdinal() const;
    // The name of an enumeration value, or "" when out of range.
    std::string_view EnumName(std::int64_t value) const;
    // The value of an enumeration name (case ignored), or -1 when it names none.
    std::int64_t EnumValue(std::string_view name) const;
    // The name of an integer value in Idents, or "" when it has none; and the reverse.
    std::string_view IdentOf(std::int64_t value) const;
    bool ValueOfIdent(std::string_view name, std::int64_t& value) const;
};

constexpr TTypeInfo OrdinalTypeInfo(TTypeKind kind, const char* name, TOrdType ordType, std::int64_t minValue,
                                    std::int64_t maxValue) {
    TTypeInfo t{kind, name};
    t.OrdType = ordType;
    t.MinValue = minValue;
    t.MaxValue = maxValue;
    return t;
}
constexpr TTypeInfo EnumTypeInfo(const char* name, std::span<const char* const> names) {
    TTypeInfo t = OrdinalTypeInfo(TTypeKind::tkEnumeration, name, TOrdType::otUByte, 0,
                                  static_cast<std::int64_t>(names.size()) - 1);
    t.EnumNames = names;
    return t;
}
constexpr TTypeInfo SetTypeInfo(const char* name, const TTypeInfo& element) {
    TTypeInfo t{TTypeKind::tkSet, name};
    t.CompType = &element;
    return t;
}
constexpr TTypeInfo ClassTypeInfo(const char* name, const TClassInfo& (*classRef)()) {
    TTypeInfo t{TTypeKind::tkClass, name};
    t.ClassRef = classRef;
    return t;
}
// The type information of an event type TEvent<Args...>, with its parameters in order.
template <class Event>
constexpr TTypeInfo MethodTypeInfo(const char* name, std::span<const TParamInfo> params) {
    TTypeInfo t{TTypeKind::tkMethod, name};
    t.Signature = Event::Signature;
    t.Params = params;
    t.SinkMethod = &Event::SinkMethod;
    return t;
}
constexpr TTypeInfo FloatTypeInfo(const char* name, TFloatType floatType) {
    TTypeInfo t{TTypeKind::tkFloat, name};
    t.FloatType = floatType;
    return t;
}
constexpr TTypeInfo IntegerTypeInfo(const char* name, std::span<const TIdentMapEntry> idents = {}) {
    TTypeInfo t = OrdinalTypeInfo(TTypeKind::tkInteger, name, TOrdType::otSLong, INT32_MIN, INT32_MAX);
    t.Idents = idents;
    return t;
}

// The type information of the built-in types.
namespace TypeInfos {
inline constexpr const char* BooleanNames[] = {"False", "True"};
inline constexpr TTypeInfo Integer = IntegerTypeInfo("Integer");
inline constexpr TTypeInfo Cardinal = OrdinalTypeInfo(TTypeKind::tkInteger, "Cardinal", TOrdType::otULong, 0, UINT32_MAX);
inline constexpr TTypeInfo ShortInt = OrdinalTypeInfo(TTypeKind::tkInteger, "ShortInt", TOrdType::otSByte, -128, 127);
inline constexpr TTypeInfo SmallInt = OrdinalTypeInfo(TTypeKind::tkInteger, "SmallInt", TOrdType::otSWord, -32768, 32767);
inline constexpr TTypeInfo Byte = OrdinalTypeInfo(TTypeKind::tkInteger, "Byte", TOrdType::otUByte, 0, 255);
inline constexpr TTypeInfo Word = OrdinalTypeInfo(TTypeKind::tkInteger, "Word", TOrdType::otUWord, 0, 65535);
inline constexpr TTypeInfo Boolean = EnumTypeInfo("Boolean", BooleanNames);
inline constexpr TTypeInfo Char = OrdinalTypeInfo(TTypeKind::tkChar, "Char", TOrdType::otUByte, 0, 255);
inline constexpr TTypeInfo String = {TTypeKind::tkString, "String"};
inline constexpr TTypeInfo Single = FloatTypeInfo("Single", TFloatType::ftSingle);
inline constexpr TTypeInfo Double = FloatTypeInfo("Double", TFloatType::ftDouble);
inline constexpr TTypeInfo Extended = FloatTypeInfo("Extended", TFloatType::ftExtended);
inline constexpr TTypeInfo Currency = FloatTypeInfo("Currency", TFloatType::ftCurr);
inline constexpr TTypeInfo DateTime = FloatTypeInfo("TDateTime", TFloatType::ftDate);
inline constexpr TTypeInfo Int64 = OrdinalTypeInfo(TTypeKind::tkInt64, "Int64", TOrdType::otSLong, INT64_MIN, INT64_MAX);
inline constexpr TTypeInfo Variant = {TTypeKind::tkVariant, "Variant"};
inline constexpr TParamInfo NotifyEventParams[] = {{0, "Sender", "TObject"}};
inline constexpr TTypeInfo NotifyEvent = MethodTypeInfo<TNotifyEvent>("TNotifyEvent", NotifyEventParams);
}  // namespace TypeInfos
