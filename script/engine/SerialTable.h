#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Objects by serial number in one array, open to the next free place on a collision: making and
// destroying an object takes no memory of its own here (a node-based map took one allocation per
// object, and a script may make hundreds of thousands). A null object marks a free place.
template <class T>
class TSerialTable {
public:
    T* Find(std::uint64_t serial) const {
        if (FCount == 0) return nullptr;
        for (std::size_t i = Home(serial);; i = Next(i)) {
            const TEntry& entry = FEntries[i];
            if (!entry.Object) return nullptr;
            if (entry.Serial == serial) return entry.Object;
        }
    }
    bool Contains(std::uint64_t serial) const { return Find(serial) != nullptr; }

    // Enters the object under the serial, in place of one entered before under it.
    void Put(std::uint64_t serial, T* object) {
        if ((FCount + 1) * 2 > FEntries.size()) Grow();
        std::size_t i = Home(serial);
        while (FEntries[i].Object && FEntries[i].Serial != serial) i = Next(i);
        if (!FEntries[i].Object) ++FCount;
        FEntries[i] = {serial, object};
    }

    void Erase(std::uint64_t serial) {
        if (FCount == 0) return;
        std::size_t hole = Home(serial);
        while (FEntries[hole].Serial != serial || !FEntries[hole].Object) {
            if (!FEntries[hole].Object) return;
            hole = Next(hole);
        }
        // Entries after the hole that would no longer be found past it move back into it.
        for (std::size_t i = Next(hole); FEntries[i].Object; i = Next(i)) {
            const std::size_t home = Home(FEntries[i].Serial);
            const bool reachable = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (reachable) continue;
            FEntries[hole] = FEntries[i];
            hole = i;
        }
        FEntries[hole] = {};
        if (--FCount == 0) FEntries = {};
    }

    std::size_t Count() const { return FCount; }

private:
    struct TEntry {
        std::uint64_t Serial = 0;
        T* Object = nullptr;
    };

    // Serials come in runs, and objects made in a row are mostly met in a row: a run takes places
    // side by side. The high bits folded in part serials that differ only there.
    std::size_t Home(std::uint64_t serial) const {
        return static_cast<std::size_t>(serial ^ (serial >> FBits)) & (FEntries.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (FEntries.size() - 1); }

    void Grow() {
        std::vector<TEntry> old = std::move(FEntries);
        const std::size_t size = old.empty() ? 16 : old.size() * 2;
        FEntries.assign(size, TEntry{});
        FBits = 0;
        for (std::size_t s = size; s > 1; s >>= 1) ++FBits;
        FCount = 0;
        for (const TEntry& entry : old)
            if (entry.Object) Put(entry.Serial, entry.Object);
    }

    std::vector<TEntry> FEntries;  // a power of two long, at most half full
    std::size_t FCount = 0;
    int FBits = 0;
};
