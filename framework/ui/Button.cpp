/*
 * Wraps the system's BUTTON window class as push buttons, check boxes and radio buttons. A click
 * comes back from the system as CN_COMMAND and reaches ButtonClicked, which check boxes and radio
 * buttons define as a change of state; that change then calls Click. The state lives in the
 * objects' fields, not in the window: CreateParams turns fields into styles and CreateWnd sends
 * the check mark, so a window can be made again at any time. Each Dispatch tries its own message
 * table and passes what it doesn't find to its base class.
 */
#include "framework/ui/Button.h"

#include "framework/core/Properties.h"
#include "framework/ui/Form.h"
#include "framework/ui/Label.h"

const TClassInfo& TButtonControl::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TButtonControl::Caption, &TButtonControl::SetCaption>("Caption", TypeInfos::String),
        Property<&TButtonControl::WordWrap, &TButtonControl::SetWordWrap>("WordWrap", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TButtonControl>("TButtonControl", &TWinControl::StaticClass(), props);
    return info;
}

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
    // The system control reports clicks and keeps the mouse itself: taking the capture away
    // from it on the button release would cancel its click.
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csClickEvents, TControlStyleFlag::csCaptureMouse});
    SetTabStop(true);
}

void TButtonControl::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    // The style is read in CreateParams, so the window has to be made again to show the change.
    RecreateWnd();
}

void TButtonControl::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, "BUTTON");
    if (FWordWrap) params.Style |= BS_MULTILINE;
}

void TButtonControl::CNCommand(TMessage& message) {
    // The high word holds the notification code; other notices from the system button are ignored
    // here.
    if (HIWORD(message.WParam) == BN_CLICKED) ButtonClicked();
}

void TButtonControl::CMDialogChar(TMessage& message) {
    if (!IsAccel(static_cast<unsigned>(message.WParam), Caption()) || !CanFocus()) return;
    SetFocus();
    // Focus changes can run other code that moves the focus on, so the click happens only if this
    // button really got it. The accelerator counts as handled either way.
    if (Focused()) ButtonClicked();
    message.Result = 1;
}

void TButtonControl::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TButtonControl> table[] = {
        {CN_COMMAND, &TButtonControl::CNCommand},
        {CM_DIALOGCHAR, &TButtonControl::CMDialogChar},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}

const TClassInfo& TButton::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TButton::Cancel, &TButton::SetCancel>("Cancel", TypeInfos::Boolean, 0),
        Property<&TButton::Default, &TButton::SetDefault>("Default", TypeInfos::Boolean, 0),
        Property<&TButton::ModalResult, &TButton::SetModalResult>("ModalResult", TypeInfos::ModalResult, mrNone),
    };
    static const TClassInfo info = ClassInfoOf<TButton>("TButton", &TButtonControl::StaticClass(), props);
    return info;
}

TButton::TButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetDefault(bool value) {
    if (value == FDefault) return;
    FDefault = value;
    // Without a window the field is enough: CreateParams picks the style from it later.
    if (!HandleAllocated()) return;
    // A button the program draws keeps its style; it shows the default frame itself.
    if ((GetWindowLongPtrA(Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW) Invalidate();
    else SendMessageA(Handle(), BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click() {
    // The form gets its result before the inherited Click runs, so code run by that click finds it
    // set and can still change it.
    if (TCustomForm* form = GetParentForm(this); form && FModalResult != mrNone) form->SetModalResult(FModalResult);
    TButtonControl::Click();
}

// Answers Enter for the default button and Escape for the cancel button, without moving the focus.
// With Alt held (a negative key state) the key is left to others, so Alt+Enter presses nothing.
// Leaving Result alone lets the key go on.
void TButton::CMDialogKey(TMessage& message) {
    const bool pressed = (message.WParam == VK_RETURN && FDefault) || (message.WParam == VK_ESCAPE && FCancel);
    if (!pressed || (GetKeyState(VK_MENU) < 0) || !CanFocus() || !Showing()) return;
    Click();
    message.Result = 1;
}

void TButton::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TButton> table[] = {
        {CM_DIALOGKEY, &TButton::CMDialogKey},
    };
    if (!DispatchTo(this, table, message)) TButtonControl::Dispatch(message);
}

const TClassInfo& TCustomCheckBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomCheckBox::Alignment, &TCustomCheckBox::SetAlignment>("Alignment", TypeInfos::LeftRight, 1),
        Property<&TCustomCheckBox::AllowGrayed, &TCustomCheckBox::SetAllowGrayed>("AllowGrayed", TypeInfos::Boolean, 0),
        StoredProperty<&TCustomCheckBox::Checked, &TCustomCheckBox::SetChecked, &TCustomCheckBox::Checked>(
            "Checked", TypeInfos::Boolean, 0),
        Property<&TCustomCheckBox::State, &TCustomCheckBox::SetState>("State", TypeInfos::CheckBoxState, 0),
    };
    static const TClassInfo info = ClassInfoOf<TCustomCheckBox>("TCustomCheckBox", &TButtonControl::StaticClass(), props);
    return info;
}

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 97, 17); }

