/*
 * Keeps the rows in a gap buffer: the entries lie in FList in order, with one run of raw slots
 * among them that MoveGapTo carries to the place of an insertion or deletion. Appended rows show
 * bytes in the shared store FText, while changed ones own a block. When a stored row is changed or
 * deleted its bytes become dead; DropText adds them up, and CompactText copies the living ones to
 * a new store. Tally and Untally keep a running count as entries come, go or get another Item.
 */
#include "editor/TheStringList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "framework/core/ListErrors.h"

namespace {

// The store is copied afresh once this much of it is dead and the dead bytes outweigh the living.
constexpr std::size_t CompactionFloor = std::size_t{1} << 20;

}  // namespace

// ---- the entry

TheStringItem::TheStringItem(const TheStringItem& other) : Data(other.Data), Item(other.Item), Item2(other.Item2) {
    Store(other.String(), other.DataStr());
}

TheStringItem::TheStringItem(TheStringItem&& other) : Data(other.Data), Item(other.Item), Item2(other.Item2) {
    // Copying stored text allocates and can throw, so this constructor is not noexcept; the source
    // keeps its text in that case.
    if (other.FOwned) TakeFrom(other);
    else Store(other.String(), {});
}

TheStringItem& TheStringItem::operator=(const TheStringItem& other) {
    if (this != &other) {
        // Store comes first: if its allocation throws, the text and the three words are all
        // unchanged.
        Store(other.String(), other.DataStr());
        Data = other.Data;
        Item = other.Item;
        Item2 = other.Item2;
    }
    return *this;
}

TheStringItem& TheStringItem::operator=(TheStringItem&& other) {
    if (this != &other) {
        if (other.FOwned) {
            // TakeFrom overwrites FText without freeing it, so the old block must go first.
            Release();
            TakeFrom(other);
        } else {
            Store(other.String(), {});
        }
        // TakeFrom leaves the source's three words in place, so they can be read here on both
        // paths.
        Data = other.Data;
        Item = other.Item;
        Item2 = other.Item2;
    }
    return *this;
}

// Carries stored text over as a plain view, so swapping rows inside a list copies no bytes.
void TheStringItem::TakeFrom(TheStringItem& other) noexcept {
    Data = other.Data;
    Item = other.Item;
    Item2 = other.Item2;
    FText = std::exchange(other.FText, nullptr);
    FLength = std::exchange(other.FLength, 0);
    FDataLength = other.FDataLength;
    FOwned = other.FOwned;
    other.FDataLength = 0;
    other.FOwned = 0;
}

// `held` is empty again at the end, so its destructor frees nothing.
void TheStringItem::SwapWith(TheStringItem& other) noexcept {
    TheStringItem held;
    held.TakeFrom(*this);
    TakeFrom(other);
    other.TakeFrom(held);
}

void TheStringItem::Release() noexcept {
    if (FOwned) delete[] FText;
    FText = nullptr;
    FLength = 0;
    FDataLength = 0;
    FOwned = 0;
}

// Both strings in one new block; lengths beyond the entry's fields are refused, never cut.
void TheStringItem::Store(std::string_view s, std::string_view data) {
    if (s.size() > std::numeric_limits<std::uint32_t>::max() || data.size() > (std::uint32_t{1} << 31) - 1)
        throw std::length_error("a row of 4 GiB or more");
    char* block = nullptr;
    if (!s.empty() || !data.empty()) {
        // Text "abc" with data "xy" gives the block "abcxy" and the lengths 3 and 2.
        block = new char[s.size() + data.size()];
        if (!s.empty()) std::memcpy(block, s.data(), s.size());
        if (!data.empty()) std::memcpy(block + s.size(), data.data(), data.size());
    }
    // The old block goes only after the copying, since the arguments may lie in it: SetString
    // passes the entry's own DataStr.
    Release();
    FText = block;
    FLength = static_cast<std::uint32_t>(s.size());
    FDataLength = static_cast<std::uint32_t>(data.size());
    FOwned = block != nullptr;
}

// ---- the list

const TClassInfo& TheStringList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TheStringList>("TheStringList", &TStrings::StaticClass());
    return info;
}

// No handler is called while the list is torn down.
TheStringList::~TheStringList() {
    OnChange.Clear();
    OnChanging.Clear();
    FreeItems();
}

void TheStringList::FreeItems() {
    // Only the FCount living entries are destroyed; the slots of the gap are raw memory.
    for (int i = 0; i < FCount; ++i) std::destroy_at(&FList[Slot(i)]);
    FList.Resize(0, 0);
    FText.Clear();
    FDeadText = 0;
    FCount = 0;
    FCapacity = 0;
    FGapStart = 0;
    FCounted = 0;
}

