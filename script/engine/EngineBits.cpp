/*
 * Bit operations on 32-bit integers, byte and integer comparisons, and an in-place sort of a
 * pointer list. The routines keep no state between calls. Shifts work on unsigned values with the
 * count masked to 0-31, because C++ leaves larger or negative counts undefined.
 */
#include "script/engine/EngineBits.h"

#include <algorithm>
#include <cstring>

#include "framework/core/List.h"
#include "script/engine/ScriptValue.h"

// The mask makes b wrap: 33 addresses bit 1 and -1 addresses bit 31.
void SetBit(std::int32_t& x, int b) { x = static_cast<std::int32_t>(static_cast<std::uint32_t>(x) | 1u << (b & 31)); }
void ClearBit(std::int32_t& x, int b) { x = static_cast<std::int32_t>(static_cast<std::uint32_t>(x) & ~(1u << (b & 31))); }
bool TestBit(std::int32_t x, int b) { return (static_cast<std::uint32_t>(x) >> (b & 31) & 1u) != 0; }
void AdjustEnum(std::int32_t& x) { x &= 0xFF; }
void* ShiftPointer(void* p, std::ptrdiff_t n) { return static_cast<char*>(p) + n; }

// For -8 and 1 the zero-filled shift gives 0x7FFFFFFC and top is 0x80000000, together -4. For -8
// and 33 the shift is again 1, but all 32 bits are filled, giving -1.
Variant _Shr(std::int32_t a, std::int32_t b) {
    const std::uint32_t shifted = static_cast<std::uint32_t>(a) >> (b & 31);
    if (a >= 0) return Variant(static_cast<std::int32_t>(shifted));
    if (b < 0) return Variant(NaN);
    const int fill = std::min(b, 32);
    // A fill of 0 or 32 is handled apart, since 0 would need a shift by 32, which is undefined.
    const std::uint32_t top = fill == 0 ? 0 : fill == 32 ? ~0u : ~0u << (32 - fill);
    return Variant(static_cast<std::int32_t>(shifted | top));
}

// The length test comes first so that memcmp is not called with null pointers for an empty range.
bool IsEqualBytes(const void* p, const void* q, std::size_t n) { return n == 0 || std::memcmp(p, q, n) == 0; }

bool IsZeroBytes(const void* p, std::size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(p);
    return std::all_of(bytes, bytes + n, [](unsigned char b) { return b == 0; });
}

// Compares rather than subtracts, because a difference such as INT32_MIN - 1 would overflow.
int CompareIntegers(std::int32_t a, std::int32_t b) { return a > b ? 1 : a < b ? -1 : 0; }

void SortList(TList& list, TListSortCompare compare, int l, int r) {
    for (bool exchanged = true; exchanged && l < r;) {
        exchanged = false;
        for (int j = r; j > l; --j) {
            // Only a strictly positive result exchanges, which keeps equal items in order. From
            // {3, 1, 2} the first pass gives {1, 3, 2} and the second {1, 2, 3}.
            if (compare(list.Get(j - 1), list.Get(j)) > 0) {
                list.Exchange(j - 1, j);
                exchanged = true;
            }
        }
        ++l;  // each pass brings the smallest of the rest to its front
    }
}
