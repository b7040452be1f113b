#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/Variant.h"

class TStream;

// The engine's integer stacks hold 64-bit words, so an item may also be a pointer. Items count
// from 1 (the bottom); top 0 is empty. A pop or read of an empty stack raises TZOVOrovuzFailure
// "Stack underflow".
using TVOVStackItem = std::intptr_t;

// Grows in steps of 1024 slots.
class TVOVStack {
public:
    TVOVStack();

    // Every call of a script routine pushes and pops here: the common case stays inline.
    void Push(TVOVStackItem x) {
        if (FTop + 1 >= static_cast<int>(FItems.size())) Grow();
        FItems[static_cast<std::size_t>(++FTop)] = x;
    }
    void Push(const void* p) { Push(reinterpret_cast<TVOVStackItem>(p)); }
    TVOVStackItem Pop() {
        if (FTop == 0) Underflow();
        return FItems[static_cast<std::size_t>(FTop--)];
    }
    void* PopPointer() { return reinterpret_cast<void*>(Pop()); }
    TVOVStackItem Top() const {
        if (FTop == 0) Underflow();
        return FItems[static_cast<std::size_t>(FTop)];
    }
    TVOVStackItem GetItem(int i) const;  // 1..Count
    int Count() const { return FTop; }
    void Clear() { FTop = 0; }
    TVOVStackItem* StackPtr() { return FTop ? &FItems[static_cast<std::size_t>(FTop)] : nullptr; }
    int IndexOf(TVOVStackItem x) const;  // from the bottom (1), -1 when absent
    void PushUnique(TVOVStackItem x);
    void Delete(TVOVStackItem x);        // the first occurrence from the bottom
    void CopyFrom(const TVOVStack& other);
    // The top, then items 1..top, as 4-byte integers (items are ids and rows when streamed).
    void SaveToStream(TStream& stream) const;
    void LoadFromStream(TStream& stream);

private:
    void Grow();
    [[noreturn]] static void Underflow();

    std::vector<TVOVStackItem> FItems;
    int FTop = 0;
};

// A fixed stack of 1024 items inside the object, for the virtual machine's argument and frame
// stacks: a push onto a full stack raises TZOVOrovuzFailure "Stack overflow".
class TVOVFastStack {
public:
    static constexpr int kCapacity = 1024;

    void Push(TVOVStackItem x) {
        if (FTop == kCapacity) Overflow();
        FItems[static_cast<std::size_t>(++FTop)] = x;
    }
    void Push(const void* p) { Push(reinterpret_cast<TVOVStackItem>(p)); }
    // Both or neither: a pair cut in half by an overflow would be read back as another pair.
    void PushPair(TVOVStackItem first, TVOVStackItem second) {
        if (FTop >= kCapacity - 1) Overflow();
        FItems[static_cast<std::size_t>(++FTop)] = first;
        FItems[static_cast<std::size_t>(++FTop)] = second;
    }
    // Raises the overflow now unless `count` more pushes fit, for a caller that must change
    // nothing when one of its pushes would fail.
    void Reserve(int count) const {
        if (FTop > kCapacity - count) Overflow();
    }
    TVOVStackItem Pop() {
        if (FTop == 0) Underflow();
        return FItems[static_cast<std::size_t>(FTop--)];
    }
    void* PopPointer() { return reinterpret_cast<void*>(Pop()); }
    TVOVStackItem Top() const {
        if (FTop == 0) Underflow();
        return FItems[static_cast<std::size_t>(FTop)];
    }
    TVOVStackItem GetItem(int i) const;
    // The top `count` items, the lowest first, for a caller that has checked Count() >= count.
    const TVOVStackItem* TopItems(int count) const { return FItems.data() + (FTop - count + 1); }
    // Drops the top `count` items, for a caller that has checked Count() >= count.
    void Drop(int count) { FTop -= count; }
    int Count() const { return FTop; }
    void Clear() { FTop = 0; }
    int IndexOf(TVOVStackItem x) const;
    void PushUnique(TVOVStackItem x);
    void Delete(TVOVStackItem x);

private:
    [[noreturn]] static void Overflow();
    [[noreturn]] static void Underflow();
    std::array<TVOVStackItem, kCapacity + 1> FItems{};
    int FTop = 0;
};

// A stack of values; grows in steps of 1024.
class TVOVVariantStack {
public:
    TVOVVariantStack();
    // Stores a copy on top; the reference stays valid until a push that grows the stack.
    Variant& Push(const Variant& v);
    void Pop();
    void Top(Variant& v) const;
    int Count() const { return FTop; }
    void Clear();

private:
    std::vector<Variant> FItems;
    int FTop = 0;
};
