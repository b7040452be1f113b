#pragma once
#include <cstdint>
#include <vector>

#include "framework/core/ListErrors.h"
#include "framework/core/Object.h"

// A row of Size bits, all false when they come into being. Setting a bit at or beyond Size
// grows the row to hold it; reading one outside the row, a negative index or a negative size
// raise EBitsError.
class TBits : public TObject {
    TESS_CLASS(TBits)
public:
    TBits() = default;

    bool Bits(int index) const;
    void SetBits(int index, bool value);
    bool operator[](int index) const { return Bits(index); }
    int Size() const { return FSize; }
    // Bits cut off by shrinking are gone: growing again brings them back false.
    void SetSize(int size);
    // The index of the first false bit, or Size when every bit is set.
    int OpenBit() const;

private:
    [[noreturn]] static void Error();

    std::vector<std::uint32_t> FWords;
    int FSize = 0;
};
