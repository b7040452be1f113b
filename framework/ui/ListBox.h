#pragma once
#include <memory>

#include "framework/ui/Canvas.h"
#include "framework/ui/ListControlItems.h"
#include "framework/ui/StdControlTypes.h"

// The system's list box: items with objects, one or many selected, sorted by the system,
// optionally drawn by the program (OnDrawItem, OnMeasureItem for variable heights).
class TCustomListBox : public TWinControl {
    TESS_CLASS(TCustomListBox)
public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TCanvas* Canvas() const { return FCanvas.get(); }
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool value);
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool value);
    int ItemHeight() const;
    void SetItemHeight(int value);
    int ItemIndex() const;
    void SetItemIndex(int value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* value) { FItems->Assign(value); }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    int SelCount() const;
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value);
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle value);
    int TopIndex() const;
    void SetTopIndex(int value);

    void Clear() { FItems->Clear(); }
    int ItemAtPos(TPoint pos, bool existing) const;
    TRect ItemRect(int index) const;

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Loaded() override;
    void Dispatch(TMessage& message) override;
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int& height);

private:
    HWND Window() const { return const_cast<TCustomListBox*>(this)->Handle(); }
    void CNCommand(TMessage& message);
    void CNDrawItem(TMessage& message);
    void CNMeasureItem(TMessage& message);

    std::unique_ptr<TListControlItems> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    int FLoadedIndex = -1;  // stored before the items it selects
    std::vector<bool> FKeptSelection;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    int FColumns = 0;
    bool FExtendedSelect = true;
    bool FIntegralHeight = false;
    int FItemHeight = 16;
    bool FMultiSelect = false;
    TListBoxStyle FStyle = TListBoxStyle::lbStandard;
};

class TListBox : public TCustomListBox {
    TESS_CLASS(TListBox)
public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

// A number unique to each control window that asks its parent to measure items.
int NextControlId();
