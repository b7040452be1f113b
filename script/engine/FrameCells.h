#pragma once
#include <cstddef>
#include <memory>

#include "framework/core/Variant.h"

// The block routine frames are laid in: it never moves, so a symbol may point at one of its cells
// while the value memory grows. The block is taken whole at the first call, but its cells are made
// only as frames first reach them: writing every cell of it up front cost each scripter that calls
// a routine as much as hundreds of calls do, and most runs never nest deep. Beside each cell, the
// cell its symbol had before the frame was laid.
class TFrameCells {
public:
    static constexpr std::size_t kCount = 32768;

    TFrameCells() = default;
    ~TFrameCells();
    TFrameCells(const TFrameCells&) = delete;
    TFrameCells& operator=(const TFrameCells&) = delete;

    bool Taken() const { return FCells != nullptr; }
    void Take();
    Variant* Cells() const { return FCells; }
    Variant** Saves() const { return FSaves.get(); }
    bool Holds(const Variant* cell) const { return FCells && cell >= FCells && cell < FCells + kCount; }
    // Makes the cells below `end` (empty) that no frame reached before.
    void Reach(std::size_t end) {
        if (end > FMade) MakeUpTo(end);
    }

private:
    void MakeUpTo(std::size_t end);

    Variant* FCells = nullptr;
    std::size_t FMade = 0;
    std::unique_ptr<Variant*[]> FSaves;
};
