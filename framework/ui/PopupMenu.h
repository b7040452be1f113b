#pragma once
#include "framework/core/List.h"
#include "framework/ui/Control.h"
#include "framework/ui/Menu.h"

class TPopupMenu;

// The popup menus of the program and the hidden window that owns them while they show: it gets
// their commands (clicking the chosen item) and their submenu, select and owner-drawing messages.
// The window lives while the list holds a menu.
class TPopupList : public TList {
    TESS_CLASS(TPopupList)
public:
    ~TPopupList() override;

    void Add(TPopupMenu* popup);
    void Remove(TPopupMenu* popup);
    HWND Window() const { return FWindow; }

private:
    void WndProc(TMessage& message);
    HWND FWindow = nullptr;
};

// The list every popup menu joins when it is made.
TPopupList* PopupList();

// A menu that drops down at a point: on a right click of a control whose PopupMenu it is (while
// AutoPopup), or when the program calls Popup. OnPopup runs just before it shows.
class TPopupMenu : public TMenu, public IPopupMenu {
    TESS_CLASS(TPopupMenu)
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool value) { FAutoPopup = value; }
    // The control the menu was last shown for.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* component);
    TPoint PopupPoint() const { return FPopupPoint; }

    // Shows the menu at a screen point and clicks the item the user chooses.
    virtual void Popup(int x, int y);
    void PopupFor(TControl* control, int x, int y) override;

    TNotifyEvent OnPopup;

protected:
    virtual void DoPopup() { OnPopup(this); }
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
    TPoint FPopupPoint;
};
