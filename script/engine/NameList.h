#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The hash of a name: over its ASCII-upper-cased bytes, h := 2h xor c in 32 bits; -1 for the
// empty name.
std::int32_t HashNumber(std::string_view s);

// 98 buckets of name indexes (buckets 0-96 are used).
class TVOVHashArray {
public:
    static constexpr int kBuckets = 98;
    // Appends the index to the bucket unless it is there already.
    void AddName(std::string_view s, int index, int bucket);
    const std::vector<int>& Bucket(int bucket) const { return FBuckets[static_cast<std::size_t>(bucket)]; }

private:
    std::array<std::vector<int>, kBuckets> FBuckets;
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
    // An estimate of the memory held: length + 8 per name, 4 per bucket entry.
    std::int64_t GetSize() const;

private:
    std::vector<std::string> FNames;
    std::vector<int> FUpperCase;  // 0 while not computed
    TVOVHashArray FHash;
};
