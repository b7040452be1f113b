/*
 * Wraps the system's list view window so that columns and rows can be kept with or without a live
 * window. While the window exists, changes are passed on to it and selection and column widths are
 * read back from it. DestroyWnd saves what the window held into the row and column objects, and
 * CreateWnd fills the next window from them. Row i of FItems and item i of the window must stay
 * paired, as lookups use one index for both. FFilling marks changes the code itself causes while
 * filling. Window notifications enter through Dispatch and leave CNNotify as events.
 */
#include "framework/ui/ListView.h"

#include <algorithm>

#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/core/Reader.h"
#include "framework/core/Writer.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/TabControl.h"

namespace {
// Each name table follows the order of its enum in the header, so a name's position equals the
// enumerator's value: "vsReport" is entry 3 and TViewStyle::vsReport is 3. A new enumerator has to
// go into both at the same place.
constexpr const char* ViewStyleNames[] = {"vsIcon", "vsSmallIcon", "vsList", "vsReport"};
constexpr const char* DisplayCodeNames[] = {"drBounds", "drIcon", "drLabel", "drSelectBounds"};
constexpr const char* ItemStateNames[] = {"isNone", "isCut", "isDropHilited", "isFocused", "isSelected", "isActivating"};
constexpr const char* ItemChangeNames[] = {"ctText", "ctImage", "ctState"};
constexpr const char* ItemFindNames[] = {"ifData", "ifPartialString", "ifExactString", "ifNearest"};
constexpr const char* SearchDirectionNames[] = {"sdLeft", "sdRight", "sdAbove", "sdBelow", "sdAll"};
constexpr const char* ListArrangementNames[] = {"arAlignBottom", "arAlignLeft", "arAlignRight",
                                                "arAlignTop",    "arDefault",   "arSnapToGrid"};
constexpr const char* ListHotTrackStyleNames[] = {"htHandPoint", "htUnderlineCold", "htUnderlineHot"};
constexpr const char* ItemRequestNames[] = {"irText", "irImage", "irParam", "irState", "irIndent"};
constexpr const char* IconArrangementNames[] = {"iaTop", "iaLeft"};
constexpr TParamInfo ChangeParams[] = {{0, "Sender", "TObject"}, {0, "Item", "TListItem"}, {0, "Change", "TItemChange"}};
}  // namespace

namespace TypeInfos {
// The extern declarations in the header give the descriptors named there external linkage; a
// constexpr object at namespace scope would otherwise be local to this file.
constexpr TTypeInfo ViewStyle = EnumTypeInfo("TViewStyle", ViewStyleNames);
constexpr TTypeInfo DisplayCode = EnumTypeInfo("TDisplayCode", DisplayCodeNames);
constexpr TTypeInfo ItemState = EnumTypeInfo("TItemState", ItemStateNames);
constexpr TTypeInfo ItemStates = SetTypeInfo("TItemStates", ItemState);
constexpr TTypeInfo ItemChange = EnumTypeInfo("TItemChange", ItemChangeNames);
constexpr TTypeInfo ItemFind = EnumTypeInfo("TItemFind", ItemFindNames);
constexpr TTypeInfo SearchDirection = EnumTypeInfo("TSearchDirection", SearchDirectionNames);
constexpr TTypeInfo ListArrangement = EnumTypeInfo("TListArrangement", ListArrangementNames);
constexpr TTypeInfo ListHotTrackStyle = EnumTypeInfo("TListHotTrackStyle", ListHotTrackStyleNames);
constexpr TTypeInfo ListHotTrackStyles = SetTypeInfo("TListHotTrackStyles", ListHotTrackStyle);
constexpr TTypeInfo ItemRequest = EnumTypeInfo("TItemRequest", ItemRequestNames);
constexpr TTypeInfo ItemRequests = SetTypeInfo("TItemRequests", ItemRequest);
constexpr TTypeInfo IconArrangement = EnumTypeInfo("TIconArrangement", IconArrangementNames);
}  // namespace TypeInfos

