#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The hash of a name: over its ASCII-upper-cased bytes, h := 2h xor c in 32 bits; -1 for the
// empty name.
std::int32_t HashNumber(std::string_view s);

// The index of every interned name, keyed by its exact text. A fixed number of buckets made
// interning quadratic in the number of names (every identifier a scanner meets is interned), so
// the index grows with the list.
class TVOVHashArray {
public:
    // Records the index of `s` unless `s` has one already.
    void AddName(std::string_view s, int index);
    // The index of `s`, -1 when absent.
    int Find(std::string_view s) const;
    int Count() const { return static_cast<int>(FIndexes.size()); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> FIndexes;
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
