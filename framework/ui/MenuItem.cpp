/*
 * Keeps a tree of menu items and mirrors it into system menus. A change of caption, state or image
 * goes through ItemChanged, which rewrites the item's entry in its parent's system menu, while a
 * change of the list or of visibility goes through RebuildHandle, which fills that menu afresh;
 * both take the entries from FillItemInfo. A system menu is made on the first call of Handle, and
 * until then changes stay in the fields. Two process-wide tables, by command number and by menu
 * handle, lead from a window message back to the item; the constructor, Handle and the destructor
 * keep them in step.
 */
#include "framework/ui/MenuItem.h"

#include <cctype>

#include <algorithm>
#include <unordered_map>

#include "framework/core/BasicAction.h"
#include "framework/core/ListErrors.h"
#include "framework/core/Properties.h"
#include "framework/core/StringRoutines.h"
#include "framework/ui/Action.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuActionLink.h"

namespace TypeInfos {
constexpr TParamInfo MenuDrawItemEventParams[] = {
    {0, "Sender", "TObject"}, {0, "ACanvas", "TCanvas"}, {0, "ARect", "TRect"}, {0, "Selected", "Boolean"}};
constexpr TParamInfo MenuMeasureItemEventParams[] = {
    {0, "Sender", "TObject"}, {0, "ACanvas", "TCanvas"}, {pfVar, "Width", "Integer"}, {pfVar, "Height", "Integer"}};
constexpr TTypeInfo MenuDrawItemEvent = MethodTypeInfo<TMenuDrawItemEvent>("TMenuDrawItemEvent", MenuDrawItemEventParams);
constexpr TTypeInfo MenuMeasureItemEvent =
    MethodTypeInfo<TMenuMeasureItemEvent>("TMenuMeasureItemEvent", MenuMeasureItemEventParams);
}  // namespace TypeInfos

