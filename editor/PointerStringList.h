#pragma once
#include <cstdint>

#include "framework/core/List.h"
#include "framework/core/StringList.h"

// An ordinary string list with the three per-entry words of TheStringList kept in pointer lists
// beside the lines. The words follow Add, Insert, Delete and Clear only: the list is not sorted,
// exchanged or moved while they are in use. A bad index raises the pointer list's error.
class TPointerStringList : public TStringList {
    TESS_CLASS(TPointerStringList)
public:
    TPointerStringList() = default;

    int Add(const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

    std::intptr_t GetData(int index) const { return reinterpret_cast<std::intptr_t>(FData.Get(index)); }
    void PutData(int index, std::intptr_t data) { FData.Put(index, reinterpret_cast<void*>(data)); }
    std::uint32_t GetItem(int index) const { return Word(FItem, index); }
    void PutItem(int index, std::uint32_t item) { FItem.Put(index, reinterpret_cast<void*>(std::uintptr_t{item})); }
    std::uint32_t GetItem2(int index) const { return Word(FItem2, index); }
    void PutItem2(int index, std::uint32_t item) { FItem2.Put(index, reinterpret_cast<void*>(std::uintptr_t{item})); }

private:
    static std::uint32_t Word(const TList& list, int index) {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(list.Get(index)));
    }

    TList FData;
    TList FItem;
    TList FItem2;
};
