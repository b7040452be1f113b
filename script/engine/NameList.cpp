/*
 * Gives each distinct name a small fixed number, so that names can be compared as integers. The
 * list stores the strings in order of arrival, and an open-addressing hash table leads from a
 * string back to its index. Names differing only in case get separate indices; UpperCaseIndex
 * links a name to its upper-case form, adding that when needed.
 */
#include "script/engine/NameList.h"

#include "framework/core/StringRoutines.h"

int NameIndex_Create = 1;
int NameIndex_New = 2;

// ASCII case is folded, so "Ab" and "ab" both give (65 << 1) ^ 66 = 192. Each step shifts left by
// one, so only the last 32 characters count.
std::int32_t HashNumber(std::string_view s) {
    if (s.empty()) return -1;
    std::uint32_t h = 0;
    for (char c : s) {
        const unsigned char upper = c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : static_cast<unsigned char>(c);
        h = (h << 1) ^ upper;
    }
    return static_cast<std::int32_t>(h);
}

void TVOVHashArray::Place(TSlot slot) {
    // The mask works as a modulo because the size is a power of two: 64, then doubled.
    const std::size_t mask = FSlots.size() - 1;
    std::size_t i = slot.Hash & mask;
    while (FSlots[i].Index >= 0) i = (i + 1) & mask;
    FSlots[i] = slot;
}

void TVOVHashArray::AddName(const std::vector<std::string>& names, int index) {
    // At most half the slots are filled, so probing always meets an empty one: the 33rd name grows
    // 64 slots to 128.
    if (2 * (FCount + 1) > static_cast<int>(FSlots.size())) {
        std::vector<TSlot> old(FSlots.empty() ? 64 : 2 * FSlots.size());
        old.swap(FSlots);
        for (const TSlot& slot : old)
            if (slot.Index >= 0) Place(slot);
    }
    Place({HashOf(names[static_cast<std::size_t>(index)]), index});
    ++FCount;
}

int TVOVHashArray::Find(const std::vector<std::string>& names, std::string_view s) const {
    if (FSlots.empty()) return -1;
    const std::uint32_t hash = HashOf(s);
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = hash & mask; FSlots[i].Index >= 0; i = (i + 1) & mask)
        if (FSlots[i].Hash == hash && names[static_cast<std::size_t>(FSlots[i].Index)] == s) return FSlots[i].Index;
    return -1;
}

// The empty name takes index 0, so these two get 1 and 2 in every list.
TVOVNameList::TVOVNameList() : FNames{""} {
    NameIndex_Create = Add("Create");
    NameIndex_New = Add("New");
}

int TVOVNameList::Add(std::string_view s) {
    if (s.empty()) return 0;
    const int found = FHash.Find(FNames, s);
    if (found >= 0) return found;
    // The name must be stored first, as AddName reads it by index.
    FNames.emplace_back(s);
    FHash.AddName(FNames, Count() - 1);
    return Count() - 1;
}

int TVOVNameList::UpperCaseIndex(int i) {
    if (i <= 0 || i >= Count()) return 0;
    if (FUpperCase.size() < FNames.size()) FUpperCase.resize(FNames.size(), 0);
    int& cached = FUpperCase[static_cast<std::size_t>(i)];
    if (cached == 0) {
        const int upper = Add(AnsiUpperCase(FNames[static_cast<std::size_t>(i)]));
        // Add may have lengthened FNames, and this resize can invalidate `cached`, so the entry is
        // indexed afresh.
        FUpperCase.resize(FNames.size(), 0);
        FUpperCase[static_cast<std::size_t>(i)] = upper;
        return upper;
    }
    return cached;
}

std::int64_t TVOVNameList::GetSize() const {
    std::int64_t size = 0;
    for (const std::string& name : FNames) size += static_cast<std::int64_t>(name.size()) + 8;
    size += 4 * static_cast<std::int64_t>(FHash.Count());
    return size;
}
