#pragma once
#include <cstdint>
#include <vector>

class TStream;

// A list of 32-bit integers (ids, rows, name indexes), numbered from 0. Without duplicates, Add
// keeps the ids unique.
class TVOVIds {
public:
    explicit TVOVIds(bool duplicates = true) : FDuplicates(duplicates) {}

    int Add(std::int32_t id);
    std::int32_t GetID(int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    void PutID(int i, std::int32_t id) { FItems.at(static_cast<std::size_t>(i)) = id; }
    int IndexOf(std::int32_t id) const;  // first occurrence, -1 when absent
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }
    // The list holding `id` alone (always inline: see TVOVArray::PlainElement).
    [[gnu::always_inline]] void SetOnly(std::int32_t id) {
        if (FItems.size() == 1)
            FItems[0] = id;
        else
            FItems.assign(1, id);
    }

    // The count, then each id, all as 4-byte integers; loading passes each id to Add.
    void SaveToStream(TStream& stream) const;
    void LoadFromStream(TStream& stream);

private:
    bool FDuplicates;
    std::vector<std::int32_t> FItems;
};

// Pairs of ids (first, second), numbered from 0.
class TVovAssociativeList {
public:
    int Add(std::int32_t a, std::int32_t b);
    int Count() const { return FFirst.Count(); }
    std::int32_t GetFirst(int i) const { return FFirst.GetID(i); }
    std::int32_t GetSecond(int i) const { return FSecond.GetID(i); }
    void Clear();
    // The second of the last pair whose first is x; x itself when none.
    std::int32_t Convert(std::int32_t x) const;

private:
    TVOVIds FFirst;
    TVOVIds FSecond;
};
