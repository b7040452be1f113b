#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

// Objects by serial number, in pages of consecutive serials: serials are handed out in order, so
// the objects made in a row fill one page after another, and entering one is a store into the
// current page. Nothing is ever moved or rehashed as the table grows (a script may make hundreds
// of thousands of objects, and a growing open table re-entered and zero-filled all of them at
// each doubling); a page goes as soon as the last object in it does. An object that outlives its
// neighbours keeps its page (a few kilobytes) alive.
template <class T>
class TSerialTable {
public:
    T* Find(std::uint64_t serial) const {
        const TPage* page = PageOf(serial >> kPageBits);
        return page ? page->Objects[serial & kPageMask] : nullptr;
    }
    bool Contains(std::uint64_t serial) const { return Find(serial) != nullptr; }

    // Enters the object under the serial, in place of one entered before under it.
    void Put(std::uint64_t serial, T* object) {
        if (!object) return Erase(serial);
        TPage& page = MakePage(serial >> kPageBits);
        T*& place = page.Objects[serial & kPageMask];
        if (!place) {
            ++page.Count;
            ++FCount;
        }
        place = object;
    }

    void Erase(std::uint64_t serial) {
        const std::uint64_t number = serial >> kPageBits;
        TPage* page = Visit(number);
        if (!page) return;
        T*& place = page->Objects[serial & kPageMask];
        if (!place) return;
        place = nullptr;
        --FCount;
        if (--page->Count == 0) DropPage(number);
    }

    std::size_t Count() const { return FCount; }

private:
    // 4 KB of places a page: one page more is what an object alone among the dead keeps.
    static constexpr int kPageBits = 9;
    static constexpr std::uint64_t kPageMask = (std::uint64_t(1) << kPageBits) - 1;

    struct TPage {
        T* Objects[std::size_t(1) << kPageBits] = {};
        std::size_t Count = 0;
    };

    TPage* PageOf(std::uint64_t number) const {
        if (FLast && FLastNumber == number) return FLast;
        const auto found = FPages.find(number);
        return found == FPages.end() ? nullptr : found->second.get();
    }

    // The page, which the next entries and removals most likely reach too (objects are mostly
    // made and destroyed in runs of serials).
    TPage* Visit(std::uint64_t number) {
        TPage* page = PageOf(number);
        if (page) {
            FLast = page;
            FLastNumber = number;
        }
        return page;
    }

    TPage& MakePage(std::uint64_t number) {
        if (TPage* page = Visit(number)) return *page;
        auto& page = FPages[number];
        page = std::make_unique<TPage>();
        FLast = page.get();
        FLastNumber = number;
        return *page;
    }

    void DropPage(std::uint64_t number) {
        if (FLastNumber == number) FLast = nullptr;
        FPages.erase(number);
    }

    std::unordered_map<std::uint64_t, std::unique_ptr<TPage>> FPages;
    TPage* FLast = nullptr;  // the page visited last: the next serials go there
    std::uint64_t FLastNumber = 0;
    std::size_t FCount = 0;
};