namespace {
constexpr TTypeInfo ViewStyleType = TypeInfos::ViewStyle;
constexpr TTypeInfo ChangeEvent = MethodTypeInfo<TLVChangeEvent>("TLVChangeEvent", ChangeParams);
// The class descriptors take the address of StaticClass and do not call it, which lets them stay
// compile-time constants.
constexpr TTypeInfo IconOptionsType = ClassTypeInfo("TIconOptions", &TIconOptions::StaticClass);
constexpr TTypeInfo ColumnsType = ClassTypeInfo("TListColumns", &TListColumns::StaticClass);
constexpr TTypeInfo ItemsType = ClassTypeInfo("TListItems", &TListItems::StaticClass);
constexpr TParamInfo SelectItemParams[] = {
    {0, "Sender", "TObject"}, {0, "Item", "TListItem"}, {0, "Selected", "Boolean"}};
constexpr TParamInfo ColumnClickParams[] = {{0, "Sender", "TObject"}, {0, "Column", "TListColumn"}};
constexpr TTypeInfo SelectItemEvent = MethodTypeInfo<TLVSelectItemEvent>("TLVSelectItemEvent", SelectItemParams);
constexpr TTypeInfo ColumnClickEvent = MethodTypeInfo<TLVColumnClickEvent>("TLVColumnClickEvent", ColumnClickParams);

// Handle() is called only once HandleAllocated has confirmed a window, so a query from a const
// method gets null for a view without one. The const_cast is there because the const view has to
// go through Handle().
HWND ViewWindow(const TCustomListView* view) {
    return view && view->HandleAllocated() ? const_cast<TCustomListView*>(view)->Handle() : nullptr;
}

// The window showing the items: none for items a program made apart from their view's own.
HWND ItemsWindow(const TListItems* items) {
    return items->Owner() && items->Owner()->Items() == items ? ViewWindow(items->Owner()) : nullptr;
}

// Alignments other than right and centre fall to the left format, so the result is one of the
// three LVCFMT values.
int ColumnFormat(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::taRightJustify: return LVCFMT_RIGHT;
        case TAlignment::taCenter: return LVCFMT_CENTER;
        default: return LVCFMT_LEFT;
    }
}
}  // namespace

// ---- columns

const TClassInfo& TListColumn::StaticClass() {
    // Function-local statics are built on the first call, so the ancestor's class info is fetched
    // then and does not depend on the order in which files initialise. The 50 given for Width
    // equals the initial value of FWidth; keep the two in step.
    static const TPropInfo props[] = {
        Property<&TListColumn::Alignment, &TListColumn::SetAlignment>("Alignment", TypeInfos::Alignment, 0),
        Property<&TListColumn::Caption, &TListColumn::SetCaption>("Caption", TypeInfos::String),
        Property<&TListColumn::Width, &TListColumn::SetWidth>("Width", TypeInfos::Integer, 50),
    };
    static const TClassInfo info = ClassInfoOf<TListColumn>("TListColumn", &TCollectionItem::StaticClass(), props);
    return info;
}

void TListColumn::SetAlignment(TAlignment value) {
    FAlignment = value;
    Changed(false);
}

void TListColumn::SetCaption(const std::string& value) {
    FCaption = value;
    Changed(false);
}

// While the window exists its own figure counts, since the user may have dragged the header.
// Without a view or a window the stored FWidth answers. DestroyWnd relies on this to save the
// measured width.
int TListColumn::Width() const {
    auto* columns = static_cast<TListColumns*>(Collection());
    if (HWND window = ViewWindow(columns ? columns->View() : nullptr))
        return static_cast<int>(SendMessageA(window, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(Index()), 0));
    return FWidth;
}

void TListColumn::SetWidth(int value) {
    FWidth = value;
    Changed(false);
}

// Copies the fields directly and reports one change at the end, where going through the setters
// would report three. A source of another type is left to the base class.
void TListColumn::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TListColumn*>(source)) {
        FAlignment = other->FAlignment;
        FCaption = other->FCaption;
        FWidth = other->FWidth;
        Changed(false);
        return;
    }
    TCollectionItem::Assign(source);
}

const TClassInfo& TListColumns::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TListColumns>("TListColumns", &TCollection::StaticClass());
    return info;
}

TListColumns::TListColumns(TCustomListView* view) : TCollection(&TListColumn::StaticClass()), FView(view) {}

TPersistent* TListColumns::GetOwner() const { return FView; }

// Which column changed is ignored, as UpdateColumns goes through the whole collection. FView is
// null for columns made without a view, and then there is nothing to refresh.
void TListColumns::Update(TCollectionItem*) {
    if (FView) FView->UpdateColumns();
}

// ---- items

