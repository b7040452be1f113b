#include "script/engine/InnerDynamicArrays.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {

// Arrays are made and erased on the threads of several engines.
struct TInnerArrayMarks {
    std::mutex Lock;
    std::unordered_map<const void*, std::vector<std::int32_t>> Marks;
    // Lets the common case (no nested array alive) skip the lock.
    std::atomic<std::size_t> Count{0};
};

TInnerArrayMarks& InnerArrayMarks() {
    static TInnerArrayMarks marks;
    return marks;
}

}  // namespace

void MarkInnerArray(const void* data, std::int32_t index) {
    TInnerArrayMarks& marks = InnerArrayMarks();
    const std::lock_guard<std::mutex> hold(marks.Lock);
    marks.Marks[data].push_back(index);
    marks.Count = marks.Marks.size();
}

std::vector<std::int32_t> TakeInnerArrays(const void* data) {
    TInnerArrayMarks& marks = InnerArrayMarks();
    if (marks.Count == 0) return {};
    const std::lock_guard<std::mutex> hold(marks.Lock);
    const auto found = marks.Marks.find(data);
    if (found == marks.Marks.end()) return {};
    std::vector<std::int32_t> indexes = std::move(found->second);
    marks.Marks.erase(found);
    marks.Count = marks.Marks.size();
    return indexes;
}
