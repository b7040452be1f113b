#pragma once
#include "framework/ui/WinApi.h"

#include <memory>

#include "framework/core/Component.h"
#include "framework/ui/Messages.h"
#include "framework/ui/MenuItem.h"

class TImageList;

enum class TFindItemKind { fkCommand, fkHandle, fkShortCut };

// A tree of menu items under one root item, with the images its items show and whether the
// program draws the items itself.
class TMenu : public TComponent {
    TESS_CLASS(TMenu)
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    TMenuItem* Items() const { return FItems.get(); }
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool value);
    HMENU Handle() { return FItems->Handle(); }
    // A menu bar (a form's main menu) rather than a menu that drops down.
    virtual bool IsMenuBar() const { return false; }

    TMenuItem* FindItem(std::intptr_t value, TFindItemKind kind) const;
    // Clicks the item that carries the shortcut, once its actions say it is enabled; answers
    // whether the key was used.
    virtual bool IsShortCut(TShortCut shortCut);
    // The same for a key message (the key in WParam, its key data in LParam).
    bool IsShortCut(TMessage& message);

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    void SetChildOrder(TComponent* child, int order) override;

protected:
    friend class TMenuItem;
    // The system menu changed (a menu bar is drawn again).
    virtual void MenuChanged() {}
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::unique_ptr<TMenuItem> FItems;
    TImageList* FImages = nullptr;
    bool FOwnerDraw = false;
};

// The messages a window gets for the menus it shows (commands, a submenu about to open, owner
// drawing, the item under the mouse); answers whether the message was one of them and handled.
bool DispatchMenuMessage(TMessage& message);
