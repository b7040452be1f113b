#pragma once
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

// What push buttons, check boxes and radio buttons share: the system's button control, a click
// when it reports one, and an accelerator in the caption.
class TButtonControl : public TWinControl {
    TESS_CLASS(TButtonControl)
public:
    explicit TButtonControl(TComponent* owner);

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

protected:
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;
    // The system reported a click (by the mouse, the space bar or an accelerator).
    virtual void ButtonClicked() { Click(); }

private:
    void CNCommand(TMessage& message);
    void CMDialogChar(TMessage& message);
    bool FWordWrap = false;
};

// A push button. Clicking it sets its ModalResult on its form before OnClick runs, so a dialog
// closes with that result; a Default button answers Enter and a Cancel button Escape anywhere on
// the form.
class TButton : public TButtonControl {
    TESS_CLASS(TButton)
public:
    explicit TButton(TComponent* owner);

    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    void Click() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;

private:
    void CMDialogKey(TMessage& message);

    bool FCancel = false;
    bool FDefault = false;
    TModalResult FModalResult = mrNone;
};

// A box that is ticked, not ticked or (with AllowGrayed) grey. Each change of state, by the
// user or by setting Checked or State, raises OnClick.
class TCustomCheckBox : public TButtonControl {
    TESS_CLASS(TCustomCheckBox)
public:
    explicit TCustomCheckBox(TComponent* owner);

    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }
    bool Checked() const { return FState == TCheckBoxState::cbChecked; }
    void SetChecked(bool value) { SetState(value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ButtonClicked() override;

private:
    TLeftRight FAlignment = TLeftRight::taRightJustify;
    bool FAllowGrayed = false;
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
};

class TCheckBox : public TCustomCheckBox {
    TESS_CLASS(TCheckBox)
public:
    explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

// One of a set of choices: checking it unchecks the other radio buttons of its parent. Being
// checked (by the user or by setting Checked) raises OnClick.
class TRadioButton : public TButtonControl {
    TESS_CLASS(TRadioButton)
public:
    explicit TRadioButton(TComponent* owner);

    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ButtonClicked() override;

private:
    TLeftRight FAlignment = TLeftRight::taRightJustify;
    bool FChecked = false;
};
