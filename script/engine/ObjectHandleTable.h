#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

// The handles of live script objects. A value holding an object carries the object's handle, and
// whether the object still lives is read from the handle's slot here, never from the object's
// memory, which goes back to the heap as soon as the object is destroyed.
//
// A handle is a slot index (low bits) and the count of the slot's uses (the bits above). A slot
// holds the handle of the object that has it, or, once that object is gone, that last handle
// marked free: a value of a destroyed object never matches, nor does one of an earlier object
// whose slot a newer object took. A slot whose count runs out is never used again, so no handle
// is ever given twice. Slots sit in segments that never move or go back while the table lives:
// a check is two reads without a lock, from any thread; taking and giving back a handle take the
// table's lock. The memory kept is the peak count of slots, in whole segments.

// The slots of a table: what a check reads. All null at first, so the process's slots are ready
// before any code runs and the program carries no image of them.
struct TObjectHandleSlots {
    static constexpr unsigned kIndexBits = 28;
    static constexpr unsigned kUseBits = 20;  // index and count fill the 48 bits a value has spare
    static constexpr std::uint64_t kIndexMask = (std::uint64_t(1) << kIndexBits) - 1;
    static constexpr unsigned kSegmentBits = 12;
    static constexpr std::uint32_t kSegmentSlots = std::uint32_t(1) << kSegmentBits;
    static constexpr std::uint32_t kOffsetMask = kSegmentSlots - 1;

    struct TSegment {
        std::atomic<std::uint64_t> Words[kSegmentSlots];
        // The next free slot after this one while it is free.
        std::uint32_t NextFree[kSegmentSlots];
    };

    // Whether the handle was taken and not given back. Any number that was never a handle is
    // not live either: slot 0 is the first one made and never holds 0 again, every other slot
    // made holds a count of at least 1, and slots not made yet are in no segment or hold 0.
    bool Lives(std::uint64_t handle) const {
        const auto index = static_cast<std::uint32_t>(handle & kIndexMask);
        const TSegment* segment = Segments[index >> kSegmentBits].load(std::memory_order_acquire);
        return segment && segment->Words[index & kOffsetMask].load(std::memory_order_acquire) == handle;
    }

    std::atomic<TSegment*> Segments[std::size_t(1) << (kIndexBits - kSegmentBits)]{};
};

class TObjectHandleTable {
public:
    static constexpr std::uint32_t kMostUses = (std::uint32_t(1) << TObjectHandleSlots::kUseBits) - 1;

    // `mostUses` below kMostUses lets a test see a slot run out.
    explicit TObjectHandleTable(TObjectHandleSlots& slots, std::uint32_t mostUses = kMostUses)
        : FSlots(slots), FMostUses(mostUses) {}
    ~TObjectHandleTable();
    TObjectHandleTable(const TObjectHandleTable&) = delete;
    TObjectHandleTable& operator=(const TObjectHandleTable&) = delete;

    // A new handle, live until given back. Raises std::bad_alloc when every index is taken.
    std::uint64_t Take();
    void GiveBack(std::uint64_t handle);
    bool Lives(std::uint64_t handle) const { return FSlots.Lives(handle); }

    struct TCounts {
        std::uint64_t Live = 0;     // handles taken and not given back
        std::uint64_t Slots = 0;    // slots made: the table's peak
        std::uint64_t Retired = 0;  // slots whose count ran out
    };
    TCounts Counts() const;

    // Gives back many handles under one hold of the lock; no handle is taken meanwhile.
    class TRelease {
    public:
        explicit TRelease(TObjectHandleTable& table) : FTable(table), FHold(table.FLock) {}
        void GiveBack(std::uint64_t handle) { FTable.GiveBackHeld(handle); }

    private:
        TObjectHandleTable& FTable;
        std::lock_guard<std::mutex> FHold;
    };

private:
    static constexpr std::uint32_t kNoSlot = ~std::uint32_t(0);
    // Set in a slot's word while no object has it; no handle has the bit.
    static constexpr std::uint64_t kFree = std::uint64_t(1) << 63;

    std::atomic<std::uint64_t>& WordOf(std::uint32_t index) const;
    std::uint32_t& NextFreeOf(std::uint32_t index);
    std::uint32_t MakeSlot();
    void GiveBackHeld(std::uint64_t handle);

    TObjectHandleSlots& FSlots;
    const std::uint32_t FMostUses;
    mutable std::mutex FLock;
    // The free slots, the one freed last first (its word is likely still in the cache).
    std::uint32_t FFirstFree = kNoSlot;
    std::uint32_t FSlotsMade = 0;
    std::uint64_t FLive = 0;
    std::uint64_t FRetired = 0;
};

// The slots and the table of every script object of the process.
extern constinit TObjectHandleSlots processObjectSlots;
TObjectHandleTable& ObjectHandles();

inline bool IsLiveObjectHandle(std::uint64_t handle) { return processObjectSlots.Lives(handle); }
