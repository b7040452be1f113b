/*
 * Shows popup menus and runs the item the user picks. Every TPopupMenu joins one shared list on
 * construction and leaves it on destruction, and the list keeps a hidden window for as long as it
 * has members. Popup tracks the menu with that window as owner, and messages arriving there are
 * offered to the menus before the default handling.
 */
#include "framework/ui/PopupMenu.h"

#include "framework/core/Properties.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/UtilityWindow.h"

const TClassInfo& TPopupList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TPopupList>("TPopupList", &TList::StaticClass());
    return info;
}

TPopupList::~TPopupList() {
    if (FWindow) DeallocateHWnd(FWindow);
}

void TPopupList::Add(TPopupMenu* popup) {
    if (!FWindow) FWindow = AllocateHWnd(TWndMethod::Of<&TPopupList::WndProc>(this));
    TList::Add(popup);
}

void TPopupList::Remove(TPopupMenu* popup) {
    TList::Remove(popup);
    // The last menu to leave takes the window with it. Clearing the handle lets the next Add
    // create a new one, so a value from Window() should not be stored.
    if (Count() == 0 && FWindow) {
        DeallocateHWnd(FWindow);
        FWindow = nullptr;
    }
}

void TPopupList::WndProc(TMessage& message) {
    if (!DispatchMenuMessage(message))
        message.Result = DefWindowProcA(FWindow, message.Msg, message.WParam, message.LParam);
}

// Made on first use and kept for the life of the process: menus freed late still leave it.
TPopupList* PopupList() {
    static TPopupList* const list = new TPopupList;
    return list;
}


const TClassInfo& TPopupMenu::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup>("AutoPopup", TypeInfos::Boolean, 1),
        Property<&TPopupMenu::Images, &TPopupMenu::SetImages>("Images", TypeInfos::ImageListRef),
        Property<&TPopupMenu::OwnerDraw, &TPopupMenu::SetOwnerDraw>("OwnerDraw", TypeInfos::Boolean, 0),
        Property<&TPopupMenu::OnPopup, &TPopupMenu::OnPopup>("OnPopup", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TPopupMenu>("TPopupMenu", &TMenu::StaticClass(), props);
    return info;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) { PopupList()->Add(this); }

TPopupMenu::~TPopupMenu() { PopupList()->Remove(this); }

// Moves the free notification from the old component to the new one, so that Notification hears
// when the component goes away.
void TPopupMenu::SetPopupComponent(TComponent* component) {
    if (component == FPopupComponent) return;
    if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = component;
    if (component) component->FreeNotification(this);
}

void TPopupMenu::Popup(int x, int y) {
    FPopupPoint = {x, y};
    // OnPopup runs before Handle() is asked for and the menu is shown.
    DoPopup();
    HWND owner = PopupList()->Window();
    // Blocks until the menu closes. TPM_RETURNCMD makes the chosen command the return value, 0 if
    // the user cancels, so the click is made here and not by a WM_COMMAND to the owner.
    const UINT command = TrackPopupMenu(Handle(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y,
                                        0, owner, nullptr);
    // The customary empty message after TrackPopupMenu, which gets the owner's queue moving so
    // that the next menu does not close at once.
    PostMessageA(owner, WM_NULL, 0, 0);
    if (TMenuItem* item = command ? FindItem(static_cast<std::intptr_t>(command), TFindItemKind::fkCommand) : nullptr)
        item->Click();
}

void TPopupMenu::PopupFor(TControl* control, int x, int y) {
    if (!FAutoPopup) return;
    // Set before Popup, so an OnPopup handler can already see which control was clicked.
    SetPopupComponent(control);
    Popup(x, y);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    TMenu::Notification(component, operation);
    // Without this the pointer would dangle, and the next SetPopupComponent would call into a
    // destroyed component.
    if (operation == TOperation::opRemove && component == FPopupComponent) FPopupComponent = nullptr;
}
