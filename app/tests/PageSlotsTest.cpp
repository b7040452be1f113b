/*
 * Checks how page slots are handed out, given back and listed. A new page takes the slot closed
 * last if it is still free, otherwise the lowest free one, and the used slots are listed by
 * number.
 */
#include "app/PageSlots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Joined(const TPageSlots& slots) {
    std::string text;
    for (const std::string& slot : slots.UsedSlots()) text += (text.empty() ? "" : ",") + slot;
    return text;
}

// Opens a page the way a caller does: take the slot first, then report the page as made.
int Open(TPageSlots& slots) {
    int slot = slots.TakeSlot();
    slots.PageMade();
    return slot;
}

TEST(PageSlots, FillsFifteenSlotsInNumericOrder) {
    TPageSlots slots;
    for (int i = 0; i < TPageSlots::MaxPages; ++i) EXPECT_EQ(Open(slots), i);
    EXPECT_EQ(Joined(slots), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    // With all pages open the lowest free slot equals MaxPages, one past the last valid slot.
    EXPECT_EQ(slots.LowestFreeSlot(), 15);
}

TEST(PageSlots, ReusesTheSlotClosedLastThenTheLowestFree) {
    TPageSlots slots;
    for (int i = 0; i < 3; ++i) Open(slots);
    slots.PageClosed(0);
    slots.PageClosed(2);
    EXPECT_EQ(Open(slots), 2);
    EXPECT_EQ(Open(slots), 0);
    EXPECT_EQ(Open(slots), 3);
}

TEST(PageSlots, LongSequencePastNineKeepsNumericOrder) {
    TPageSlots slots;
    for (int i = 0; i < 13; ++i) Open(slots);
    slots.PageClosed(11);
    slots.PageClosed(3);
    slots.PageClosed(10);
    // Sorting as text would put 10 and 12 before 2.
    EXPECT_EQ(Joined(slots), "0,1,2,4,5,6,7,8,9,12");
    EXPECT_EQ(slots.LowestFreeSlot(), 3);
    // Only the latest closing is remembered: 11 was closed before 3 but returns after it, as the
    // lowest free.
    EXPECT_EQ(Open(slots), 10);  // the slot closed last
    EXPECT_EQ(Open(slots), 3);   // then the lowest free
    EXPECT_EQ(Open(slots), 11);
    EXPECT_EQ(Open(slots), 13);
    EXPECT_EQ(Joined(slots), "0,1,2,3,4,5,6,7,8,9,10,11,12,13");
}

TEST(PageSlots, ClosedSlotInUseAgainIsPassedOver) {
    TPageSlots slots;
    for (int i = 0; i < 3; ++i) Open(slots);
    slots.PageClosed(1);
    slots.ReleaseSlot(7);  // not listed: nothing happens
    EXPECT_EQ(Joined(slots), "0,2");
    EXPECT_EQ(Open(slots), 1);
    EXPECT_FALSE(slots.IsSlotUsed(3));
    EXPECT_TRUE(slots.IsSlotUsed(2));
}

// A suffix that is not wholly a number gives 0, so pts1a is not read as 1.
TEST(PageSlots, SlotOfSheetName) {
    const struct {
        const char* name;
        int slot;
    } cases[] = {{"pts0", 0}, {"pts7", 7}, {"pts14", 14}, {"pts", 0}, {"ptsx", 0}, {"pts1a", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(PageSlotOfSheet(c.name), c.slot) << c.name;
}

}  // namespace
