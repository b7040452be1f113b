#pragma once
#include <string>
#include <string_view>
#include <vector>

// The numbered slots 0-14 the main window's pages live in. Slot numbers are kept as decimal text
// in ascending numeric order, because a tab sheet's name carries its slot number as text and the
// settings dialog and scripts see the same list. A new page takes the slot closed last when it is
// still free, else the lowest free slot.
class TPageSlots {
public:
    static constexpr int MaxPages = 15;

    const std::vector<std::string>& UsedSlots() const { return FUsedSlots; }
    int NextSlot() const { return FNextSlot; }

    bool IsSlotUsed(int slot) const;
    // The first index whose entry is not that index's text: the list is sorted, so every slot
    // below it is in use.
    int LowestFreeSlot() const;
    // Takes the slot for a new page (NextSlot unless it is in use) and answers it.
    int TakeSlot();
    // After the new page is made: the next page takes the lowest free slot.
    void PageMade() { FNextSlot = LowestFreeSlot(); }
    // A page went away: its slot is free and the next page reuses it first.
    void ReleaseSlot(int slot);
    void PageClosed(int slot);

private:
    void SortSlotList();
    std::vector<std::string> FUsedSlots;
    int FNextSlot = 0;
};

// The slot number a tab sheet's name ("pts" + N) carries; 0 when no number follows the first
// three characters.
int PageSlotOfSheet(std::string_view sheetName);
