#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Method.h"
#include "framework/core/Strings.h"

// One entry of TheStringList: its text, a second string and three free words. A document holds
// millions of entries, so the two strings share one heap block (their lengths, then their bytes),
// and an entry whose strings are both empty has none: an entry is three words and two halves.
class TheStringItem {
public:
    TheStringItem() = default;
    explicit TheStringItem(std::string_view s) { SetString(s); }
    TheStringItem(const TheStringItem& other);
    TheStringItem(TheStringItem&& other) noexcept : Data(other.Data), Item(other.Item), Item2(other.Item2), FBlock(other.FBlock) {
        other.FBlock = nullptr;
    }
    TheStringItem& operator=(const TheStringItem& other);
    TheStringItem& operator=(TheStringItem&& other) noexcept;
    ~TheStringItem() { delete[] FBlock; }

    std::string_view String() const;
    void SetString(std::string_view s) { Store(s, DataStr()); }
    std::string_view DataStr() const;
    void SetDataStr(std::string_view s) {
        if (s != DataStr()) Store(String(), s);
    }

    std::intptr_t Data = 0;
    std::uint32_t Item = 0;
    std::uint32_t Item2 = 0;

private:
    struct Header {
        std::uint32_t Length;
        std::uint32_t DataLength;
    };
    Header Head() const;
    void Store(std::string_view s, std::string_view data);

    char* FBlock = nullptr;
};

// The string list at the bottom of the editor's text model: next to each line it keeps a second
// string and three words, which it reads and writes without notification, so the attributes of
// thousands of rows can be rewritten without a redraw in between. It keeps no objects, is never
// sorted and keeps no duplicate rule.
//
// The entries sit in one array with a gap where the last insertion or deletion took place, so
// a run of edits at one place of a long list moves no entries, and moving the gap elsewhere
// moves only the entries between the old and the new place. Capacity counts the slots of the
// array, the gap's included; the gap's slots hold no entry (they are raw storage).
class TheStringList : public TStrings {
    TESS_CLASS(TheStringList)
public:
    TheStringList() = default;
    ~TheStringList() override;

    int Add(const std::string& s) override;
    // Nothing, and no notification, when the list is already empty; frees the array.
    void Clear() override;
    void Delete(int index) override;
    void Exchange(int index1, int index2) override;
    // An index from 0 to Count (which appends).
    void Insert(int index, const std::string& s) override;
    // Never below the count.
    void SetCapacity(int capacity) override;

    // The extra fields; none of them notifies.
    std::intptr_t GetData(int index) const { return At(index).Data; }
    void PutData(int index, std::intptr_t data) { At(index).Data = data; }
    std::string GetDataStr(int index) const { return std::string(At(index).DataStr()); }
    void PutDataStr(int index, const std::string& s) { At(index).SetDataStr(s); }
    std::uint32_t GetItem(int index) const { return At(index).Item; }
    void PutItem(int index, std::uint32_t item) { At(index).Item = item; }
    std::uint32_t GetItem2(int index) const { return At(index).Item2; }
    void PutItem2(int index, std::uint32_t item) { At(index).Item2 = item; }
    // Swaps two whole entries without checks or notification; the caller keeps to the range.
    void ExchangeItems(int index1, int index2);
    // A whole entry, checked like the accessors above, without a copy and without notification;
    // a text model rewrites thousands of rows through it.
    TheStringItem& Entry(int index) { return At(index); }
    const TheStringItem& Entry(int index) const { return At(index); }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    std::string Get(int index) const override { return std::string(At(index).String()); }
    int GetCount() const override { return FCount; }
    int GetCapacity() const override { return FCapacity; }
    void Put(int index, const std::string& s) override;
    // Changing before the first level of an update, Changed after the last; silent in between.
    void SetUpdateState(bool updating) override;
    virtual void Changed();
    virtual void Changing();

    void Grow();
    // The unchecked insert.
    void InsertItem(int index, const std::string& s);

private:
    TheStringItem& At(int index);
    const TheStringItem& At(int index) const;
    // The slot of an entry: entries past the gap sit the gap's length further on.
    int Slot(int index) const { return index < FGapStart ? index : index + (FCapacity - FCount); }
    void MoveGapTo(int index);
    void CheckIndex(int index) const;

    void FreeItems();

    TheStringItem* FList = nullptr;
    int FCount = 0;
    int FCapacity = 0;
    int FGapStart = 0;
    int FUpdateCount = 0;
};
