#pragma once
#include <cstdint>
#include <string_view>

// One entry of TheStringList: its text, a second string and three free words. A document holds
// millions of entries, so an entry keeps no heap block of its own while its text lies in its
// list's text store and its second string is empty (a loaded row); a changed entry owns one
// block with both strings, one after the other.
//
// Copies and moves always own their bytes, so no item outside a list ever shows bytes of a
// list's store; only the list itself moves entries that keep showing its store.
class TheStringItem {
public:
    TheStringItem() = default;
    explicit TheStringItem(std::string_view s) { SetString(s); }
    TheStringItem(const TheStringItem& other);
    TheStringItem(TheStringItem&& other);
    TheStringItem& operator=(const TheStringItem& other);
    TheStringItem& operator=(TheStringItem&& other);
    ~TheStringItem() { Release(); }

    // Valid until the entry or its list next changes.
    std::string_view String() const { return {FText, FLength}; }
    void SetString(std::string_view s) { Store(s, DataStr()); }
    std::string_view DataStr() const { return FOwned ? std::string_view(FText + FLength, FDataLength) : std::string_view(); }
    void SetDataStr(std::string_view s) {
        if (s != DataStr()) Store(String(), s);
    }

    std::intptr_t Data = 0;
    std::uint32_t Item = 0;
    std::uint32_t Item2 = 0;

private:
    friend class TheStringList;
    friend class TItemSlots;

    // Whether the text lies in the list's store.
    bool Stored() const { return FLength > 0 && !FOwned; }
    // Shows bytes of the list's store; the item owns no block.
    void ShowStored(std::string_view s) {
        FText = const_cast<char*>(s.data());
        FLength = static_cast<std::uint32_t>(s.size());
    }
    // Takes the other's fields as they are, leaving it empty; this item owns no block.
    void TakeFrom(TheStringItem& other) noexcept;
    void SwapWith(TheStringItem& other) noexcept;
    void Store(std::string_view s, std::string_view data);
    void Release() noexcept;

    char* FText = nullptr;
    std::uint32_t FLength = 0;
    std::uint32_t FDataLength : 31 = 0;
    std::uint32_t FOwned : 1 = 0;
};