namespace {

// Command numbers stay below the system's own (0xF000 and up) and are never shared by two live
// items, so a WM_COMMAND names exactly one item.
constexpr UINT LastCommand = 0xEFFF;

std::unordered_map<UINT, TMenuItem*>& ItemsByCommand() {
    static std::unordered_map<UINT, TMenuItem*> items;
    return items;
}

std::unordered_map<HMENU, TMenuItem*>& ItemsByHandle() {
    static std::unordered_map<HMENU, TMenuItem*> items;
    return items;
}

UINT AllocateCommand(TMenuItem* item) {
    static UINT last = 0;
    auto& items = ItemsByCommand();
    // With every number taken the loop below would never end, so this must come first.
    if (items.size() >= LastCommand) throw Exception("Too many menu items");
    // Numbers run from 1 to LastCommand and wrap to 1 (0xEFFF % 0xEFFF + 1), skipping those still
    // in use; 0 is never given out.
    do last = last % LastCommand + 1;
    while (items.contains(last));
    items[last] = item;
    return last;
}

// "Save && E&xit" becomes "Save & Exit": a doubled mark leaves one '&', a single one is dropped.
std::string StripAccessKeys(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') text += caption[++i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

}  // namespace

const TClassInfo& TMenuItem::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TMenuItem::Action, &TMenuItem::SetAction>("Action", TypeInfos::BasicActionRef),
        [] {
            TPropInfo p = Property<&TMenuItem::Caption, &TMenuItem::SetCaption>("Caption", TypeInfos::String);
            // With an action set, the value comes from the action and is not stored; the property
            // then stays at its default on loading, which is what lets ActionChange fill it in.
            p.StoredFn = [](const TObject* o) { return !static_cast<const TMenuItem*>(o)->Action(); };
            return p;
        }(),
        [] {
            TPropInfo p = Property<&TMenuItem::Checked, &TMenuItem::SetChecked>("Checked", TypeInfos::Boolean, 0);
            p.StoredFn = [](const TObject* o) { return !static_cast<const TMenuItem*>(o)->Action(); };
            return p;
        }(),
        Property<&TMenuItem::Default, &TMenuItem::SetDefault>("Default", TypeInfos::Boolean, 0),
        [] {
            TPropInfo p = Property<&TMenuItem::Enabled, &TMenuItem::SetEnabled>("Enabled", TypeInfos::Boolean, 1);
            p.StoredFn = [](const TObject* o) { return !static_cast<const TMenuItem*>(o)->Action(); };
            return p;
        }(),
        Property<&TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex>("GroupIndex", TypeInfos::Byte, 0),
        Property<&TMenuItem::HelpContext, &TMenuItem::SetHelpContext>("HelpContext", TypeInfos::Integer, 0),
        Property<&TMenuItem::Hint, &TMenuItem::SetHint>("Hint", TypeInfos::String),
        Property<&TMenuItem::ImageIndex, &TMenuItem::SetImageIndex>("ImageIndex", TypeInfos::Integer, -1),
        Property<&TMenuItem::RadioItem, &TMenuItem::SetRadioItem>("RadioItem", TypeInfos::Boolean, 0),
        [] {
            TPropInfo p = Property<&TMenuItem::ShortCut, &TMenuItem::SetShortCut>("ShortCut", TypeInfos::ShortCut, 0);
            p.StoredFn = [](const TObject* o) { return !static_cast<const TMenuItem*>(o)->Action(); };
            return p;
        }(),
        [] {
            TPropInfo p = Property<&TMenuItem::Visible, &TMenuItem::SetVisible>("Visible", TypeInfos::Boolean, 1);
            p.StoredFn = [](const TObject* o) { return !static_cast<const TMenuItem*>(o)->Action(); };
            return p;
        }(),
        Property<&TMenuItem::OnClick, &TMenuItem::OnClick>("OnClick", TypeInfos::NotifyEvent),
        Property<&TMenuItem::OnDrawItem, &TMenuItem::OnDrawItem>("OnDrawItem", TypeInfos::MenuDrawItemEvent),
        Property<&TMenuItem::OnMeasureItem, &TMenuItem::OnMeasureItem>("OnMeasureItem", TypeInfos::MenuMeasureItemEvent),
    };
    static const TClassInfo info = ClassInfoOf<TMenuItem>("TMenuItem", &TComponent::StaticClass(), props);
    return info;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) { FCommand = AllocateCommand(this); }

// The order matters. The item leaves its parent first, so a living parent refills its system menu
// without it; then the sub-items go, each unlinking itself through Remove on this item; only then
// are the system menu and the command number given up.
TMenuItem::~TMenuItem() {
    Destroying();
    FActionLink.reset();
    if (FParent) FParent->Remove(this);
    Clear();
    if (FHandle) {
        ItemsByHandle().erase(FHandle);
        DestroyMenu(FHandle);
    }
    ItemsByCommand().erase(FCommand);
}

TMenuItem* TMenuItem::FindByCommand(UINT command) {
    auto it = ItemsByCommand().find(command);
    return it == ItemsByCommand().end() ? nullptr : it->second;
}

TMenuItem* TMenuItem::FindByHandle(HMENU handle) {
    auto it = ItemsByHandle().find(handle);
    return it == ItemsByHandle().end() ? nullptr : it->second;
}

void TMenuItem::SetCaption(const std::string& value) {
    if (value == FCaption) return;
    FCaption = value;
    ItemChanged();
}

void TMenuItem::SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    // Only checking turns siblings off; the SetChecked(false) calls made there do not come back
    // here, so the two methods cannot loop.
    if (value && FRadioItem) TurnSiblingsOff();
    ItemChanged();
}

void TMenuItem::TurnSiblingsOff() {
    if (!FParent) return;
    for (TMenuItem* sibling : FParent->FItems)
        if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex) sibling->SetChecked(false);
}

void TMenuItem::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    ItemChanged();
}

