#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

class TVOVClassRec;

// A class and its ancestors, the class first, each once. Made for every object, so a line of the
// usual depth is kept in place and only a deeper one takes memory.
class TClassLine {
public:
    bool Contains(const TVOVClassRec* record) const { return std::find(begin(), end(), record) != end(); }
    void Add(const TVOVClassRec* record) {
        if (FCount < FNear.size()) {
            FNear[FCount++] = record;
            return;
        }
        if (FFar.empty()) FFar.assign(FNear.begin(), FNear.end());
        FFar.push_back(record);
        ++FCount;
    }
    const TVOVClassRec* const* begin() const { return FFar.empty() ? FNear.data() : FFar.data(); }
    const TVOVClassRec* const* end() const { return begin() + FCount; }
    std::size_t size() const { return FCount; }

private:
    std::array<const TVOVClassRec*, 8> FNear{};
    std::vector<const TVOVClassRec*> FFar;
    std::size_t FCount = 0;
};
