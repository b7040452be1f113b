#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Variant.h"
#include "script/engine/BufferGrowth.h"

// The symbol table's look-up indexes. A script of 10,000 lines holds about 100,000 symbols, and
// every identifier and literal the parsers bind is looked up: scanning the table would make a
// compile quadratic. Each index chains, per key, the ids that carry it in ascending order; the
// table still checks every candidate itself, so an index entry that has become stale only costs
// a test.

// Keys with the ids that carry them; an id carries one key at a time. Id 0 answers "none" to
// every look-up, so it is never indexed. The chains live in one
// vector by id and the map holds one entry per key, so an id costs no allocation of its own, and
// taking the newest ids away (the table is cut back from its end) is constant time per id.
template <class Key, class Hash = std::hash<Key>>
class TVOVIdsByKey {
public:
    TVOVIdsByKey() = default;
    // The links point at this map's own entries: a copy would keep pointing into the original's.
    TVOVIdsByKey(const TVOVIdsByKey&) = delete;
    TVOVIdsByKey& operator=(const TVOVIdsByKey&) = delete;
    TVOVIdsByKey(TVOVIdsByKey&&) noexcept = default;
    TVOVIdsByKey& operator=(TVOVIdsByKey&&) noexcept = default;
    void Add(std::int32_t id, Key key) {
        if (id <= 0) return;
        Remove(id);
        if (FLinks.size() <= static_cast<std::size_t>(id)) FLinks.resize(static_cast<std::size_t>(id) + 1);
        TEntry& entry = *FChains.try_emplace(std::move(key)).first;
        Link(id, entry);
    }
    void Remove(std::int32_t id) {
        if (id <= 0 || static_cast<std::size_t>(id) >= FLinks.size() || !FLinks[static_cast<std::size_t>(id)].Entry) return;
        const TEntry& entry = *Unlink(id);
        if (entry.second.Last == 0) FChains.erase(FChains.find(entry.first));
    }
    // Room for `count` more keys and ids without rehashing or moving the chains. Only a step of
    // at least half the map rehashes it, so many small modules do not rehash it each.
    void Reserve(std::int32_t count) {
        const std::size_t wanted = FChains.size() + static_cast<std::size_t>(count);
        if (wanted > FChains.size() + FChains.size() / 2) FChains.reserve(wanted);
        ReserveRoom(FLinks, FLinks.size() + static_cast<std::size_t>(count));
    }
    // Removes every id from `from` on.
    void RemoveFrom(std::int32_t from) {
        if (from <= 0) return Clear();
        for (auto id = static_cast<std::int32_t>(FLinks.size()) - 1; id >= from; --id) Remove(id);
        if (FLinks.size() > static_cast<std::size_t>(from)) FLinks.resize(static_cast<std::size_t>(from));
    }
    // The first (lowest) and last (highest) id carrying `key`, 0 when none; Next and Previous step
    // along the ids of an id's key, 0 past the end.
    std::int32_t First(const Key& key) const {
        const auto found = FChains.find(key);
        return found == FChains.end() ? 0 : found->second.First;
    }
    std::int32_t Last(const Key& key) const {
        const auto found = FChains.find(key);
        return found == FChains.end() ? 0 : found->second.Last;
    }
    std::int32_t Next(std::int32_t id) const { return FLinks[static_cast<std::size_t>(id)].Next; }
    std::int32_t Previous(std::int32_t id) const { return FLinks[static_cast<std::size_t>(id)].Previous; }
    void Clear() {
        FChains.clear();
        FLinks.clear();
    }

private:
    struct TChain {
        std::int32_t First = 0;
        std::int32_t Last = 0;
    };
    using TEntry = std::pair<const Key, TChain>;
    // An id's neighbours in its key's chain and its key's entry (null: the id carries no key).
    // Entries of the map never move, whatever it inserts.
    struct TLink {
        std::int32_t Previous = 0;
        std::int32_t Next = 0;
        TEntry* Entry = nullptr;
    };

    void Link(std::int32_t id, TEntry& entry) {
        TChain& chain = entry.second;
        // Ids mostly arrive in ascending order: appending is the common case.
        std::int32_t before = chain.Last;
        while (before > id) before = FLinks[static_cast<std::size_t>(before)].Previous;
        const std::int32_t after = before == 0 ? chain.First : FLinks[static_cast<std::size_t>(before)].Next;
        FLinks[static_cast<std::size_t>(id)] = TLink{before, after, &entry};
        (before == 0 ? chain.First : FLinks[static_cast<std::size_t>(before)].Next) = id;
        (after == 0 ? chain.Last : FLinks[static_cast<std::size_t>(after)].Previous) = id;
    }
    TEntry* Unlink(std::int32_t id) {
        TLink& link = FLinks[static_cast<std::size_t>(id)];
        TEntry* entry = link.Entry;
        TChain& chain = entry->second;
        (link.Previous == 0 ? chain.First : FLinks[static_cast<std::size_t>(link.Previous)].Next) = link.Next;
        (link.Next == 0 ? chain.Last : FLinks[static_cast<std::size_t>(link.Next)].Previous) = link.Previous;
        link = TLink{};
        return entry;
    }

    std::unordered_map<Key, TChain, Hash> FChains;
    std::vector<TLink> FLinks;
};

// Ids by (level, ASCII-upper-cased name): serves exact and case-insensitive look-ups alike.
class TVOVNameIndex {
public:
    void Add(std::int32_t id, std::int32_t level, std::string_view name);
    void Remove(std::int32_t id) { FIds.Remove(id); }
    void RemoveFrom(std::int32_t from) { FIds.RemoveFrom(from); }
    void Reserve(std::int32_t count) { FIds.Reserve(count); }
    // The highest id named like `name` (in any case) at `level`, 0 when none; Previous gives the
    // next lower one.
    std::int32_t Last(std::int32_t level, std::string_view name) const;
    std::int32_t Previous(std::int32_t id) const { return FIds.Previous(id); }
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
    void RemoveFrom(std::int32_t from) { FIds.RemoveFrom(from); }
    void Reserve(std::int32_t count) { FIds.Reserve(count); }
    // The lowest id of a constant like `v`, 0 when none; Next gives the next higher one.
    std::int32_t First(const Variant& v) const { return FIds.First(MakeKey(v)); }
    std::int32_t Next(std::int32_t id) const { return FIds.Next(id); }
    void Clear() { FIds.Clear(); }

private:
    static std::string MakeKey(const Variant& v);
    TVOVIdsByKey<std::string> FIds;
};
