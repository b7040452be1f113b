#pragma once
#include <memory>

#include "framework/ui/Canvas.h"
#include "framework/ui/ListControlItems.h"
#include "framework/ui/StdControlTypes.h"

// What the system's list box and combo box share: the items (kept by the control whenever it
// has no window), an item index a stored form sets before the items it selects, and items the
// program draws and measures itself.
class TListControl : public TWinControl {
public:
    TCanvas* Canvas() const { return FCanvas.get(); }
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* value) { FItems->Assign(value); }
    void SetItemHeight(int value);
    virtual void SetItemIndex(int value) = 0;
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value);

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    TListControl(TComponent* owner, std::unique_ptr<TListControlItems> items);

    void CreateWnd() override;
    void DestroyWnd() override;
    void Loaded() override;
    void Dispatch(TMessage& message) override;
    // While loading, keeps the index for Loaded (the items come later) and says so.
    bool KeepWhileLoading(int index);
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int& height) { OnMeasureItem(this, index, height); }
    // Draws the item the system asks for on the prepared canvas.
    virtual void PaintItem(const DRAWITEMSTRUCT& draw, TOwnerDrawState state);
    virtual bool VariableItemHeight() const = 0;
    HWND Window() const { return const_cast<TListControl*>(this)->Handle(); }

    std::unique_ptr<TListControlItems> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    int FItemHeight = 16;

private:
    void CNDrawItem(TMessage& message);
    void CNMeasureItem(TMessage& message);

    int FLoadedIndex = -1;  // stored before the items it selects
};

// A number unique to each control window that asks its parent to measure items.
int NextControlId();
