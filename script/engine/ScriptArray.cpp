/*
 * Keeps script arrays as one flat block and gives indexed access, resizing, copying and printing
 * over it. The constructor settles the element type, which decides the vector that holds the
 * elements. An access through the index list leaves its indexes on the array, and AddressOfElement
 * turns them into a flat position; the Ex forms first reshape an array that is too small.
 * Duplicate and ToString use lists in the engine to recognize an array they meet again, and take
 * their own entries off when an error passes through.
 */
#include "script/engine/ScriptArray.h"

#include <algorithm>
#include <memory>
#include <limits>
#include <utility>

#include "framework/core/Properties.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/HostMemoryValues.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"

namespace {

// Turns highest indexes into counts, so bounds 2 and 3 give counts 3 and 4, and -1 gives an empty
// dimension. The largest 32-bit value is refused because adding one would overflow.
TArrayCounts CountsOf(std::span<const std::int32_t> bounds) {
    TArrayCounts counts(bounds);
    for (std::int32_t& count : counts) {
        if (count < -1 || count == std::numeric_limits<std::int32_t>::max()) throw TZOVOrovuzFailure("Index out of range");
        ++count;
    }
    return counts;
}

// The limit is checked after each factor, so the 64-bit product of two 32-bit counts cannot
// overflow. With no dimensions the result is 1: such an array still has one element, which
// ToString prints.
std::int32_t ElementCount(const TArrayCounts& counts) {
    std::int64_t n = 1;
    for (std::int32_t c : counts) {
        n *= c;
        if (n > std::numeric_limits<std::int32_t>::max()) throw TZOVOrovuzFailure("Index out of range");
    }
    return static_cast<std::int32_t>(n);
}

constexpr std::size_t kLengthProperty = 2;  // its place among the class's properties

}  // namespace

const TClassInfo& TVOVArray::StaticClass() {
    // Scripts read an array's shape by name, also inside a with block over the array; Owner is a
    // slot of their own that the array keeps but never reads.
    static const TPropInfo props[] = {
        Property<&TVOVArray::Owner, &TVOVArray::Owner>("Owner", TypeInfos::Variant),
        Property<&TVOVArray::DimCount>("DimCount", TypeInfos::Integer),
        Property<&TVOVArray::GetLength, &TVOVArray::PutLength>("Length", TypeInfos::Integer),
    };
    static const TClassInfo info = ClassInfoOf<TVOVArray>("TVOVArray", &TPersistent::StaticClass(), props);
    return info;
}

const TPropInfo& TVOVArray::LengthProperty() {
    // Taken by position: if the order of the properties in StaticClass changes, kLengthProperty
    // must change with it.
    static const TPropInfo& length = StaticClass().Properties[kLengthProperty];
    return length;
}

TVOVArray::TVOVArray(std::span<const std::int32_t> bounds, std::int32_t elemType) {
    ElemTypeId = elemType <= 0 || elemType >= kBaseTypeCount ? typeVARIANT : elemType;
    ElemSize = ElemTypeId == typeVARIANT ? 16 : VOVTypes.GetSize(ElemTypeId);
    // Only elements kept in the byte block need a positive size. Variants and strings have vectors
    // of their own, and ElemSize plays no part in sizing those.
    if (ElemTypeId != typeVARIANT && ElemTypeId != typeSTRING && ElemSize <= 0) throw TZOVOrovuzFailure("Incompatible types");
    Reshape(CountsOf(bounds));
}

TVOVArray::~TVOVArray() = default;

// ElementCount comes first, so a shape with too many elements throws while the old shape and
// elements are still in place. Because flat numbers are kept, an element can get other indexes:
// going from counts 2,2 to 3,2, flat number 2 moves from [0,1] to [2,0].
void TVOVArray::Reshape(const TArrayCounts& counts) {
    ResizeElements(ElementCount(counts));
    DimCount = static_cast<std::int32_t>(counts.size());
    Dims = counts;
}

