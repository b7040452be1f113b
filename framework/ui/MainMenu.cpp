/*
 * Moves the top-level items of one main menu into the bar of another and gives them back later.
 * Merge records each borrowed item with its lender and old place, and each own item it hid;
 * Unmerge works through both records to undo it. Notification drops records whose item or lender
 * is being destroyed, so Unmerge doesn't touch dead pointers. The forms showing a menu are found
 * through Screen, both to announce changes and to detach a menu that is going away.
 */
#include "framework/ui/MainMenu.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Screen.h"

namespace {

template <class F>
void ForEachFormShowing(const TMainMenu* menu, F act) {
    if (!Screen) return;
    for (int i = 0; i < Screen->CustomFormCount(); ++i)
        if (TCustomForm* form = Screen->CustomForms(i); form->Menu() == menu) act(form);
}
}  // namespace

const TClassInfo& TMainMenu::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TMainMenu::Images, &TMainMenu::SetImages>("Images", TypeInfos::ImageListRef),
        Property<&TMainMenu::OwnerDraw, &TMainMenu::SetOwnerDraw>("OwnerDraw", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TMainMenu>("TMainMenu", &TMenu::StaticClass(), props);
    return info;
}

// Each Unmerge erases all the records of its lender, the front one included, so the loop ends.
// Borrowed items go home before the forms let go of this menu.
TMainMenu::~TMainMenu() {
    while (!FMerged.empty()) Unmerge(FMerged.front().From);
    ForEachFormShowing(this, [](TCustomForm* form) { form->SetMenu(nullptr); });
}

// Through the form's window, so that whoever took the menu bar over sees the change.
void TMainMenu::MenuChanged() {
    ForEachFormShowing(this, [](TCustomForm* form) {
        if (form->HandleAllocated()) SendMessageA(form->Handle(), CM_MENUCHANGED, 0, 0);
    });
}

void TMainMenu::Merge(TMainMenu* menu) {
    if (!menu || menu == this) return;
    // Merging the same menu again first returns its items, so nothing is borrowed or recorded
    // twice.
    Unmerge(menu);
    TMenuItem* own = Items();
    TMenuItem* other = menu->Items();
    std::vector<TMenuItem*> incoming;
    // Taking the first item each time keeps the order, so an item's position in incoming is its
    // old place in the lender.
    while (other->Count() > 0) {
        incoming.push_back(other->Items(0));
        other->Remove(incoming.back());
    }
    menu->FreeNotification(this);
    for (int i = 0; i < static_cast<int>(incoming.size()); ++i) {
        TMenuItem* item = incoming[static_cast<std::size_t>(i)];
        for (int k = 0; k < own->Count(); ++k) {
            TMenuItem* mine = own->Items(k);
            const bool merged = std::any_of(FMerged.begin(), FMerged.end(), [&](const TMergedItem& m) { return m.Item == mine; });
            // Borrowed items are skipped, so several incoming items of one group stay visible
            // together. Own items already hidden aren't recorded, and Unmerge won't show them.
            if (!merged && mine->GroupIndex() == item->GroupIndex() && mine->Visible()) {
                mine->SetVisible(false);
                FReplaced.push_back({menu, mine});
            }
        }
        int at = own->Count();
        // Goes before the first higher group, behind its equals: with own groups 0, 1, 5, an
        // incoming 1 lands at index 2, after the hidden own item.
        for (int k = 0; k < own->Count(); ++k)
            if (own->Items(k)->GroupIndex() > item->GroupIndex()) {
                at = k;
                break;
            }
        own->Insert(at, item);
        item->FreeNotification(this);
        FMerged.push_back({menu, item, i});
    }
}

void TMainMenu::Unmerge(TMainMenu* menu) {
    if (!menu) return;
    for (auto it = FMerged.begin(); it != FMerged.end();) {
        if (it->From != menu) {
            ++it;
            continue;
        }
        Items()->Remove(it->Item);
        TMenuItem* other = menu->Items();
        // Records are in the lender's order, so inserting at the old places restores it. The min
        // covers a lender that has become shorter: place 2 with one item left becomes 1.
        other->Insert(std::min(it->Index, other->Count()), it->Item);
        it = FMerged.erase(it);
    }
    for (auto it = FReplaced.begin(); it != FReplaced.end();) {
        if (it->By != menu) {
            ++it;
            continue;
        }
        it->Item->SetVisible(true);
        it = FReplaced.erase(it);
    }
}

// A lending menu that goes leaves its items in this bar until their owner frees them; only its
// claim on them and on the items they replaced ends.
void TMainMenu::Notification(TComponent* component, TOperation operation) {
    TMenu::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    std::erase_if(FMerged, [&](const TMergedItem& m) {
        return m.Item == component || static_cast<TComponent*>(m.From) == component;
    });
    // The replaced items must be shown before the next step erases the records that name them.
    for (const TReplacedItem& r : FReplaced)
        if (static_cast<TComponent*>(r.By) == component) r.Item->SetVisible(true);
    std::erase_if(FReplaced, [&](const TReplacedItem& r) {
        return r.Item == component || static_cast<TComponent*>(r.By) == component;
    });
}