void TMenuItem::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    // A hidden item is absent from the system menu, so the parent's list is filled again instead
    // of one entry being changed.
    if (FParent) FParent->SubItemsChanged();
}

void TMenuItem::SetDefault(bool value) {
    if (value == FDefault) return;
    // One default item per parent: the siblings are cleared first, and a call with false does not
    // loop over siblings again.
    if (value && FParent)
        for (TMenuItem* sibling : FParent->FItems)
            if (sibling != this) sibling->SetDefault(false);
    FDefault = value;
    ItemChanged();
}

void TMenuItem::SetRadioItem(bool value) {
    if (value == FRadioItem) return;
    FRadioItem = value;
    if (FChecked && value) TurnSiblingsOff();
    ItemChanged();
}

void TMenuItem::SetGroupIndex(int value) {
    if (value == FGroupIndex) return;
    FGroupIndex = value;
    // A checked radio item that joins another group takes over there. The index is not part of the
    // system entry, so no ItemChanged follows.
    if (FChecked && FRadioItem) TurnSiblingsOff();
}

void TMenuItem::SetShortCut(TShortCut value) {
    if (value == FShortCut) return;
    FShortCut = value;
    ItemChanged();
}

void TMenuItem::SetImageIndex(int value) {
    if (value == FImageIndex) return;
    FImageIndex = value;
    ItemChanged();
}

TBasicAction* TMenuItem::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TMenuItem::SetAction(TBasicAction* action) {
    if (action == Action()) return;
    if (TBasicAction* old = Action()) old->RemoveFreeNotification(this);
    if (!action) {
        FActionLink.reset();
        return;
    }
    if (!FActionLink) FActionLink = std::make_unique<TMenuActionLink>(this);
    FActionLink->SetAction(action);
    ActionChange(action, ComponentState().Contains(TComponentStateFlag::csLoading));
    action->FreeNotification(this);
}

// Copies the action's values into the item. With checkDefaults a field is filled only while it
// holds its default: an ImageIndex of 3 stays 3 against the action's 5, while -1 becomes 5.
// Enabled and Visible default to true, so there a false is what stays. From an action that is not
// a TCustomAction nothing is copied.
void TMenuItem::ActionChange(TBasicAction* sender, bool checkDefaults) {
    auto* action = dynamic_cast<TCustomAction*>(sender);
    if (!action) return;
    if (!checkDefaults || FCaption.empty()) SetCaption(action->Caption());
    if (!checkDefaults || !FChecked) SetChecked(action->Checked());
    if (!checkDefaults || FEnabled) SetEnabled(action->Enabled());
    if (!checkDefaults || FHelpContext == 0) SetHelpContext(action->HelpContext());
    if (!checkDefaults || FHint.empty()) SetHint(action->Hint());
    if (!checkDefaults || FImageIndex == -1) SetImageIndex(action->ImageIndex());
    if (!checkDefaults || FShortCut == 0) SetShortCut(action->ShortCut());
    if (!checkDefaults || FVisible) SetVisible(action->Visible());
    if (!checkDefaults || !OnClick) OnClick = action->OnExecute();
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && FActionLink && component == FActionLink->Action()) FActionLink.reset();
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError("Menu index out of bounds (" + std::to_string(index) + ")");
    return FItems[index];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

int TMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

// An index out of range is clamped: with three items, 7 becomes 2. It counts the list after the
// item has been taken out, so moving A of A, B, C to 2 gives B, C, A.
void TMenuItem::SetMenuIndex(int index) {
    if (!FParent) return;
    TMenuItem* parent = FParent;
    const int count = parent->Count();
    index = std::clamp(index, 0, count - 1);
    if (index == MenuIndex()) return;
    parent->Remove(this);
    parent->Insert(index, this);
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

// All checks come before the list is touched, so a throw leaves both items as they were. An index
// equal to Count() appends; a null item is ignored.
void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    if (item->FParent) throw EComponentError("Menu item '" + item->Name() + "' is inserted twice");
    if (index < 0 || index > Count()) throw EListError("Menu index out of bounds (" + std::to_string(index) + ")");
    // Climbs from this item to the root; a match means the insertion would close a circle, and
    // GetParentMenu would never end.
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item) throw EComponentError("A menu item cannot hold itself");
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    SubItemsChanged();
}

