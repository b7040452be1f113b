#include "script/engine/FrameCells.h"

#include <algorithm>
#include <new>

namespace {

// Cells are made a stretch at a time, so a frame reaching new ones seldom stops for it.
constexpr std::size_t kMadeAtOnce = 1024;

}  // namespace

// Cells go in the order they were made, as the elements of an array do: an abandoned frame's
// values are released from the bottom of the block up.
TFrameCells::~TFrameCells() {
    if (!FCells) return;
    for (std::size_t i = 0; i < FMade; ++i) FCells[i].~Variant();
    ::operator delete(static_cast<void*>(FCells));
}

void TFrameCells::Take() {
    if (FCells) return;
    FSaves = std::make_unique_for_overwrite<Variant*[]>(kCount);
    FCells = static_cast<Variant*>(::operator new(kCount * sizeof(Variant)));
}

void TFrameCells::MakeUpTo(std::size_t end) {
    const std::size_t made = std::min(kCount, (end + kMadeAtOnce - 1) / kMadeAtOnce * kMadeAtOnce);
    for (std::size_t i = FMade; i < made; ++i) new (&FCells[i]) Variant();
    FMade = made;
}
