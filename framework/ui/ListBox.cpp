/*
 * Maps the properties of a list box onto a Windows LISTBOX window and answers questions about
 * selection and position. Properties that become window styles are stored first, and RecreateWnd
 * then has the window built again through CreateParams and CreateWnd. On the way DestroyWnd saves
 * a multiple selection in FKeptSelection while the base class saves the items, and CreateWnd puts
 * both back, items first. Selection code branches on FMultiSelect and HandleAllocated, because
 * without a window the answers come from the kept values.
 */
#include "framework/ui/ListBox.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/GdiObjects.h"

// The numbers that end the entries match the values a new list box starts with, such as 16 for
// ItemHeight, -1 for ItemIndex and 1 for ExtendedSelect. Change them together with the member
// initialisers.
const TClassInfo& TCustomListBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle, 1),
        Property<&TCustomListBox::Columns, &TCustomListBox::SetColumns>("Columns", TypeInfos::Integer, 0),
        Property<&TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect>("ExtendedSelect", TypeInfos::Boolean, 1),
        Property<&TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight>("IntegralHeight", TypeInfos::Boolean, 0),
        Property<&TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight>("ItemHeight", TypeInfos::Integer, 16),
        Property<&TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex>("ItemIndex", TypeInfos::Integer, -1),
        Property<&TCustomListBox::Items, &TCustomListBox::SetItems>("Items", TypeInfos::Strings),
        Property<&TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect>("MultiSelect", TypeInfos::Boolean, 0),
        Property<&TCustomListBox::Sorted, &TCustomListBox::SetSorted>("Sorted", TypeInfos::Boolean, 0),
        Property<&TCustomListBox::Style, &TCustomListBox::SetStyle>("Style", TypeInfos::ListBoxStyle, 0),
        Property<&TCustomListBox::OnDrawItem, &TCustomListBox::OnDrawItem>("OnDrawItem", TypeInfos::DrawItemEvent),
        Property<&TCustomListBox::OnMeasureItem, &TCustomListBox::OnMeasureItem>("OnMeasureItem", TypeInfos::MeasureItemEvent),
    };
    // The registered parent is TWinControl although the C++ base is TListControl, which declares
    // no class info of its own.
    static const TClassInfo info = ClassInfoOf<TCustomListBox>("TCustomListBox", &TWinControl::StaticClass(), props);
    return info;
}

const TClassInfo& TListBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TListBox>("TListBox", &TCustomListBox::StaticClass());
    return info;
}

// The strings object is made before the TWinControl part exists. That works because its
// constructor just stores the pointer and doesn't call through it.
TCustomListBox::TCustomListBox(TComponent* owner)
    : TListControl(owner, std::make_unique<TListBoxStrings>(this)) {
    // The system reports selection changes; those are the list's clicks.
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csClickEvents, TControlStyleFlag::csCaptureMouse});
    SetBounds(0, 0, 121, 97);
}

// The window is destroyed here, while virtual calls still reach this class's DestroyWnd and FItems
// is still alive. Destroying comes first so that DestroyWnd finds csDestroying and skips saving a
// selection nobody will restore.
TCustomListBox::~TCustomListBox() {
    Destroying();
    DestroyHandle();
}

void TCustomListBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, "LISTBOX");
    // LBS_HASSTRINGS makes the window keep the texts even when the program draws the items, so
    // they can still be read back and sorted. LBS_NOTIFY is what makes the window send the
    // LBN_SELCHANGE that CNCommand waits for.
    params.Style |= LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | LBS_USETABSTOPS;
    if (Sorted()) params.Style |= LBS_SORT;
    // ExtendedSelect counts only together with MultiSelect. With the defaults (true and false)
    // neither style is set and the list selects one item.
    if (FMultiSelect) params.Style |= FExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    if (FColumns > 0) params.Style |= LBS_MULTICOLUMN | WS_HSCROLL;
    if (!FIntegralHeight) params.Style |= LBS_NOINTEGRALHEIGHT;
    if (FStyle == TListBoxStyle::lbOwnerDrawFixed) params.Style |= LBS_OWNERDRAWFIXED;
    if (FStyle == TListBoxStyle::lbOwnerDrawVariable) params.Style |= LBS_OWNERDRAWVARIABLE;
    if (FBorderStyle == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::CreateWnd() {
    TListControl::CreateWnd();
    // One height serves every row in this style. Rows of lbOwnerDrawVariable are measured one at a
    // time through CNMeasureItem instead.
    if (FStyle == TListBoxStyle::lbOwnerDrawFixed) SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, FItemHeight);
    // The test for a positive count also guards the division. A width of 121 with 3 columns gives
    // columns of 40 pixels.
    if (FColumns > 0) SendMessageA(Handle(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(Width() / FColumns), 0);
    FItems->MoveToWindow();
    // Runs after MoveToWindow, since an item has to be in the window before it can be selected.
    for (std::size_t i = 0; i < FKeptSelection.size(); ++i)
        if (FKeptSelection[i]) SendMessageA(Handle(), LB_SETSEL, TRUE, static_cast<LPARAM>(i));
    FKeptSelection.clear();
}

// Must read the selection before the inherited call, which takes the window away. The flags are
// appended, so this relies on CreateWnd having emptied FKeptSelection.
void TCustomListBox::DestroyWnd() {
    if (FMultiSelect && !ComponentState().Contains(TComponentStateFlag::csDestroying))
        for (int i = 0; i < FItems->Count(); ++i) FKeptSelection.push_back(Selected(i));
    TListControl::DestroyWnd();
}

// Like the other style setters, stores the value before RecreateWnd, because CreateParams reads
// the field while the new window is made.
void TCustomListBox::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomListBox::SetColumns(int value) {
    if (value == FColumns) return;
    FColumns = value;
    RecreateWnd();
}

void TCustomListBox::SetExtendedSelect(bool value) {
    if (value == FExtendedSelect) return;
    FExtendedSelect = value;
    RecreateWnd();
}

void TCustomListBox::SetIntegralHeight(bool value) {
    if (value == FIntegralHeight) return;
    FIntegralHeight = value;
    RecreateWnd();
}

int TCustomListBox::ItemHeight() const {
    // A standard list takes its row height from the system, so the window is asked and the stored
    // FItemHeight is ignored.
    if (HandleAllocated() && FStyle == TListBoxStyle::lbStandard)
        return static_cast<int>(SendMessageA(Window(), LB_GETITEMHEIGHT, 0, 0));
    return FItemHeight;
}

// DestroyWnd sees the new value while the old window still exists. Turning the property on
// therefore carries the single selected item over as one kept flag.
void TCustomListBox::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    RecreateWnd();
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    RecreateWnd();
}