const TClassInfo& TListItems::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TListItems>("TListItems", &TPersistent::StaticClass());
    return info;
}

// Moving the vector out first leaves FItems empty while the items are destroyed, so a Forget call
// made during their destruction finds no entry and returns, leaving the vector being torn down
// alone.
TListItems::~TListItems() { auto items = std::move(FItems); }

// Takes out an item that is already being destroyed by someone else. An item not in the list gives
// index -1 and nothing happens, which covers items never inserted and those Delete or Clear have
// already moved out.
void TListItems::Forget(TListItem* item) {
    const int index = IndexOf(item);
    if (index < 0) return;
    if (HWND window = ItemsWindow(this)) SendMessageA(window, LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
    // The item's memory is being freed by the caller, so ownership is dropped before the slot is
    // erased; erasing a slot that still owned it would delete it twice.
    FItems[static_cast<std::size_t>(index)].release();
    FItems.erase(FItems.begin() + index);
}

TListItem* TListItems::Item(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    return FItems[static_cast<std::size_t>(index)].get();
}

// A linear search by address, not by content; the result is -1 when the item is not in this list.
int TListItems::IndexOf(const TListItem* item) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item) return static_cast<int>(i);
    return -1;
}

TListItem* TListItems::Add() { return Insert(Count()); }

// Grows or shrinks at the end, so the rows that remain keep their indexes. From 5 rows, a value of
// 3 deletes rows 4 and 3; a negative value is taken as 0 and empties the list. The update bracket
// holds back repainting until the end.
void TListItems::SetCount(int value) {
    BeginUpdate();
    while (Count() < value) Add();
    while (Count() > std::max(value, 0)) Delete(Count() - 1);
    EndUpdate();
}

HWND TListItems::Handle() const { return ItemsWindow(this); }

// An index out of range is moved to the nearest end: with 3 rows, 9 becomes 3 (append) and -1
// becomes 0. The list owns the item; the returned pointer is valid until the item is deleted. The
// row enters FItems before the window is told of it, at the same index in both.
TListItem* TListItems::Insert(int index) {
    index = std::clamp(index, 0, Count());
    auto item = std::make_unique<TListItem>(this);
    TListItem* raw = item.get();
    FItems.insert(FItems.begin() + index, std::move(item));
    if (ItemsWindow(this)) FOwner->ShowItem(raw, index);
    return raw;
}

void TListItems::Delete(int index) {
    // Called for its range check alone: a bad index raises the list index error before the window
    // or the list is touched.
    Item(index);
    if (HWND window = ItemsWindow(this)) SendMessageA(window, LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
    // The item is moved to a local and its slot erased first, so it is destroyed at the end of the
    // method, when the list no longer contains it and a Forget call finds nothing.
    std::unique_ptr<TListItem> owned = std::move(FItems[static_cast<std::size_t>(index)]);
    FItems.erase(FItems.begin() + index);
}

// The window drops its items first, while the objects their item data points to still exist. The
// list is then emptied before the objects die, for the same reason as in the destructor.
void TListItems::Clear() {
    if (HWND window = ItemsWindow(this)) SendMessageA(window, LVM_DELETEALLITEMS, 0, 0);
    auto items = std::move(FItems);
    FItems.clear();
}

// Calls may be nested: redrawing is switched off by the outermost one, and each call needs its
// EndUpdate. The count is kept even when there is no window.
void TListItems::BeginUpdate() {
    if (FUpdateCount++ == 0)
        if (HWND window = ItemsWindow(this)) SendMessageA(window, WM_SETREDRAW, FALSE, 0);
}

// Redrawing resumes when the count returns to 0; a call without a matching BeginUpdate is ignored
// and cannot take the count below zero. The whole window is invalidated because nothing was
// painted while redrawing was off.
void TListItems::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        if (HWND window = ItemsWindow(this)) {
            SendMessageA(window, WM_SETREDRAW, TRUE, 0);
            InvalidateRect(window, nullptr, TRUE);
        }
}

// Replaces the rows with copies: each is added empty and then filled from its counterpart, so the
// two lists share no item objects.
void TListItems::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TListItems*>(source)) {
        BeginUpdate();
        Clear();
        for (const auto& from : other->FItems) {
            TListItem* item = Add();
            item->Assign(from.get());
        }
        EndUpdate();
        return;
    }
    TPersistent::Assign(source);
}