// A count made under another mask or value is of no use now, so the rows are tallied from zero;
// later edits only adjust the result.
void TheStringList::CountItems(std::uint32_t mask, std::uint32_t value) {
    FCountMask = mask;
    FCountValue = value;
    FCounted = 0;
    for (int i = 0; i < FCount; ++i) Tally(FList[Slot(i)].Item);
}

void TheStringList::PutEntry(int index, const TheStringItem& item) {
    TheStringItem& entry = At(index);
    // Measured before the assignment, which ends the entry's use of the store. An entry assigned
    // to itself goes on showing its stored bytes, hence 0.
    const std::size_t dead = &entry != &item ? StoredBytes(entry) : 0;
    Untally(entry.Item);
    entry = item;
    Tally(entry.Item);
    DropText(dead);
}

void TheStringList::CheckIndex(int index) const {
    if (index < 0 || index >= FCount) Error(SListIndexError, index);
}

TheStringItem& TheStringList::At(int index) {
    CheckIndex(index);
    return FList[Slot(index)];
}

const TheStringItem& TheStringList::At(int index) const {
    CheckIndex(index);
    return FList[Slot(index)];
}

void TheStringList::Changed() {
    if (FUpdateCount == 0) OnChange(this);
}

void TheStringList::Changing() {
    if (FUpdateCount == 0) OnChanging(this);
}

void TheStringList::SetUpdateState(bool updating) {
    if (updating) {
        // Changing runs before the increment and Changed after the decrement, so only the
        // outermost update fires: two nested ones around ten Adds give one OnChanging and one
        // OnChange.
        Changing();
        ++FUpdateCount;
    } else {
        --FUpdateCount;
        Changed();
    }
}

int TheStringList::Add(const std::string& s) {
    const int index = FCount;
    InsertItem(index, s);
    return index;
}

void TheStringList::Insert(int index, const std::string& s) {
    if (index < 0 || index > FCount) Error(SListIndexError, index);
    InsertItem(index, s);
}

void TheStringList::InsertItem(int index, const std::string& s) {
    Changing();
    if (FCount == FCapacity) Grow();
    // Comes after Grow, which leaves the gap at the end of the list.
    MoveGapTo(index);
    TheStringItem& entry = *std::construct_at(&FList[FGapStart]);
    // FCount is still the old count, so this holds for an append. Such a row goes into the store;
    // a row inserted earlier in the list owns its block.
    if (index == FCount) entry.ShowStored(FText.Keep(s));
    else entry.SetString(s);
    Tally(entry.Item);
    ++FGapStart;
    ++FCount;
    Changed();
}

int TheStringList::AddStored(std::string_view text, std::uint32_t item) {
    Changing();
    if (FCount == FCapacity) Grow();
    MoveGapTo(FCount);
    TheStringItem& entry = *std::construct_at(&FList[FGapStart]);
    // Only the pointer is kept, so `text` must already lie in this list's store.
    entry.ShowStored(text);
    entry.Item = item;
    Tally(item);
    ++FGapStart;
    const int index = FCount++;
    Changed();
    return index;
}

// Changes the caller's rows too: afterwards each non-empty Text shows the list's new store.
void TheStringList::ReplaceRows(std::vector<TStoredRow>& rows) {
    if (rows.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) Error(SListCapacityError, FCapacity);
    const int count = static_cast<int>(rows.size());
    Changing();
    std::size_t total = 0;
    for (const TStoredRow& row : rows) total += row.Text.size();
    TRowTextStore fresh;
    // One reservation covers all the rows, so `to` can run through it from row to row.
    char* to = fresh.Reserve(total);
    for (TStoredRow& row : rows) {
        if (row.Text.empty()) continue;
        std::memcpy(to, row.Text.data(), row.Text.size());
        row.Text = {to, row.Text.size()};
        to += row.Text.size();
    }
    // SetCapacity moves the present entries, so it has to run before they are destroyed.
    if (count > FCapacity) SetCapacity(count);
    // The old entries go only now, since the rows may have shown their bytes.
    for (int i = 0; i < FCount; ++i) std::destroy_at(&FList[Slot(i)]);
    FCount = 0;
    FGapStart = 0;
    FCounted = 0;
    for (const TStoredRow& row : rows) {
        TheStringItem& entry = *std::construct_at(&FList[FCount++]);
        entry.ShowStored(row.Text);
        entry.Item = row.Item;
        entry.Item2 = row.Item2;
        Tally(row.Item);
    }
    FGapStart = FCount;
    // The entries already show bytes of `fresh`, so this relies on the store handing over its
    // memory without moving the bytes.
    FText = std::move(fresh);
    FDeadText = 0;
    Changed();
}

