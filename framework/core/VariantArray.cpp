/*
 * Builds arrays of variants and reaches their elements by index or by flat position.
 * VarArrayCreate turns pairs of bounds into low bounds, counts and one flat vector of elements.
 * The accessors get the body through Body, which refuses anything but an array held by value, and
 * indexed access then maps its indexes through Position.
 */
#include "framework/core/VariantArray.h"

#include <limits>
#include <memory>

#include "framework/core/VariantErrors.h"

namespace {

// Keeps each element position and the element count within int32_t.
constexpr std::int64_t kMaxElements = std::numeric_limits<std::int32_t>::max();

const TVarArray& Body(const Variant& array) {
    if (!array.IsArray() || array.IsByRef() || !array.VArray) throw EVariantInvalidOpError();
    return *array.VArray;
}

// The stride is the product of the counts of the earlier dimensions. With bounds 1..3 and 0..1,
// indexes (2, 1) have offsets 1 and 1, giving 1 * 1 + 1 * 3 = 4.
std::int32_t Position(const TVarArray& body, std::span<const std::int32_t> indexes) {
    if (indexes.size() != body.Counts.size()) throw EVariantBadIndexError();
    std::int64_t position = 0;
    std::int64_t stride = 1;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // Widened before subtracting, since the difference of two 32-bit values may not fit 32
        // bits.
        const std::int64_t offset = std::int64_t(indexes[i]) - body.LowBounds[i];
        if (offset < 0 || offset >= body.Counts[i]) throw EVariantBadIndexError();
        position += offset * stride;
        stride *= body.Counts[i];
    }
    return static_cast<std::int32_t>(position);
}

}  // namespace

Variant VarArrayCreate(std::span<const std::int32_t> bounds) {
    if (bounds.empty() || bounds.size() % 2 != 0) throw EVariantBadIndexError();
    auto body = std::make_unique<TVarArray>();
    std::int64_t total = 1;
    for (std::size_t i = 0; i < bounds.size(); i += 2) {
        // Bounds 1..3 give 3; a high bound just below the low one gives 0, an empty dimension.
        const std::int64_t count = std::int64_t(bounds[i + 1]) - bounds[i] + 1;
        if (count < 0) throw EVariantBadIndexError();
        total *= count;
        // Checked after each dimension, so the product stays within 64 bits: the previous total is
        // below 2^31 and a count is at most 2^32.
        if (total > kMaxElements) throw EVariantBadIndexError("Variant array too large");
        body->LowBounds.push_back(bounds[i]);
        body->Counts.push_back(static_cast<std::int32_t>(count));
    }
    body->Elements.resize(static_cast<std::size_t>(total));
    Variant v;
    v.VType = varArray | varVariant;
    // Until here the unique_ptr frees the body if a step throws; from here the variant owns it.
    v.VArray = body.release();
    return v;
}

int VarArrayDimCount(const Variant& array) {
    return array.IsArray() && !array.IsByRef() && array.VArray ? static_cast<int>(array.VArray->Counts.size()) : 0;
}

std::int32_t VarArrayLowBound(const Variant& array, int dim) {
    const TVarArray& body = Body(array);
    if (dim < 1 || dim > static_cast<int>(body.Counts.size())) throw EVariantBadIndexError();
    return body.LowBounds[dim - 1];
}

std::int32_t VarArrayHighBound(const Variant& array, int dim) {
    const TVarArray& body = Body(array);
    if (dim < 1 || dim > static_cast<int>(body.Counts.size())) throw EVariantBadIndexError();
    // An empty dimension gives its low bound - 1, the same form VarArrayCreate accepts.
    return body.LowBounds[dim - 1] + body.Counts[dim - 1] - 1;
}

// The reference points into the array's own storage, so it must not be used after the array is
// cleared or replaced.
const Variant& VarArrayGet(const Variant& array, std::span<const std::int32_t> indexes) {
    const TVarArray& body = Body(array);
    return body.Elements[Position(body, indexes)];
}

void VarArrayPut(Variant& array, std::span<const std::int32_t> indexes, const Variant& value) {
    const TVarArray& body = Body(array);
    array.VArray->Elements[Position(body, indexes)] = value;
}

std::int32_t VarArrayElementCount(const Variant& array) {
    return static_cast<std::int32_t>(Body(array).Elements.size());
}

const Variant& VarArrayFlat(const Variant& array, std::int32_t position) {
    const TVarArray& body = Body(array);
    if (position < 0 || position >= static_cast<std::int32_t>(body.Elements.size())) throw EVariantBadIndexError();
    return body.Elements[position];
}

Variant& VarArrayFlat(Variant& array, std::int32_t position) {
    // Casting const away is valid because the elements belong to a body that is not const itself;
    // the const overload does the checks.
    return const_cast<Variant&>(VarArrayFlat(static_cast<const Variant&>(array), position));
}
