#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <memory>
#include <vector>

#include "framework/core/Collection.h"
#include "framework/core/StringList.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

class TCustomListView;

enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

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

    std::string DisplayName() const override { return FCaption; }
    void Assign(const TPersistent* source) override;

private:
    friend class TCustomListView;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    std::string FCaption;
    int FWidth = 50;
};

class TListColumns : public TOwnedCollection {
    TESS_CLASS(TListColumns)
public:
    explicit TListColumns(TCustomListView* view = nullptr);
    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
    TListColumn* Items(int index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }
    TCustomListView* View() const { return FView; }

protected:
    void Update(TCollectionItem* item) override;

private:
    TCustomListView* FView;
};

class TListItems;

// A row of a list view: its caption, the texts of the further columns, an image and a pointer
// of the program's.
class TListItem : public TPersistent {
    TESS_CLASS(TListItem)
public:
    explicit TListItem(TListItems* owner = nullptr);
    ~TListItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    TStrings* SubItems() const { return FSubItems.get(); }
    void SetSubItems(TStrings* value) { FSubItems->Assign(value); }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    bool Selected() const;
    void SetSelected(bool value);
    int Index() const;
    TListItems* Owner() const { return FOwner; }
    void Delete();

private:
    friend class TListItems;
    friend class TCustomListView;
    void SubItemsChanged(TObject*);
    void ShowTexts() { ShowTexts(Index()); }
    void ShowTexts(int index);

    TListItems* FOwner;
    std::string FCaption;
    std::unique_ptr<TStringList> FSubItems;
    int FImageIndex = -1;
    void* FData = nullptr;
    bool FSelected = false;
};

// The rows of a list view. Stored descriptions hold each row as a comma text: the caption, then
// the texts of the further columns.
class TListItems : public TPersistent {
    TESS_CLASS(TListItems)
public:
    explicit TListItems(TCustomListView* owner = nullptr) : FOwner(owner) {}
    ~TListItems() override;

    TCustomListView* Owner() const { return FOwner; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TListItem* Item(int index) const;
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
    std::vector<std::unique_ptr<TListItem>> FItems;
    TCustomListView* FOwner;
    int FUpdateCount = 0;
};

using TLVSelectItemEvent = TEvent<TObject*, TListItem*, bool>;
using TLVColumnClickEvent = TEvent<TObject*, TListColumn*>;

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

    // The first selected row, or null; setting it selects that row alone.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int ItemIndex() const;
    void SetItemIndex(int value);
    int SelCount() const;
    TListItem* GetItemAt(int x, int y);

    void Notification(TComponent* component, TOperation operation) override;

    TLVSelectItemEvent OnSelectItem;
    TLVColumnClickEvent OnColumnClick;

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

private:
    template <class T>
    void SetRecreating(T& field, T value) {
        if (field == value) return;
        field = value;
        RecreateWnd();
    }
    void CNNotify(TMessage& message);

    std::unique_ptr<TListColumns> FColumns;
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
    bool FFilling = false;
};

class TListView : public TCustomListView {
    TESS_CLASS(TListView)
public:
    explicit TListView(TComponent* owner) : TCustomListView(owner) {}
};
