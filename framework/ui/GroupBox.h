#pragma once
#include <memory>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/ui/Button.h"
#include "framework/ui/CustomControl.h"

// A framed group of controls with a caption: the system's group box.
class TCustomGroupBox : public TCustomControl {
    TESS_CLASS(TCustomGroupBox)
public:
    explicit TCustomGroupBox(TComponent* owner);

protected:
    void CreateParams(TCreateParams& params) override;
    void AdjustClientRect(TRect& rect) const override;
    void Dispatch(TMessage& message) override;
    // The system draws the frame and the caption.
    void PaintWindow(HDC dc) override { TWinControl::PaintWindow(dc); }

private:
    void CMTextChanged(TMessage& message);
};

class TGroupBox : public TCustomGroupBox {
    TESS_CLASS(TGroupBox)
public:
    explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

// A group box whose radio buttons are made from Items, in Columns; ItemIndex is the checked one.
// Choosing a button (by the user or through ItemIndex) raises the group's OnClick.
class TCustomRadioGroup : public TCustomGroupBox {
    TESS_CLASS(TCustomRadioGroup)
public:
    explicit TCustomRadioGroup(TComponent* owner);
    ~TCustomRadioGroup() override;

    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* value) { FItems->Assign(value); }
    // The radio button of an item.
    TRadioButton* Buttons(int index) const { return FButtons.at(static_cast<std::size_t>(index)); }

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

protected:
    void Loaded() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void StoreText(const std::string& text) override;

private:
    void ItemsChanged(TObject*);
    void ButtonClick(TObject* sender);
    void UpdateButtons();
    void UpdateTabStops();
    void ArrangeButtons();

    std::unique_ptr<TStringList> FItems;
    std::vector<TRadioButton*> FButtons;
    int FColumns = 1;
    int FItemIndex = -1;
    bool FUpdating = false;
};

class TRadioGroup : public TCustomRadioGroup {
    TESS_CLASS(TRadioGroup)
public:
    explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
};
