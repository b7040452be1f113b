#pragma once
#include <string>
#include <vector>

#include "framework/core/Strings.h"
#include "framework/ui/WinControl.h"

// The message numbers of one kind of system list (list box or combo box).
struct TListMessages {
    UINT AddString, InsertString, DeleteString, ResetContent, GetCount, GetText, GetTextLen, GetItemData,
        SetItemData, GetCurSel, SetCurSel;
    LRESULT Error;
};
extern const TListMessages ListBoxMessages;
extern const TListMessages ComboBoxMessages;

// The items of a list box or combo box. While the control has a window they live in it (so the
// system sorts them and keeps the selection in step as items come and go); before the window
// is made and between re-creations they are kept here, with the selected index, and follow the
// same rules. The list box and the combo box each name their own kind.
class TListControlItems : public TStrings {
public:
    TListControlItems(TWinControl* control, const TListMessages& messages) : FControl(control), FMessages(&messages) {}

    int Add(const std::string& s) override;
    void Clear() override;
    void Delete(int index) override;
    void Insert(int index, const std::string& s) override;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    // The selected index as the items know it (single selection).
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Puts the kept items into the new window, and takes them back before it goes.
    void MoveToWindow();
    void MoveFromWindow();

protected:
    std::string Get(int index) const override;
    int GetCount() const override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;

private:
    bool Live() const { return FControl && FControl->HandleAllocated(); }
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) const;
    void CheckIndex(int index) const;
    int InsertKept(int index, const std::string& s);
    void Changed();

    struct TItem {
        std::string Text;
        TObject* Object = nullptr;
    };
    TWinControl* FControl = nullptr;
    const TListMessages* FMessages = nullptr;
    std::vector<TItem> FKept;
    int FKeptIndex = -1;
    bool FSorted = false;
};

// The items of a list box.
class TListBoxStrings : public TListControlItems {
    TESS_CLASS(TListBoxStrings)
public:
    explicit TListBoxStrings(TWinControl* listBox = nullptr) : TListControlItems(listBox, ListBoxMessages) {}
};

// The items of a combo box.
class TCustomComboBoxStrings : public TListControlItems {
    TESS_CLASS(TCustomComboBoxStrings)
public:
    explicit TCustomComboBoxStrings(TWinControl* comboBox = nullptr) : TListControlItems(comboBox, ComboBoxMessages) {}
};

class TComboBoxStrings : public TCustomComboBoxStrings {
    TESS_CLASS(TComboBoxStrings)
public:
    explicit TComboBoxStrings(TWinControl* comboBox = nullptr) : TCustomComboBoxStrings(comboBox) {}
};