// Only unlinks: the item lives on without a parent and can be inserted elsewhere. An item that is
// not a child is ignored.
void TMenuItem::Remove(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0) return;
    FItems.erase(FItems.begin() + index);
    item->FParent = nullptr;
    SubItemsChanged();
}

void TMenuItem::Delete(int index) { delete Items(index); }

// Each destructor removes its item from FItems, which is what ends the loop; erasing here as well
// would drop a second item.
void TMenuItem::Clear() {
    while (!FItems.empty()) delete FItems.back();
}

namespace {

// The access key a caption marks ("&x"), upper-cased; 0 when it marks none.
char AccessKeyOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        const auto c = static_cast<unsigned char>(caption[i]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            ++i;  // a double-byte character: its trail byte may look like '&'
            continue;
        }
        if (c != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// The caption without its access-key mark ("&&" stays one "&").
std::string WithoutAccessKey(const std::string& caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

}  // namespace

// Tries to give the visible items under one parent different access keys. Items are taken in
// order: a marked key still free is kept, otherwise the first unused letter or digit of the
// caption gets the mark. "&Open" and "&Options" become "&Open" and "O&ptions"; "Save" before
// "&Stop" takes the S, leaving "S&top". An item with no free character keeps its caption. Answers
// whether a caption changed, here or further down.
bool TMenuItem::RethinkHotkeys() {
    bool changed = false;
    std::string used;
    for (TMenuItem* item : FItems) {
        if (item->IsLine() || !item->Visible()) continue;
        const char key = AccessKeyOf(item->FCaption);
        if (key && used.find(key) == std::string::npos) {
            used += key;
            continue;
        }
        const std::string plain = WithoutAccessKey(item->FCaption);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const auto c = static_cast<unsigned char>(plain[i]);
            if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
                ++i;
                continue;
            }
            const char upper = static_cast<char>(std::toupper(c));
            if (!std::isalnum(c) || used.find(upper) != std::string::npos) continue;
            std::string marked = plain;
            for (std::size_t at = marked.find('&'); at != std::string::npos; at = marked.find('&', at + 2))
                marked.insert(at, "&");  // a plain '&' keeps showing as one
            std::size_t shift = 0;
            // Each '&' doubled before position i moves the character one place right. In "A & B"
            // with A taken, B is at 4; the text is now "A && B" and the mark goes in at 5, giving
            // "A && &B".
            for (std::size_t j = 0; j < i; ++j) shift += plain[j] == '&';
            marked.insert(i + shift, "&");
            item->SetCaption(marked);
            used += upper;
            changed = true;
            break;
        }
    }
    for (TMenuItem* item : FItems)
        if (item->RethinkHotkeys()) changed = true;
    return changed;
}

int TMenuItem::InsertNewLineBefore(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0) throw EComponentError("The menu item is not in this menu");
    auto* line = new TMenuItem(Owner());
    line->SetCaption("-");
    Insert(index, line);
    return index;
}

int TMenuItem::InsertNewLineAfter(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0) throw EComponentError("The menu item is not in this menu");
    auto* line = new TMenuItem(Owner());
    line->SetCaption("-");
    Insert(index + 1, line);
    return index + 1;
}

// Looks at direct sub-items only, with access-key marks taken out on both sides, so "Open" finds
// "&Open".
TMenuItem* TMenuItem::Find(const std::string& caption) const {
    const std::string wanted = StripAccessKeys(caption);
    for (TMenuItem* item : FItems)
        if (SameText(StripAccessKeys(item->FCaption), wanted)) return item;
    return nullptr;
}

