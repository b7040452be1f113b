/*
 * Publishes the properties shared by the standard dialogs and puts the OnShow and OnClose events
 * around a modal one. RunModal takes the dialog call itself as a function, so the order of events
 * and the modal scope are kept in one place.
 */
#include "framework/ui/CommonDialog.h"

#include "framework/core/AbstractError.h"
#include "framework/core/Properties.h"
#include "framework/ui/DialogWindow.h"

const TClassInfo& TCommonDialog::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext>("HelpContext", TypeInfos::Integer, 0),
        Property<&TCommonDialog::OnClose, &TCommonDialog::SetOnClose>("OnClose", TypeInfos::NotifyEvent),
        Property<&TCommonDialog::OnShow, &TCommonDialog::SetOnShow>("OnShow", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCommonDialog>("TCommonDialog", &TComponent::StaticClass(), props);
    return info;
}

bool TCommonDialog::RunModal(const std::function<bool(HWND owner)>& show) {
    DoShow();
    bool accepted = false;
    {
        // The braces end the modal scope before DoClose, so OnClose runs after the scope's
        // destructor.
        TModalScope modal(DialogOwner());
        accepted = show(modal.Owner());
    }
    DoClose();
    return accepted;
}

bool TCommonDialog::Execute() { throw EAbstractError(); }

void TCommonDialog::DefaultHandler(TMessage& message) {
    if (FHandle) message.Result = SendMessageA(FHandle, message.Msg, message.WParam, message.LParam);
}
