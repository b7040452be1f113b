/*
 * Set algebra over script arrays, and the conversions between such arrays and native bit masks or
 * dynamic arrays. The set operators copy their operands' members into vectors, filter them by
 * linear search and build a fresh array, so the operands stay unchanged. Membership rests on
 * EqualVariants, which calls back into the array and set comparisons when the values are
 * themselves arrays. The conversions to masks and dynamic arrays read members the same way, and a
 * failure while a dynamic array is being filled releases what was built.
 */
#include "script/engine/ScriptSets.h"

#include <algorithm>

#include <cstring>
#include <vector>

#include "framework/core/VariantOps.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/InnerDynamicArrays.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"

namespace {

// Passed for both type ids, so an array nested in a set is compared in element order, not as a
// set: [[1, 2]] does not contain [2, 1].
constexpr std::int32_t kNoSetComparison = -1;

// Host addresses, handles and colours come as 64-bit integers: they compare by number too.
bool IsNumericCode(TVarType t) {
    // Booleans and texts are left out, so True never equals 1 and "1" never equals 1.
    return t == varInteger || t == varDouble || t == varVariant || t == varByte || t == varInt64;
}

// Every operator reaches its operands through this check, so an operand that is no script array
// raises the failure instead of being dereferenced as null.
TVOVArray& ArrayOf(const Variant& v) {
    TVOVArray* array = VovArrayOf(v);
    if (!array) throw TZOVOrovuzFailure("Incompatible types");
    return *array;
}

// The first dimension's elements.
std::vector<Variant> Members(const Variant& v) {
    TVOVArray& array = ArrayOf(v);
    std::vector<Variant> members;
    const std::int32_t n = array.GetLength();
    for (std::int32_t i = 0; i < n; ++i) {
        // Get wants one index per dimension; those after the first stay 0, so a 3 by 2 array
        // yields [0,0], [1,0] and [2,0].
        std::vector<std::int32_t> indexes(static_cast<std::size_t>(array.DimCount), 0);
        indexes[0] = i;
        members.push_back(array.Get(indexes));
    }
    return members;
}

// A linear scan by value, so 1 and 1.0 count as the same member, and combining two sets costs
// about the product of their sizes.
bool Contains(TVOVClassEngine* engine, const std::vector<Variant>& set, const Variant& x) {
    for (const Variant& member : set)
        if (EqualVariants(engine, member, x, kNoSetComparison, kNoSetComparison)) return true;
    return false;
}

// `like` only lends its engine; its elements are not looked at.
Variant NewSet(const Variant& like, const std::vector<Variant>& members) {
    TVOVClassEngine* engine = ArrayOf(like).Scripter;
    if (!engine) throw TZOVOrovuzFailure("Class \"TVOVArray\" not imported");
    // Bounds are highest indexes: three members give 2, and the empty set gives -1.
    const std::int32_t bounds[] = {static_cast<std::int32_t>(members.size()) - 1};
    Variant result = NewScriptArray(*engine, bounds);
    TVOVArray& array = ArrayOf(result);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::int32_t index[] = {static_cast<std::int32_t>(i)};
        array.Put(index, members[i]);
    }
    return result;
}

// The members of `from` taken once each, in order, that pass `keep`.
template <class Keep>
std::vector<Variant> Distinct(TVOVClassEngine* engine, const std::vector<Variant>& from, Keep keep) {
    // Candidates are checked against what is already kept, so the first occurrence wins: [3, 1, 3,
    // 2] becomes [3, 1, 2].
    std::vector<Variant> result;
    for (const Variant& m : from)
        if (keep(m) && !Contains(engine, result, m)) result.push_back(m);
    return result;
}

}  // namespace

bool EqualVariants(TVOVClassEngine* engine, const Variant& v1, const Variant& v2, std::int32_t t1, std::int32_t t2) {
    // The casts only satisfy GetTerminal's signature; nothing is written through these references.
    const Variant& a = *GetTerminal(const_cast<Variant*>(&v1));
    const Variant& b = *GetTerminal(const_cast<Variant*>(&v2));
    // Past this line both codes are the same. Empty against null ends here as unequal, since
    // neither is a numeric code.
    if (a.VType != b.VType) return IsNumericCode(a.VType) && IsNumericCode(b.VType) && VarEquals(a, b);
    if (a.VType == varEmpty || a.VType == varNull) return true;
    if (a.VType == varScriptObject) {
        TVOVArray* x = VovArrayOf(a);
        TVOVArray* y = VovArrayOf(b);
        if (x && y) return t1 == typeSET || t2 == typeSET ? AreEqualSets(a, b) : CompareVovArrays(*x, *y);
        // Also reached when only one side is an array. A value for which LiveScriptObject gives
        // null equals nothing, not even itself.
        return LiveScriptObject(a) && LiveScriptObject(a) == LiveScriptObject(b);
    }
    (void)engine;
    // Two texts are equal byte for byte, as VarEquals compares them, without copying either.
    if (a.VType == varString) return a.Text() == b.Text();
    return VarEquals(a, b);
}