// With many selected, the item index is the one with the focus rectangle.
int TCustomListBox::ItemIndex() const {
    if (FMultiSelect && HandleAllocated()) {
        const LRESULT caret = SendMessageA(Window(), LB_GETCARETINDEX, 0, 0);
        // The count test makes an empty list answer -1 whatever caret position the system reports.
        return caret == LB_ERR || FItems->Count() == 0 ? -1 : static_cast<int>(caret);
    }
    return FItems->ItemIndex();
}

void TCustomListBox::SetItemIndex(int value) {
    // KeepWhileLoading has to come first: during loading the index is put aside for Loaded, since
    // the items it refers to come later.
    if (KeepWhileLoading(value) || ItemIndex() == value) return;
    if (FMultiSelect && HandleAllocated()) {
        // Moves the focus rectangle and leaves the selected items as they are.
        SendMessageA(Handle(), LB_SETCARETINDEX, static_cast<WPARAM>(value), FALSE);
        return;
    }
    FItems->SetItemIndex(value);
}

int TCustomListBox::SelCount() const {
    if (!FMultiSelect) return ItemIndex() >= 0 ? 1 : 0;
    if (!HandleAllocated()) return static_cast<int>(std::count(FKeptSelection.begin(), FKeptSelection.end(), true));
    return static_cast<int>(SendMessageA(Window(), LB_GETSELCOUNT, 0, 0));
}

bool TCustomListBox::Selected(int index) const {
    if (index < 0 || index >= FItems->Count()) FItems->Error("List index out of bounds (%d)", index);
    if (!HandleAllocated()) {
        if (!FMultiSelect) return ItemIndex() == index;
        return static_cast<std::size_t>(index) < FKeptSelection.size() && FKeptSelection[static_cast<std::size_t>(index)];
    }
    // LB_GETSEL answers a positive number for a selected item, 0 for an unselected one and LB_ERR
    // (-1) on failure, so an error counts as not selected.
    return SendMessageA(Window(), LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
}

void TCustomListBox::SetSelected(int index, bool value) {
    // The range check matters beyond the error text: LB_SETSEL takes index -1 to mean every item.
    if (index < 0 || index >= FItems->Count()) FItems->Error("List index out of bounds (%d)", index);
    if (!FMultiSelect) {
        if (value) SetItemIndex(index);
        else if (ItemIndex() == index) SetItemIndex(-1);
        return;
    }
    SendMessageA(Handle(), LB_SETSEL, value, index);
}

int TCustomListBox::TopIndex() const { return static_cast<int>(SendMessageA(Window(), LB_GETTOPINDEX, 0, 0)); }
void TCustomListBox::SetTopIndex(int value) { SendMessageA(Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(value), 0); }

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
    const LRESULT result = SendMessageA(Window(), LB_ITEMFROMPOINT, 0, MAKELPARAM(pos.X, pos.Y));
    const int index = LOWORD(result);
    // The high word is nonzero when the point lies outside the client area; the low word then
    // still names the nearest item, so it must not be used as a hit.
    if (HIWORD(result) != 0) return existing ? -1 : FItems->Count();
    return index;
}

TRect TCustomListBox::ItemRect(int index) const {
    RECT r{};
    SendMessageA(Window(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return TRect::From(r);
}

void TCustomListBox::CNCommand(TMessage& message) {
    switch (HIWORD(message.WParam)) {
        // The system sends this for the user's changes, not for LB_SETCURSEL or LB_SETSEL, so
        // setting the selection from code does not cause a Click.
        case LBN_SELCHANGE: Click(); break;
    }
}

// A focus change draws the whole item too: the system asks for it right after a selection change,
// and filling the rectangle alone left the newly selected item blank. An empty list (no item)
// only wants the rectangle.
void TCustomListBox::PaintItem(const DRAWITEMSTRUCT& draw, TOwnerDrawState state) {
    // The system passes itemID as (UINT)-1 for an empty list; the cast turns it into -1, which the
    // test below catches.
    const int index = static_cast<int>(draw.itemID);
    if (index >= 0) DrawItem(index, TRect::From(draw.rcItem), state);
    else FCanvas->FillRect(TRect::From(draw.rcItem));
}

void TCustomListBox::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomListBox> table[] = {
        {CN_COMMAND, &TCustomListBox::CNCommand},
    };
    if (!DispatchTo(this, table, message)) TListControl::Dispatch(message);
}
