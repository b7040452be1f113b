#include "editor/TheStringList.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {

// The array is malloc'ed so that growing it can use realloc: for a long list the C library then
// remaps the pages instead of copying millions of entries into freshly faulted memory. An entry
// is a heap pointer and plain words with no pointer into itself, so its bytes may move.
void Deallocate(TheStringItem* items) { std::free(items); }

TheStringItem* Reallocate(TheStringItem* items, int capacity) {
    void* moved = std::realloc(static_cast<void*>(items), static_cast<size_t>(capacity) * sizeof(TheStringItem));
    if (!moved) throw std::bad_alloc();
    return static_cast<TheStringItem*>(moved);
}

// Moves an entry into a raw slot, leaving its old slot raw.
void Relocate(TheStringItem* from, TheStringItem* to) {
    std::construct_at(to, std::move(*from));
    std::destroy_at(from);
}

}  // namespace

TheStringItem::TheStringItem(const TheStringItem& other) : Data(other.Data), Item(other.Item), Item2(other.Item2) {
    Store(other.String(), other.DataStr());
}

TheStringItem& TheStringItem::operator=(const TheStringItem& other) {
    if (this != &other) {
        Store(other.String(), other.DataStr());
        Data = other.Data;
        Item = other.Item;
        Item2 = other.Item2;
    }
    return *this;
}

TheStringItem& TheStringItem::operator=(TheStringItem&& other) noexcept {
    if (this != &other) {
        delete[] FBlock;
        FBlock = std::exchange(other.FBlock, nullptr);
        Data = other.Data;
        Item = other.Item;
        Item2 = other.Item2;
    }
    return *this;
}

TheStringItem::Header TheStringItem::Head() const {
    Header header;
    std::memcpy(&header, FBlock, sizeof header);
    return header;
}

std::string_view TheStringItem::String() const {
    if (!FBlock) return {};
    return {FBlock + sizeof(Header), Head().Length};
}

std::string_view TheStringItem::DataStr() const {
    if (!FBlock) return {};
    return {FBlock + sizeof(Header) + Head().Length, Head().DataLength};
}

void TheStringItem::Store(std::string_view s, std::string_view data) {
    char* block = nullptr;
    if (!s.empty() || !data.empty()) {
        block = new char[sizeof(Header) + s.size() + data.size()];
        const Header header{static_cast<std::uint32_t>(s.size()), static_cast<std::uint32_t>(data.size())};
        std::memcpy(block, &header, sizeof header);
        if (!s.empty()) std::memcpy(block + sizeof(Header), s.data(), s.size());
        if (!data.empty()) std::memcpy(block + sizeof(Header) + s.size(), data.data(), data.size());
    }
    delete[] FBlock;
    FBlock = block;
}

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
    for (int i = 0; i < FCount; ++i) std::destroy_at(&FList[Slot(i)]);
    Deallocate(FList);
    FList = nullptr;
    FCount = 0;
    FCapacity = 0;
    FGapStart = 0;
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
    MoveGapTo(index);
    std::construct_at(&FList[FGapStart], TheStringItem(s));
    ++FGapStart;
    ++FCount;
    Changed();
}

void TheStringList::Grow() {
    const int delta = FCapacity > 64 ? FCapacity / 4 : (FCapacity > 8 ? 16 : 4);
    SetCapacity(FCapacity + delta);
}

void TheStringList::Delete(int index) {
    CheckIndex(index);
    Changing();
    MoveGapTo(index);
    std::destroy_at(&FList[Slot(index)]);
    --FCount;  // the entry's slot is now the gap's last
    Changed();
}

void TheStringList::Clear() {
    if (FCount == 0) return;
    Changing();
    FreeItems();
    Changed();
}

void TheStringList::Put(int index, const std::string& s) {
    CheckIndex(index);
    Changing();
    FList[Slot(index)].SetString(s);
    Changed();
}

void TheStringList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    ExchangeItems(index1, index2);
    Changed();
}

void TheStringList::ExchangeItems(int index1, int index2) { std::swap(FList[Slot(index1)], FList[Slot(index2)]); }

// The new array holds the entries in order with the gap at its end.
void TheStringList::SetCapacity(int capacity) {
    if (capacity < FCount) Error(SListCapacityError, capacity);
    if (capacity == FCapacity) return;
    MoveGapTo(FCount);
    if (capacity == 0) {
        Deallocate(FList);
        FList = nullptr;
    } else {
        FList = Reallocate(FList, capacity);
    }
    FCapacity = capacity;
}

// Moves the entries between the gap and the index across the gap, so the gap starts at the
// index. Each entry goes into a raw slot of the gap and leaves its own slot raw.
void TheStringList::MoveGapTo(int index) {
    const int gap = FCapacity - FCount;
    if (gap > 0) {
        for (int i = FGapStart - 1; i >= index; --i) Relocate(&FList[i], &FList[i + gap]);
        for (int i = FGapStart; i < index; ++i) Relocate(&FList[i + gap], &FList[i]);
    }
    FGapStart = index;
}
