#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/Persistent.h"
#include "framework/core/Variant.h"
#include "script/engine/ArrayCounts.h"
#include "script/engine/IdList.h"

class TVOVClassEngine;
class TZOVOrovuzObject;

// The engine's multi-dimensional array: one flat block with the first index varying fastest,
// of script values (element type VARIANT) or of host data of one base type. Scripts hold it
// through a script object of an array class, which owns it. Every element access checks each
// index against its dimension ("Index out of range").
class TVOVArray : public TPersistent {
    TESS_CLASS(TVOVArray)
public:
    TVOVArray() : TVOVArray({}, 0) {}
    // One dimension per bound (its highest index); an element type of 0 or outside the base
    // types means script values.
    TVOVArray(std::span<const std::int32_t> bounds, std::int32_t elemType);
    ~TVOVArray() override;

    // The published `Length`, which element rows may read and write without its table.
    static const TPropInfo& LengthProperty();

    bool Typed() const { return ElemTypeId != 1; }
    // A deep copy (inner script arrays copied too), wrapped as a script object of the engine.
    Variant Duplicate();
    // The copy alone, for the same engine.
    TVOVArray* Copy() const;
    // New shape; elements keep their flat numbers, those past the new end are released.
    void ReDim(std::span<const std::int32_t> bounds);
    std::int32_t GetLength() const { return DimCount > 0 ? Dims[0] : 0; }
    void PutLength(std::int32_t n);
    // The element count of dimension d (from 1).
    std::int32_t HighBound(int d) const;
    std::string ToString();

    void ClearIndexes() {
        FPlainIndexPending = false;
        FIndexes.Clear();
    }
    int AddIndex(std::int32_t i) { return IndexList().Add(i); }
    void InsertIndex(std::int32_t i);
    // The element the current index list names: a Variant for script values, else host data.
    void* AddressOfElement();
    Variant _Get();
    void* _GetPtr() { return AddressOfElement(); }
    // The element `index` names in a one-dimensional array of script values (the caller checked
    // the array and the index), with the index list naming it as an access through the list does.
    // Always inline, with what it calls: a compiled loop's element operations make it on every
    // turn, and the compiler stops inlining it into that loop's large run routine by itself.
    // The list is set when it is next read: most arrays' lists are never read, and setting it at
    // once would allocate it for each array an element of is read.
    [[gnu::always_inline]] Variant& PlainElement(std::int32_t index) {
        FPlainIndex = index;
        FPlainIndexPending = true;
        return FValues[static_cast<std::size_t>(index)];
    }
    // Whether the cell is one of the script-value elements.
    bool HoldsElement(const Variant* cell) const {
        return !FValues.empty() && std::less_equal<>()(FValues.data(), cell) && std::less<>()(cell, FValues.data() + FValues.size());
    }
    void _Put(const Variant& v);
    // The same, after growing the array to the current indexes when they lie beyond it.
    Variant _GetEx();
    void* _GetPtrEx();
    void _PutEx(const Variant& v);
    Variant Get(std::span<const std::int32_t> indexes);
    void* GetPtr(std::span<const std::int32_t> indexes);
    void Put(std::span<const std::int32_t> indexes, const Variant& v);
    Variant GetEx(std::span<const std::int32_t> indexes);
    void PutEx(std::span<const std::int32_t> indexes, const Variant& v);
    bool CheckIndexes(std::span<const std::int32_t> indexes) const;
    bool _CheckIndexes() const;

    // Each script-value element (none for a typed array).
    void ForEachValue(const std::function<void(const Variant&)>& visit) const;

    std::int32_t ElemCount = 0;
    std::int32_t DimCount = 0;
    TArrayCounts Dims;
    Variant Owner;
    TVOVClassEngine* Scripter = nullptr;
    // The wrapper made with the array, which owns it: the object list finds it through the array
    // rather than through its index of instances.
    TZOVOrovuzObject* Wrapper = nullptr;
    std::int32_t ElemTypeId = 1;
    std::int32_t ElemSize = 16;

private:
    // The index list as the accesses so far leave it.
    TVOVIds& IndexList() const {
        if (FPlainIndexPending) {
            FIndexes.SetOnly(FPlainIndex);
            FPlainIndexPending = false;
        }
        return FIndexes;
    }
    void Reshape(const TArrayCounts& counts);
    void ResizeElements(std::int32_t n);
    void GrowToIndexes();
    std::vector<std::int32_t> CurrentIndexes() const;
    void SetIndexes(std::span<const std::int32_t> indexes);
    std::string Level(int dim, std::int64_t base, std::int64_t stride);

    std::vector<Variant> FValues;       // script values
    std::vector<std::string> FStrings;  // STRING elements
    std::vector<std::byte> FBytes;      // other typed elements
    // The indexes the next element access through the list names; a plain access leaves its one
    // index pending instead (see PlainElement).
    mutable TVOVIds FIndexes{true};
    mutable std::int32_t FPlainIndex = 0;
    mutable bool FPlainIndexPending = false;
};

// A new array of script values wrapped as a script object of the engine's array class (the
// record named "TVOVArray"); the object owns the array and is removed at the end of the run.
Variant NewScriptArray(TVOVClassEngine& engine, std::span<const std::int32_t> bounds, std::int32_t elemType = 1);
// The array of a script-array value, null for any other value.
TVOVArray* VovArrayOf(const Variant& v);
// Whether the instance's class information is the array's own (a class derived from it without
// information of its own shares it). Element and length rows ask on every access: the exact type
// answers in a compare, where the class information costs two calls.
inline bool HasArrayClass(const TObject& instance) {
    return typeid(instance) == typeid(TVOVArray) || instance.ClassType() == &TVOVArray::StaticClass();
}
// The script array an instance is, null for anything else; the cast is left to classes derived
// from it.
inline TVOVArray* AsVovArray(TObject* instance) {
    if (instance && typeid(*instance) == typeid(TVOVArray)) return static_cast<TVOVArray*>(instance);
    return dynamic_cast<TVOVArray*>(instance);
}
