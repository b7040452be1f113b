#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Variant.h"

// The symbol table's look-up indexes. A script of 10,000 lines holds about 100,000 symbols, and
// every identifier and literal the parsers bind is looked up: scanning the table would make a
// compile quadratic. Each index maps a key to the ascending ids that carry it; the table still
// checks every candidate itself, so an index entry that has become stale only costs a test.

// Ids by (level, ASCII-upper-cased name): serves exact and case-insensitive look-ups alike.
class TVOVNameIndex {
public:
    void Add(std::int32_t id, std::int32_t level, std::string_view name);
    void Remove(std::int32_t id);
    // The ids named like `name` (in any case) at `level`, ascending; empty when none.
    const std::vector<std::int32_t>& Find(std::int32_t level, std::string_view name) const;
    void Clear();

private:
    struct Key {
        std::int32_t Level;
        std::string Name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    static Key MakeKey(std::int32_t level, std::string_view name);
    std::unordered_map<Key, std::vector<std::int32_t>, KeyHash> FIds;
    std::unordered_map<std::int32_t, Key> FKeyOf;
    mutable Key FProbe;
};

// Ids of constants by value: the variant type and a text that equal values share.
class TVOVConstIndex {
public:
    void Add(std::int32_t id, const Variant& v);
    void Remove(std::int32_t id);
    const std::vector<std::int32_t>& Find(const Variant& v) const;
    void Clear();

private:
    static std::string MakeKey(const Variant& v);
    std::unordered_map<std::string, std::vector<std::int32_t>> FIds;
    std::unordered_map<std::int32_t, std::string> FKeyOf;
};
