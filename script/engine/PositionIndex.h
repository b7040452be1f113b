#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

// The positions of a list's entries by key, for lists that are searched by key far more often
// than they lose entries. Appended entries are taken in on the next search; a removal anywhere
// shifts positions, so the owner raises its generation and the index is rebuilt on the next
// search. Lists of integer keys up to kSmallList entries are not indexed: scanning them is faster
// than a table lookup (measured: 50 keys scanned in half the time of a lookup), and script
// objects, which hold one such list each, need no table. The positions of one key are chained
// through arrays by position rather than held in a list per key: an engine indexes the members
// of its host classes each time it starts, and a block per key cost most of that.
template <class Key>
class TVOVPositionIndex {
public:
    static constexpr int kSmallList = 128;

    // Takes in the entries from the first not yet taken to count - 1 (keyAt(i) gives an entry's
    // key), first rebuilding from scratch when the owner's generation moved on.
    template <class KeyAt>
    void Sync(int count, std::uint64_t generation, KeyAt keyAt) {
        if (generation != FGeneration || count < Taken()) {
            FEnds.clear();
            FNext.clear();
            FPrevious.clear();
            FGeneration = generation;
        }
        for (int i = Taken(); i < count; ++i) {
            const auto [ends, added] = FEnds.try_emplace(keyAt(i), TEnds{i, i});
            FNext.push_back(-1);
            FPrevious.push_back(added ? -1 : ends->second.Last);
            if (!added) {
                FNext[static_cast<std::size_t>(ends->second.Last)] = i;
                ends->second.Last = i;
            }
        }
    }
    // The lowest / highest position holding the key, -1 when none.
    int First(const Key& key) const {
        const auto it = FEnds.find(key);
        return it == FEnds.end() ? -1 : it->second.First;
    }
    int Last(const Key& key) const {
        const auto it = FEnds.find(key);
        return it == FEnds.end() ? -1 : it->second.Last;
    }
    // The next higher / lower position holding the same key as `position`, -1 when none.
    int Next(int position) const { return FNext[static_cast<std::size_t>(position)]; }
    int Previous(int position) const { return FPrevious[static_cast<std::size_t>(position)]; }

private:
    struct TEnds {
        int First;
        int Last;
    };
    int Taken() const { return static_cast<int>(FNext.size()); }

    std::unordered_map<Key, TEnds> FEnds;
    std::vector<int> FNext, FPrevious;  // by position
    std::uint64_t FGeneration = 0;
};
