/*
 * Stores a row of bits in 32-bit words, bit n at position n % 32 of word n / 32. Size changes go
 * through SetSize, which keeps the unused bits of the last word at zero, so growing within that
 * word shows false bits.
 */
#include "framework/core/Bits.h"

#include <bit>
#include <climits>

const TClassInfo& TBits::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TBits>("TBits", &TObject::StaticClass());
    return info;
}

namespace {

constexpr int WordBits = 32;

std::uint32_t Mask(int index) { return std::uint32_t{1} << (index % WordBits); }

}  // namespace

void TBits::Error() { throw EBitsError(SBitsIndexError); }

bool TBits::Bits(int index) const {
    if (index < 0 || index >= FSize) Error();
    return (FWords[index / WordBits] & Mask(index)) != 0;
}

void TBits::SetBits(int index, bool value) {
    // INT_MAX is refused because index + 1 would overflow.
    if (index < 0 || index == INT_MAX) Error();
    if (index >= FSize) SetSize(index + 1);
    if (value) FWords[index / WordBits] |= Mask(index);
    else FWords[index / WordBits] &= ~Mask(index);
}

void TBits::SetSize(int size) {
    if (size < 0) Error();
    FWords.resize((static_cast<std::size_t>(size) + WordBits - 1) / WordBits, 0);
    // Clear the tail of the last word, so the bits cut off read false when the row grows again.
    if (size % WordBits != 0) FWords.back() &= Mask(size) - 1;
    FSize = size;
}

int TBits::OpenBit() const {
    for (std::size_t word = 0; word < FWords.size(); ++word) {
        if (FWords[word] == ~std::uint32_t{0}) continue;
        // Counts the ones at the low end: 0b0111 in word 1 gives 32 + 3 = 35.
        const int index = static_cast<int>(word) * WordBits + std::countr_one(FWords[word]);
        return index < FSize ? index : FSize;
    }
    return FSize;
}