void TheStringList::Grow() {
    if (FCapacity == std::numeric_limits<int>::max()) Error(SListCapacityError, FCapacity);
    // From empty, the capacity runs 4, 8, 12, 28, 44, 60, 76, 95 and on by a quarter each time;
    // min keeps the sum within int.
    const int delta = FCapacity > 64 ? std::min(FCapacity / 4, std::numeric_limits<int>::max() - FCapacity)
                                     : (FCapacity > 8 ? 16 : 4);
    SetCapacity(FCapacity + delta);
}

// Owned text counts as 0, since it lies outside the store and Release frees it at once.
std::size_t TheStringList::StoredBytes(const TheStringItem& entry) { return entry.Stored() ? entry.String().size() : 0; }

// Call this only when no entry shows the bytes any more and FCount fits the gap, as CompactText
// walks the rows. With FText.Size() at 10 MiB, nothing is copied until more than 5 MiB is dead.
void TheStringList::DropText(std::size_t bytes) {
    FDeadText += bytes;
    if (FDeadText >= CompactionFloor && FDeadText > FText.Size() / 2) CompactText();
}

// Copies the living rows' stored bytes into a fresh store and frees the old one.
void TheStringList::CompactText() {
    TRowTextStore fresh;
    for (int i = 0; i < FCount; ++i) {
        TheStringItem& entry = FList[Slot(i)];
        // Moves the bytes, so views taken earlier from a stored row's String() end here; rows with
        // their own block are untouched.
        if (entry.Stored()) entry.ShowStored(fresh.Keep(entry.String()));
    }
    FText = std::move(fresh);
    FDeadText = 0;
}

void TheStringList::Delete(int index) {
    CheckIndex(index);
    Changing();
    // With capacity 8, 5 rows and index 2, the gap of 3 becomes slots 2 to 4 and the row lies in
    // slot 5; lowering FCount then widens the gap to slots 2 to 5.
    MoveGapTo(index);
    TheStringItem& entry = FList[Slot(index)];
    const std::size_t dead = StoredBytes(entry);
    Untally(entry.Item);
    std::destroy_at(&entry);
    --FCount;  // the entry's slot is now the gap's last
    DropText(dead);
    Changed();
}

void TheStringList::Clear() {
    // An empty list fires no event and keeps its capacity; otherwise FreeItems gives up the slots
    // as well.
    if (FCount == 0) return;
    Changing();
    FreeItems();
    Changed();
}

void TheStringList::Put(int index, const std::string& s) {
    CheckIndex(index);
    Changing();
    TheStringItem& entry = FList[Slot(index)];
    const std::size_t dead = StoredBytes(entry);
    // The row keeps its second string and its Item, so no tally is needed.
    entry.SetString(s);
    DropText(dead);
    Changed();
}

void TheStringList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    ExchangeItems(index1, index2);
    Changed();
}

// Checks no index and fires no event, which Exchange does around it. The same rows remain, so the
// tally stands.
void TheStringList::ExchangeItems(int index1, int index2) {
    if (index1 != index2) FList[Slot(index1)].SwapWith(FList[Slot(index2)]);
}

// The slots hold the entries in order with the gap at their end.
void TheStringList::SetCapacity(int capacity) {
    if (capacity < FCount) Error(SListCapacityError, capacity);
    if (capacity == FCapacity) return;
    // Resize is told only the number of entries, so they must fill slots 0 to FCount - 1 without a
    // break.
    MoveGapTo(FCount);
    FList.Resize(capacity, FCount);
    FCapacity = capacity;
}

// Moves the entries between the gap and the index across the gap, so the gap starts at the
// index. Each entry goes into a raw slot of the gap and leaves its own slot raw.
void TheStringList::MoveGapTo(int index) {
    const int gap = FCapacity - FCount;
    if (gap > 0) {
        // Goes downwards from the gap's edge so that each target slot is raw: with a gap of 3 at
        // slot 5 and index 3, slot 4 moves to 7, then 3 to 6, and the gap is slots 3 to 5.
        for (int i = FGapStart - 1; i >= index; --i) TItemSlots::Relocate(FList[i], FList[i + gap]);
        // The opposite move, upwards for the same reason; at most one of the two loops does
        // anything.
        for (int i = FGapStart; i < index; ++i) TItemSlots::Relocate(FList[i + gap], FList[i]);
    }
    // When the list is full there is nothing to move, and only the mark is set.
    FGapStart = index;
}
