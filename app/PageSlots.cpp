/*
 * Hands out page slot numbers from a sorted list of those in use plus one preferred next slot.
 * TakeSlot leaves the preference on the slot it has just given; PageMade then moves it to the
 * lowest gap, while PageClosed points it at the slot just freed.
 */
#include "app/PageSlots.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

int SlotValue(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

bool TPageSlots::IsSlotUsed(int slot) const {
    return std::find(FUsedSlots.begin(), FUsedSlots.end(), std::to_string(slot)) != FUsedSlots.end();
}

// Relies on the sorted order: with "0", "1", "3" held, index 2 is the first mismatch, so 2 is
// free. Without a gap the answer is the list's length.
int TPageSlots::LowestFreeSlot() const {
    for (std::size_t i = 0; i < FUsedSlots.size(); ++i)
        if (FUsedSlots[i] != std::to_string(i)) return static_cast<int>(i);
    return static_cast<int>(FUsedSlots.size());
}

int TPageSlots::TakeSlot() {
    if (IsSlotUsed(FNextSlot)) FNextSlot = LowestFreeSlot();
    FUsedSlots.push_back(std::to_string(FNextSlot));
    SortSlotList();
    return FNextSlot;
}

void TPageSlots::ReleaseSlot(int slot) {
    auto found = std::find(FUsedSlots.begin(), FUsedSlots.end(), std::to_string(slot));
    if (found == FUsedSlots.end()) return;
    FUsedSlots.erase(found);
    SortSlotList();
}

void TPageSlots::PageClosed(int slot) {
    ReleaseSlot(slot);
    FNextSlot = slot;
}

// Compares numbers, since as text "10" would come before "2" and LowestFreeSlot would see a false
// gap.
void TPageSlots::SortSlotList() {
    for (std::size_t i = 0; i < FUsedSlots.size(); ++i)
        for (std::size_t j = i + 1; j < FUsedSlots.size(); ++j)
            if (SlotValue(FUsedSlots[i]) >= SlotValue(FUsedSlots[j])) std::swap(FUsedSlots[i], FUsedSlots[j]);
}

// The whole rest must be digits: "pts12" gives 12, "pts1x" gives 0, the same answer as for slot 0.
int PageSlotOfSheet(std::string_view sheetName) {
    if (sheetName.size() <= 3) return 0;
    std::string_view digits = sheetName.substr(3);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}
