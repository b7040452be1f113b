/*
 * Implements one string list with two stores: the FKept vector while there is no window, and the
 * window itself while there is one. Live() picks the store in the item operations, and the window
 * messages come from a table, so list box and combo box share the code. MoveToWindow and
 * MoveFromWindow change stores and must run while the window exists. The kept store imitates the
 * system's sorting and its shifting of the selected index. Changes to the items end in Changed,
 * which sends CM_CHANGED to the control.
 */
#include "framework/ui/ListControlItems.h"

#include "framework/base/Exception.h"
#include "framework/core/StringRoutines.h"

// The entries are matched to the fields of TListMessages by position alone. All but the last are
// of the same type, so a swapped pair would compile and send the wrong message.
const TListMessages ListBoxMessages = {LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT,
                                       LB_GETCOUNT,  LB_GETTEXT,      LB_GETTEXTLEN,   LB_GETITEMDATA,
                                       LB_SETITEMDATA, LB_GETCURSEL,  LB_SETCURSEL,    LB_ERR};
const TListMessages ComboBoxMessages = {CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT,
                                        CB_GETCOUNT,  CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_GETITEMDATA,
                                        CB_SETITEMDATA, CB_GETCURSEL,  CB_SETCURSEL,    CB_ERR};

// TStrings is registered as the parent because TListControlItems, the C++ base, has no class info.
const TClassInfo& TListBoxStrings::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TListBoxStrings>("TListBoxStrings", &TStrings::StaticClass());
    return info;
}

const TClassInfo& TCustomComboBoxStrings::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TCustomComboBoxStrings>("TCustomComboBoxStrings", &TStrings::StaticClass());
    return info;
}

const TClassInfo& TComboBoxStrings::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TComboBoxStrings>("TComboBoxStrings", &TCustomComboBoxStrings::StaticClass());
    return info;
}

LRESULT TListControlItems::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(FControl->Handle(), msg, wParam, lParam);
}

void TListControlItems::CheckIndex(int index) const {
    if (index < 0 || index >= GetCount()) Error("List index out of bounds (%d)", index);
}

void TListControlItems::Changed() {
    if (FControl) FControl->Perform(CM_CHANGED, 0, 0);
}

int TListControlItems::GetCount() const {
    if (!Live()) return static_cast<int>(FKept.size());
    return static_cast<int>(Send(FMessages->GetCount, 0, 0));
}

std::string TListControlItems::Get(int index) const {
    CheckIndex(index);
    if (!Live()) return FKept[static_cast<std::size_t>(index)].Text;
    const LRESULT length = Send(FMessages->GetTextLen, static_cast<WPARAM>(index), 0);
    if (length == FMessages->Error) Error("List index out of bounds (%d)", index);
    // The message writes a terminating zero too, hence one extra byte: "abc" needs 4. The resize
    // below cuts the text to the length really copied, or to nothing on an error.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT got = Send(FMessages->GetText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return text;
}

TObject* TListControlItems::GetObject(int index) const {
    CheckIndex(index);
    if (!Live()) return FKept[static_cast<std::size_t>(index)].Object;
    return reinterpret_cast<TObject*>(Send(FMessages->GetItemData, static_cast<WPARAM>(index), 0));
}

void TListControlItems::PutObject(int index, TObject* object) {
    CheckIndex(index);
    if (!Live()) {
        FKept[static_cast<std::size_t>(index)].Object = object;
        return;
    }
    Send(FMessages->SetItemData, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(object));
}

// A sorted list puts a new item where it sorts, after the equal ones, as the system list does.
int TListControlItems::InsertKept(int index, const std::string& s) {
    if (FSorted) {
        index = 0;
        // Sorting {"a", "c"} with a new "b" stops at index 1. The <= moves past equal texts.
        while (index < static_cast<int>(FKept.size()) && AnsiCompareText(FKept[static_cast<std::size_t>(index)].Text, s) <= 0)
            ++index;
    }
    FKept.insert(FKept.begin() + index, TItem{s, nullptr});
    // The selection follows its item: with item 1 selected, an insert at 1 or before makes it 2.
    // An index of -1 stays, as the insert position is at least 0.
    if (FKeptIndex >= index) ++FKeptIndex;
    return index;
}