// Elements keep their flat numbers; those past the new end are released by the resize.
void TVOVArray::ResizeElements(std::int32_t n) {
    if (!Typed()) FValues.resize(static_cast<std::size_t>(n));
    else if (ElemTypeId == typeSTRING) FStrings.resize(static_cast<std::size_t>(n));
    else FBytes.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(ElemSize));
    ElemCount = n;
}

void TVOVArray::ReDim(std::span<const std::int32_t> bounds) { Reshape(CountsOf(bounds)); }

void TVOVArray::PutLength(std::int32_t n) {
    // An array without dimensions reports length 0, so setting 0 leaves it without dimensions.
    if (n == GetLength()) return;
    if (n < 0) throw TZOVOrovuzFailure("Index out of range");
    if (DimCount == 1) {
        // A one-dimensional array changes its one count in place, its shape not made anew:
        // arrays made empty and then sized are the common way to make one.
        ResizeElements(n);
        Dims[0] = n;
        return;
    }
    // With several dimensions only the first count changes. An array without dimensions gets its
    // first one here.
    TArrayCounts counts = Dims;
    if (counts.empty()) counts.Assign(std::span(&n, 1));
    else counts[0] = n;
    Reshape(counts);
}

// Returns the count and not the highest index: a dimension made with bound 4 gives 5.
std::int32_t TVOVArray::HighBound(int d) const {
    if (d < 1 || d > DimCount) throw TZOVOrovuzFailure("Index out of range");
    return Dims[static_cast<std::size_t>(d - 1)];
}

// The indexes are copied out first because SetIndexes empties the list before filling it.
void TVOVArray::InsertIndex(std::int32_t i) {
    std::vector<std::int32_t> indexes = CurrentIndexes();
    indexes.insert(indexes.begin(), i);
    SetIndexes(indexes);
}

std::vector<std::int32_t> TVOVArray::CurrentIndexes() const {
    std::vector<std::int32_t> indexes;
    // Read through IndexList and not FIndexes, so that an index left pending by PlainElement is
    // put into the list first.
    const TVOVIds& list = IndexList();
    for (int i = 0; i < list.Count(); ++i) indexes.push_back(list.GetID(i));
    return indexes;
}

void TVOVArray::SetIndexes(std::span<const std::int32_t> indexes) {
    // This also drops a pending plain index, which would otherwise replace the new list at its
    // next reading.
    ClearIndexes();
    for (std::int32_t i : indexes) FIndexes.Add(i);
}

// Works from the last dimension down to the first, so the first index varies fastest. With counts
// 3,4 and indexes 2,1 the flat number goes from 1 to 1 * 3 + 2 = 5. The pointer is good only until
// the elements are next resized, since the vectors may move them.
void* TVOVArray::AddressOfElement() {
    const TVOVIds& indexes = IndexList();
    if (indexes.Count() < DimCount) throw TZOVOrovuzFailure("Not enough parameters");
    if (indexes.Count() > DimCount) throw TZOVOrovuzFailure("Too many parameters");
    std::int64_t flat = 0;
    for (int d = DimCount - 1; d >= 0; --d) {
        const std::int32_t index = indexes.GetID(d);
        // Each index is checked by itself; a check of the flat number alone would let an index too
        // large for its dimension reach a neighbouring element.
        if (index < 0 || index >= Dims[static_cast<std::size_t>(d)]) throw TZOVOrovuzFailure("Index out of range");
        flat = flat * Dims[static_cast<std::size_t>(d)] + index;
    }
    const auto at = static_cast<std::size_t>(flat);
    if (!Typed()) return &FValues[at];
    if (ElemTypeId == typeSTRING) return &FStrings[at];
    return &FBytes[at * static_cast<std::size_t>(ElemSize)];
}

Variant TVOVArray::_Get() {
    void* element = AddressOfElement();
    if (!Typed()) return *static_cast<Variant*>(element);
    Variant v;
    ReadHostValue(ElemTypeId, element, v);
    return v;
}

