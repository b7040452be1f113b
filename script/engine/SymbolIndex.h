#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Variant.h"

// The symbol table's look-up indexes. A script of 10,000 lines holds about 100,000 symbols, and
// every identifier and literal the parsers bind is looked up: scanning the table would make a
// compile quadratic. Each index maps a key to the ascending ids that carry it; the table still
// checks every candidate itself, so an index entry that has become stale only costs a test.

// Keys with the ascending ids that carry them; an id carries one key at a time.
template <class Key, class Hash = std::hash<Key>>
class TVOVIdsByKey {
public:
    void Add(std::int32_t id, Key key) {
        Remove(id);
        std::vector<std::int32_t>& ids = FIds[key];
        // Ids mostly arrive in ascending order: appending is the common case.
        if (ids.empty() || ids.back() < id) ids.push_back(id);
        else ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
        FKeyOf.emplace(id, std::move(key));
    }
    void Remove(std::int32_t id) {
        const auto key = FKeyOf.find(id);
        if (key == FKeyOf.end()) return;
        const auto found = FIds.find(key->second);
        std::vector<std::int32_t>& ids = found->second;
        ids.erase(std::lower_bound(ids.begin(), ids.end(), id));
        if (ids.empty()) FIds.erase(found);
        FKeyOf.erase(key);
    }
    const std::vector<std::int32_t>& Find(const Key& key) const {
        static const std::vector<std::int32_t> none;
        const auto found = FIds.find(key);
        return found == FIds.end() ? none : found->second;
    }
    void Clear() {
        FIds.clear();
        FKeyOf.clear();
    }

private:
    std::unordered_map<Key, std::vector<std::int32_t>, Hash> FIds;
    std::unordered_map<std::int32_t, Key> FKeyOf;
};

// Ids by (level, ASCII-upper-cased name): serves exact and case-insensitive look-ups alike.
class TVOVNameIndex {
public:
    void Add(std::int32_t id, std::int32_t level, std::string_view name);
    void Remove(std::int32_t id) { FIds.Remove(id); }
    // The ids named like `name` (in any case) at `level`, ascending; empty when none.
    const std::vector<std::int32_t>& Find(std::int32_t level, std::string_view name) const;
    void Clear() { FIds.Clear(); }

private:
    struct Key {
        std::int32_t Level;
        std::string Name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    TVOVIdsByKey<Key, KeyHash> FIds;
    mutable Key FProbe;
};

// Ids of constants by value: the variant type and a text that equal values share.
class TVOVConstIndex {
public:
    void Add(std::int32_t id, const Variant& v) { FIds.Add(id, MakeKey(v)); }
    void Remove(std::int32_t id) { FIds.Remove(id); }
    const std::vector<std::int32_t>& Find(const Variant& v) const { return FIds.Find(MakeKey(v)); }
    void Clear() { FIds.Clear(); }

private:
    static std::string MakeKey(const Variant& v);
    TVOVIdsByKey<std::string> FIds;
};
