#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/platform/LargePages.h"

// Whole-text outputs of many megabytes (a converted file) are bounded by what the fresh memory
// under them costs the first time it is written, not by the conversion.
namespace platform {

// Builds a converter's output. Room for the most the conversion can write is reserved once, so the
// output never grows and is never copied; the units are gathered in a small block that stays in
// the processor's cache and appended a block at a time, so each page of the output is written
// once and only the pages the text fills are ever touched.
template <typename Char>
class StagedOutput {
public:
    static constexpr size_t kStageUnits = 16384;

    explicit StagedOutput(size_t mostUnits) { ReserveLarge(FOut, mostUnits); }
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Makes room for `count` more units (at most kStageUnits) and returns where they go; a loop
    // that writes through the pointer hands it back with Commit.
    Char* Room(size_t count) {
        if (static_cast<size_t>(FStage + kStageUnits - FNext) < count) Flush();
        return FNext;
    }
    void Commit(Char* next) { FNext = next; }

    // For one unit at a time after Room.
    void Put(Char c) { *FNext++ = c; }

    void Append(std::basic_string_view<Char> units) {
        if (units.size() > kStageUnits / 2) {
            Flush();
            FOut.append(units);
            return;
        }
        FNext = std::copy(units.begin(), units.end(), Room(units.size()));
    }

    std::basic_string<Char> Finish() {
        Flush();
        return std::move(FOut);
    }

private:
    std::basic_string<Char> FOut;
    Char FStage[kStageUnits];
    Char* FNext = FStage;

    void Flush() {
        FOut.append(FStage, static_cast<size_t>(FNext - FStage));
        FNext = FStage;
    }
};

}  // namespace platform
