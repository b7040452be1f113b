#pragma once
#include <vector>

#include "framework/ui/Form.h"
#include "framework/ui/Menu.h"

// The menu bar of a form (the form's Menu).
class TMainMenu : public TMenu, public IFormMenu {
    TESS_CLASS(TMainMenu)
public:
    explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
    ~TMainMenu() override;

    bool IsMenuBar() const override { return true; }
    HMENU MenuHandle() override { return Handle(); }

    // Shows the top-level items of another main menu in this one's bar: an item of a group
    // index this menu has takes the place of that group's items, the others go in group order.
    // The items stay the other menu's; Unmerge gives them back and shows the replaced ones.
    void Merge(TMainMenu* menu);
    void Unmerge(TMainMenu* menu);

protected:
    void MenuChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct TMergedItem {
        TMainMenu* From;
        TMenuItem* Item;
        int Index;  // its place in the other menu
    };
    std::vector<TMergedItem> FMerged;
    struct TReplacedItem {
        TMainMenu* By;
        TMenuItem* Item;
    };
    std::vector<TReplacedItem> FReplaced;  // own items hidden by a merged group
};
