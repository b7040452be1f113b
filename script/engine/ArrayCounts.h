#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The element counts of an array's dimensions, the first dimension first. Arrays are made by the
// thousand, nearly all of one or two dimensions: their counts are kept inline, so making and
// sizing such an array allocates nothing for its shape. A count is read through one pointer, as
// a vector's is: element accesses of compiled loops check every index against the first count.
class TArrayCounts {
public:
    using value_type = std::int32_t;
    using iterator = std::int32_t*;
    using const_iterator = const std::int32_t*;

    TArrayCounts() = default;
    explicit TArrayCounts(std::span<const std::int32_t> counts) { Assign(counts); }
    TArrayCounts(const TArrayCounts& other) { Assign(other.Counts()); }
    TArrayCounts& operator=(const TArrayCounts& other) {
        if (this != &other) Assign(other.Counts());
        return *this;
    }

    // `counts` lies outside this list.
    void Assign(std::span<const std::int32_t> counts) {
        if (counts.size() > kInline) {
            FOutside.assign(counts.begin(), counts.end());
            FData = FOutside.data();
        } else {
            std::copy(counts.begin(), counts.end(), FInline);
            FData = FInline;
            FOutside.clear();
        }
        FSize = counts.size();
    }
    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    std::int32_t* begin() { return FData; }
    std::int32_t* end() { return FData + FSize; }
    const std::int32_t* begin() const { return FData; }
    const std::int32_t* end() const { return FData + FSize; }
    std::int32_t& operator[](std::size_t d) { return FData[d]; }
    std::int32_t operator[](std::size_t d) const { return FData[d]; }

    friend bool operator==(const TArrayCounts& a, const TArrayCounts& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const TArrayCounts& a, const std::vector<std::int32_t>& b) { return std::ranges::equal(a, b); }

private:
    static constexpr std::size_t kInline = 2;

    std::span<const std::int32_t> Counts() const { return {FData, FSize}; }

    std::int32_t FInline[kInline] = {};
    std::vector<std::int32_t> FOutside;  // the counts of an array of more dimensions
    std::int32_t* FData = FInline;
    std::size_t FSize = 0;
};
