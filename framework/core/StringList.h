#pragma once
#include <string>
#include <vector>

#include "framework/core/Duplicates.h"
#include "framework/core/Method.h"
#include "framework/core/Strings.h"

class TStringList;
// Negative, zero or positive, as the line at index1 sorts before, with or after that at index2.
using TStringListSortCompare = int (*)(TStringList* list, int index1, int index2);

// The string list that keeps its lines and objects itself. A sorted list keeps its lines in the
// order of AnsiCompareText (case-insensitive, double-byte aware), finds them by binary search
// and treats a line equal to one it holds as Duplicates says. OnChanging fires before and
// OnChange after each change; between BeginUpdate and EndUpdate they fire once, at the start and
// at the end. The objects are not owned.
class TStringList : public TStrings {
    TESS_CLASS(TStringList)
public:
    ~TStringList() override;

    int Add(const std::string& s) override;
    void Clear() override;
    void Delete(int index) override;
    void Exchange(int index1, int index2) override;
    // Raises EStringListError on a sorted list.
    void Insert(int index, const std::string& s) override;
    // True when the line is there; `index` is where it is, or where it would go.
    virtual bool Find(const std::string& s, int& index) const;
    int IndexOf(const std::string& s) const override;
    // Sort and CustomSort do nothing on a list that is already Sorted.
    virtual void Sort();
    virtual void CustomSort(TStringListSortCompare compare);

    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }
    bool Sorted() const { return FSorted; }
    // Never below the count.
    void SetCapacity(int capacity) override;
    void SetSorted(bool sorted);

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    virtual void Changed();
    virtual void Changing();
    std::string Get(int index) const override;
    int GetCount() const override { return static_cast<int>(FList.size()); }
    TObject* GetObject(int index) const override;
    void Put(int index, const std::string& s) override;
    void PutObject(int index, TObject* object) override;
    int GetCapacity() const override { return FCapacity; }
    void SetUpdateState(bool updating) override;

private:
    struct TStringItem {
        std::string String;
        TObject* Object = nullptr;
    };

    void CheckIndex(int index) const;
    void InsertItem(int index, const std::string& s);
    void Grow();
    void QuickSort(int left, int right, TStringListSortCompare compare);

    std::vector<TStringItem> FList;
    int FCapacity = 0;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
};
