/*
 * Owns a tree of menu items through a root item and turns a window's menu messages into calls on
 * those items. DispatchMenuMessage finds the item through TMenuItem's command and handle lookups,
 * which span the items of all menus, so it needs no TMenu; then it clicks, updates, measures or
 * draws it. A false answer leaves the message to the caller. TMenu itself adds what concerns the
 * whole tree: searching it, running shortcuts, switching owner drawing and following the life of
 * its image list.
 */
#include "framework/ui/Menu.h"

#include <vector>

#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Label.h"

namespace {

// Depth-first search below `parent`: an item is tested before its own sub-items, and those before
// its next sibling, so the first match in menu order wins. `parent` itself is not tested.
TMenuItem* FindIn(TMenuItem* parent, std::intptr_t value, TFindItemKind kind) {
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        switch (kind) {
            case TFindItemKind::fkCommand:
                if (item->Command() == static_cast<UINT>(value)) return item;
                break;
            case TFindItemKind::fkHandle:
                // Handle() creates a system menu on demand, so the count test keeps the search
                // from making one for an item without sub-items.
                if (item->Count() > 0 && reinterpret_cast<std::intptr_t>(item->Handle()) == value) return item;
                break;
            case TFindItemKind::fkShortCut:
                // Zero stands for no shortcut; without this test it would match the first item
                // that has none.
                if (value != 0 && item->ShortCut() == value) return item;
                break;
        }
        if (TMenuItem* found = FindIn(item, value, kind)) return found;
    }
    return nullptr;
}

// The part of a hint after "|", for status lines; the whole hint when it has none.
std::string LongHint(const std::string& hint) {
    const std::size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

// The item a WM_MENUSELECT names: a command, or a submenu by its position in `menu`.
TMenuItem* SelectedItem(WPARAM wParam, LPARAM lParam) {
    const UINT flags = HIWORD(wParam);
    if (!(flags & MF_POPUP)) return TMenuItem::FindByCommand(LOWORD(wParam));
    TMenuItem* parent = TMenuItem::FindByHandle(reinterpret_cast<HMENU>(lParam));
    if (!parent) return nullptr;
    int position = 0;
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        // Hidden items have no place in the system menu, so they must not advance the position:
        // with A, a hidden B and C, position 1 is C.
        if (!item->Visible()) continue;
        if (position++ == static_cast<int>(LOWORD(wParam))) return item;
    }
    return nullptr;
}

// Owner-drawn items have no text the system could find an access key in: the key chooses the
// visible item whose caption marks it.
LRESULT MenuChar(char key, HMENU handle) {
    TMenuItem* parent = TMenuItem::FindByHandle(handle);
    if (!parent) return 0;
    int position = 0;
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (!item->Visible()) continue;
        if (item->Enabled() && IsAccel(static_cast<unsigned char>(key), item->Caption()))
            return MAKELRESULT(position, MNC_EXECUTE);
        ++position;
    }
    return 0;
}

bool InitMenuPopup(HMENU handle) {
    TMenuItem* item = TMenuItem::FindByHandle(handle);
    if (!item) return false;
    // A submenu's own item is clicked as it opens, so its handler can fill it.
    if (item->Parent()) item->Click();
    // The count is read after Click, so items its handler has just added get their action update
    // too.
    for (int i = 0; i < item->Count(); ++i) item->Items(i)->InitiateAction();
    return true;
}

bool MeasureItem(MEASUREITEMSTRUCT& measure) {
    TMenuItem* item = TMenuItem::FindByCommand(measure.itemID);
    // FillItemInfo stored the item's address as item data; the comparison turns down an
    // owner-drawn entry of some other menu whose number happens to match.
    if (!item || measure.itemData != reinterpret_cast<ULONG_PTR>(item)) return false;
    HDC dc = GetDC(nullptr);
    TCanvas canvas;
    canvas.SetHandle(dc);
    int width = 0, height = 0;
    try {
        item->MeasureItem(&canvas, width, height);
    } catch (...) {
        canvas.SetHandle(nullptr);
        ReleaseDC(nullptr, dc);
        throw;
    }
    canvas.SetHandle(nullptr);
    ReleaseDC(nullptr, dc);
    measure.itemWidth = static_cast<UINT>(width);
    measure.itemHeight = static_cast<UINT>(height);
    return true;
}

bool DrawItem(const DRAWITEMSTRUCT& draw) {
    TMenuItem* item = TMenuItem::FindByCommand(draw.itemID);
    if (!item || draw.itemData != reinterpret_cast<ULONG_PTR>(item)) return false;
    TCanvas canvas;
    canvas.SetHandle(draw.hDC);
    // The context belongs to the system, so whatever the item selects or sets in it is undone
    // before returning, also when drawing throws.
    const int saved = SaveDC(draw.hDC);
    try {
        item->DrawItem(&canvas, TRect::From(draw.rcItem), (draw.itemState & ODS_SELECTED) != 0);
    } catch (...) {
        canvas.SetHandle(nullptr);
        RestoreDC(draw.hDC, saved);
        throw;
    }
    canvas.SetHandle(nullptr);
    RestoreDC(draw.hDC, saved);
    return true;
}

}  // namespace

