/*
 * Passes an action's check mark and image on to its tool button.
 */
#include "framework/ui/ToolButtonActionLink.h"

#include "framework/ui/Action.h"
#include "framework/ui/ToolButton.h"

const TClassInfo& TToolButtonActionLink::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TToolButtonActionLink>("TToolButtonActionLink", &TControlActionLink::StaticClass());
    return info;
}

TToolButtonActionLink::TToolButtonActionLink(TObject* client)
    : TControlActionLink(client), FButton(dynamic_cast<TToolButton*>(client)) {}

// The button follows only while it still agrees with the action, so a state set by hand survives.
// The test needs the action's old value.
void TToolButtonActionLink::SetChecked(bool value) {
    if (FButton && CustomAction() && FButton->Down() == CustomAction()->Checked()) FButton->SetDown(value);
}

void TToolButtonActionLink::SetImageIndex(int value) {
    if (FButton && CustomAction() && FButton->ImageIndex() == CustomAction()->ImageIndex()) FButton->SetImageIndex(value);
}