void TListItems::DefineProperties(TFiler& filer) {
    filer.DefineProperty(
        "Rows",
        [this](TReader& reader) {
            BeginUpdate();
            // Rows read from the stream replace those already present; they are not appended.
            Clear();
            reader.ReadListBegin();
            while (!reader.EndOfList()) {
                TStringList texts;
                // A row stored as Apple,3,red gives the caption Apple and the sub-items 3 and red.
                // A text that yields no strings still adds a row, with an empty caption, so the
                // row count survives.
                texts.SetCommaText(reader.ReadString());
                TListItem* item = Add();
                if (texts.Count() > 0) item->SetCaption(texts.Strings(0));
                for (int i = 1; i < texts.Count(); ++i) item->SubItems()->Add(texts.Strings(i));
            }
            reader.ReadListEnd();
            EndUpdate();
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            for (const auto& item : FItems) {
                TStringList texts;
                // The caption must be written first, since the reader takes string 0 as the
                // caption and the rest as sub-items.
                texts.Add(item->Caption());
                texts.AddStrings(item->SubItems());
                writer.WriteString(texts.CommaText());
            }
            writer.WriteListEnd();
        },
        !FItems.empty());
}

// ---- the view

const TClassInfo& TCustomListView::StaticClass() {
    // The numbers given here agree with the fields' initial values in the header, such as 1 for
    // HideSelection (true) and 0 for ViewStyle (vsIcon). Changing one calls for changing the
    // other.
    static const TPropInfo props[] = {
        Property<&TCustomListView::BorderStyle, &TCustomListView::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle, 1),
        Property<&TCustomListView::Checkboxes, &TCustomListView::SetCheckboxes>("Checkboxes", TypeInfos::Boolean, 0),
        Property<&TCustomListView::ColumnClick, &TCustomListView::SetColumnClick>("ColumnClick", TypeInfos::Boolean, 1),
        Property<&TCustomListView::Columns, &TCustomListView::SetColumns>("Columns", ColumnsType),
        Property<&TCustomListView::GridLines, &TCustomListView::SetGridLines>("GridLines", TypeInfos::Boolean, 0),
        Property<&TCustomListView::FlatScrollBars, &TCustomListView::SetFlatScrollBars>("FlatScrollBars", TypeInfos::Boolean, 0),
        Property<&TCustomListView::FullDrag, &TCustomListView::SetFullDrag>("FullDrag", TypeInfos::Boolean, 0),
        Property<&TCustomListView::HideSelection, &TCustomListView::SetHideSelection>("HideSelection", TypeInfos::Boolean, 1),
        Property<&TCustomListView::HotTrack, &TCustomListView::SetHotTrack>("HotTrack", TypeInfos::Boolean, 0),
        Property<&TCustomListView::HotTrackStyles, &TCustomListView::SetHotTrackStyles>("HotTrackStyles",
                                                                                       TypeInfos::ListHotTrackStyles, 0),
        Property<&TCustomListView::IconOptions, &TCustomListView::SetIconOptions>("IconOptions", IconOptionsType),
        Property<&TCustomListView::Items, &TCustomListView::SetItems>("Items", ItemsType),
        Property<&TCustomListView::LargeImages, &TCustomListView::SetLargeImages>("LargeImages", TypeInfos::ImageListRef),
        Property<&TCustomListView::MultiSelect, &TCustomListView::SetMultiSelect>("MultiSelect", TypeInfos::Boolean, 0),
        Property<&TCustomListView::ReadOnly, &TCustomListView::SetReadOnly>("ReadOnly", TypeInfos::Boolean, 0),
        Property<&TCustomListView::RowSelect, &TCustomListView::SetRowSelect>("RowSelect", TypeInfos::Boolean, 0),
        Property<&TCustomListView::ShowColumnHeaders, &TCustomListView::SetShowColumnHeaders>("ShowColumnHeaders", TypeInfos::Boolean, 1),
        Property<&TCustomListView::SmallImages, &TCustomListView::SetSmallImages>("SmallImages", TypeInfos::ImageListRef),
        Property<&TCustomListView::ViewStyle, &TCustomListView::SetViewStyle>("ViewStyle", ViewStyleType, 0),
        Property<&TCustomListView::OnChange, &TCustomListView::OnChange>("OnChange", ChangeEvent),
        Property<&TCustomListView::OnColumnClick, &TCustomListView::OnColumnClick>("OnColumnClick", ColumnClickEvent),
        Property<&TCustomListView::OnSelectItem, &TCustomListView::OnSelectItem>("OnSelectItem", SelectItemEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCustomListView>("TCustomListView", &TWinControl::StaticClass(), props);
    return info;
}

const TClassInfo& TListView::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TListView>("TListView", &TCustomListView::StaticClass());
    return info;
}

TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner),
      FColumns(std::make_unique<TListColumns>(this)),
      FWorkAreas(std::make_unique<TWorkAreas>(this, &TWorkArea::StaticClass())),
      FIconOptions(std::make_unique<TIconOptions>(this)),
      FCanvas(std::make_unique<TControlCanvas>()),
      FItems(std::make_unique<TListItems>(this)) {
    FCanvas->SetControl(this);
    // Clicks reach this control as NM_CLICK and NM_DBLCLK, and CNNotify calls Click and DblClick
    // itself. The base class's own click handling is therefore switched off, or a click could be
    // raised twice.
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents});
    SetBounds(0, 0, 250, 150);
    SetTabStop(true);
    SetParentColor(false);
}

// The order matters. Destroying comes first so that CNNotify ignores the notifications of the
// teardown, the canvas gives up its handle while the window still exists, and the window goes
// while rows and columns are alive for DestroyWnd to read. When the items are freed there is no
// window left to message.
TCustomListView::~TCustomListView() {
    Destroying();
    FCanvas->FreeHandle();
    DestroyHandle();
    FItems.reset();
    FColumns.reset();
}

// Turns the properties into creation styles, which is why many of their setters recreate the
// window. The common control classes are initialised first, because CreateSubClass needs the list
// view class to be registered. Several flags are inverted: LVS_SINGLESEL, for one, is set when
// FMultiSelect is false.
void TCustomListView::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_LISTVIEW_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_LISTVIEWA);
    switch (FViewStyle) {
        case TViewStyle::vsIcon: params.Style |= LVS_ICON; break;
        case TViewStyle::vsSmallIcon: params.Style |= LVS_SMALLICON; break;
        case TViewStyle::vsList: params.Style |= LVS_LIST; break;
        case TViewStyle::vsReport: params.Style |= LVS_REPORT; break;
    }
    // Without this style the window would destroy its image lists along with itself, although they
    // belong to the TImageList components and are needed again when the window is recreated.
    params.Style |= LVS_SHAREIMAGELISTS;
    if (!FMultiSelect) params.Style |= LVS_SINGLESEL;
    if (!FHideSelection) params.Style |= LVS_SHOWSELALWAYS;
    if (!FReadOnly) params.Style |= LVS_EDITLABELS;
    if (!FShowColumnHeaders) params.Style |= LVS_NOCOLUMNHEADER;
    if (!FColumnClick) params.Style |= LVS_NOSORTHEADER;
    if (FBorderStyle == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
    if (FIconOptions->Arrangement() == TIconArrangement::iaLeft) params.Style |= LVS_ALIGNLEFT;
    if (FIconOptions->AutoArrange()) params.Style |= LVS_AUTOARRANGE;
    if (!FIconOptions->WrapText()) params.Style |= LVS_NOLABELWRAP;
}

// The base class makes the window, then it is filled in a fixed order: extended styles, image
// lists, columns, rows. Check boxes have to be on before the rows arrive, because switching them
// on later resets the state image that carries each row's check mark.
void TCustomListView::CreateWnd() {
    TWinControl::CreateWnd();
    FFilling = true;
    UpdateExtendedStyle();
    if (FSmallImages) SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(FSmallImages->Handle()));
    if (FLargeImages) SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(FLargeImages->Handle()));
    UpdateColumns();
    for (int i = 0; i < FItems->Count(); ++i) ShowItem(FItems->Item(i), i);
    UpdateWorkAreas();
    FFilling = false;
}

// Saves what lives in the window before the base class destroys it, for ShowItem and UpdateColumns
// to restore. A column dragged from 50 to 120 has its FWidth set to 120 here, and the next window
// gets 120. The null tests cover a teardown in which rows or columns are already gone.
void TCustomListView::DestroyWnd() {
    if (FItems)
        for (int i = 0; i < FItems->Count(); ++i) {
            TListItem* item = FItems->Item(i);
            item->FState = static_cast<UINT>(SendMessageA(Handle(), LVM_GETITEMSTATE, static_cast<WPARAM>(i), kKeptStates));
            item->FPosition = item->GetPosition();
        }
    if (FColumns)
        for (int i = 0; i < FColumns->Count(); ++i) FColumns->Items(i)->FWidth = FColumns->Items(i)->Width();
    TWinControl::DestroyWnd();
}

