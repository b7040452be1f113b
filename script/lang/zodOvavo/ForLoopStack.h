#pragma once
#include <cstdint>
#include <vector>

// One open For loop: what its Next needs to close it.
struct TVOVForLoopRec {
    std::int32_t Variable = 0;
    std::int32_t Step = 0;
    std::int32_t HeadLabel = 0;
    std::int32_t ContinueLabel = 0;
    std::int32_t ExitLabel = 0;
};

// The open For loops, innermost last: one Next naming several variables closes several of them.
class TVOVForLoopStack {
public:
    void Push(std::int32_t variable, std::int32_t step, std::int32_t headLabel, std::int32_t continueLabel,
              std::int32_t exitLabel) {
        FItems.push_back({variable, step, headLabel, continueLabel, exitLabel});
    }
    void Pop() { FItems.pop_back(); }
    const TVOVForLoopRec& Top() const { return FItems.back(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    std::vector<TVOVForLoopRec> FItems;
};
