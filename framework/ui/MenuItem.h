#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/ShortCuts.h"

class TActionLink;
class TBasicAction;
class TCanvas;
class TMenu;

using TMenuDrawItemEvent = TEvent<TObject*, TCanvas*, TRect, bool>;
using TMenuMeasureItemEvent = TEvent<TObject*, TCanvas*, int&, int&>;

// One command of a menu, or a submenu of further items. The caption marks its access key with
// "&"; a caption of "-" makes a separator line. Items build their system menus on demand and
// keep them in step with every change.
class TMenuItem : public TComponent {
    TESS_CLASS(TMenuItem)
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    bool Checked() const { return FChecked; }
    // Checking a radio item unchecks the other radio items of its group among its siblings.
    void SetChecked(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }
    TBasicAction* Action() const;
    void SetAction(TBasicAction* action);

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const;
    void SetMenuIndex(int index);
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    // Removes the item from the submenu without freeing it.
    void Remove(TMenuItem* item);
    // Frees the item at the index.
    void Delete(int index);
    void Clear();
    int IndexOf(const TMenuItem* item) const;
    // A separator before (after) a sub-item; answers the separator's index.
    int InsertNewLineBefore(TMenuItem* item);
    int InsertNewLineAfter(TMenuItem* item);
    // The sub-item whose caption, access-key marks aside, is `caption` (letter case ignored).
    TMenuItem* Find(const std::string& caption) const;
    bool IsLine() const { return FCaption == "-"; }
    // Gives every visible sub-item (all the way down) an access key of its own: an item without
    // one, or with one a sibling before it uses, gets the first letter of its caption still free.
    // Answers whether any caption changed.
    bool RethinkHotkeys();
    // The menu this item belongs to, or null.
    TMenu* GetParentMenu() const;

    virtual void Click();
    // Brings the item's action up to date.
    virtual void InitiateAction();

    // The system menu of the sub-items (made on demand), and the command number of the item.
    HMENU Handle();
    UINT Command() const { return FCommand; }

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    void SetChildOrder(TComponent* child, int order) override;

    // Owner drawing when the menu asks for it: the handlers draw and size the item; without
    // them the item draws its caption and shortcut itself.
    virtual void DrawItem(TCanvas* canvas, TRect rect, bool selected);
    virtual void MeasureItem(TCanvas* canvas, int& width, int& height);

    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;
    TMenuMeasureItemEvent OnMeasureItem;

    // The item of a command number or a submenu handle, among all live items.
    static TMenuItem* FindByCommand(UINT command);
    static TMenuItem* FindByHandle(HMENU handle);

protected:
    friend class TMenu;
    friend class TMenuActionLink;
    virtual void ActionChange(TBasicAction* sender, bool checkDefaults);
    void Notification(TComponent* component, TOperation operation) override;

private:
    void TurnSiblingsOff();
    // The item's own entry in its parent's system menu changed, or its sub-items did.
    void ItemChanged();
    void SubItemsChanged();
    void RebuildHandle();
    void FillItemInfo(MENUITEMINFOA& info, std::string& text);
    bool IsTopLevelOfMenuBar() const;

    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    bool FDefault = false;
    bool FRadioItem = false;
    int FGroupIndex = 0;
    TShortCut FShortCut = 0;
    std::string FHint;
    int FImageIndex = -1;
    int FHelpContext = 0;
    std::unique_ptr<TActionLink> FActionLink;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr;  // set on a menu's root item only
    HMENU FHandle = nullptr;
    UINT FCommand = 0;
};

namespace TypeInfos {
extern const TTypeInfo MenuDrawItemEvent, MenuMeasureItemEvent;
inline constexpr TTypeInfo MenuItemRef = ClassTypeInfo("TMenuItem", &TMenuItem::StaticClass);
}