// Sends all the extended styles in one message. With no window it does nothing, as CreateWnd calls
// it again later.
void TCustomListView::UpdateExtendedStyle() {
    if (!HandleAllocated()) return;
    const std::pair<bool, DWORD> flags[] = {
        {FGridLines, LVS_EX_GRIDLINES},
        {FRowSelect, LVS_EX_FULLROWSELECT},
        {FCheckboxes, LVS_EX_CHECKBOXES},
        {FFlatScrollBars, LVS_EX_FLATSB},
        {FFullDrag, LVS_EX_HEADERDRAGDROP},
        {FHotTrack, LVS_EX_TRACKSELECT},
        {FHotTrackStyles.Contains(TListHotTrackStyle::htHandPoint), LVS_EX_ONECLICKACTIVATE},
        {FHotTrackStyles.Contains(TListHotTrackStyle::htUnderlineCold), LVS_EX_UNDERLINECOLD},
        {FHotTrackStyles.Contains(TListHotTrackStyle::htUnderlineHot), LVS_EX_UNDERLINEHOT},
        {true, LVS_EX_SUBITEMIMAGES},
    };
    DWORD style = 0, mask = 0;
    for (const auto& [on, flag] : flags) {
        // The mask names each flag in the table whether it is on or off, so a property turned off
        // is cleared in the window. With only FGridLines on, the style holds LVS_EX_GRIDLINES and
        // LVS_EX_SUBITEMIMAGES while the mask holds all ten flags; styles outside the table stay
        // as they are.
        mask |= flag;
        if (on) style |= flag;
    }
    const bool filling = FFilling;
    FFilling = true;  // check boxes appearing change every item's state image
    SendMessageA(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, mask, style);
    // Puts back the earlier value and not plain false, because CreateWnd calls this with FFilling
    // already raised and goes on filling afterwards.
    FFilling = filling;
}

void TCustomListView::SetGridLines(bool value) {
    FGridLines = value;
    UpdateExtendedStyle();
}

void TCustomListView::SetRowSelect(bool value) {
    FRowSelect = value;
    UpdateExtendedStyle();
}

// Brings the window's columns in line with the collection by position. With 5 shown and 3 wanted,
// columns 4 and 3 are deleted and 0 to 2 overwritten; with 3 shown and 5 wanted, 0 to 2 are
// overwritten and 3 and 4 inserted. Deleting from the end keeps the lower indexes valid.
void TCustomListView::UpdateColumns() {
    if (!HandleAllocated() || !FColumns) return;
    HWND window = Handle();
    HWND header = reinterpret_cast<HWND>(SendMessageA(window, LVM_GETHEADER, 0, 0));
    const int count = FColumns->Count();
    int shown = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    while (shown > count) SendMessageA(window, LVM_DELETECOLUMN, static_cast<WPARAM>(--shown), 0);
    for (int i = 0; i < count; ++i) {
        TListColumn* column = FColumns->Items(i);
        LVCOLUMNA lv{};
        lv.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        lv.pszText = const_cast<char*>(column->FCaption.c_str());
        lv.cx = column->FWidth;
        lv.fmt = ColumnFormat(column->FAlignment);
        // Column i shows sub-item i of each row, where sub-item 0 is the row's caption.
        lv.iSubItem = i;
        if (i < shown) SendMessageA(window, LVM_SETCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&lv));
        else SendMessageA(window, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&lv));
    }
}

// Inserts one row into the window and restores its kept states and place. The window must exist,
// and the index must be the item's index in FItems.
void TCustomListView::ShowItem(TListItem* item, int index) {
    LVITEMA lv{};
    // The texts and image follow in one pass with the sub-items.
    lv.mask = LVIF_PARAM;
    lv.iItem = index;
    // The window carries the object's address as item data, which ties a window item to its
    // TListItem. The object must therefore outlive the window's item.
    lv.lParam = reinterpret_cast<LPARAM>(item);
    const bool filling = FFilling;
    FFilling = true;
    SendMessageA(Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&lv));
    item->ShowTexts(index);
    // A new item of a view with check boxes starts unchecked, as the window shows it.
    if (FCheckboxes && !(item->FState & LVIS_STATEIMAGEMASK)) item->FState |= INDEXTOSTATEIMAGEMASK(1);
    item->ShowStates(index);
    // A stored place of 0,0 counts as not set and leaves the row where the window put it.
    if (item->FPosition.X || item->FPosition.Y) item->SetPosition(item->FPosition);
    FFilling = filling;
}

