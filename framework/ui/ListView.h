#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <memory>
#include <vector>

#include "framework/core/Collection.h"
#include "framework/core/Set.h"
#include "framework/core/StringList.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/HitTest.h"
#include "framework/ui/WinControl.h"

class TCustomListView;

enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum class TDisplayCode { drBounds, drIcon, drLabel, drSelectBounds };
enum class TItemState { isNone, isCut, isDropHilited, isFocused, isSelected, isActivating };
using TItemStates = TSet<TItemState>;
enum class TItemChange { ctText, ctImage, ctState };
enum class TItemFind { ifData, ifPartialString, ifExactString, ifNearest };
enum class TSearchDirection { sdLeft, sdRight, sdAbove, sdBelow, sdAll };
enum class TListArrangement { arAlignBottom, arAlignLeft, arAlignRight, arAlignTop, arDefault, arSnapToGrid };
enum class TListHotTrackStyle { htHandPoint, htUnderlineCold, htUnderlineHot };
using TListHotTrackStyles = TSet<TListHotTrackStyle>;
enum class TItemRequest { irText, irImage, irParam, irState, irIndent };
enum class TIconArrangement { iaTop, iaLeft };
// The sort callback of the system's list view: two items' data and the caller's datum.
using TLVCompare = int(CALLBACK*)(LPARAM, LPARAM, LPARAM);
namespace TypeInfos {
extern const TTypeInfo DisplayCode, ItemState, ItemStates, ItemChange, ItemFind, SearchDirection, ListArrangement,
    ViewStyle, ListHotTrackStyle, ListHotTrackStyles, ItemRequests, IconArrangement;
}

// A column of a report-style list view.
class TListColumn : public TCollectionItem {
    TESS_CLASS(TListColumn)
public:
    explicit TListColumn(TCollection* collection) : TCollectionItem(collection) {}

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    int Width() const;
    void SetWidth(int value);
    // The width as set, before the window measured it.
    int WidthType() const { return FWidth; }

    std::string DisplayName() const override { return FCaption; }
    void Assign(const TPersistent* source) override;

private:
    friend class TCustomListView;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    std::string FCaption;
    int FWidth = 50;
};

class TListColumns : public TCollection {
    TESS_CLASS(TListColumns)
public:
    using TCreateArg = TCustomListView*;
    explicit TListColumns(TCustomListView* view = nullptr);
    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
    TListColumn* Items(int index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }
    TCustomListView* View() const { return FView; }
    TCustomListView* Owner() const { return FView; }
    TPersistent* GetOwner() const override;

protected:
    void Update(TCollectionItem* item) override;

private:
    TCustomListView* FView;
};

class TListItems;
class TListItem;

// The texts of a list item's further columns, with an image index for each.
class TSubItems : public TStringList {
    TESS_CLASS(TSubItems)
public:
    explicit TSubItems(TListItem* owner = nullptr) : FOwner(owner) {}
    int Images(int index) const;
    void SetImages(int index, int value);

private:
    TListItem* FOwner;
    std::vector<int> FImages;
};

// Which image of an item its image setter sets.
enum class TListItemImage { liImage, liOverlay, liState };

