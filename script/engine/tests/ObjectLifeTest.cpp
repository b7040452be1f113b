#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "script/engine/ObjectHandleTable.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/tests/FakeValueEngine.h"

namespace {

constexpr std::uint64_t kIndexMask = TObjectHandleSlots::kIndexMask;
constexpr unsigned kIndexBits = TObjectHandleSlots::kIndexBits;

// A table of its own, so its counts are the test's alone.
struct TOwnTable {
    explicit TOwnTable(std::uint32_t mostUses = TObjectHandleTable::kMostUses) : Table(*Slots, mostUses) {}
    std::unique_ptr<TObjectHandleSlots> Slots = std::make_unique<TObjectHandleSlots>();
    TObjectHandleTable Table;
};

TEST(ObjectHandleTable, AHandleGivenBackIsNeverLiveAgainThoughItsSlotIsTaken) {
    TOwnTable own;
    TObjectHandleTable& table = own.Table;
    EXPECT_FALSE(table.Lives(0)) << "nothing taken yet";
    const std::uint64_t first = table.Take();
    const std::uint64_t second = table.Take();
    EXPECT_TRUE(table.Lives(first));
    EXPECT_TRUE(table.Lives(second));
    table.GiveBack(first);
    EXPECT_FALSE(table.Lives(first));
    const std::uint64_t again = table.Take();
    EXPECT_EQ(again & kIndexMask, first & kIndexMask) << "the slot freed last is taken first";
    EXPECT_NE(again, first);
    EXPECT_FALSE(table.Lives(first));
    EXPECT_TRUE(table.Lives(again));
    table.GiveBack(again);
    table.GiveBack(again);  // a second give-back changes nothing
    EXPECT_TRUE(table.Lives(second));
    EXPECT_EQ(table.Counts().Live, 1u);
    // Numbers never given out: no count, another slot's count, slots never made.
    for (std::uint64_t never : {std::uint64_t(0), second & kIndexMask, second + (std::uint64_t(5) << kIndexBits),
                                std::uint64_t(7), (std::uint64_t(1) << kIndexBits) | 5000, kIndexMask})
        EXPECT_FALSE(table.Lives(never)) << never;
}

// A slot whose count runs out is not taken again, so no handle is given out twice.
TEST(ObjectHandleTable, ASlotWhoseCountRunsOutIsRetired) {
    TOwnTable own(3);
    std::set<std::uint64_t> given;
    for (int i = 0; i < 10; ++i) {
        const std::uint64_t handle = own.Table.Take();
        EXPECT_TRUE(given.insert(handle).second) << "given twice: " << handle;
        own.Table.GiveBack(handle);
    }
    for (std::uint64_t handle : given) EXPECT_FALSE(own.Table.Lives(handle));
    const TObjectHandleTable::TCounts counts = own.Table.Counts();
    EXPECT_EQ(counts.Live, 0u);
    EXPECT_EQ(counts.Retired, 3u);
    EXPECT_EQ(counts.Slots, 4u);
}

// Handles taken and given back in batches: the table grows to the largest batch and no further,
// and handles in slots beyond its first segment are found as they are.
TEST(ObjectHandleTable, KeepsOnlyThePeakCountOfSlots) {
    TOwnTable own;
    const std::size_t batch = TObjectHandleSlots::kSegmentSlots + 100;
    std::vector<std::uint64_t> handles, old;
    for (int round = 0; round < 20; ++round) {
        for (std::size_t i = 0; i < batch; ++i) handles.push_back(own.Table.Take());
        for (std::uint64_t h : handles) ASSERT_TRUE(own.Table.Lives(h));
        for (std::uint64_t h : old) ASSERT_FALSE(own.Table.Lives(h));
        {
            TObjectHandleTable::TRelease release(own.Table);
            for (std::uint64_t h : handles) release.GiveBack(h);
        }
        old = std::move(handles);
        handles.clear();
    }
    const TObjectHandleTable::TCounts counts = own.Table.Counts();
    EXPECT_EQ(counts.Live, 0u);
    EXPECT_EQ(counts.Slots, batch);
}

// Makes `count` objects, keeps a value of each, destroys every third and makes `count / 2` more
// (which take the freed slots first); then checks every value: the destroyed ones stay destroyed,
// every other one is found as the object it was made from. Returns the number of failures.
int WalkOfObjectsMadeAndDestroyed(int count) {
    TFakeValueEngine engine;
    std::vector<std::unique_ptr<TFakeObject>> objects;
    std::vector<Variant> values;
    for (int i = 0; i < count; ++i) {
        objects.push_back(std::make_unique<TFakeObject>(&engine, TVOVObjectKind::Structure));
        values.push_back(ScriptObjectToVariant(objects.back().get()));
    }
    std::vector<TZOVOrovuzObject*> expected;
    for (int i = 0; i < count; ++i) {
        expected.push_back(i % 3 == 0 ? nullptr : objects[i].get());
        if (i % 3 == 0) objects[i].reset();
    }
    for (int i = 0; i < count / 2; ++i) {
        objects.push_back(std::make_unique<TFakeObject>(&engine, TVOVObjectKind::Structure));
        values.push_back(ScriptObjectToVariant(objects.back().get()));
        expected.push_back(objects.back().get());
    }
    int failures = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < values.size(); ++i)
            if (LiveScriptObject(values[i]) != expected[i]) ++failures;
    return failures;
}

