#include "framework/ui/PopupMenu.h"

#include "framework/core/Properties.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/UtilityWindow.h"

namespace {

// The hidden window that owns the popup menus while they show: it gets their submenu, select
// and owner-drawing messages.
class TPopupWindow : public TObject {
public:
    // Made once and kept for the life of the process: a framework object destroyed with the
    // static objects would outlive the list of live objects its destruction reports to.
    static HWND Handle() {
        static TPopupWindow* window = new TPopupWindow;
        if (!window->FHandle) window->FHandle = AllocateHWnd(TWndMethod::Of<&TPopupWindow::WndProc>(window));
        return window->FHandle;
    }

private:
    void WndProc(TMessage& message) {
        if (!DispatchMenuMessage(message))
            message.Result = DefWindowProcA(FHandle, message.Msg, message.WParam, message.LParam);
    }
    HWND FHandle = nullptr;
};

}  // namespace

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

void TPopupMenu::SetPopupComponent(TComponent* component) {
    if (component == FPopupComponent) return;
    if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = component;
    if (component) component->FreeNotification(this);
}

void TPopupMenu::Popup(int x, int y) {
    FPopupPoint = {x, y};
    DoPopup();
    HWND owner = TPopupWindow::Handle();
    const UINT command = TrackPopupMenu(Handle(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y,
                                        0, owner, nullptr);
    PostMessageA(owner, WM_NULL, 0, 0);
    if (TMenuItem* item = command ? FindItem(static_cast<std::intptr_t>(command), TFindItemKind::fkCommand) : nullptr)
        item->Click();
}

void TPopupMenu::PopupFor(TControl* control, int x, int y) {
    if (!FAutoPopup) return;
    SetPopupComponent(control);
    Popup(x, y);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    TMenu::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FPopupComponent) FPopupComponent = nullptr;
}