void TCustomListView::SetLargeImages(TImageList* value) {
    SetControlImages(this, FLargeImages, value, LVM_SETIMAGELIST, LVSIL_NORMAL);
}

void TCustomListView::SetSmallImages(TImageList* value) {
    SetControlImages(this, FSmallImages, value, LVM_SETIMAGELIST, LVSIL_SMALL);
}

// When an image list is being removed the view lets go of it, so no pointer to a freed component
// remains. Both tests run because one list may serve as large and small images at once.
void TCustomListView::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == FLargeImages) SetLargeImages(nullptr);
    if (component == FSmallImages) SetSmallImages(nullptr);
}

// Without a window the rows' kept states are searched. With one, the search starts at -1, before
// the first item, and the window answers with the first selected index or -1.
int TCustomListView::ItemIndex() const {
    if (!HandleAllocated()) {
        for (int i = 0; i < FItems->Count(); ++i)
            if (FItems->Item(i)->Selected()) return i;
        return -1;
    }
    return static_cast<int>(SendMessageA(ViewWindow(this), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// An index outside the list, such as -1, clears the selection.
void TCustomListView::SetItemIndex(int value) { SetSelected(value >= 0 && value < FItems->Count() ? FItems->Item(value) : nullptr); }

TListItem* TCustomListView::Selected() const {
    const int index = ItemIndex();
    return index >= 0 ? FItems->Item(index) : nullptr;
}

// The other rows are deselected one by one, which matters with MultiSelect, where selecting a row
// leaves the rest selected. Rows not selected are skipped, and null leaves nothing selected.
void TCustomListView::SetSelected(TListItem* item) {
    for (int i = 0; i < FItems->Count(); ++i)
        if (FItems->Item(i) != item && FItems->Item(i)->Selected()) FItems->Item(i)->SetSelected(false);
    if (item) item->SetSelected(true);
}

int TCustomListView::SelCount() const {
    if (HandleAllocated()) return static_cast<int>(SendMessageA(ViewWindow(this), LVM_GETSELECTEDCOUNT, 0, 0));
    return static_cast<int>(std::count_if(FItems->FItems.begin(), FItems->FItems.end(),
                                          [](const auto& item) { return item->Selected(); }));
}

// The point is in client coordinates. The window answers -1 where there is no item, which gives
// null.
TListItem* TCustomListView::GetItemAt(int x, int y) {
    LVHITTESTINFO hit{};
    hit.pt = {x, y};
    const int index = static_cast<int>(SendMessageA(Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return index >= 0 && index < FItems->Count() ? FItems->Item(index) : nullptr;
}

void TCustomListView::CNNotify(TMessage& message) {
    // The window reports its items going while the control and its form are being destroyed.
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) return;
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    switch (header->code) {
        case LVN_ITEMCHANGED:
            ItemChanged(*reinterpret_cast<const NMLISTVIEW*>(message.LParam));
            break;
        case LVN_ENDLABELEDITA:
            Edited(*reinterpret_cast<const NMLVDISPINFOA*>(message.LParam));
            break;
        case LVN_COLUMNCLICK: {
            const auto* click = reinterpret_cast<const NMLISTVIEW*>(message.LParam);
            // For a header click iSubItem holds the column's index; it is checked against the
            // collection before being used to look up the column.
            if (click->iSubItem >= 0 && click->iSubItem < FColumns->Count())
                OnColumnClick(this, FColumns->Items(click->iSubItem));
            break;
        }
        case NM_CLICK:
            Click();
            break;
        case NM_DBLCLK:
            DblClick();
            break;
    }
}

// Messages in the table go to their handlers here, and the rest pass on to TWinControl. CN_NOTIFY
// is the parent's WM_NOTIFY handed back to the control that sent it.
void TCustomListView::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomListView> table[] = {
        {CN_NOTIFY, &TCustomListView::CNNotify},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