void TVOVArray::_Put(const Variant& v) {
    void* element = AddressOfElement();
    if (!Typed()) *static_cast<Variant*>(element) = v;
    else WriteHostValue(ElemTypeId, element, v);
}

// Tests only whether the indexes lie beyond the shape. Fewer indexes than dimensions and negative
// ones pass, and AddressOfElement refuses them later. The sum is made in 64 bits so that the
// largest index does not overflow.
bool TVOVArray::CheckIndexes(std::span<const std::int32_t> indexes) const {
    if (indexes.size() > Dims.size()) return false;
    for (std::size_t d = 0; d < indexes.size(); ++d)
        if (Dims[d] < static_cast<std::int64_t>(indexes[d]) + 1) return false;
    return true;
}

bool TVOVArray::_CheckIndexes() const { return CheckIndexes(CurrentIndexes()); }

// The new shape comes from the indexes alone, one more than each: a one-dimensional array of 3
// elements asked for index 5 gets 6.
void TVOVArray::GrowToIndexes() {
    if (_CheckIndexes()) return;
    TArrayCounts counts(CurrentIndexes());
    for (std::int32_t& count : counts) {
        // A negative index can still arrive here beside another one that lies beyond the shape.
        if (count < 0 || count == std::numeric_limits<std::int32_t>::max()) throw TZOVOrovuzFailure("Index out of range");
        ++count;
    }
    Reshape(counts);
}

// Reading grows the array as well, where _Get would throw for an index past the end.
Variant TVOVArray::_GetEx() {
    GrowToIndexes();
    return _Get();
}

void* TVOVArray::_GetPtrEx() {
    GrowToIndexes();
    return AddressOfElement();
}

void TVOVArray::_PutEx(const Variant& v) {
    GrowToIndexes();
    _Put(v);
}

// The indexes stay in the list afterwards, so a following _Get or _Put without indexes names the
// same element.
Variant TVOVArray::Get(std::span<const std::int32_t> indexes) {
    SetIndexes(indexes);
    return _Get();
}

void* TVOVArray::GetPtr(std::span<const std::int32_t> indexes) {
    SetIndexes(indexes);
    return AddressOfElement();
}

void TVOVArray::Put(std::span<const std::int32_t> indexes, const Variant& v) {
    SetIndexes(indexes);
    _Put(v);
}

Variant TVOVArray::GetEx(std::span<const std::int32_t> indexes) {
    // The indexes serve as the new highest bounds, and CountsOf adds the one: index 5 gives a
    // count of 6.
    if (!CheckIndexes(indexes)) ReDim(indexes);
    return Get(indexes);
}

void TVOVArray::PutEx(std::span<const std::int32_t> indexes, const Variant& v) {
    if (!CheckIndexes(indexes)) ReDim(indexes);
    Put(indexes, v);
}

void TVOVArray::ForEachValue(const std::function<void(const Variant&)>& visit) const {
    for (const Variant& v : FValues) visit(v);
}

TVOVArray* TVOVArray::Copy() const {
    std::vector<std::int32_t> bounds;
    // The constructor takes highest indexes, so each count goes back by one; an empty dimension
    // becomes -1 and then 0 again.
    for (std::int32_t c : Dims) bounds.push_back(c - 1);
    auto* copy = new TVOVArray(bounds, ElemTypeId);
    copy->Scripter = Scripter;
    copy->FStrings = FStrings;
    copy->FBytes = FBytes;
    copy->FValues = FValues;
    return copy;
}