// A row of a list view: its caption, the texts of the further columns, an image and a pointer
// of the program's.
class TListItem : public TPersistent {
    TESS_CLASS(TListItem)
public:
    using TCreateArg = TListItems*;
    // An item of `owner` that is not yet in its list.
    explicit TListItem(TListItems* owner = nullptr);
    ~TListItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    TStrings* SubItems() const { return FSubItems.get(); }
    void SetSubItems(TStrings* value) { FSubItems->Assign(value); }
    int SubItemImages(int index) const { return FSubItems->Images(index); }
    void SetSubItemImages(int index, int value) { FSubItems->SetImages(index, value); }
    int ImageIndex() const { return FImages[0]; }
    void SetImageIndex(int value) { SetImage(TListItemImage::liImage, value); }
    int OverlayIndex() const { return FImages[1]; }
    void SetOverlayIndex(int value) { SetImage(TListItemImage::liOverlay, value); }
    int StateIndex() const;
    void SetStateIndex(int value) { SetImage(TListItemImage::liState, value); }
    void SetImage(TListItemImage kind, int value);
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    // The item's states in the window (kept while it has none).
    bool GetState(TItemState state) const;
    void SetState(TItemState state, bool value);
    bool Selected() const { return GetState(TItemState::isSelected); }
    void SetSelected(bool value);
    bool Cut() const { return GetState(TItemState::isCut); }
    void SetCut(bool value) { SetState(TItemState::isCut, value); }
    bool DropTarget() const { return GetState(TItemState::isDropHilited); }
    void SetDropTarget(bool value) { SetState(TItemState::isDropHilited, value); }
    bool Focused() const { return GetState(TItemState::isFocused); }
    void SetFocused(bool value) { SetState(TItemState::isFocused, value); }
    // The check box of a view with Checkboxes.
    bool Checked() const;
    void SetChecked(bool value);
    int Indent() const { return FIndent; }
    void SetIndent(int value);
    // The item's place in icon views, in client coordinates.
    TPoint GetPosition() const;
    void SetPosition(const TPoint& value);
    int Left() const { return GetPosition().X; }
    void SetLeft(int value) { SetPosition({value, Top()}); }
    int Top() const { return GetPosition().Y; }
    void SetTop(int value) { SetPosition({Left(), value}); }
    TRect DisplayRect(TDisplayCode code) const;
    bool EditCaption();
    void CancelEdit();
    void MakeVisible(bool partialOK);
    // Has the window draw the item anew.
    void Update();
    // The work area its position lies in, or -1.
    int WorkArea() const;
    int Index() const;
    TListItems* Owner() const { return FOwner; }
    TCustomListView* ListView() const;
    HWND Handle() const;
    void Delete();
    void Assign(const TPersistent* source) override;

private:
    friend class TListItems;
    friend class TCustomListView;
    friend class TSubItems;
    void SubItemsChanged(TObject*);
    void ShowTexts() { ShowTexts(Index()); }
    void ShowTexts(int index);
    void ShowSubItemImages(int index);
    void ShowStates(int index);
    HWND Window() const;

    TListItems* FOwner;
    std::string FCaption;
    std::unique_ptr<TSubItems> FSubItems;
    int FImages[3] = {-1, -1, -1};
    void* FData = nullptr;
    UINT FState = 0;  // the window's state bits, kept while there is no window
    int FIndent = 0;
    TPoint FPosition{};
};

// The rows of a list view. Stored descriptions hold each row as a comma text: the caption, then
// the texts of the further columns.
class TListItems : public TPersistent {
    TESS_CLASS(TListItems)
public:
    using TCreateArg = TCustomListView*;
    explicit TListItems(TCustomListView* owner = nullptr) : FOwner(owner) {}
    ~TListItems() override;

