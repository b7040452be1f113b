#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ItemSlots.h"
#include "editor/RowTextStore.h"
#include "editor/TheStringItem.h"

#include "framework/core/Method.h"
#include "framework/core/Strings.h"

// The string list at the bottom of the editor's text model: next to each line it keeps a second
// string and three words, which it reads and writes without notification, so the attributes of
// thousands of rows can be rewritten without a redraw in between. It keeps no objects, is never
// sorted and keeps no duplicate rule.
//
// The entries sit in one row of slots (TItemSlots) with a gap where the last insertion or
// deletion took place, so a run of edits at one place of a long list moves no entries, and
// moving the gap elsewhere moves only the entries between the old and the new place. Capacity
// counts the slots, the gap's included; the gap's slots hold no entry (they are raw storage).
//
// Rows appended at the end (a text being built or loaded) keep their text in the list's text
// store rather than a heap block each; a row inserted before the end (an edit: such rows come
// and go) or changed owns its bytes. When the bytes of deleted and changed rows come to
// outweigh the living ones, the list copies its rows into a fresh store, so a list used as a
// queue does not grow without end (the String views of its entries are valid only until the
// list next changes).
//
// The list keeps a count of the entries whose first attribute word matches a pattern a
// descendant sets (the row model counts the rows that end a line), so the count is known at once
// however long the list. The first word is therefore written only through PutItem, PutEntry and
// the list's own adders; a caller holding a mutable Entry leaves its Item alone.
// A row as ReplaceRows takes it: its text and its two attribute words.
struct TStoredRow {
    std::string_view Text;
    std::uint32_t Item = 0;
    std::uint32_t Item2 = 0;
};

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
    void PutItem(int index, std::uint32_t item) {
        TheStringItem& entry = At(index);
        Untally(entry.Item);
        entry.Item = item;
        Tally(item);
    }
    std::uint32_t GetItem2(int index) const { return At(index).Item2; }
    void PutItem2(int index, std::uint32_t item) { At(index).Item2 = item; }
    // Swaps two whole entries without checks or notification; the caller keeps to the range.
    void ExchangeItems(int index1, int index2);
    // A whole entry, checked like the accessors above, without a copy and without notification;
    // a text model rewrites thousands of rows through it.
    TheStringItem& Entry(int index) { return At(index); }
    const TheStringItem& Entry(int index) const { return At(index); }
    // Copies a whole entry (its strings and all three words) over an entry of the list.
    void PutEntry(int index, const TheStringItem& item);
    // How many entries have a first word that matches the pattern CountItems set.
    int CountedItems() const { return FCounted; }

    // The bytes of the text store, the dead ones included.
    std::size_t StoredTextSize() const { return FText.Size(); }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    // Sets the pattern of the kept count: the entries whose Item, under the mask, equals the
    // value. Counts the entries already there.
    void CountItems(std::uint32_t mask, std::uint32_t value);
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
    // Room in the text store for `size` bytes that rows added by AddStored may show: a loader
    // reads a whole text there, and its rows then cost no allocation and no copy each.
    char* ReserveText(std::size_t size) { return FText.Reserve(size); }
    // Room in the text store for `size` bytes that rows added by AddStored may show, after the
    // bytes stored last: texts added a piece at a time share the store's growing blocks.
    char* TextRoom(std::size_t size) { return FText.Room(size); }
    // Keeps a whole text in the store without copying it, for rows added by AddStored.
    std::string_view AdoptText(std::string&& text) { return FText.Adopt(std::move(text)); }
    // Appends an entry showing bytes of ReserveText, with its first attribute word, notifying
    // like Add.
    int AddStored(std::string_view text, std::uint32_t item);
    // Puts the rows in place of every entry, notifying like one change. Their texts are copied
    // into one fresh block of the text store (no heap block per row), so they may show the bytes
    // of the entries they replace; afterwards each row's Text shows the store.
    void ReplaceRows(std::vector<TStoredRow>& rows);

private:
    TheStringItem& At(int index);
    const TheStringItem& At(int index) const;
    // The slot of an entry: entries past the gap sit the gap's length further on.
    int Slot(int index) const { return index < FGapStart ? index : index + (FCapacity - FCount); }
    void MoveGapTo(int index);
    void CheckIndex(int index) const;

    void FreeItems();
    bool Counts(std::uint32_t item) const { return (item & FCountMask) == FCountValue; }
    void Tally(std::uint32_t item) { FCounted += Counts(item) ? 1 : 0; }
    void Untally(std::uint32_t item) { FCounted -= Counts(item) ? 1 : 0; }
    static std::size_t StoredBytes(const TheStringItem& entry);
    // Counts bytes of the store no entry shows any more; copies the store afresh when they
    // outweigh the living ones.
    void DropText(std::size_t bytes);
    void CompactText();

    TItemSlots FList;
    TRowTextStore FText;
    std::size_t FDeadText = 0;  // bytes of the store no entry shows
    int FCount = 0;
    int FCapacity = 0;
    int FGapStart = 0;
    int FUpdateCount = 0;
    // Without a pattern no entry counts (nothing masked by 0 equals 1).
    std::uint32_t FCountMask = 0;
    std::uint32_t FCountValue = 1;
    int FCounted = 0;
};
