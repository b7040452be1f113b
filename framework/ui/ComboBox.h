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

    // The letter case the edit of the box forces on what is typed.
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    // The selection in the edit of the box, in bytes of the text (none in a list-only box).
    int SelStart();
    void SetSelStart(int value);
    int SelLength();
    void SetSelLength(int value);
    std::string SelText();
    void SetSelText(const std::string& value);
    void SelectAll();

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

    HWND EditWindow();

    TEditCharCase FCharCase = TEditCharCase::ecNormal;
    int FDropDownCount = 8;
    // The window height AdjustDropDown gave the window it was last given, so that setting the
    // same again (every realignment of the parent does) leaves the box alone.
    HWND FAdjustedWindow = nullptr;
    int FAdjustedHeight = -1;
    int FMaxLength = 0;
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
};

class TComboBox : public TCustomComboBox {
    TESS_CLASS(TComboBox)
public:
    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};
