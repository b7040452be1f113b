/*
 * Builds and inspects variant arrays by passing the work to the framework's global functions of
 * the same names. What is added here is the element type: VarArrayCreate fills the new array with
 * that type's empty value and then marks the array with the type, while VarArrayOf leaves the
 * framework's own type in place.
 */
#include "script/lib/languages/VuvEdevadVarArrays.h"

#include <string>

#include "framework/core/VariantArray.h"
#include "framework/core/VariantErrors.h"

namespace vuvedevadlib {
namespace {

// The empty value of an element type; types an array cannot hold fail.
Variant EmptyElement(std::int32_t varType) {
    switch (varType) {
        case varSmallint: case varInteger: case varSingle: case varDouble: case varCurrency: case varDate:
        case varBoolean: case varShortInt: case varByte: case varWord: case varLongWord: case varInt64:
            return Variant::Typed(static_cast<TVarType>(varType), 0);
        case varOleStr:
            return Variant(std::u16string_view());
        case varString:
            return Variant(std::string());
        case varVariant:
            return Variant();
        default:
            throw EVariantTypeCastError("Invalid variant type");
    }
}

}  // namespace

Variant VarArrayCreate(const std::vector<std::int32_t>& bounds, std::int32_t varType) {
    // Made before the array, so a type that cannot be held fails before anything is allocated.
    const Variant element = EmptyElement(varType);
    Variant array = ::VarArrayCreate(bounds);
    // The flat index runs over the elements of all dimensions, so one loop fills an array of any
    // shape.
    for (std::int32_t i = 0; i < VarArrayElementCount(array); ++i) VarArrayFlat(array, i) = element;
    // The type code is the array flag joined with the element type: varInteger gives 8192 + 3 =
    // 8195.
    array.VType = static_cast<TVarType>(varArray | varType);
    return array;
}

Variant VarArrayOf(const std::vector<Variant>& values) {
    // Bounds are inclusive: three values give 0 to 2, and an empty list gives 0 to -1.
    const std::int32_t bounds[] = {0, static_cast<std::int32_t>(values.size()) - 1};
    Variant array = ::VarArrayCreate(bounds);
    for (std::size_t i = 0; i < values.size(); ++i) VarArrayFlat(array, static_cast<std::int32_t>(i)) = values[i];
    return array;
}

// The leading :: in these three picks the framework's function rather than the one being defined.
std::int32_t VarArrayDimCount(const Variant& a) { return ::VarArrayDimCount(a); }
std::int32_t VarArrayLowBound(const Variant& a, std::int32_t dim) { return ::VarArrayLowBound(a, dim); }
std::int32_t VarArrayHighBound(const Variant& a, std::int32_t dim) { return ::VarArrayHighBound(a, dim); }
bool VarIsArray(const Variant& a) { return (a.VType & varArray) != 0; }

}  // namespace vuvedevadlib
