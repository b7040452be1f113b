#include "script/engine/SymbolIndex.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "framework/core/VariantConvert.h"

namespace {

const std::vector<std::int32_t> kNone;

void InsertSorted(std::vector<std::int32_t>& ids, std::int32_t id) {
    // Ids mostly arrive in ascending order: appending is the common case.
    if (ids.empty() || ids.back() < id) {
        ids.push_back(id);
        return;
    }
    const auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at == ids.end() || *at != id) ids.insert(at, id);
}

template <class Map, class K>
void EraseId(Map& ids, const K& key, std::int32_t id) {
    const auto found = ids.find(key);
    if (found == ids.end()) return;
    auto& list = found->second;
    if (!list.empty() && list.back() == id) list.pop_back();
    else list.erase(std::remove(list.begin(), list.end(), id), list.end());
    if (list.empty()) ids.erase(found);
}

}  // namespace

std::size_t TVOVNameIndex::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string>()(k.Name) * 31u + static_cast<std::size_t>(static_cast<std::uint32_t>(k.Level));
}

TVOVNameIndex::Key TVOVNameIndex::MakeKey(std::int32_t level, std::string_view name) {
    Key key{level, std::string(name)};
    for (char& c : key.Name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

void TVOVNameIndex::Add(std::int32_t id, std::int32_t level, std::string_view name) {
    Remove(id);
    Key key = MakeKey(level, name);
    InsertSorted(FIds[key], id);
    FKeyOf.emplace(id, std::move(key));
}

void TVOVNameIndex::Remove(std::int32_t id) {
    const auto found = FKeyOf.find(id);
    if (found == FKeyOf.end()) return;
    EraseId(FIds, found->second, id);
    FKeyOf.erase(found);
}

const std::vector<std::int32_t>& TVOVNameIndex::Find(std::int32_t level, std::string_view name) const {
    // The probe key is reused so that a look-up allocates nothing once its buffer is big enough.
    FProbe.Level = level;
    FProbe.Name.assign(name);
    for (char& c : FProbe.Name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto found = FIds.find(FProbe);
    return found == FIds.end() ? kNone : found->second;
}

void TVOVNameIndex::Clear() {
    FIds.clear();
    FKeyOf.clear();
}

std::string TVOVConstIndex::MakeKey(const Variant& v) {
    std::string key(reinterpret_cast<const char*>(&v.VType), sizeof v.VType);
    if (v.VType == varString) return key + v.Text();
    if (v.VType == varDouble) {
        const double d = v.VDouble == 0 ? 0.0 : v.VDouble;  // 0 and -0 are one constant
        return key.append(reinterpret_cast<const char*>(&d), sizeof d);
    }
    // Other values: their printed form, which equal values share; the table's own comparison
    // tells apart the few unequal ones that print alike.
    try {
        return key + VarToText(v);
    } catch (const std::exception&) {
        return key;
    }
}

void TVOVConstIndex::Add(std::int32_t id, const Variant& v) {
    Remove(id);
    std::string key = MakeKey(v);
    InsertSorted(FIds[key], id);
    FKeyOf.emplace(id, std::move(key));
}

void TVOVConstIndex::Remove(std::int32_t id) {
    const auto found = FKeyOf.find(id);
    if (found == FKeyOf.end()) return;
    EraseId(FIds, found->second, id);
    FKeyOf.erase(found);
}

const std::vector<std::int32_t>& TVOVConstIndex::Find(const Variant& v) const {
    const auto found = FIds.find(MakeKey(v));
    return found == FIds.end() ? kNone : found->second;
}

void TVOVConstIndex::Clear() {
    FIds.clear();
    FKeyOf.clear();
}
