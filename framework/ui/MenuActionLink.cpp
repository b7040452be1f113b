/*
 * Passes an action's property changes on to a menu item, but only where the two still agree. Each
 * setter compares the item's value with the action's present one before writing, so the action has
 * to call it before it stores its new value.
 */
#include "framework/ui/MenuActionLink.h"

#include "framework/ui/Action.h"
#include "framework/ui/MenuItem.h"

const TClassInfo& TMenuActionLink::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMenuActionLink>("TMenuActionLink", &TActionLink::StaticClass());
    return info;
}

// A client that is not a menu item leaves FItem null, and the setters then do nothing.
TMenuActionLink::TMenuActionLink(TObject* client) : TActionLink(client), FItem(dynamic_cast<TMenuItem*>(client)) {}

void TMenuActionLink::SetCaption(const std::string& value) {
    // With both captions "Open", a change to "Load" reaches the item; an item recaptioned "Open
    // file" differs and keeps its text.
    if (FItem && CustomAction() && FItem->Caption() == CustomAction()->Caption()) FItem->SetCaption(value);
}

void TMenuActionLink::SetChecked(bool value) {
    if (FItem && CustomAction() && FItem->Checked() == CustomAction()->Checked()) FItem->SetChecked(value);
}

void TMenuActionLink::SetEnabled(bool value) {
    if (FItem && CustomAction() && FItem->Enabled() == CustomAction()->Enabled()) FItem->SetEnabled(value);
}

void TMenuActionLink::SetHelpContext(int value) {
    if (FItem && CustomAction() && FItem->HelpContext() == CustomAction()->HelpContext()) FItem->SetHelpContext(value);
}

void TMenuActionLink::SetHint(const std::string& value) {
    if (FItem && CustomAction() && FItem->Hint() == CustomAction()->Hint()) FItem->SetHint(value);
}

void TMenuActionLink::SetImageIndex(int value) {
    if (FItem && CustomAction() && FItem->ImageIndex() == CustomAction()->ImageIndex()) FItem->SetImageIndex(value);
}

void TMenuActionLink::SetShortCut(TShortCut value) {
    if (FItem && CustomAction() && FItem->ShortCut() == CustomAction()->ShortCut()) FItem->SetShortCut(value);
}

void TMenuActionLink::SetVisible(bool value) {
    if (FItem && CustomAction() && FItem->Visible() == CustomAction()->Visible()) FItem->SetVisible(value);
}

bool TMenuActionLink::IsOnExecuteLinked() const {
    return FItem && FAction && FItem->OnClick == FAction->OnExecute();
}

void TMenuActionLink::SetOnExecute(const TNotifyEvent& handler) {
    // Replaces the handler only while the item still runs the action's own.
    if (IsOnExecuteLinked()) FItem->OnClick = handler;
}