// Only a root carries FMenu, so a tree not yet added to a menu gives null, and callers must test
// for it.
TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    while (root->FParent) root = root->FParent;
    return root->FMenu;
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    TBasicAction* action = Action();
    // An OnClick of the item's own takes precedence over the action. When it is the action's
    // OnExecute, or empty, the action runs through its link.
    if (OnClick && (!action || OnClick != action->OnExecute())) OnClick(this);
    else if (action) FActionLink->Execute(this);
    else OnClick(this);
}

void TMenuItem::InitiateAction() {
    if (FActionLink) FActionLink->Update();
}

TComponent* TMenuItem::GetParentComponent() const {
    if (!FParent) return nullptr;
    // The root stays out of sight: its direct sub-items name the menu as parent, which
    // SetParentComponent turns back into the root.
    if (FParent->FMenu) return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    // Insert refuses an item that has a parent, so it is removed first. With null or another kind
    // of component the item stays without one.
    if (FParent) FParent->Remove(this);
    if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    for (TMenuItem* item : std::vector<TMenuItem*>(FItems))
        if (item->Owner() == root) proc(item);
}

void TMenuItem::SetChildOrder(TComponent* child, int order) {
    if (auto* item = dynamic_cast<TMenuItem*>(child); item && item->FParent == this) item->SetMenuIndex(order);
}

HMENU TMenuItem::Handle() {
    if (!FHandle) {
        FHandle = FMenu && FMenu->IsMenuBar() ? CreateMenu() : CreatePopupMenu();
        if (!FHandle) throw Exception("Cannot create a menu");
        // FHandle and the table entry are set before RebuildHandle, which does nothing without a
        // handle and asks visible sub-items that have children for theirs, so the whole visible
        // tree is built from here.
        ItemsByHandle()[FHandle] = this;
        RebuildHandle();
    }
    return FHandle;
}

bool TMenuItem::IsTopLevelOfMenuBar() const { return FParent && FParent->FMenu && FParent->FMenu->IsMenuBar(); }

// `info` points into `text`, so the caller must keep `text` alive and unchanged until `info` has
// been used.
void TMenuItem::FillItemInfo(MENUITEMINFOA& info, std::string& text) {
    info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA;
    info.wID = FCommand;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
    TMenu* menu = GetParentMenu();
    if (IsLine()) {
        info.fType = MFT_SEPARATOR;
    } else if (menu && menu->OwnerDraw()) {
        info.fType = MFT_OWNERDRAW;
    } else {
        text = FCaption;
        // The system lines up what follows a tab in a column of its own; entries of the bar itself
        // show no shortcut.
        if (FShortCut && !IsTopLevelOfMenuBar()) text += "\t" + ShortCutToText(FShortCut);
        info.fMask |= MIIM_STRING;
        info.dwTypeData = text.data();
        info.cch = static_cast<UINT>(text.size());
    }
    if (FRadioItem) info.fType |= MFT_RADIOCHECK;
    if (!FEnabled) info.fState |= MFS_DISABLED;
    if (FChecked) info.fState |= MFS_CHECKED;
    if (FDefault) info.fState |= MFS_DEFAULT;
    // An item without sub-items must get no submenu handle, or it would open an empty popup
    // instead of sending its command.
    info.hSubMenu = Count() > 0 ? Handle() : nullptr;
}

void TMenuItem::ItemChanged() {
    if (!FParent || !FParent->FHandle || !FVisible) return;
    if (FParent->ComponentState().Contains(TComponentStateFlag::csDestroying)) return;
    // Counts the visible siblings before this item: after a hidden A and a visible B it sits at
    // position 1.
    int position = 0;
    for (TMenuItem* sibling : FParent->FItems) {
        if (sibling == this) break;
        if (sibling->FVisible) ++position;
    }
    MENUITEMINFOA info;
    std::string text;
    FillItemInfo(info, text);
    SetMenuItemInfoA(FParent->FHandle, static_cast<UINT>(position), TRUE, &info);
    if (TMenu* menu = GetParentMenu()) menu->MenuChanged();
}

