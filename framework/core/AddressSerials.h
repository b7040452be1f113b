#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Serial numbers by address, for the objects alive now. Objects are made and freed by the
// thousand (a script makes an array per call), so the entries lie in one open-addressed block
// rather than a node allocated for each: a place is found by probing on from the address's own,
// and a removal moves the entries after it back so that no probe meets a hole.
class TAddressSerials {
public:
    // Adds the address with its serial; an address listed already keeps the serial it has.
    void Insert(const void* address, std::uint64_t serial);
    // Removes the address; false when it is not listed.
    bool Erase(const void* address);
    // The address's serial, 0 when it is not listed.
    std::uint64_t Find(const void* address) const;
    bool Contains(const void* address) const;
    std::size_t Size() const { return FCount; }

private:
    struct TEntry {
        const void* Address = nullptr;  // null: a free place
        std::uint64_t Serial = 0;
    };
    std::size_t Home(const void* address) const;
    // The place holding the address, or the free place where a probe for it ends.
    std::size_t PlaceOf(const void* address) const;
    void Grow();

    std::vector<TEntry> FEntries;  // a power of two long, at most half of it used
    std::size_t FCount = 0;
};
