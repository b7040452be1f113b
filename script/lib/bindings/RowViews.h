#pragma once
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/RowWatchers.h"

// One pixel row of a bitmap as scripts index it, byte by byte. The view knows the row's length
// and refuses every index outside it, and once the bitmap's rows move (a new size or pixel format,
// the bitmap freed) it refuses every index, so a script never reaches memory that is not the row.
class TByteArray : public TObject, private TRowWatcher {
    TESS_CLASS(TByteArray)
public:
    TByteArray() = default;
    TByteArray(std::uint8_t* row, int length, TRowWatchers& watchers) { Aim(row, length, watchers); }
    ~TByteArray() override;

    // Stores the low 8 bits of `value` into byte `i`.
    void Put(int i, int value);
    // Byte `i`, 0..255.
    int Get(int i) const;
    int Length() const { return FLength; }
    // Makes the view one of the row at `row`, watched through `watchers`.
    void Aim(std::uint8_t* row, int length, TRowWatchers& watchers);

private:
    void RowsMoved() override;
    std::uint8_t& At(int i) const;

    std::uint8_t* FRow = nullptr;
    int FLength = 0;
    TRowWatchers* FWatchers = nullptr;
};

// The view of the row at `row` that the engine running the call keeps, so one row gives one view
// per engine until the engine's reset frees its views. A view found there whose rows moved since
// takes the new row: the memory at that address is the bitmap's again.
TByteArray* RowView(void* row, int length, TRowWatchers& watchers);