    TCustomListView* Owner() const { return FOwner; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Adds empty items or deletes the last ones.
    void SetCount(int value);
    TListItem* Item(int index) const;
    void SetItem(int index, TListItem* value) { Item(index)->Assign(value); }
    HWND Handle() const;
    TListItem* Add();
    TListItem* Insert(int index);
    void Delete(int index);
    void Clear();
    int IndexOf(const TListItem* item) const;
    void BeginUpdate();
    void EndUpdate();

    void Assign(const TPersistent* source) override;
    void DefineProperties(TFiler& filer) override;

private:
    friend class TCustomListView;
    friend class TListItem;
    // An item freed while still in the list leaves it.
    void Forget(TListItem* item);
    std::vector<std::unique_ptr<TListItem>> FItems;
    TCustomListView* FOwner;
    int FUpdateCount = 0;
};

using TLVSelectItemEvent = TEvent<TObject*, TListItem*, bool>;
using TLVColumnClickEvent = TEvent<TObject*, TListColumn*>;
using TLVChangeEvent = TEvent<TObject*, TListItem*, TItemChange>;

class TWorkAreas;
class TIconOptions;

// The system's list view; report style shows the columns with the rows' texts beneath.
class TCustomListView : public TWinControl {
    TESS_CLASS(TCustomListView)
public:
    explicit TCustomListView(TComponent* owner);
    ~TCustomListView() override;

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value) { SetRecreating(FBorderStyle, value); }
    TListColumns* Columns() const { return FColumns.get(); }
    void SetColumns(TListColumns* value) { FColumns->Assign(value); }
    bool ColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool value) { SetRecreating(FColumnClick, value); }
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value) { SetRecreating(FHideSelection, value); }
    TListItems* Items() const { return FItems.get(); }
    void SetItems(TListItems* value) { FItems->Assign(value); }
    TImageList* LargeImages() const { return FLargeImages; }
    void SetLargeImages(TImageList* value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value) { SetRecreating(FMultiSelect, value); }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { SetRecreating(FReadOnly, value); }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool value);
    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool value) { SetRecreating(FShowColumnHeaders, value); }
    TImageList* SmallImages() const { return FSmallImages; }
    void SetSmallImages(TImageList* value);
    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle value) { SetRecreating(FViewStyle, value); }
    bool Checkboxes() const { return FCheckboxes; }
    void SetCheckboxes(bool value) { SetExtended(FCheckboxes, value); }
    bool FlatScrollBars() const { return FFlatScrollBars; }
    void SetFlatScrollBars(bool value) { SetExtended(FFlatScrollBars, value); }
    bool FullDrag() const { return FFullDrag; }
    void SetFullDrag(bool value) { SetExtended(FFullDrag, value); }
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value) { SetExtended(FHotTrack, value); }
    TListHotTrackStyles HotTrackStyles() const { return FHotTrackStyles; }
    void SetHotTrackStyles(TListHotTrackStyles value);
    TIconOptions* IconOptions() const { return FIconOptions.get(); }
    void SetIconOptions(TIconOptions* value);
    TWorkAreas* WorkAreas() const { return FWorkAreas.get(); }
    TListColumn* Column(int index) const { return FColumns->Items(index); }
    TCanvas* Canvas() const { return FCanvas.get(); }

    // The first selected row, or null; setting it selects that row alone.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int ItemIndex() const;
    void SetItemIndex(int value);
    int SelCount() const;
    TListItem* GetItemAt(int x, int y);
    TListItem* ItemFocused() const;
    void SetItemFocused(TListItem* item);
    TListItem* DropTarget() const;
    void SetDropTarget(TListItem* item);
    // The first item shown in list and report views.
    TListItem* TopItem() const;
    TPoint ViewOrigin() const;
    int VisibleRowCount() const;
    // The rectangle all items take together.
    TRect BoundingRect() const;
    void Arrange(TListArrangement code);
    // The first item from StartIndex (or after it, unless Inclusive) whose caption is or starts
    // with Value, or whose data is Value; Wrap goes on from the start.
    TListItem* FindCaption(int startIndex, const std::string& value, bool partial, bool inclusive, bool wrap) const;
    TListItem* FindData(int startIndex, void* value, bool inclusive, bool wrap) const;
    THitTests GetHitTestInfoAt(int x, int y);
    TListItem* GetNearestItem(const TPoint& point, TSearchDirection direction);
    // The next item after StartItem (from the start for null) in Direction with all of States.
    TListItem* GetNextItem(TListItem* startItem, TSearchDirection direction, TItemStates states);
    // What the user typed so far to find an item.
    std::string GetSearchString();
    bool IsEditing() const;
    void Scroll(int dx, int dy);
    int StringWidth(const std::string& text);
    void UpdateItems(int firstIndex, int lastIndex);
    // Sorts the items by caption; with no callback CustomSort does the same.
    bool AlphaSort();
    bool CustomSort(TLVCompare sortProc, std::intptr_t data);

    void Notification(TComponent* component, TOperation operation) override;

    TLVSelectItemEvent OnSelectItem;
    TLVColumnClickEvent OnColumnClick;
    // An item's text, image or state changed (a check box toggled is a change of state).
    TLVChangeEvent OnChange;

protected:
    friend class TListColumns;
    friend class TListColumn;
    friend class TListItems;
    friend class TListItem;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Dispatch(TMessage& message) override;
    void UpdateColumns();
    void ShowItem(TListItem* item, int index);
    void UpdateExtendedStyle();
    friend class TWorkAreas;
    friend class TIconOptions;
    void UpdateWorkAreas();
    void UpdateIconOptions();

