/*
 * Declares the list box on top of the shared list control, adding its style properties, multiple
 * selection and position queries. The protected overrides are the points where the base class
 * calls in: window creation and destruction, message dispatch and owner drawing. Most setters here
 * only take full effect through a new window.
 */
#pragma once
#include <vector>

#include "framework/ui/ListControl.h"

// The system's list box: items with objects, one or many selected, sorted by the system,
// optionally drawn by the program (OnDrawItem, OnMeasureItem for variable heights).
class TCustomListBox : public TListControl {
    TESS_CLASS(TCustomListBox)
public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool value);
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool value);
    // Asks the window in the standard style, so it can differ from the value given to
    // SetItemHeight.
    int ItemHeight() const;
    int ItemIndex() const;
    void SetItemIndex(int value) override;
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    int SelCount() const;
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle value);
    int TopIndex() const;
    void SetTopIndex(int value);

    void Clear() { FItems->Clear(); }
    // A point outside the client area gives -1 when existing is true, otherwise the item count,
    // which suits an insert position.
    int ItemAtPos(TPoint pos, bool existing) const;
    TRect ItemRect(int index) const;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Dispatch(TMessage& message) override;
    void PaintItem(const DRAWITEMSTRUCT& draw, TOwnerDrawState state) override;
    bool VariableItemHeight() const override { return FStyle == TListBoxStyle::lbOwnerDrawVariable; }

private:
    void CNCommand(TMessage& message);

    // One flag per item, filled by DestroyWnd for a multiple selection and emptied by CreateWnd.
    // It may be shorter than the item list, so readers check its size.
    std::vector<bool> FKeptSelection;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    int FColumns = 0;
    bool FExtendedSelect = true;
    bool FIntegralHeight = false;
    bool FMultiSelect = false;
    TListBoxStyle FStyle = TListBoxStyle::lbStandard;
};

class TListBox : public TCustomListBox {
    TESS_CLASS(TListBox)
public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};
