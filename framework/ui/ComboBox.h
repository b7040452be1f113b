#pragma once
#include "framework/ui/ListControl.h"

// The system's combo box: an edit or a fixed text with a list of items (with objects) that
// drops down, DropDownCount items high.
class TCustomComboBox : public TListControl {
    TESS_CLASS(TCustomComboBox)
public:
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;

    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);
    bool DroppedDown() const;
    void SetDroppedDown(bool value);
    int ItemHeight() const;
    int ItemIndex() const { return FItems->ItemIndex(); }
    void SetItemIndex(int value) override;
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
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

    void SetBounds(int left, int top, int width, int height) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    virtual void Change() { OnChange(this); }
    bool VariableItemHeight() const override { return FStyle == TComboBoxStyle::csOwnerDrawVariable; }
    bool IsListOnly() const { return FStyle != TComboBoxStyle::csDropDown && FStyle != TComboBoxStyle::csSimple; }

private:
    void AdjustDropDown();
    void CNCommand(TMessage& message);

    int FDropDownCount = 8;
    int FMaxLength = 0;
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
};

class TComboBox : public TCustomComboBox {
    TESS_CLASS(TComboBox)
public:
    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};