void TMenuItem::SubItemsChanged() {
    RebuildHandle();
    // The first sub-item gained or the last one lost changes hSubMenu, so this item's own entry is
    // rewritten too.
    ItemChanged();
}

// Removing keeps the sub-items' own menus, which their items still own.
void TMenuItem::RebuildHandle() {
    if (!FHandle || ComponentState().Contains(TComponentStateFlag::csDestroying)) return;
    while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
    UINT position = 0;
    for (TMenuItem* item : FItems) {
        if (!item->FVisible) continue;
        MENUITEMINFOA info;
        std::string text;
        item->FillItemInfo(info, text);
        InsertMenuItemA(FHandle, position++, TRUE, &info);
    }
    if (TMenu* menu = GetParentMenu()) menu->MenuChanged();
}

void TMenuItem::DrawItem(TCanvas* canvas, TRect rect, bool selected) {
    if (OnDrawItem) {
        OnDrawItem(this, canvas, rect, selected);
        return;
    }
    HDC dc = canvas->Handle();
    const int background = selected ? COLOR_HIGHLIGHT : COLOR_MENU;
    RECT r = rect.ToRECT();
    FillRect(dc, &r, GetSysColorBrush(background));
    if (IsLine()) {
        // A band two pixels high around the middle: for top 0 and bottom 8 it spans 3 to 5.
        RECT line{r.left, (r.top + r.bottom) / 2 - 1, r.right, (r.top + r.bottom) / 2 + 1};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    const int checkWidth = GetSystemMetrics(SM_CXMENUCHECK);
    TMenu* menu = GetParentMenu();
    if (menu && menu->Images() && FImageIndex >= 0 && FImageIndex < menu->Images()->Count())
        menu->Images()->Draw(canvas, r.left + 2, r.top + (rect.Height() - menu->Images()->Height()) / 2, FImageIndex,
                             FEnabled);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(!FEnabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    const int imageWidth = menu && menu->Images() ? menu->Images()->Width() : 0;
    // Text starts right of the wider of check mark and image; the 6 here and the 8 at the right
    // make up the 14 that MeasureItem adds.
    RECT textRect{r.left + std::max(checkWidth, imageWidth) + 6, r.top, r.right - 8, r.bottom};
    DrawTextA(dc, FCaption.c_str(), static_cast<int>(FCaption.size()), &textRect, DT_SINGLELINE | DT_VCENTER);
    if (FShortCut && !IsTopLevelOfMenuBar()) {
        const std::string keys = ShortCutToText(FShortCut);
        DrawTextA(dc, keys.c_str(), static_cast<int>(keys.size()), &textRect, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
    if (FChecked) {
        RECT mark{r.left + 2, r.top, r.left + 2 + checkWidth, r.bottom};
        DrawTextA(dc, FRadioItem ? "o" : "v", 1, &mark, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
}

void TMenuItem::MeasureItem(TCanvas* canvas, int& width, int& height) {
    HDC dc = canvas->Handle();
    SIZE size{};
    std::string text = FCaption;
    if (FShortCut && !IsTopLevelOfMenuBar()) text += "      " + ShortCutToText(FShortCut);
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TMenu* menu = GetParentMenu();
    const int imageWidth = menu && menu->Images() ? menu->Images()->Width() : 0;
    const int imageHeight = menu && menu->Images() ? menu->Images()->Height() : 0;
    width = size.cx + std::max<int>(GetSystemMetrics(SM_CXMENUCHECK), imageWidth) + 14;
    // The tallest of text, image and system menu height: 16, 16 and 19 give max(20, 20, 19) = 20.
    // A line starts out at 8.
    height = IsLine() ? 8 : std::max<int>({size.cy + 4, imageHeight + 4, GetSystemMetrics(SM_CYMENU)});
    // Runs last, so a handler sees the computed size and can change it.
    OnMeasureItem(this, canvas, width, height);
}