bool CompareVovArrays(TVOVArray& a, TVOVArray& b) {
    // Equal shapes are required first, because the index arithmetic below uses a's dimensions to
    // read both arrays.
    if (a.ElemCount != b.ElemCount || a.DimCount != b.DimCount || a.Dims != b.Dims) return false;
    bool equal = true;
    std::vector<Variant> left, right;
    a.ForEachValue([&left](const Variant& v) { left.push_back(v); });
    b.ForEachValue([&right](const Variant& v) { right.push_back(v); });
    // One typed side is enough to read both again through Get, so that the two lists hold the same
    // kind of values in the same order.
    if (a.Typed() || b.Typed()) {
        // Typed elements are compared through their values.
        left.clear();
        right.clear();
        for (std::int32_t i = 0; i < a.ElemCount; ++i) {
            std::vector<std::int32_t> indexes;
            std::int32_t rest = i;
            // Splits the flat number into indexes with the first dimension running fastest: for
            // dimensions 2 and 3, element 3 gives 3 % 2 = 1, then 1 % 3 = 1, so [1, 1].
            for (std::int32_t count : a.Dims) {
                indexes.push_back(rest % count);
                rest /= count;
            }
            left.push_back(a.Get(indexes));
            right.push_back(b.Get(indexes));
        }
    }
    for (std::size_t i = 0; equal && i < left.size(); ++i)
        equal = EqualVariants(a.Scripter, left[i], right[i], kNoSetComparison, kNoSetComparison);
    return equal;
}

Variant AddSets(const Variant& s1, const Variant& s2) {
    std::vector<Variant> all = Members(s1);
    const std::vector<Variant> more = Members(s2);
    all.insert(all.end(), more.begin(), more.end());
    // The first operand's members lead and repeats collapse, even those within one operand: [1, 2]
    // and [2, 3] give [1, 2, 3].
    return NewSet(s1, Distinct(ArrayOf(s1).Scripter, all, [](const Variant&) { return true; }));
}

// The difference: [1, 2, 3] without [2] gives [1, 3].
Variant SubSets(const Variant& s1, const Variant& s2) {
    TVOVClassEngine* engine = ArrayOf(s1).Scripter;
    const std::vector<Variant> other = Members(s2);
    return NewSet(s1, Distinct(engine, Members(s1), [&](const Variant& m) { return !Contains(engine, other, m); }));
}

Variant IntersectSets(const Variant& s1, const Variant& s2) {
    TVOVClassEngine* engine = ArrayOf(s1).Scripter;
    const std::vector<Variant> other = Members(s2);
    // Kept members are the first operand's own values, so [1, 2] with [2.0, 3] yields the integer
    // 2.
    return NewSet(s1, Distinct(engine, Members(s1), [&](const Variant& m) { return Contains(engine, other, m); }));
}

// An empty first set passes, since the loop finds no member to refuse.
bool IsSubSet(const Variant& s1, const Variant& s2) {
    TVOVClassEngine* engine = ArrayOf(s1).Scripter;
    const std::vector<Variant> other = Members(s2);
    for (const Variant& m : Members(s1))
        if (!Contains(engine, other, m)) return false;
    return true;
}

bool IsStrictSubSet(const Variant& s1, const Variant& s2) {
    return IsSubSet(s1, s2) && ArrayOf(s1).GetLength() < ArrayOf(s2).GetLength();
}

// Inclusion both ways ignores order and repeats: [1, 2, 2] equals [2, 1].
bool AreEqualSets(const Variant& s1, const Variant& s2) { return IsSubSet(s1, s2) && IsSubSet(s2, s1); }

bool InSet(const Variant& x, const Variant& s) {
    TVOVClassEngine* engine = ArrayOf(s).Scripter;
    const std::vector<Variant> set = Members(s);
    if (!VovArrayOf(x)) return Contains(engine, set, x);
    // The recursion flattens nested arrays, so [[1], 2] is in [1, 2], and an empty array is in any
    // set.
    for (const Variant& m : Members(x))
        if (!InSet(m, s)) return false;
    return true;
}