int TListControlItems::Add(const std::string& s) {
    int index;
    if (!Live()) {
        index = InsertKept(static_cast<int>(FKept.size()), s);
    } else {
        const LRESULT result = Send(FMessages->AddString, 0, reinterpret_cast<LPARAM>(s.c_str()));
        // Both system errors, LB_ERR (-1) and LB_ERRSPACE (-2), are negative. Changed is not
        // reached when the add fails.
        if (result < 0) throw Exception("Cannot add an item to the list");
        index = static_cast<int>(result);
    }
    Changed();
    return index;
}

void TListControlItems::Insert(int index, const std::string& s) {
    // An index equal to the count is allowed and appends, which is why CheckIndex is not used
    // here.
    if (index < 0 || index > GetCount()) Error("List index out of bounds (%d)", index);
    if (!Live()) {
        InsertKept(index, s);
    } else {
        // The system's sorted list ignores the position only for AddString.
        const UINT msg = FSorted ? FMessages->AddString : FMessages->InsertString;
        if (Send(msg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.c_str())) < 0)
            throw Exception("Cannot add an item to the list");
    }
    Changed();
}

void TListControlItems::Delete(int index) {
    CheckIndex(index);
    if (!Live()) {
        FKept.erase(FKept.begin() + index);
        // With item 3 selected, deleting 1 makes the index 2, deleting 3 clears it and deleting 4
        // leaves it.
        if (FKeptIndex == index) FKeptIndex = -1;
        else if (FKeptIndex > index) --FKeptIndex;
    } else {
        Send(FMessages->DeleteString, static_cast<WPARAM>(index), 0);
    }
    Changed();
}

void TListControlItems::Clear() {
    if (!Live()) {
        FKept.clear();
        FKeptIndex = -1;
    } else {
        Send(FMessages->ResetContent, 0, 0);
    }
    Changed();
}

void TListControlItems::SetSorted(bool value) {
    if (value == FSorted) return;
    FSorted = value;
    // Turning sorting off keeps the present order, and a live window is sorted when it is
    // re-created.
    if (!value || Live() || FKept.empty()) return;
    std::vector<TItem> items;
    items.swap(FKept);
    const int oldIndex = FKeptIndex;
    FKeptIndex = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int at = InsertKept(static_cast<int>(FKept.size()), items[i].Text);
        FKept[static_cast<std::size_t>(at)].Object = items[i].Object;
        // From here on InsertKept keeps the index right. For "c" (selected) and "a", "c" goes in
        // at 0 and the index becomes 0; "a" then goes in before it and the index becomes 1.
        if (static_cast<int>(i) == oldIndex) FKeptIndex = at;
    }
}

int TListControlItems::ItemIndex() const {
    if (!Live()) return FKeptIndex;
    const LRESULT result = Send(FMessages->GetCurSel, 0, 0);
    return result == FMessages->Error ? -1 : static_cast<int>(result);
}

void TListControlItems::SetItemIndex(int index) {
    if (!Live()) {
        // An index out of range clears the kept selection instead of raising an error.
        FKeptIndex = index >= 0 && index < static_cast<int>(FKept.size()) ? index : -1;
        return;
    }
    Send(FMessages->SetCurSel, static_cast<WPARAM>(index), 0);
}

void TListControlItems::MoveToWindow() {
    std::vector<TItem> items;
    items.swap(FKept);
    const int index = FKeptIndex;
    FKeptIndex = -1;
    Send(FMessages->ResetContent, 0, 0);
    for (const TItem& item : items) {
        const UINT msg = FSorted ? FMessages->AddString : FMessages->InsertString;
        // Position -1 appends with InsertString and is ignored by AddString. The object is then
        // attached at the returned position, as a sorted window may have put the item elsewhere.
        const LRESULT at = Send(msg, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item.Text.c_str()));
        if (at >= 0) Send(FMessages->SetItemData, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(item.Object));
    }
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    // The system may have sorted the items: the selection follows its item.
    const TItem& selected = items[static_cast<std::size_t>(index)];
    int at = index;
    if (FSorted)
        for (int i = 0; i < GetCount(); ++i)
            if (Get(i) == selected.Text && GetObject(i) == selected.Object) {
                at = i;
                break;
            }
    Send(FMessages->SetCurSel, static_cast<WPARAM>(at), 0);
}

// Everything is read into a local list before the swap, so an error halfway leaves the kept items
// as they were.
void TListControlItems::MoveFromWindow() {
    std::vector<TItem> items;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) items.push_back({Get(i), GetObject(i)});
    const int index = ItemIndex();
    FKept.swap(items);
    FKeptIndex = index;
}
