// The table of live objects' serials against a map doing the same insertions and removals.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "framework/core/AddressSerials.h"

namespace {

// Addresses scattered at random (only compared, never read): at half load many share a home
// place, so probes run on, wrap round the end and removals move entries back.
std::vector<const void*> ScatteredAddresses(std::mt19937_64& random, std::size_t count) {
    std::vector<const void*> addresses;
    for (std::size_t i = 0; i < count; ++i)
        addresses.push_back(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(random() % (1ULL << 40) + 1) << 4));
    return addresses;
}

}  // namespace

TEST(AddressSerials, AgreesWithAMapThroughInsertionsAndRemovals) {
    std::mt19937_64 random(7);
    const std::vector<const void*> addresses = ScatteredAddresses(random, 4096);
    TAddressSerials table;
    std::unordered_map<const void*, std::uint64_t> expected;
    std::uint64_t serial = 1;
    for (int step = 0; step < 100000; ++step) {
        // Growth first, then as many removals as insertions, so the table fills and empties.
        const bool insert = step < 3000 || random() % 2 == 0;
        const void* address = addresses[random() % addresses.size()];
        if (insert) {
            table.Insert(address, serial);
            expected.emplace(address, serial);
            ++serial;
        } else {
            ASSERT_EQ(table.Erase(address), expected.erase(address) == 1) << "step " << step;
        }
        ASSERT_EQ(table.Size(), expected.size()) << "step " << step;
        if (step % 211 != 0) continue;
        for (const void* probe : addresses) {
            const auto found = expected.find(probe);
            ASSERT_EQ(table.Find(probe), found == expected.end() ? 0 : found->second) << "step " << step;
            ASSERT_EQ(table.Contains(probe), found != expected.end()) << "step " << step;
        }
    }
}

TEST(AddressSerials, AnAddressListedAgainKeepsItsFirstSerial) {
    int object = 0;
    TAddressSerials table;
    EXPECT_FALSE(table.Contains(&object));
    EXPECT_EQ(table.Find(&object), 0u);
    EXPECT_FALSE(table.Erase(&object));
    table.Insert(&object, 5);
    table.Insert(&object, 6);
    EXPECT_EQ(table.Find(&object), 5u);
    EXPECT_EQ(table.Size(), 1u);
    EXPECT_TRUE(table.Erase(&object));
    EXPECT_EQ(table.Size(), 0u);
}
