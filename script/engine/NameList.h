#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The hash of a name: over its ASCII-upper-cased bytes, h := 2h xor c in 32 bits; -1 for the
// empty name.
std::int32_t HashNumber(std::string_view s);

// The positions of interned names by their exact text: an open-addressed table of positions in
// the name list, which holds each text once. Adding a name allocates nothing beyond the table's
// growth; an engine interns its few thousand host names each time it starts.
class TVOVHashArray {
public:
    // Records position `index` of `names`, whose text is not recorded yet.
    void AddName(const std::vector<std::string>& names, int index);
    // The position of `s` in `names`, -1 when absent.
    int Find(const std::vector<std::string>& names, std::string_view s) const;
    int Count() const { return FCount; }

private:
    // Eight bytes, so the table the host names fill stays small; the low bits of the hash choose
    // the slot and the rest saves comparing texts that cannot match.
    struct TSlot {
        std::uint32_t Hash = 0;
        int Index = -1;  // -1 for a free slot
    };
    static std::uint32_t HashOf(std::string_view s) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(s));
    }
    void Place(TSlot slot);
    std::vector<TSlot> FSlots;  // a power of two in size, at most half full
    int FCount = 0;
};

// Set by every name list made: the indexes of "Create" and "New".
extern int NameIndex_Create;
extern int NameIndex_New;

// The interned names of an engine: index 0 is the empty name, then "Create" and "New". Names are
// matched exactly; names that differ only in case share a bucket and get indexes of their own.
class TVOVNameList {
public:
    TVOVNameList();
    int Add(std::string_view s);
    const std::string& Get(int i) const { return FNames.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(FNames.size()); }
    // The index of the upper-cased name of name `i` (ASCII letters outside double-byte
    // characters), added when new; remembered beside name `i`, so case-insensitive lookups
    // compare two indexes without upper-casing again.
    int UpperCaseIndex(int i);
    // An estimate of the memory held: length + 8 per name, 4 per hashed name.
    std::int64_t GetSize() const;

private:
    std::vector<std::string> FNames;
    std::vector<int> FUpperCase;  // 0 while not computed
    TVOVHashArray FHash;
};
