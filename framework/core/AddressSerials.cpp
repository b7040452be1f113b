#include "framework/core/AddressSerials.h"

#include <utility>

namespace {

constexpr std::size_t kFirstPlaces = 64;

}  // namespace

std::size_t TAddressSerials::Home(const void* address) const {
    // Objects are aligned, so the low bits say little; the multiply spreads the rest upwards.
    const auto bits = reinterpret_cast<std::uintptr_t>(address) >> 4;
    return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ULL >> 32) & (FEntries.size() - 1);
}

std::size_t TAddressSerials::PlaceOf(const void* address) const {
    const std::size_t mask = FEntries.size() - 1;
    std::size_t at = Home(address);
    while (FEntries[at].Address && FEntries[at].Address != address) at = (at + 1) & mask;
    return at;
}

void TAddressSerials::Insert(const void* address, std::uint64_t serial) {
    if ((FCount + 1) * 2 > FEntries.size()) Grow();
    TEntry& entry = FEntries[PlaceOf(address)];
    if (entry.Address) return;
    entry = {address, serial};
    ++FCount;
}

bool TAddressSerials::Erase(const void* address) {
    if (FCount == 0) return false;
    const std::size_t mask = FEntries.size() - 1;
    std::size_t hole = PlaceOf(address);
    if (!FEntries[hole].Address) return false;
    // Each entry after the hole up to the next free place moves into it unless its own place
    // lies after the hole (cyclically, up to where the entry is): a probe for it would stop early.
    for (std::size_t at = (hole + 1) & mask; FEntries[at].Address; at = (at + 1) & mask) {
        const std::size_t home = Home(FEntries[at].Address);
        const bool staysReachable = hole <= at ? hole < home && home <= at : hole < home || home <= at;
        if (staysReachable) continue;
        FEntries[hole] = FEntries[at];
        hole = at;
    }
    FEntries[hole] = TEntry{};
    --FCount;
    return true;
}

std::uint64_t TAddressSerials::Find(const void* address) const {
    if (FCount == 0) return 0;
    const TEntry& entry = FEntries[PlaceOf(address)];
    return entry.Address ? entry.Serial : 0;
}

bool TAddressSerials::Contains(const void* address) const {
    return FCount != 0 && FEntries[PlaceOf(address)].Address != nullptr;
}

void TAddressSerials::Grow() {
    std::vector<TEntry> old = std::exchange(FEntries, std::vector<TEntry>(FEntries.empty() ? kFirstPlaces : FEntries.size() * 2));
    for (const TEntry& entry : old)
        if (entry.Address) FEntries[PlaceOf(entry.Address)] = entry;
}