void TCustomCheckBox::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    // This style doesn't step by itself on a click; ButtonClicked chooses the next state. It is
    // used even when greying isn't allowed to the user, so a program can still set cbGrayed.
    params.Style |= BS_3STATE;
    if (FAlignment == TLeftRight::taLeftJustify) params.Style |= BS_LEFTTEXT;
}

void TCustomCheckBox::CreateWnd() {
    TButtonControl::CreateWnd();
    // A new window starts unchecked. The enum value goes to BM_SETCHECK as it is, so
    // TCheckBoxState must keep the numbering of the system's check states.
    SendMessageA(Handle(), BM_SETCHECK, static_cast<WPARAM>(FState), 0);
}

void TCustomCheckBox::SetAlignment(TLeftRight value) {
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
}

// A change made by the program also ends in Click, just as one made by the user does. While the
// component is loading there is no Click, so reading a stored state doesn't look like a press. The
// field is set first, so code that runs from the notices sees the new state.
void TCustomCheckBox::SetState(TCheckBoxState value) {
    if (value == FState) return;
    FState = value;
    if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, static_cast<WPARAM>(value), 0);
    Perform(CM_CHECKEDCHANGED, 0, 0);
    if (!ComponentState().Contains(TComponentStateFlag::csLoading)) Click();
}

// The box steps unchecked, checked, grey (when allowed), unchecked.
void TCustomCheckBox::ButtonClicked() {
    switch (FState) {
        case TCheckBoxState::cbUnchecked:
            SetState(TCheckBoxState::cbChecked);
            break;
        case TCheckBoxState::cbChecked:
            // With AllowGrayed, three clicks lead from unchecked back to unchecked; without it,
            // two do.
            SetState(FAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbUnchecked);
            break;
        case TCheckBoxState::cbGrayed:
            SetState(TCheckBoxState::cbUnchecked);
            break;
    }
}

const TClassInfo& TCheckBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCheckBox>("TCheckBox", &TCustomCheckBox::StaticClass());
    return info;
}

const TClassInfo& TRadioButton::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRadioButton::Alignment, &TRadioButton::SetAlignment>("Alignment", TypeInfos::LeftRight, 1),
        Property<&TRadioButton::Checked, &TRadioButton::SetChecked>("Checked", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TRadioButton>("TRadioButton", &TButtonControl::StaticClass(), props);
    return info;
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    // The system neither checks this kind of button nor clears its neighbours by itself;
    // SetChecked does both.
    params.Style |= BS_RADIOBUTTON;
    if (FAlignment == TLeftRight::taLeftJustify) params.Style |= BS_LEFTTEXT;
}

void TRadioButton::CreateWnd() {
    TButtonControl::CreateWnd();
    SendMessageA(Handle(), BM_SETCHECK, FChecked, 0);
}

void TRadioButton::SetAlignment(TLeftRight value) {
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
}

// Checking one button clears the other radio buttons directly on the same parent, so each parent
// holds its own group. If A is checked and B is set, A.SetChecked(false) updates A and returns
// before the loop, so the calls go no deeper and only B gets a Click. The group is kept in order
// during loading too; just the Click is left out.
void TRadioButton::SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, value, 0);
    Perform(CM_CHECKEDCHANGED, 0, 0);
    if (!value) return;
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
                other->SetChecked(false);
    if (!ComponentState().Contains(TComponentStateFlag::csLoading)) Click();
}

// Pressing a button that is already checked changes nothing, and so calls no Click.
void TRadioButton::ButtonClicked() { SetChecked(true); }