// A value of a destroyed object whose slot or address a new object took: the value reads as
// destroyed, without reading the freed memory (the address checker would report that), and
// the new object is found through its own value.
TEST(ObjectLife, AValueOfADestroyedObjectStaysDestroyedWhenItsSlotOrAddressIsTaken) {
    TFakeValueEngine engine;
    auto first = std::make_unique<TFakeObject>(&engine, TVOVObjectKind::Structure);
    const Variant old = ScriptObjectToVariant(first.get());
    const std::uint64_t oldHandle = first->Handle();
    ASSERT_EQ(LiveScriptObject(old), first.get());
    first.reset();
    EXPECT_EQ(LiveScriptObject(old), nullptr);
    EXPECT_THROW(VariantToScriptObject(old), std::exception);
    auto second = std::make_unique<TFakeObject>(&engine, TVOVObjectKind::Structure);
    ASSERT_EQ(second->Handle() & kIndexMask, oldHandle & kIndexMask) << "the slot freed last is taken first";
    EXPECT_EQ(LiveScriptObject(old), nullptr);
    EXPECT_EQ(LiveScriptObject(ObjectValue(second.get(), oldHandle)), nullptr) << "the old value, had the heap given the address again";
    EXPECT_EQ(LiveScriptObject(ScriptObjectToVariant(second.get())), second.get());
}

TEST(ObjectLife, AWalkOverThousandsOfObjectsFindsEachAsItIs) { EXPECT_EQ(WalkOfObjectsMadeAndDestroyed(5000), 0); }

// Objects made and destroyed give their slots back: the table does not grow past the most that
// lived at once, and objects forgotten together before they are destroyed count once.
TEST(ObjectLife, ObjectsMadeAndDestroyedInALoopGiveTheirSlotsBack) {
    const TObjectHandleTable::TCounts before = ObjectHandles().Counts();
    TFakeValueEngine engine;
    for (int round = 0; round < 1000; ++round) {
        std::vector<std::unique_ptr<TFakeObject>> batch;
        for (int i = 0; i < 100; ++i) batch.push_back(std::make_unique<TFakeObject>(&engine, TVOVObjectKind::Structure));
        if (round % 2 == 0) {
            TLiveObjectsRelease release;
            for (auto& object : batch) release.Forget(*object);
        }
    }
    const TObjectHandleTable::TCounts after = ObjectHandles().Counts();
    EXPECT_EQ(after.Live, before.Live);
    EXPECT_LE(after.Slots, before.Slots + 100);
}

// Objects made, destroyed and looked up on two threads at once, each with its own engine; an
// object of one thread is found alive from the other, as long as it lives.
TEST(ObjectLife, ObjectsOfTwoThreadsAreEachFoundAsTheyAre) {
    int failures[2] = {-1, -1};
    std::thread one([&] { failures[0] = WalkOfObjectsMadeAndDestroyed(4000); });
    std::thread two([&] { failures[1] = WalkOfObjectsMadeAndDestroyed(4000); });
    one.join();
    two.join();
    EXPECT_EQ(failures[0], 0);
    EXPECT_EQ(failures[1], 0);

    TFakeValueEngine engine;
    std::unique_ptr<TFakeObject> made;
    std::thread([&] { made = std::make_unique<TFakeObject>(&engine, TVOVObjectKind::Structure); }).join();
    const Variant value = ScriptObjectToVariant(made.get());
    EXPECT_EQ(LiveScriptObject(value), made.get());
    std::thread([&] { made.reset(); }).join();
    EXPECT_EQ(LiveScriptObject(value), nullptr);
}

}  // namespace