Variant UnaryPlus(const Variant& v) {
    if (TVOVArray* array = VovArrayOf(v)) return array->Duplicate();
    return v;
}

void ScriptValueToSetMask(const Variant& v, std::uint8_t* mask) {
    std::fill(mask, mask + kSetMaskBytes, std::uint8_t{0});
    if (!VovArrayOf(v)) {
        // The unsigned copy makes the shifts bring in zeros. The low byte goes first: 261 (0x105)
        // stores 5, 1, 0, 0, the members 0, 2 and 8; -1 gives all of 0..31.
        const auto bits = static_cast<std::uint32_t>(ToInteger(v));
        for (int byte = 0; byte < 4; ++byte) mask[byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
        return;
    }
    for (const Variant& m : Members(v)) {
        const std::int32_t n = ToInteger(m);
        // Must come before the write, which would otherwise land outside the mask. On failure the
        // mask keeps the members set so far.
        if (n < 0 || n >= 8 * kSetMaskBytes) throw TZOVOrovuzFailure("Incompatible types");
        // Member 10 sets bit 2 of byte 1.
        mask[n / 8] |= static_cast<std::uint8_t>(1u << (n % 8));
    }
}

Variant SetMaskToVovArray(const std::uint8_t* mask, TVOVClassEngine& engine) {
    std::vector<std::int32_t> members;
    // Counting upwards gives the members in ascending order, whatever order the mask was filled
    // in.
    for (std::int32_t n = 0; n < 8 * kSetMaskBytes; ++n)
        if (mask[n / 8] >> (n % 8) & 1u) members.push_back(n);
    const std::int32_t bounds[] = {static_cast<std::int32_t>(members.size()) - 1};
    Variant result = NewScriptArray(engine, bounds);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::int32_t index[] = {static_cast<std::int32_t>(i)};
        ArrayOf(result).Put(index, Variant(members[i]));
    }
    return result;
}

std::uint32_t VovArrayToByteSet(const Variant& v) {
    std::uint32_t set = 0;
    for (const Variant& m : Members(v)) {
        // Numbers wrap modulo 256 instead of failing as in ScriptValueToSetMask: 260 becomes
        // member 4, while -1 becomes 255 and is dropped below.
        const std::uint32_t n = static_cast<std::uint32_t>(ToInteger(m)) % 256;
        // The test also keeps the shift below the word's width, beyond which it is undefined.
        if (n < 32) set |= 1u << n;
    }
    return set;
}

Variant ByteSetToVovArray(std::uint32_t set, TVOVClassEngine& engine) {
    std::vector<std::int32_t> members;
    // The value 10 has bits 1 and 3 set and gives [1, 3].
    for (std::int32_t n = 0; n < 32; ++n)
        if (set >> n & 1u) members.push_back(n);
    const std::int32_t bounds[] = {static_cast<std::int32_t>(members.size()) - 1};
    Variant result = NewScriptArray(engine, bounds);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::int32_t index[] = {static_cast<std::int32_t>(i)};
        ArrayOf(result).Put(index, Variant(members[i]));
    }
    return result;
}

void* VovArrayToDynamicArray(const Variant& v, std::int32_t elemTypeId) {
    const std::vector<Variant> elements = Members(v);
    // Checked before the allocation, so a type without a positive size fails with nothing to
    // release.
    const int size = VOVTypes.GetSize(elemTypeId);
    if (size <= 0) throw TZOVOrovuzFailure("Incompatible types");
    TVOVClassEngine* engine = ArrayOf(v).Scripter;
    void* first = AllocateDynamicArray(static_cast<std::int32_t>(elements.size()), size);
    try {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            char* slot = static_cast<char*>(first) + i * static_cast<std::size_t>(size);
            if (VovArrayOf(elements[i])) {
                if (size != sizeof(void*)) throw TZOVOrovuzFailure("Incompatible types");
                // The inner call releases its own array if it fails, so an address is stored only
                // for a finished one.
                void* inner = VovArrayToDynamicArray(elements[i], elemTypeId);
                std::memcpy(slot, &inner, sizeof inner);
                // The mark tells EraseDynamicArray that this slot owns an array, which matters as
                // soon as a later element fails.
                MarkInnerArray(first, static_cast<std::int32_t>(i));
            } else {
                PutVariantValue(engine, slot, elements[i], elemTypeId);
            }
        }
    } catch (...) {
        // Until the return this function is the sole owner of the block, so it is released here
        // before the failure travels on.
        EraseDynamicArray(engine, first, elemTypeId);
        throw;
    }
    return first;
}
