/*
 * Carries an action's changes over to one control, property by property. Each setter writes only
 * if the control's present value equals the action's, so a value changed on the control alone
 * survives. The comparison needs the action's old value, so a setter must run before the action
 * stores the new one.
 */
#include "framework/ui/ControlActionLink.h"

#include "framework/ui/Action.h"
#include "framework/ui/Control.h"

const TClassInfo& TWinControlActionLink::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TWinControlActionLink>("TWinControlActionLink", &TControlActionLink::StaticClass());
    return info;
}

const TClassInfo& TControlActionLink::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TControlActionLink>("TControlActionLink", &TActionLink::StaticClass());
    return info;
}

// A client that is not a TControl leaves FControl null, and the setters then do nothing.
TControlActionLink::TControlActionLink(TObject* client)
    : TActionLink(client), FControl(dynamic_cast<TControl*>(client)) {}

void TControlActionLink::SetCaption(const std::string& value) {
    if (FControl && CustomAction() && FControl->Caption() == CustomAction()->Caption()) FControl->SetCaption(value);
}

void TControlActionLink::SetEnabled(bool value) {
    if (FControl && CustomAction() && FControl->Enabled() == CustomAction()->Enabled()) FControl->SetEnabled(value);
}

void TControlActionLink::SetHint(const std::string& value) {
    if (FControl && CustomAction() && FControl->Hint() == CustomAction()->Hint()) FControl->SetHint(value);
}

void TControlActionLink::SetVisible(bool value) {
    if (FControl && CustomAction() && FControl->Visible() == CustomAction()->Visible()) FControl->SetVisible(value);
}

bool TControlActionLink::IsOnExecuteLinked() const {
    return FControl && FAction && FControl->OnClick == FAction->OnExecute();
}

// Replaces OnClick only while it is still the action's own handler.
void TControlActionLink::SetOnExecute(const TNotifyEvent& handler) {
    if (IsOnExecuteLinked()) FControl->OnClick = handler;
}
