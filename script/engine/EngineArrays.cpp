/*
 * Builds and indexes Variant arrays and turns a set value into an array of names. ArrayGet and
 * ArrayPut both send their indexes through Position, which checks them and folds them into one
 * flat offset for VarArrayFlat. The checks throw before any element is reached, so a bad index
 * changes nothing.
 */
#include "script/engine/EngineArrays.h"

#include <string>
#include <vector>

#include "framework/core/TypeInfo.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantErrors.h"
#include "script/engine/EngineFailure.h"

namespace {

// Each dimension's stride is the product of the counts before it. With Counts {3, 4}, indexes {2,
// 1} give 2 + 1 * 3 = 5. A by-reference array is refused like a non-array.
std::int32_t Position(const Variant& v, std::span<const std::int32_t> indexes) {
    if (!v.IsArray() || v.IsByRef() || !v.VArray) throw TZOVOrovuzFailure("Array type required");
    const TVarArray& body = *v.VArray;
    if (indexes.size() != body.Counts.size()) throw TZOVOrovuzFailure("Index out of range");
    std::int64_t position = 0, stride = 1;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] < 0 || indexes[i] >= body.Counts[i]) throw TZOVOrovuzFailure("Index out of range");
        position += indexes[i] * stride;
        stride *= body.Counts[i];
    }
    return static_cast<std::int32_t>(position);
}

}  // namespace

// VarArrayCreate takes a low and a high bound per dimension, so {2, 3} becomes {0, 2, 0, 3}: 3 by
// 4 elements.
void ArrayCreate(std::span<const std::int32_t> highBounds, Variant& v) {
    std::vector<std::int32_t> bounds;
    for (std::int32_t high : highBounds) {
        bounds.push_back(0);
        bounds.push_back(high);
    }
    v = VarArrayCreate(bounds);
}

Variant& ArrayGet(Variant& v, std::span<const std::int32_t> indexes) { return VarArrayFlat(v, Position(v, indexes)); }

void ArrayPut(Variant& v, std::span<const std::int32_t> indexes, const Variant& value) {
    VarArrayFlat(v, Position(v, indexes)) = value;
}

void SetToVariantArray(std::int32_t setValue, const TTypeInfo& setType, Variant& v) {
    std::vector<std::string> names;
    // Without an element type each set bit still yields an entry, an empty string, so the array's
    // length equals the number of set bits.
    const TTypeInfo* element = setType.CompType;
    for (int bit = 0; bit < 32; ++bit)
        if (static_cast<std::uint32_t>(setValue) >> bit & 1u)
            names.emplace_back(element ? element->EnumName(bit) : std::string_view());
    // The value 5 has bits 0 and 2 set, giving two names and bounds {0, 1}; an empty set gives {0,
    // -1}.
    const std::int32_t bounds[2] = {0, static_cast<std::int32_t>(names.size()) - 1};
    Variant result = VarArrayCreate(bounds);
    for (std::size_t i = 0; i < names.size(); ++i) VarArrayFlat(result, static_cast<std::int32_t>(i)) = Variant(names[i]);
    // Assigned last, so v keeps its old value if building the array throws.
    v = std::move(result);
}
