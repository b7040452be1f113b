#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The element counts of an array's dimensions, the first dimension first. Arrays are made by the
// thousand, nearly all of one or two dimensions: their counts are kept inline, so making and
// sizing such an array allocates nothing for its shape.
class TArrayCounts {
public:
    using value_type = std::int32_t;
    using iterator = std::int32_t*;
    using const_iterator = const std::int32_t*;

    TArrayCounts() = default;
    explicit TArrayCounts(std::span<const std::int32_t> counts) { Assign(counts); }

    void Assign(std::span<const std::int32_t> counts) {
        FSize = counts.size();
        if (FSize > kInline) {
            FOutside.assign(counts.begin(), counts.end());
            return;
        }
        FOutside.clear();
        std::copy(counts.begin(), counts.end(), FInline);
    }
    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    std::int32_t* begin() { return FSize > kInline ? FOutside.data() : FInline; }
    std::int32_t* end() { return begin() + FSize; }
    const std::int32_t* begin() const { return FSize > kInline ? FOutside.data() : FInline; }
    const std::int32_t* end() const { return begin() + FSize; }
    std::int32_t& operator[](std::size_t d) { return begin()[d]; }
    std::int32_t operator[](std::size_t d) const { return begin()[d]; }

    friend bool operator==(const TArrayCounts& a, const TArrayCounts& b) { return a.Equals(b.begin(), b.size()); }
    friend bool operator==(const TArrayCounts& a, const std::vector<std::int32_t>& b) { return a.Equals(b.data(), b.size()); }

private:
    static constexpr std::size_t kInline = 2;

    bool Equals(const std::int32_t* other, std::size_t count) const {
        return count == FSize && std::equal(begin(), end(), other);
    }

    std::size_t FSize = 0;
    std::int32_t FInline[kInline] = {};
    std::vector<std::int32_t> FOutside;  // the counts of an array of more dimensions
};
