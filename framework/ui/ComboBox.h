#pragma once
#include <memory>

#include "framework/ui/Canvas.h"
#include "framework/ui/ListControlItems.h"
#include "framework/ui/StdControlTypes.h"

// The system's combo box: an edit or a fixed text with a list of items (with objects) that
// drops down, DropDownCount items high.
class TCustomComboBox : public TWinControl {
    TESS_CLASS(TCustomComboBox)
public:
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;

    TCanvas* Canvas() const { return FCanvas.get(); }
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);
    bool DroppedDown() const;
    void SetDroppedDown(bool value);
    int ItemHeight() const;
    void SetItemHeight(int value);
    int ItemIndex() const { return FItems->ItemIndex(); }
    void SetItemIndex(int value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* value) { FItems->Assign(value); }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    std::string ComboText() const { return Text(); }
    // A list-only combo box shows the item of that text, or none.
    void SetComboText(const std::string& value);

    void Clear();

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnSelect;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void SetBounds(int left, int top, int width, int height) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Loaded() override;
    void Dispatch(TMessage& message) override;
    virtual void Change() { OnChange(this); }
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    bool IsListOnly() const { return FStyle != TComboBoxStyle::csDropDown && FStyle != TComboBoxStyle::csSimple; }

private:
    HWND Window() const { return const_cast<TCustomComboBox*>(this)->Handle(); }
    void AdjustDropDown();
    void CNCommand(TMessage& message);
    void CNDrawItem(TMessage& message);
    void CNMeasureItem(TMessage& message);

    std::unique_ptr<TListControlItems> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    int FLoadedIndex = -1;  // stored before the items it selects
    int FDropDownCount = 8;
    int FItemHeight = 16;
    int FMaxLength = 0;
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
};

class TComboBox : public TCustomComboBox {
    TESS_CLASS(TComboBox)
public:
    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};
