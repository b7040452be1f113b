/*
 * Supplies the edit box and the form that the menu tests run on, and describes both to the
 * framework so that they can be made by class name. The class descriptions list the edit's
 * PopupMenu property and the form's event handlers under their text names. The handlers write to
 * the form's Log or copy its flags into actions, which is how a test steers the form and sees what
 * ran.
 */
#include "framework/ui/tests/MenuTestForms.h"

#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/tests/TestForms.h"

const TClassInfo& TTestEdit::StaticClass() {
    static constexpr TTypeInfo PopupMenuRef = ClassTypeInfo("TPopupMenu", &TPopupMenu::StaticClass);
    // The table is static like info, which is built from it, so that both last for the whole run
    // and are made once, at the first call.
    static const TPropInfo props[] = {
        Property<&TTestEdit::PopupMenu, &TTestEdit::SetPopupMenu>("PopupMenu", PopupMenuRef),
    };
    static const TClassInfo info = ClassInfoOf<TTestEdit>("TTestEdit", &TWinControl::StaticClass(), props);
    return info;
}

TTestEdit::TTestEdit(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TTestEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    // The base class fills in the parameters first. The window is then based on the system's EDIT
    // class, and the edit styles are added to those already set.
    CreateSubClass(params, "EDIT");
    params.Style |= ES_AUTOHSCROLL | WS_BORDER;
}

void TTestEdit::Dispatch(TMessage& message) {
    const WORD key = static_cast<WORD>(message.WParam);
    // Shift, Ctrl and Alt send key downs of their own. Leaving them out means that Ctrl+C is
    // recorded as C alone.
    const bool modifier = key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU;
    if ((message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN) && !modifier) KeyDowns.push_back(key);
    TWinControl::Dispatch(message);
}

const TClassInfo& TMenuForm::StaticClass() {
    // Handlers are published under these strings, so renaming a method means changing its string
    // and whatever refers to it by that name.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TMenuForm::OpenExecute>("OpenExecute"),
        PublishedMethod<&TMenuForm::OpenUpdate>("OpenUpdate"),
        PublishedMethod<&TMenuForm::CopyExecute>("CopyExecute"),
        PublishedMethod<&TMenuForm::CopyUpdate>("CopyUpdate"),
        PublishedMethod<&TMenuForm::F10Execute>("F10Execute"),
        PublishedMethod<&TMenuForm::BackTabExecute>("BackTabExecute"),
        PublishedMethod<&TMenuForm::Script1Execute>("Script1Execute"),
        PublishedMethod<&TMenuForm::DupFirstExecute>("DupFirstExecute"),
        PublishedMethod<&TMenuForm::DupSecondExecute>("DupSecondExecute"),
        PublishedMethod<&TMenuForm::BoldClick>("BoldClick"),
        PublishedMethod<&TMenuForm::DialogClick>("DialogClick"),
        PublishedMethod<&TMenuForm::PopupMenu1Popup>("PopupMenu1Popup"),
        PublishedMethod<&TMenuForm::PopupFirstClick>("PopupFirstClick"),
    };
    static const TClassInfo info = ClassInfoOf<TMenuForm>("TMenuForm", &TForm::StaticClass(), {}, methods);
    return info;
}

// The cast is unchecked, so the update handlers may be bound to actions only.
void TMenuForm::OpenUpdate(TObject* sender) { static_cast<TAction*>(sender)->SetEnabled(OpenAllowed); }
void TMenuForm::CopyUpdate(TObject* sender) { static_cast<TAction*>(sender)->SetEnabled(CopyAllowed); }

// The dialog closes itself after a few timer ticks with mrRetry.
void TMenuForm::DialogClick(TObject*) {
    std::unique_ptr<TModalForm> dialog(TCustomForm::Create<TModalForm>(this));
    // Set before ShowModal, which does not return until the dialog has closed. The dialog is freed
    // when this method ends.
    dialog->CloseAfterTicks = 2;
    Log.push_back("dialog shown");
    DialogResult = dialog->ShowModal();
    Log.push_back("dialog closed");
}

void RegisterMenuTestForms() { RegisterClasses({&TTestEdit::StaticClass(), &TMenuForm::StaticClass()}); }
