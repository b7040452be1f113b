#pragma once
#include <cstdint>
#include <initializer_list>

// A set of enumeration values (at most 64 of them), held as a bit mask with bit n for ordinal n;
// published set properties are read and written as this mask.
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> elements) {
        for (E e : elements) Include(e);
    }
    static constexpr TSet FromMask(std::uint64_t mask) {
        TSet s;
        s.FMask = mask;
        return s;
    }

    constexpr bool Contains(E e) const { return (FMask & Bit(e)) != 0; }
    constexpr TSet& Include(E e) { FMask |= Bit(e); return *this; }
    constexpr TSet& Exclude(E e) { FMask &= ~Bit(e); return *this; }
    constexpr bool Empty() const { return FMask == 0; }
    constexpr std::uint64_t Mask() const { return FMask; }

    constexpr TSet operator+(TSet o) const { return FromMask(FMask | o.FMask); }
    constexpr TSet operator-(TSet o) const { return FromMask(FMask & ~o.FMask); }
    constexpr TSet operator*(TSet o) const { return FromMask(FMask & o.FMask); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<unsigned>(e); }
    std::uint64_t FMask = 0;
};
