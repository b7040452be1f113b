// The skinned system menu: a framework popup menu, drawn like the other themed menus, with one
// item per item of the window's system menu, each enabled as the window's state allows.
#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/ShortCuts.h"
#include "framework/ui/Timer.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/DovUrurForm.h"

namespace {
// Marks the popup menu itself, in both ways of building it; the items carry tags of their own.
constexpr std::int64_t SystemMenuTag = 33333;
// Lies outside 0 to 3, so the separator gets no image and DoSysMenu ignores it.
constexpr std::int64_t SeparatorTag = 100;
}  // namespace

// The tag serves twice: DoSysMenu switches on it, and 0 to 3 are also the item's image index in
// the theme's menu glyphs.
void TDovUrurForm::AddSysMenuitem(const std::string& caption, int tag) {
    auto* item = new TMenuItem(SysMenu.get());
    item->SetCaption(caption);
    item->SetTag(tag);
    item->OnClick = TNotifyEvent::Of<&TDovUrurForm::DoSysMenu>(this);
    item->OnDrawItem = TMenuDrawItemEvent::Of<&TDovUrurForm::DrawMenuItem>(this);
    item->OnMeasureItem = TMenuMeasureItemEvent::Of<&TDovUrurForm::MeasureItemPop>(this);
    if (tag >= 0 && tag <= 3) item->SetImageIndex(tag);
    SysMenu->Items()->Add(item);
}

// The fixed menu of old systems.
void TDovUrurForm::CreateSysmenu() {
    SysMenu = std::make_unique<TPopupMenu>(nullptr);
    SysMenu->SetTag(SystemMenuTag);
    SysMenu->SetOwnerDraw(true);
    if (SkinData) SysMenu->SetImages(SkinData->MenuGlyphs());
    AddSysMenuitem(" Restore ", 0);
    if (Icons.Contains(TSkinFormIcon::sbiMax)) AddSysMenuitem(" Maximize ", 1);
    if (Icons.Contains(TSkinFormIcon::sbiMin)) AddSysMenuitem(" Minimize ", 2);
    AddSysMenuitem("-", SeparatorTag);
    AddSysMenuitem(" Close ", 3);
    // Close was added last, so Count() - 1 finds it whether or not Maximize and Minimize were
    // added.
    SysMenu->Items()->Items(SysMenu->Items()->Count() - 1)->SetShortCut(TextToShortCut("Alt+F4"));
}

// Builds the menu anew for each popup, so the enabled states match the window at that moment.
// SysMenu stays null when there is no system menu handle, and callers must test for that.
void TDovUrurForm::CreateSysmenu2() {
    SysMenu.reset();
    // The version is read as GetVersion packs it: the high bit is clear on NT systems and the low
    // byte is the major version. NT 4 (low byte 4) gets the fixed menu, Windows 2000 (5) does not.
    const bool oldNT = !(WinVersion & 0x80000000u) && (WinVersion & 0xFF) < 5;
    if (oldNT) {
        CreateSysmenu();
        return;
    }
    if (!SysMenuHandle) return;
    SysMenu = std::make_unique<TPopupMenu>(nullptr);
    SysMenu->SetTag(SystemMenuTag);
    SysMenu->SetOwnerDraw(true);
    if (SkinData) SysMenu->SetImages(SkinData->MenuGlyphs());
    const int count = GetMenuItemCount(SysMenuHandle);
    for (int i = 0; i < count; ++i) {
        // One byte more than the 80 passed in cch, so there is always room for the closing null;
        // longer captions are cut.
        char text[81] = "";
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_TYPE;
        info.dwTypeData = text;
        info.cch = 80;
        if (!GetMenuItemInfoA(SysMenuHandle, static_cast<UINT>(i), TRUE, &info)) continue;
        auto* item = new TMenuItem(SysMenu.get());
        // Separators report no text and leave the buffer empty; the caption "-" makes the
        // framework draw a line.
        item->SetCaption(text[0] ? text : "-");
        // The tag is the system command here, not an image index, so these items need DoSysMenu2
        // as their handler.
        item->SetTag(info.wID);
        int image = -1;
        bool enabled = true;
        switch (info.wID) {
        case SC_SIZE:
        case SC_MOVE: enabled = WindowState != TSkinWindowState::swsMax; break;
        case SC_MINIMIZE:
            image = 2;
            enabled = WindowState != TSkinWindowState::swsMin && Icons.Contains(TSkinFormIcon::sbiMin);
            break;
        case SC_MAXIMIZE:
            image = 1;
            enabled = WindowState != TSkinWindowState::swsMax && Icons.Contains(TSkinFormIcon::sbiMax);
            break;
        case SC_CLOSE: image = 3; break;
        case SC_RESTORE:
            image = 0;
            enabled = WindowState != TSkinWindowState::swsNormal;
            break;
        default: break;
        }
        // The system's own state can only take an item away: a greyed item is disabled whatever
        // the switch chose, but an item disabled above is not enabled again here.
        if ((info.fState & (MFS_DISABLED | MFS_GRAYED)) == (MFS_DISABLED | MFS_GRAYED)) enabled = false;
        item->SetImageIndex(image);
        item->SetEnabled(enabled);
        item->SetChecked((info.fState & MFS_CHECKED) != 0);
        item->OnClick = TNotifyEvent::Of<&TDovUrurForm::DoSysMenu2>(this);
        item->OnDrawItem = TMenuDrawItemEvent::Of<&TDovUrurForm::DrawMenuItem>(this);
        item->OnMeasureItem = TMenuMeasureItemEvent::Of<&TDovUrurForm::MeasureItemPop>(this);
        SysMenu->Items()->Add(item);
    }
}

void TDovUrurForm::DoSysMenu(TObject* sender) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    switch (item->Tag()) {
    case 0: Restore(); break;
    case 1: Maximize(); break;
    case 2: Minimize(); break;
    case 3:
        if (HoverTimer) HoverTimer->SetEnabled(false);
        // Posted rather than sent, so the menu's click handler returns before the window handles
        // the close.
        PostMessageA(WindowHandle, WM_CLOSE, 0, 0);
        break;
    default: break;
    }
}

void TDovUrurForm::DoSysMenu2(TObject* sender) {
    if (auto* item = dynamic_cast<TMenuItem*>(sender))
        PostMessageA(WindowHandle, WM_SYSCOMMAND, static_cast<WPARAM>(item->Tag()), 0);
}

// A second click on the icon within the double-click time closes the window (in the program the
// close asks first whether unsaved work may go).
void TDovUrurForm::PopSysmenu(POINT screenPoint) {
    const DWORD now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x64 it is
    // 356 ms.
    if (now - LastClick > DoubleClickTime) {
        if (SkinManager) SkinManager->MenuKind = 2;
        LastClick = now;
        CreateSysmenu2();
        if (SysMenu) SysMenu->Popup(screenPoint.x, screenPoint.y);
    } else if (HotObject) {
        if (HoverTimer) HoverTimer->SetEnabled(false);
        PostMessageA(WindowHandle, WM_CLOSE, 0, 0);
    }
}
