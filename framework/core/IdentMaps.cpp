/*
 * Translates between integer values and their names, either by scanning a map the caller gives or
 * by handing out a look-up function for a type. RegisterIntegerConsts appends to one process-wide
 * list under a mutex; the two Find functions search that list under the same mutex before turning
 * to the names in the type info. What they return is a function object, which the caller runs
 * after the lock is released.
 */
#include "framework/core/IdentMaps.h"

#include <mutex>
#include <vector>

#include "framework/core/Identifiers.h"

namespace {

struct TIntConst {
    const TTypeInfo* Type;
    TIdentToInt IdentToInt;
    TIntToIdent IntToIdent;
};

struct IntConsts {
    std::mutex Lock;
    std::vector<TIntConst> Entries;
};

IntConsts& TheIntConsts() {
    static IntConsts consts;
    return consts;
}

// The latest registration for the type, or null.
const TIntConst* Registered(IntConsts& consts, const TTypeInfo* type) {
    // Running backwards makes the latest registration win. The result points into the vector,
    // which a push_back may move, so the caller must hold Lock while using it.
    for (auto entry = consts.Entries.rbegin(); entry != consts.Entries.rend(); ++entry)
        if (entry->Type == type) return &*entry;
    return nullptr;
}

}  // namespace

// `value` is written only on a match, so what the caller put there survives a miss.
bool IdentToInt(const std::string& ident, std::int32_t& value, std::span<const TIdentMapEntry> map) {
    for (const TIdentMapEntry& entry : map)
        if (SameIdent(ident, entry.Name)) {
            value = static_cast<std::int32_t>(entry.Value);
            return true;
        }
    return false;
}

bool IntToIdent(std::int32_t value, std::string& ident, std::span<const TIdentMapEntry> map) {
    for (const TIdentMapEntry& entry : map)
        if (entry.Value == value) {
            ident = entry.Name;
            return true;
        }
    return false;
}

void RegisterIntegerConsts(const TTypeInfo* integerType, TIdentToInt identToInt, TIntToIdent intToIdent) {
    IntConsts& consts = TheIntConsts();
    std::lock_guard<std::mutex> hold(consts.Lock);
    consts.Entries.push_back({integerType, std::move(identToInt), std::move(intToIdent)});
}

TIntToIdent FindIntToIdent(const TTypeInfo* integerType) {
    IntConsts& consts = TheIntConsts();
    std::lock_guard<std::mutex> hold(consts.Lock);
    if (const TIntConst* entry = Registered(consts, integerType)) return entry->IntToIdent;
    if (integerType && !integerType->Idents.empty()) {
        // The lambda holds a view, not a copy, so the type's names must outlive the returned
        // function.
        const std::span<const TIdentMapEntry> map = integerType->Idents;
        return [map](std::int32_t value, std::string& ident) { return IntToIdent(value, ident, map); };
    }
    // The caller must test for this empty function, since calling it throws
    // std::bad_function_call.
    return {};
}

TIdentToInt FindIdentToInt(const TTypeInfo* integerType) {
    IntConsts& consts = TheIntConsts();
    std::lock_guard<std::mutex> hold(consts.Lock);
    if (const TIntConst* entry = Registered(consts, integerType)) return entry->IdentToInt;
    if (integerType && !integerType->Idents.empty()) {
        const std::span<const TIdentMapEntry> map = integerType->Idents;
        return [map](const std::string& ident, std::int32_t& value) { return IdentToInt(ident, value, map); };
    }
    return {};
}
