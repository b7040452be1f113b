#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

// The positions of a list's entries by key, ascending, for lists that are searched by key far
// more often than they lose entries. Appended entries are taken in on the next search; a removal
// anywhere shifts positions, so the owner raises its generation and the index is rebuilt on the
// next search. Small lists are not indexed: a scan of a few entries is cheaper than a table.
template <class Key>
class TVOVPositionIndex {
public:
    static constexpr int kSmallList = 8;

    // Takes in the entries [taken, count) (keyAt(i) gives an entry's key), first rebuilding from
    // scratch when the owner's generation moved on.
    template <class KeyAt>
    void Sync(int count, std::uint64_t generation, KeyAt keyAt) {
        if (generation != FGeneration || count < FTaken) {
            FPositions.clear();
            FTaken = 0;
            FGeneration = generation;
        }
        for (; FTaken < count; ++FTaken) FPositions[keyAt(FTaken)].push_back(FTaken);
    }
    // The positions holding the key, ascending; null when none.
    const std::vector<int>* Find(const Key& key) const {
        const auto it = FPositions.find(key);
        return it == FPositions.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<Key, std::vector<int>> FPositions;
    int FTaken = 0;
    std::uint64_t FGeneration = 0;
};