private:
    template <class T>
    void SetRecreating(T& field, T value) {
        if (field == value) return;
        field = value;
        RecreateWnd();
    }
    // The item states the nodes keep while the view has no window.
    static constexpr UINT kKeptStates = LVIS_CUT | LVIS_DROPHILITED | LVIS_FOCUSED | LVIS_SELECTED | LVIS_STATEIMAGEMASK;
    void SetExtended(bool& field, bool value) {
        field = value;
        UpdateExtendedStyle();
    }
    void CNNotify(TMessage& message);
    void ItemChanged(const NMLISTVIEW& change);
    void Edited(const NMLVDISPINFOA& info);
    TListItem* ItemOf(LRESULT index) const;

    std::unique_ptr<TListColumns> FColumns;
    std::unique_ptr<TWorkAreas> FWorkAreas;
    std::unique_ptr<TIconOptions> FIconOptions;
    std::unique_ptr<TControlCanvas> FCanvas;
    std::unique_ptr<TListItems> FItems;
    TImageList* FLargeImages = nullptr;
    TImageList* FSmallImages = nullptr;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    bool FColumnClick = true;
    bool FGridLines = false;
    bool FHideSelection = true;
    bool FMultiSelect = false;
    bool FReadOnly = false;
    bool FRowSelect = false;
    bool FShowColumnHeaders = true;
    TViewStyle FViewStyle = TViewStyle::vsIcon;
    bool FCheckboxes = false;
    bool FFlatScrollBars = false;
    bool FFullDrag = false;
    bool FHotTrack = false;
    TListHotTrackStyles FHotTrackStyles;
    bool FFilling = false;
};

class TListView : public TCustomListView {
    TESS_CLASS(TListView)
public:
    explicit TListView(TComponent* owner) : TCustomListView(owner) {}
};

// A part of an icon view's client area the items are arranged in, with a colour the program
// may give it.
class TWorkArea : public TCollectionItem {
    TESS_CLASS(TWorkArea)
public:
    explicit TWorkArea(TCollection* collection) : TCollectionItem(collection) {}
    TRect Rect() const { return FRect; }
    void SetRect(const TRect& value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    std::string DisplayName() const override { return FDisplayName; }
    void SetDisplayName(const std::string& value) override { FDisplayName = value; }
    // The same under the names scripts know.
    std::string GetDisplayName() const { return DisplayName(); }

private:
    TRect FRect{};
    TColor FColor = clWindow;
    std::string FDisplayName;
};

// The work areas of a list view; the window follows every change.
class TWorkAreas : public TOwnedCollection {
    TESS_CLASS(TWorkAreas)
public:
    TWorkAreas(TPersistent* owner, TClass itemClass);
    TWorkArea* Add() { return static_cast<TWorkArea*>(TCollection::Add()); }
    TWorkArea* Insert(int index) { return static_cast<TWorkArea*>(TCollection::Insert(index)); }
    void Delete(int index) { TCollection::Delete(index); }
    TWorkArea* Items(int index) const { return static_cast<TWorkArea*>(TCollection::Items(index)); }

protected:
    void Update(TCollectionItem* item) override;
};

// How an icon view arranges its items.
class TIconOptions : public TPersistent {
    TESS_CLASS(TIconOptions)
public:
    using TCreateArg = TCustomListView*;
    explicit TIconOptions(TCustomListView* owner = nullptr) : FOwner(owner) {}
    TIconArrangement Arrangement() const { return FArrangement; }
    void SetArrangement(TIconArrangement value);
    bool AutoArrange() const { return FAutoArrange; }
    void SetAutoArrange(bool value);
    bool WrapText() const { return FWrapText; }
    void SetWrapText(bool value);
    void Assign(const TPersistent* source) override;

private:
    TCustomListView* FOwner;
    TIconArrangement FArrangement = TIconArrangement::iaTop;
    bool FAutoArrange = false;
    bool FWrapText = true;
};