const TClassInfo& TMenu::StaticClass() {
    static const TPropInfo props[] = {
        // Reached by scripts; a stored menu keeps its items as its children.
        [] {
            TPropInfo p = Property<&TMenu::Items>("Items", TypeInfos::MenuItemRef);
            p.StoredFlag = false;
            return p;
        }(),
    };
    static const TClassInfo info = ClassInfoOf<TMenu>("TMenu", &TComponent::StaticClass(), props);
    return info;
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), FItems(std::make_unique<TMenuItem>(nullptr)) {
    // Marks the item as a root: GetParentMenu climbs to the top and reads FMenu there.
    FItems->FMenu = this;
}

TMenu::~TMenu() {
    Destroying();
    // The items go here, while the menu is still a whole TMenu they can reach through FMenu.
    FItems.reset();
}

void TMenu::SetImages(TImageList* images) {
    if (images == FImages) return;
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = images;
    if (images) images->FreeNotification(this);
}

void TMenu::SetOwnerDraw(bool value) {
    if (value == FOwnerDraw) return;
    FOwnerDraw = value;
    // Every system menu of the tree is made again with the new kind of item.
    std::vector<TMenuItem*> pending{FItems.get()};
    while (!pending.empty()) {
        TMenuItem* item = pending.back();
        pending.pop_back();
        item->RebuildHandle();
        for (int i = 0; i < item->Count(); ++i) pending.push_back(item->Items(i));
    }
}

TMenuItem* TMenu::FindItem(std::intptr_t value, TFindItemKind kind) const {
    // FindIn starts below the root, so the root is compared here, by its field so that the search
    // does not create its system menu.
    if (kind == TFindItemKind::fkHandle && FItems->FHandle && reinterpret_cast<std::intptr_t>(FItems->FHandle) == value)
        return FItems.get();
    return FindIn(FItems.get(), value, kind);
}

// Walks from the top-level item down to the match, updating each from its action before reading
// Enabled, so one disabled ancestor blocks the shortcut. The root is left out of the chain.
bool TMenu::IsShortCut(TShortCut shortCut) {
    TMenuItem* item = FindItem(shortCut, TFindItemKind::fkShortCut);
    if (!item) return false;
    std::vector<TMenuItem*> chain;
    for (TMenuItem* p = item; p && p != FItems.get(); p = p->Parent()) chain.insert(chain.begin(), p);
    for (TMenuItem* p : chain) {
        p->InitiateAction();
        if (!p->Enabled()) return false;
    }
    item->Click();
    return true;
}

bool TMenu::IsShortCut(TMessage& message) {
    const TShortCut shortCut = ShortCutFromMessage(message.WParam, message.LParam);
    return shortCut != 0 && IsShortCut(shortCut);
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    FItems->GetChildren(proc, root);
}

void TMenu::SetChildOrder(TComponent* child, int order) { FItems->SetChildOrder(child, order); }

void TMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FImages) FImages = nullptr;
}

bool DispatchMenuMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_COMMAND:
            // A menu choice has zero in both; a control's notification carries its window handle
            // in LParam, and an accelerator has 1 in the high word.
            if (HIWORD(message.WParam) != 0 || message.LParam != 0) return false;
            if (TMenuItem* item = TMenuItem::FindByCommand(LOWORD(message.WParam))) {
                item->Click();
                message.Result = 0;
                return true;
            }
            return false;
        case WM_INITMENUPOPUP:
            if (!InitMenuPopup(reinterpret_cast<HMENU>(message.WParam))) return false;
            message.Result = 0;
            return true;
        case WM_MENUSELECT: {
            if (!Application) return false;
            // Flags of 0xFFFF with no menu handle mean that the menu has closed, which clears the
            // hint.
            const bool closed = HIWORD(message.WParam) == 0xFFFF && message.LParam == 0;
            TMenuItem* item = closed ? nullptr : SelectedItem(message.WParam, message.LParam);
            if (!closed && !item) return false;
            Application->SetHint(item ? LongHint(item->Hint()) : std::string());
            message.Result = 0;
            return true;
        }
        case WM_MENUCHAR: {
            // This test separates a foreign menu, left unhandled, from one of ours without a
            // matching key, for which MenuChar answers 0.
            if (!TMenuItem::FindByHandle(reinterpret_cast<HMENU>(message.LParam))) return false;
            message.Result = MenuChar(static_cast<char>(LOWORD(message.WParam)), reinterpret_cast<HMENU>(message.LParam));
            return true;
        }
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
            if (!measure || measure->CtlType != ODT_MENU || !MeasureItem(*measure)) return false;
            message.Result = 1;
            return true;
        }
        case WM_DRAWITEM: {
            auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
            if (!draw || draw->CtlType != ODT_MENU || !DrawItem(*draw)) return false;
            message.Result = 1;
            return true;
        }
    }
    return false;
}
