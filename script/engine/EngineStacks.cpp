/*
 * Implements three stacks that share one layout: slot 0 is never used, FTop is both the item count
 * and the index of the top item, and slots above it hold leftovers. The integer stacks share the
 * search and delete helpers, and only the first can be copied or streamed. Failures are raised as
 * TZOVOrovuzFailure.
 */
#include "script/engine/EngineStacks.h"

#include <algorithm>

#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"

namespace {

constexpr int kInitialSlots = 128;
constexpr int kGrowth = 1024;

[[noreturn]] void RaiseUnderflow() { throw TZOVOrovuzFailure("Stack underflow"); }

template <class Items>
int FindFromBottom(const Items& items, int top, TVOVStackItem x) {
    for (int i = 1; i <= top; ++i)
        if (items[static_cast<std::size_t>(i)] == x) return i;
    return -1;
}

template <class Items>
void DeleteAt(Items& items, int& top, int at) {
    // IndexOf gives -1 for an absent item, so deleting one changes nothing. Otherwise the items
    // above close the gap: with 5, 7, 9 and at = 2, the 9 moves to slot 2 and top becomes 2.
    if (at < 0) return;
    std::copy(items.begin() + at + 1, items.begin() + top + 1, items.begin() + at);
    --top;
}

}  // namespace

TVOVStack::TVOVStack() : FItems(kInitialSlots) {}

// Push calls this when FTop + 1 reaches the size. The first 128 slots hold 127 items, and the
// 128th push resizes to 127 + 1024 = 1151.
void TVOVStack::Grow() { FItems.resize(static_cast<std::size_t>(FTop + kGrowth)); }

void TVOVStack::Underflow() { RaiseUnderflow(); }

TVOVStackItem TVOVStack::GetItem(int i) const {
    if (i < 1 || i > FTop) RaiseUnderflow();
    return FItems[static_cast<std::size_t>(i)];
}

int TVOVStack::IndexOf(TVOVStackItem x) const { return FindFromBottom(FItems, FTop, x); }

void TVOVStack::PushUnique(TVOVStackItem x) {
    if (IndexOf(x) < 0) Push(x);
}

void TVOVStack::Delete(TVOVStackItem x) { DeleteAt(FItems, FTop, IndexOf(x)); }

void TVOVStack::CopyFrom(const TVOVStack& other) {
    // The extra 1 takes in the unused slot 0, so items keep their indexes.
    FItems.assign(other.FItems.begin(), other.FItems.begin() + other.FTop + 1);
    FItems.resize(static_cast<std::size_t>(other.FTop + kGrowth));
    FTop = other.FTop;
}

void TVOVStack::SaveToStream(TStream& stream) const {
    SaveInteger(FTop, stream);
    for (int i = 1; i <= FTop; ++i) SaveInteger(static_cast<std::int32_t>(FItems[static_cast<std::size_t>(i)]), stream);
}

void TVOVStack::LoadFromStream(TStream& stream) {
    const std::int32_t top = LoadInteger(stream);
    if (top < 0) throw TZOVOrovuzFailure("Corrupt compiled module");
    // Items are collected aside, after a placeholder for slot 0, so a stream that ends early
    // leaves this stack as it was.
    std::vector<TVOVStackItem> items(1);
    for (std::int32_t i = 0; i < top; ++i) items.push_back(LoadInteger(stream));
    items.resize(static_cast<std::size_t>(top + kGrowth));
    FItems = std::move(items);
    FTop = top;
}

TVOVStackItem TVOVFastStack::GetItem(int i) const {
    if (i < 1 || i > FTop) Underflow();
    return FItems[static_cast<std::size_t>(i)];
}

int TVOVFastStack::IndexOf(TVOVStackItem x) const { return FindFromBottom(FItems, FTop, x); }

void TVOVFastStack::PushUnique(TVOVStackItem x) {
    if (IndexOf(x) < 0) Push(x);
}

void TVOVFastStack::Delete(TVOVStackItem x) { DeleteAt(FItems, FTop, IndexOf(x)); }

void TVOVFastStack::Overflow() { throw TZOVOrovuzFailure("Stack overflow"); }
void TVOVFastStack::Underflow() { RaiseUnderflow(); }

TVOVVariantStack::TVOVVariantStack() : FItems(kInitialSlots) {}

Variant& TVOVVariantStack::Push(const Variant& v) {
    if (FTop + 1 >= static_cast<int>(FItems.size())) FItems.resize(static_cast<std::size_t>(FTop + kGrowth));
    Variant& slot = FItems[static_cast<std::size_t>(++FTop)];
    slot = v;
    return slot;
}

void TVOVVariantStack::Pop() {
    if (FTop == 0) RaiseUnderflow();
    // The slot outlives the pop, so it is emptied here; otherwise it would hold the value until a
    // later push overwrote it.
    FItems[static_cast<std::size_t>(FTop--)].Clear();
}

void TVOVVariantStack::Top(Variant& v) const {
    if (FTop == 0) RaiseUnderflow();
    v = FItems[static_cast<std::size_t>(FTop)];
}

void TVOVVariantStack::Clear() {
    while (FTop > 0) Pop();
}