Variant TVOVArray::Duplicate() {
    if (!Scripter) throw TZOVOrovuzFailure("Class \"TVOVArray\" not imported");
    TVOVValueEngine& engine = *Scripter;
    // An array already copied within the same outermost call gives its existing copy. Two elements
    // that hold one array thus still share one array afterwards.
    for (const auto& [original, copy] : engine.DuplicateCopies)
        if (original == this) return ScriptObjectToVariant(copy);
    std::unique_ptr<TVOVArray> copy(Copy());
    TVOVArray* array = copy.get();
    TZOVOrovuzObject* wrapper = WrapNewInstance(array, *Scripter);
    copy.release();  // the wrapper owns it now
    ++engine.DuplicateDepth;
    // Entered before the elements are visited: an array that contains itself then finds its copy
    // in the list instead of recursing without end.
    engine.DuplicateCopies.emplace_back(this, wrapper);
    try {
        // Copy has assigned the elements as they were, so inner arrays are still the originals
        // until replaced here. Other values stay as assigned.
        for (Variant& element : array->FValues)
            if (TVOVArray* inner = VovArrayOf(element)) element = inner->Duplicate();
    } catch (...) {
        // Only the outermost call empties the list, since the calls around an inner one still need
        // its entries. The error path must count down too, or the depth would never return to
        // zero.
        if (--engine.DuplicateDepth == 0) engine.DuplicateCopies.clear();
        throw;
    }
    if (--engine.DuplicateDepth == 0) engine.DuplicateCopies.clear();
    return ScriptObjectToVariant(wrapper);
}

// Prints one dimension, the last one outermost; stride is the flat distance between its
// neighbours. For counts 2,3 the outer stride is 2, the inner lists start at 0, 2 and 4 with
// stride 1, and the flat numbers appear as [[0,1],[2,3],[4,5]].
std::string TVOVArray::Level(int dim, std::int64_t base, std::int64_t stride) {
    std::string text = "[";
    for (std::int32_t i = 0; i < Dims[static_cast<std::size_t>(dim)]; ++i) {
        if (i) text += ",";
        const std::int64_t at = base + i * stride;
        if (dim > 0) {
            text += Level(dim - 1, at, stride / Dims[static_cast<std::size_t>(dim - 1)]);
            continue;
        }
        const Variant& element = *GetTerminal(&FValues[static_cast<std::size_t>(at)]);
        text += Scripter ? _ToStr(*Scripter, element) : VarToText(element);
    }
    return text + "]";
}

std::string TVOVArray::ToString() {
    if (Typed()) return "array";
    if (DimCount == 0) {
        const Variant& element = *GetTerminal(&FValues[0]);
        return "[" + (Scripter ? _ToStr(*Scripter, element) : VarToText(element)) + "]";
    }
    auto* cycles = Scripter ? &Scripter->PrintCycles : nullptr;
    // The engine's list holds the arrays now being printed, so one that contains itself prints as
    // dots at the inner place. Without an engine there is no such check.
    if (cycles && std::find(cycles->begin(), cycles->end(), this) != cycles->end()) return "...";
    if (cycles) cycles->push_back(this);
    std::int64_t stride = 1;
    for (int d = 0; d < DimCount - 1; ++d) stride *= Dims[static_cast<std::size_t>(d)];
    std::string text;
    try {
        text = Level(DimCount - 1, 0, stride);
    } catch (...) {
        // The entry must go on failure as well, or the next printing of this array would give only
        // the dots.
        if (cycles) std::erase(*cycles, static_cast<const void*>(this));
        throw;
    }
    if (cycles) std::erase(*cycles, static_cast<const void*>(this));
    return text;
}

Variant NewScriptArray(TVOVClassEngine& engine, std::span<const std::int32_t> bounds, std::int32_t elemType) {
    // The smart pointer holds the array until the wrapper exists, so it is freed if the wrapping
    // throws.
    auto array = std::make_unique<TVOVArray>(bounds, elemType);
    array->Scripter = &engine;
    TZOVOrovuzObject* wrapper = WrapNewInstance(array.get(), engine);
    array.release();  // the wrapper owns it now
    return ScriptObjectToVariant(wrapper);
}

TVOVArray* VovArrayOf(const Variant& v) {
    const TZOVOrovuzObject* object = LiveScriptObject(*GetTerminal(const_cast<Variant*>(&v)));
    // The record's class kind is tested before the cast, so script objects of other kinds give
    // null.
    if (!object || !object->ClassRec || object->ClassRec->ClassKind != TVOVClassKind::ckArray) return nullptr;
    return AsVovArray(object->Instance());
}
