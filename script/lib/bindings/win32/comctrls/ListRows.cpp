// List columns, items, work areas, icon options and list views.
#include "framework/ui/ListView.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

namespace {

using LI = TListItem;
using LIs = TListItems;
using LV = TCustomListView;

// Lets scripts drive the framework's list controls by building one table in which headings in
// script syntax sit next to the C++ adaptors that serve them. Ordinary method adaptors take the
// object as a self argument, while property accessors are plain routines that fetch it with
// ShimSelf, and a Property row then names those accessors in its read and write parts. Member rows
// stand behind the Class row they belong to, and ListRows joins the partial tables in an order
// that keeps this true from one function to the next. SubItemsRows stays apart as a table of its
// own.
TBindingTable ColumnRows() {
    using C = TListColumns;
    // WidthType and Owner have no Put accessor, so a script can read them but not assign them.
    // Items is the default property: columns[2] in a script calls TListColumns_GetItems with 2,
    // and an assignment to columns[2] passes 2 and then the new column to TListColumns_PutItems,
    // in the order of the heading's parameters.
    return {
        Class(&TListColumn::StaticClass()),
        Method(CollectionItemCreateHeading, CollectionItemConstructor()),
        Method(DestroyHeading, Destructor<TListColumn>()),
        Method(AssignHeading, Assign<TListColumn>()),
        Shim("function TListColumn_GetWidthType:TWidth;",
             MakeRoutineAdaptor<[] { return Untyped(ShimSelf<TListColumn>()->WidthType()); }>()),
        Property("property WidthType:TWidth read TListColumn_GetWidthType;"),
        Class(&TListColumns::StaticClass()),
        Method("constructor Create(AOwner: TCustomListView);", ConstructorWith<TCustomListView*>()),
        Method("function Add: TListColumn;", MakeMethodAdaptor<[](C* self) { return self->Add(); }>()),
        Shim("function TListColumns_GetOwner:TCustomListView;", Reads<C, &C::Owner>()),
        Property("property Owner:TCustomListView read TListColumns_GetOwner;"),
        Shim("function TListColumns_GetItems(Index: Integer):TListColumn;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<C>()->Items(i); }>()),
        Shim("procedure TListColumns_PutItems(Index: Integer;const Value: TListColumn);",
             MakeRoutineAdaptor<[](std::int32_t i, TListColumn* value) { ShimSelf<C>()->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:TListColumn read TListColumns_GetItems write TListColumns_PutItems;default;"),
    };
}

// A state flag of an item, through its state query and setter.
template <TItemState State>
TBindingTable StateRows(const char* reader, const char* writer, const char* property) {
    // State is a template argument because the lambdas are themselves template arguments and so
    // cannot capture a function parameter. One instantiation therefore serves one flag, and the
    // three strings must name the same pair of accessors: the property text has to repeat the
    // names given in reader and writer.
    return {
        Shim(reader, MakeRoutineAdaptor<[] { return ShimSelf<LI>()->GetState(State); }>()),
        Shim(writer, MakeRoutineAdaptor<[](const bool& value) { ShimSelf<LI>()->SetState(State, value); }>()),
        Property(property),
    };
}

// An image index of an item: read as kept, written through its image setter by kind.
template <int (TListItem::*Reader)() const, TListItemImage Kind>
TBindingTable ImageRows(const char* reader, const char* writer, const char* property) {
    // The read goes through the member pointer and Untyped; the write takes a TVOVHandle, turns it
    // into an index with ImageIndex and hands it to SetImage. That ImageIndex is not the TListItem
    // member of the same name, since the lambda stands outside the class. Reader and Kind are
    // separate arguments, so a mismatched pair would still compile and then read one index while
    // writing another.
    return {
        Shim(reader, MakeRoutineAdaptor<[] { return Untyped((ShimSelf<LI>()->*Reader)()); }>()),
        Shim(writer, MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<LI>()->SetImage(Kind, ImageIndex(value)); }>()),
        Property(property),
    };
}

// Opens the TListItem class and leaves it as the last class named, which is what lets the rows of
// ItemPropertyRows follow without a Class row of their own.
TBindingTable ItemMethodRows() {
    // The display code type comes first because the DisplayRect heading uses TDisplayCode.
    // GetPosition and SetPosition are offered here as methods and again as the Position property
    // in ItemPropertyRows; both ways end in the same two TListItem members, so a change to one
    // pair of rows should be matched in the other.
    return {
        Type(TypeInfos::DisplayCode),
        Class(&TListItem::StaticClass()),
        Method("constructor Create(AOwner: TListItems);", ConstructorWith<TListItems*>()),
        Method(DestroyHeading, Destructor<LI>()),
        Method(AssignHeading, Assign<LI>()),
        Method("procedure CancelEdit;", MakeMethodAdaptor<[](LI* self) { self->CancelEdit(); }>()),
        Method("procedure Delete;", MakeMethodAdaptor<[](LI* self) { self->Delete(); }>()),
        Method("function DisplayRect(Code: TDisplayCode): TRect;",
               MakeMethodAdaptor<[](LI* self, TDisplayCode code) { return self->DisplayRect(code); }>()),
        Method("function EditCaption: Boolean;", MakeMethodAdaptor<[](LI* self) { return self->EditCaption(); }>()),
        Method("function GetPosition: TPoint;", MakeMethodAdaptor<[](LI* self) { return self->GetPosition(); }>()),
        Method("procedure MakeVisible(PartialOK: Boolean);",
               MakeMethodAdaptor<[](LI* self, bool partial) { self->MakeVisible(partial); }>()),
        Method("procedure Update;", MakeMethodAdaptor<[](LI* self) { self->Update(); }>()),
        Method("procedure SetPosition(const Value: TPoint);",
               MakeMethodAdaptor<[](LI* self, const TPoint& value) { self->SetPosition(value); }>()),
        Method("function WorkArea: Integer;", MakeMethodAdaptor<[](LI* self) { return self->WorkArea(); }>()),
    };
}

// Builds the property half of TListItem, mixing hand-written accessor rows with those generated by
// StateRows and ImageRows. There is no Class row here, so this table has to be appended directly
// behind ItemMethodRows.
TBindingTable ItemPropertyRows() {
    // Reads and Writes suit a property whose C++ getter and setter can be named directly as member
    // pointers. Where a value must be converted, or an index or a fixed flag goes along, the rows
    // use a lambda with ShimSelf instead.
    TBindingTable rows{
        Shim("function TListItem_GetCaption:String;", Reads<LI, &LI::Caption>()),
        Shim("procedure TListItem_PutCaption(const Value: String);", Writes<LI, &LI::SetCaption>()),
        Property("property Caption:String read TListItem_GetCaption write TListItem_PutCaption;"),
        Shim("function TListItem_GetChecked:Boolean;", Reads<LI, &LI::Checked>()),
        Shim("procedure TListItem_PutChecked(const Value: Boolean);", Writes<LI, &LI::SetChecked>()),
        Property("property Checked:Boolean read TListItem_GetChecked write TListItem_PutChecked;"),
    };
    // A script's item.Cut := True runs TListItem_PutCut, which calls SetState(isCut, true);
    // reading Cut calls GetState(isCut).
    Append(rows, StateRows<TItemState::isCut>("function TListItem_GetCut:Boolean;",
                                              "procedure TListItem_PutCut(const Value: Boolean);",
                                              "property Cut:Boolean read TListItem_GetCut write TListItem_PutCut;"));
    // Data is declared as a bare Pointer, so a script gets an address without a type and must know
    // itself what it stored there.
    Append(rows, {
        Shim("function TListItem_GetData:Pointer;", Reads<LI, &LI::Data>()),
        Shim("procedure TListItem_PutData(const Value: Pointer);", Writes<LI, &LI::SetData>()),
        Property("property Data:Pointer read TListItem_GetData write TListItem_PutData;"),
    });
    // The script name and the state name differ here: DropTarget on an item is the Boolean
    // isDropHilited flag. The list view has a DropTarget as well, but that one yields a TListItem.
    Append(rows, StateRows<TItemState::isDropHilited>(
                     "function TListItem_GetDropTarget:Boolean;", "procedure TListItem_PutDropTarget(const Value: Boolean);",
                     "property DropTarget:Boolean read TListItem_GetDropTarget write TListItem_PutDropTarget;"));
    // This is the Boolean seen from the item. The view's ItemFocused property answers the opposite
    // question, giving the item instead of a flag.
    Append(rows, StateRows<TItemState::isFocused>("function TListItem_GetFocused:Boolean;",
                                                  "procedure TListItem_PutFocused(const Value: Boolean);",
                                                  "property Focused:Boolean read TListItem_GetFocused write TListItem_PutFocused;"));
    // The window handle leaves through Untyped, like the other values declared with a type that
    // the rows do not pass directly. Without a write part in the property, a script cannot replace
    // the handle.
    Append(rows, {
        Shim("function TListItem_GetHandle:HWND;", MakeRoutineAdaptor<[] { return Untyped(ShimSelf<LI>()->Handle()); }>()),
        Property("property Handle:HWND read TListItem_GetHandle;"),
    });
    // The getter and the image kind must be changed together: ImageIndex belongs with liImage,
    // OverlayIndex with liOverlay and StateIndex with liState.
    Append(rows, ImageRows<&LI::ImageIndex, TListItemImage::liImage>(
                     "function TListItem_GetImageIndex:TImageIndex;", "procedure TListItem_PutImageIndex(const Value: TImageIndex);",
                     "property ImageIndex:TImageIndex read TListItem_GetImageIndex write TListItem_PutImageIndex;"));
    // Index, ListView and Owner are read-only to scripts, while Indent and Left can be assigned.
    // An item's place in the list is thus not changed by writing Index.
    Append(rows, {
        Shim("function TListItem_GetIndent:Integer;", Reads<LI, &LI::Indent>()),
        Shim("procedure TListItem_PutIndent(const Value: Integer);", Writes<LI, &LI::SetIndent>()),
        Property("property Indent:Integer read TListItem_GetIndent write TListItem_PutIndent;"),
        Shim("function TListItem_GetIndex:Integer;", Reads<LI, &LI::Index>()),
        Property("property Index:Integer read TListItem_GetIndex;"),
        Shim("function TListItem_GetLeft:Integer;", Reads<LI, &LI::Left>()),
        Shim("procedure TListItem_PutLeft(const Value: Integer);", Writes<LI, &LI::SetLeft>()),
        Property("property Left:Integer read TListItem_GetLeft write TListItem_PutLeft;"),
        Shim("function TListItem_GetListView:TCustomListView;", Reads<LI, &LI::ListView>()),
        Property("property ListView:TCustomListView read TListItem_GetListView;"),
        Shim("function TListItem_GetOwner:TListItems;", Reads<LI, &LI::Owner>()),
        Property("property Owner:TListItems read TListItem_GetOwner;"),
    });
    // Same path as ImageIndex, but SetImage receives liOverlay, so writing the overlay leaves the
    // choice of the liImage index to its own property.
    Append(rows, ImageRows<&LI::OverlayIndex, TListItemImage::liOverlay>(
                     "function TListItem_GetOverlayIndex:TImageIndex;",
                     "procedure TListItem_PutOverlayIndex(const Value: TImageIndex);",
                     "property OverlayIndex:TImageIndex read TListItem_GetOverlayIndex write TListItem_PutOverlayIndex;"));
    // The getter row names GetPosition, the member that also serves the method of that name, so
    // item.Position and item.GetPosition come from one source.
    Append(rows, {
        Shim("function TListItem_GetPosition:TPoint;", Reads<LI, &LI::GetPosition>()),
        Shim("procedure TListItem_PutPosition(const Value: TPoint);", Writes<LI, &LI::SetPosition>()),
        Property("property Position:TPoint read TListItem_GetPosition write TListItem_PutPosition;"),
    });
    // Selected goes through the item's state with isSelected; the view's own Selected property
    // deals in a TListItem and uses different members.
    Append(rows, StateRows<TItemState::isSelected>(
                     "function TListItem_GetSelected:Boolean;", "procedure TListItem_PutSelected(const Value: Boolean);",
                     "property Selected:Boolean read TListItem_GetSelected write TListItem_PutSelected;"));
    // Despite its name this is an image index of kind liState and not one of the TItemState flags,
    // which is why it comes from ImageRows and not from StateRows.
    Append(rows, ImageRows<&LI::StateIndex, TListItemImage::liState>(
                     "function TListItem_GetStateIndex:TImageIndex;", "procedure TListItem_PutStateIndex(const Value: TImageIndex);",
                     "property StateIndex:TImageIndex read TListItem_GetStateIndex write TListItem_PutStateIndex;"));
    // SubItemImages is declared with Integer and not TImageIndex, so its value crosses as a plain
    // 32-bit number without the handle conversion used in ImageRows. The index comes first and the
    // value second: SubItemImages[1] := 4 becomes SetSubItemImages(1, 4). The property is not a
    // default one, so a script has to write its name.
    Append(rows, {
        Shim("function TListItem_GetSubItems:TStrings;", Reads<LI, &LI::SubItems>()),
        Shim("procedure TListItem_PutSubItems(const Value: TStrings);", Writes<LI, &LI::SetSubItems>()),
        Property("property SubItems:TStrings read TListItem_GetSubItems write TListItem_PutSubItems;"),
        Shim("function TListItem_GetSubItemImages(Index: Integer):Integer;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<LI>()->SubItemImages(i); }>()),
        Shim("procedure TListItem_PutSubItemImages(Index: Integer;const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t i, std::int32_t value) { ShimSelf<LI>()->SetSubItemImages(i, value); }>()),
        Property("property SubItemImages[Index: Integer]:Integer read TListItem_GetSubItemImages write "
                 "TListItem_PutSubItemImages;"),
        Shim("function TListItem_GetTop:Integer;", Reads<LI, &LI::Top>()),
        Shim("procedure TListItem_PutTop(const Value: Integer);", Writes<LI, &LI::SetTop>()),
        Property("property Top:Integer read TListItem_GetTop write TListItem_PutTop;"),
    });
    return rows;
}

// Binds the collection that owns the items; its Add, Insert and Item rows hand back the TListItem
// whose members the two item tables declare.
TBindingTable ItemsRows() {
    // BeginUpdate and EndUpdate are passed straight on, so pairing them is up to the script.
    // Indexes in Delete, Insert and Item go on as given, and this table adds no range check of its
    // own. Count can be written as well as read, with SetCount deciding what a new count means.
    // Item is the default property, so items[0] and items.Item[0] both end in Item(0).
    return {
        Class(&TListItems::StaticClass()),
        Method("constructor Create(AOwner: TCustomListView);", ConstructorWith<TCustomListView*>()),
        Method(DestroyHeading, Destructor<LIs>()),
        Method("function Add: TListItem;", MakeMethodAdaptor<[](LIs* self) { return self->Add(); }>()),
        Method(AssignHeading, Assign<LIs>()),
        Method("procedure BeginUpdate;", MakeMethodAdaptor<[](LIs* self) { self->BeginUpdate(); }>()),
        Method("procedure Clear;", MakeMethodAdaptor<[](LIs* self) { self->Clear(); }>()),
        Method("procedure Delete(Index: Integer);", MakeMethodAdaptor<[](LIs* self, std::int32_t i) { self->Delete(i); }>()),
        Method("procedure EndUpdate;", MakeMethodAdaptor<[](LIs* self) { self->EndUpdate(); }>()),
        Method("function IndexOf(Value: TListItem): Integer;",
               MakeMethodAdaptor<[](LIs* self, LI* item) { return self->IndexOf(item); }>()),
        Method("function Insert(Index: Integer): TListItem;",
               MakeMethodAdaptor<[](LIs* self, std::int32_t i) { return self->Insert(i); }>()),
        Shim("function TListItems_GetCount:Integer;", Reads<LIs, &LIs::Count>()),
        Shim("procedure TListItems_PutCount(const Value: Integer);", Writes<LIs, &LIs::SetCount>()),
        Property("property Count:Integer read TListItems_GetCount write TListItems_PutCount;"),
        Shim("function TListItems_GetHandle:HWND;", MakeRoutineAdaptor<[] { return Untyped(ShimSelf<LIs>()->Handle()); }>()),
        Property("property Handle:HWND read TListItems_GetHandle;"),
        Shim("function TListItems_GetItem(Index: Integer):TListItem;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<LIs>()->Item(i); }>()),
        Shim("procedure TListItems_PutItem(Index: Integer;const Value: TListItem);",
             MakeRoutineAdaptor<[](std::int32_t i, LI* value) { ShimSelf<LIs>()->SetItem(i, value); }>()),
        Property("property Item[Index: Integer]:TListItem read TListItems_GetItem write TListItems_PutItem;default;"),
        Shim("function TListItems_GetOwner:TCustomListView;", Reads<LIs, &LIs::Owner>()),
        Property("property Owner:TCustomListView read TListItems_GetOwner;"),
    };
}

// Holds three classes in a row: the single work area, the collection of them and the icon options.
// Moving a member row across one of the Class rows would move it to another class.
TBindingTable WorkAreaRows() {
    using W = TWorkArea;
    using Ws = TWorkAreas;
    // Color is read through Untyped and written from a TVOVHandle whose Value is cast to TColor,
    // so both directions must change together if the type is ever passed directly. The display
    // name has a getter and a setter as methods and no property row. Items is the default property
    // of the collection, so areas[0] reaches Items(0). The icon arrangement type is declared just
    // ahead of TIconOptions, which gets a constructor taking the list view and nothing else.
    return {
        Class(&TWorkArea::StaticClass()),
        Method(CollectionItemCreateHeading, CollectionItemConstructor()),
        Method("procedure SetDisplayName(const Value: string); override;",
               MakeMethodAdaptor<[](W* self, const std::string& value) { self->SetDisplayName(value); }>()),
        Method("function  GetDisplayName: string; override;",
               MakeMethodAdaptor<[](W* self) { return self->GetDisplayName(); }>()),
        Shim("function TWorkArea_GetRect:TRect;", Reads<W, &W::Rect>()),
        Shim("procedure TWorkArea_PutRect(const Value: TRect);", Writes<W, &W::SetRect>()),
        Property("property Rect:TRect read TWorkArea_GetRect write TWorkArea_PutRect;"),
        Shim("function TWorkArea_GetColor:TColor;", MakeRoutineAdaptor<[] { return Untyped(ShimSelf<W>()->Color()); }>()),
        Shim("procedure TWorkArea_PutColor(const Value: TColor);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<W>()->SetColor(static_cast<TColor>(value.Value)); }>()),
        Property("property Color:TColor read TWorkArea_GetColor write TWorkArea_PutColor;"),
        Class(&TWorkAreas::StaticClass()),
        Method("function Add: TWorkArea;", MakeMethodAdaptor<[](Ws* self) { return self->Add(); }>()),
        Method("procedure Delete(Index: Integer);", MakeMethodAdaptor<[](Ws* self, std::int32_t i) { self->Delete(i); }>()),
        Method("function Insert(Index: Integer): TWorkArea;",
               MakeMethodAdaptor<[](Ws* self, std::int32_t i) { return self->Insert(i); }>()),
        Shim("function TWorkAreas_GetItems(Index: Integer):TWorkArea;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<Ws>()->Items(i); }>()),
        Shim("procedure TWorkAreas_PutItems(Index: Integer;const Value: TWorkArea);",
             MakeRoutineAdaptor<[](std::int32_t i, W* value) { ShimSelf<Ws>()->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:TWorkArea read TWorkAreas_GetItems write TWorkAreas_PutItems;default;"),
        Type(TypeInfos::IconArrangement),
        Class(&TIconOptions::StaticClass()),
        Method("constructor Create(AOwner: TCustomListView);", ConstructorWith<TCustomListView*>()),
    };
}

// Declares the list view's enumerations and methods, and ends with TCustomListView as the current
// class so that ViewPropertyRows can carry on with its properties.
TBindingTable ViewMethodRows() {
    // The type rows lead because later headings use them: TListArrangement in Arrange,
    // TSearchDirection in GetNearestItem and GetNextItem, and the hot track styles in
    // ViewPropertyRows. Sets cross the border as numbers: GetHitTestInfoAt packs its result with
    // MaskOf, and a set argument comes back through SetOf. The parameters of each lambda after
    // self must keep the order and number of those in the heading, because the two are matched by
    // nothing but this row.
    return {
        Type(TypeInfos::ListArrangement),
        Type(TypeInfos::ViewStyle),
        Type(TypeInfos::ItemState),
        Type(TypeInfos::ItemChange),
        Type(TypeInfos::ItemFind),
        Type(TypeInfos::SearchDirection),
        Type(TypeInfos::ListHotTrackStyle),
        Type(TypeInfos::ItemRequests),
        Class(&TCustomListView::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<LV>()),
        Method("function AlphaSort: Boolean;", MakeMethodAdaptor<[](LV* self) { return self->AlphaSort(); }>()),
        Method("procedure Arrange(Code: TListArrangement);",
               MakeMethodAdaptor<[](LV* self, TListArrangement code) { self->Arrange(code); }>()),
        Method("function FindCaption(StartIndex: Integer; Value: string;      Partial, Inclusive, Wrap: Boolean): TListItem;",
               MakeMethodAdaptor<[](LV* self, std::int32_t start, const std::string& value, bool partial, bool inclusive,
                                    bool wrap) { return self->FindCaption(start, value, partial, inclusive, wrap); }>()),
        Method("function FindData(StartIndex: Integer; Value: Pointer;      Inclusive, Wrap: Boolean): TListItem;",
               MakeMethodAdaptor<[](LV* self, std::int32_t start, void* value, bool inclusive, bool wrap) {
                   // The value is the same kind of bare Pointer that an item's Data property
                   // holds, and it is passed on without being followed here.
                   return self->FindData(start, value, inclusive, wrap);
               }>()),
        Method("function GetHitTestInfoAt(X, Y: Integer): THitTests;",
               MakeMethodAdaptor<[](LV* self, std::int32_t x, std::int32_t y) { return MaskOf(self->GetHitTestInfoAt(x, y)); }>()),
        Method("function GetItemAt(X, Y: Integer): TListItem;",
               MakeMethodAdaptor<[](LV* self, std::int32_t x, std::int32_t y) { return self->GetItemAt(x, y); }>()),
        Method("function GetNearestItem(Point: TPoint;      Direction: TSearchDirection): TListItem;",
               MakeMethodAdaptor<[](LV* self, TPoint point, TSearchDirection direction) {
                   // The direction arrives already typed as TSearchDirection, so it needs no
                   // conversion, unlike the set in GetNextItem.
                   return self->GetNearestItem(point, direction);
               }>()),
        Method("function GetNextItem(StartItem: TListItem;      Direction: TSearchDirection; States: TItemStates): TListItem;",
               MakeMethodAdaptor<[](LV* self, LI* start, TSearchDirection direction, TLooseOrdinal states) {
                   // The states arrive as one loose number, and SetOf rebuilds the TItemStates set
                   // from it before the view sees it. The start item and direction go on
                   // unchanged.
                   return self->GetNextItem(start, direction, SetOf<TItemStates>(states));
               }>()),
        Method("function GetSearchString: string;", MakeMethodAdaptor<[](LV* self) { return self->GetSearchString(); }>()),
        Method("function IsEditing: Boolean;", MakeMethodAdaptor<[](LV* self) { return self->IsEditing(); }>()),
        Method("procedure Scroll(DX, DY: Integer);",
               MakeMethodAdaptor<[](LV* self, std::int32_t dx, std::int32_t dy) { self->Scroll(dx, dy); }>()),
        Method("function CustomSort(SortProc: TLVCompare; lParam: Longint): Boolean;",
               MakeMethodAdaptor<[](LV* self, TVOVHandle proc, std::int32_t data) {
                   // The compare argument comes in as a handle and goes through NoCallback before
                   // it reaches the view; the Longint is handed on as it is.
                   return self->CustomSort(NoCallback(proc), data);
               }>()),
        Method("function StringWidth(S: string): Integer;",
               MakeMethodAdaptor<[](LV* self, const std::string& s) { return self->StringWidth(s); }>()),
        Method("procedure UpdateItems(FirstIndex, LastIndex: Integer);",
               MakeMethodAdaptor<[](LV* self, std::int32_t first, std::int32_t last) { self->UpdateItems(first, last); }>()),
    };
}

// A Boolean style of a list view, read and written through the view's own members.
template <bool (TCustomListView::*Reader)() const, void (TCustomListView::*Writer)(bool)>
TBindingTable FlagRows(const char* reader, const char* writer, const char* property) {
    // Both members are template arguments with fixed signatures, a const getter returning bool and
    // a setter taking bool, so a property of another type does not compile here and needs rows of
    // its own. For FullDrag, the read ends in LV::FullDrag and the write in LV::SetFullDrag.
    return {Shim(reader, Reads<LV, Reader>()), Shim(writer, Writes<LV, Writer>()), Property(property)};
}

// Builds the properties of TCustomListView and then the TListView class. It starts without a Class
// row and so depends on ViewMethodRows standing directly in front of it.
TBindingTable ViewPropertyRows() {
    // Canvas has a getter and no setter: a script may draw on the canvas it gets but cannot swap
    // it for another.
    TBindingTable rows{
        Shim("function TCustomListView_GetCanvas:TCanvas;", Reads<LV, &LV::Canvas>()),
        Property("property Canvas:TCanvas read TCustomListView_GetCanvas;"),
    };
    // FlagRows adds three rows at once, getter, setter and property, so the accessors are in the
    // table before the property that names them.
    Append(rows, FlagRows<&LV::Checkboxes, &LV::SetCheckboxes>(
                     "function TCustomListView_GetCheckboxes:Boolean;",
                     "procedure TCustomListView_PutCheckboxes(const Value: Boolean);",
                     "property Checkboxes:Boolean read TCustomListView_GetCheckboxes write TCustomListView_PutCheckboxes;"));
    // Column needs a lambda because its getter takes an index. It is read-only and not a default
    // property, so a script writes view.Column[0]. DropTarget here is an item, which is why it
    // cannot use FlagRows.
    Append(rows, {
        Shim("function TCustomListView_GetColumn(Index: Integer):TListColumn;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<LV>()->Column(i); }>()),
        Property("property Column[Index: Integer]:TListColumn read TCustomListView_GetColumn;"),
        Shim("function TCustomListView_GetDropTarget:TListItem;", Reads<LV, &LV::DropTarget>()),
        Shim("procedure TCustomListView_PutDropTarget(const Value: TListItem);", Writes<LV, &LV::SetDropTarget>()),
        Property("property DropTarget:TListItem read TCustomListView_GetDropTarget write TCustomListView_PutDropTarget;"),
    });
    // The property text is split over two literals that the C++ compiler joins, so the blank after
    // "write" at the end of the first one must stay.
    Append(rows, FlagRows<&LV::FlatScrollBars, &LV::SetFlatScrollBars>(
                     "function TCustomListView_GetFlatScrollBars:Boolean;",
                     "procedure TCustomListView_PutFlatScrollBars(const Value: Boolean);",
                     "property FlatScrollBars:Boolean read TCustomListView_GetFlatScrollBars write "
                     "TCustomListView_PutFlatScrollBars;"));
    Append(rows, FlagRows<&LV::FullDrag, &LV::SetFullDrag>(
                     "function TCustomListView_GetFullDrag:Boolean;", "procedure TCustomListView_PutFullDrag(const Value: Boolean);",
                     "property FullDrag:Boolean read TCustomListView_GetFullDrag write TCustomListView_PutFullDrag;"));
    Append(rows, FlagRows<&LV::GridLines, &LV::SetGridLines>(
                     "function TCustomListView_GetGridLines:Boolean;",
                     "procedure TCustomListView_PutGridLines(const Value: Boolean);",
                     "property GridLines:Boolean read TCustomListView_GetGridLines write TCustomListView_PutGridLines;"));
    Append(rows, FlagRows<&LV::HotTrack, &LV::SetHotTrack>(
                     "function TCustomListView_GetHotTrack:Boolean;", "procedure TCustomListView_PutHotTrack(const Value: Boolean);",
                     "property HotTrack:Boolean read TCustomListView_GetHotTrack write TCustomListView_PutHotTrack;"));
    // The styles are a set, so they leave as a number through MaskOf and return through SetOf;
    // both ends must use the same TListHotTrackStyles type or the bits would change their meaning.
    // ItemFocused deals in a TListItem and passes it directly.
    Append(rows, {
        Shim("function TCustomListView_GetHotTrackStyles:TListHotTrackStyles;",
             MakeRoutineAdaptor<[] { return MaskOf(ShimSelf<LV>()->HotTrackStyles()); }>()),
        Shim("procedure TCustomListView_PutHotTrackStyles(const Value: TListHotTrackStyles);",
             MakeRoutineAdaptor<[](TLooseOrdinal value) { ShimSelf<LV>()->SetHotTrackStyles(SetOf<TListHotTrackStyles>(value)); }>()),
        Property("property HotTrackStyles:TListHotTrackStyles read TCustomListView_GetHotTrackStyles write "
                 "TCustomListView_PutHotTrackStyles;"),
        Shim("function TCustomListView_GetItemFocused:TListItem;", Reads<LV, &LV::ItemFocused>()),
        Shim("procedure TCustomListView_PutItemFocused(const Value: TListItem);", Writes<LV, &LV::SetItemFocused>()),
        Property("property ItemFocused:TListItem read TCustomListView_GetItemFocused write TCustomListView_PutItemFocused;"),
    });
    // Like the other flags, the accessor names in the property text must match the two headings
    // above it letter for letter up to the parameter list, since the link between them is by name.
    Append(rows, FlagRows<&LV::RowSelect, &LV::SetRowSelect>(
                     "function TCustomListView_GetRowSelect:Boolean;",
                     "procedure TCustomListView_PutRowSelect(const Value: Boolean);",
                     "property RowSelect:Boolean read TCustomListView_GetRowSelect write TCustomListView_PutRowSelect;"));
    // Except for Selected, these properties are read-only. The TListView rows must stay last:
    // behind that Class row, a further property would no longer stand with TCustomListView. The
    // constructor row repeats the one in ViewMethodRows exactly, and its place behind the Class
    // row is what sets the two apart.
    Append(rows, {
        Shim("function TCustomListView_GetSelCount:Integer;", Reads<LV, &LV::SelCount>()),
        Property("property SelCount:Integer read TCustomListView_GetSelCount;"),
        Shim("function TCustomListView_GetSelected:TListItem;", Reads<LV, &LV::Selected>()),
        Shim("procedure TCustomListView_PutSelected(const Value: TListItem);", Writes<LV, &LV::SetSelected>()),
        Property("property Selected:TListItem read TCustomListView_GetSelected write TCustomListView_PutSelected;"),
        Shim("function TCustomListView_GetTopItem:TListItem;", Reads<LV, &LV::TopItem>()),
        Property("property TopItem:TListItem read TCustomListView_GetTopItem;"),
        Shim("function TCustomListView_GetViewOrigin:TPoint;", Reads<LV, &LV::ViewOrigin>()),
        Property("property ViewOrigin:TPoint read TCustomListView_GetViewOrigin;"),
        Shim("function TCustomListView_GetVisibleRowCount:Integer;", Reads<LV, &LV::VisibleRowCount>()),
        Property("property VisibleRowCount:Integer read TCustomListView_GetVisibleRowCount;"),
        Shim("function TCustomListView_GetBoundingRect:TRect;", Reads<LV, &LV::BoundingRect>()),
        Property("property BoundingRect:TRect read TCustomListView_GetBoundingRect;"),
        Shim("function TCustomListView_GetWorkAreas:TWorkAreas;", Reads<LV, &LV::WorkAreas>()),
        Property("property WorkAreas:TWorkAreas read TCustomListView_GetWorkAreas;"),
        Class(&TListView::StaticClass()),
        Method(CreateHeading, Constructor()),
    });
    return rows;
}

}  // namespace

// Joins the partial tables by appending in sequence, so the order of the calls is the order of the
// rows in the result.
TBindingTable ListRows() {
    TBindingTable rows = ColumnRows();
    Append(rows, ItemMethodRows());
    // Must come right after ItemMethodRows, whose last Class row is TListItem; with ItemsRows in
    // between, these properties would follow TListItems.
    Append(rows, ItemPropertyRows());
    Append(rows, ItemsRows());
    Append(rows, WorkAreaRows());
    Append(rows, ViewMethodRows());
    // Depends in the same way on ViewMethodRows, which supplies both the TCustomListView class row
    // and the hot track style type used here.
    Append(rows, ViewPropertyRows());
    return rows;
}

// Holds a class row without members. ListRows does not append it, so a caller that wants TSubItems
// declared has to add this table itself.
TBindingTable SubItemsRows() { return {Class(&TSubItems::StaticClass())}; }

}  // namespace comctrls_rows
