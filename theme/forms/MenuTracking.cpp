// The painted menu bar at work: an item's submenu opened under it, and the message-filter hook
// that moves to the neighbouring item (arrow keys) or the item under the mouse while a submenu is
// open, as the system's own menu bar does.
#include <windowsx.h>

#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/Label.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Messages.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FramePainters.h"

// Runs a form's painted menu bar. CheckMenu posts the item's command, records the item in one
// shared TMenuTrackState, installs a message-filter hook and opens the submenu with
// TrackPopupMenu, which returns only once the menu has closed. Meanwhile MenuFilterHook turns
// arrow keys and mouse movement into a target item and hands it to ClickButton, which ends the
// open menu and posts a click on the new item. Accelerators in CMDialogChar take the same
// ClickButton path. The remaining methods locate and paint the MDI caption buttons that share the
// bar.
TMenuTrackState& MenuTrack() {
    static TMenuTrackState state;
    return state;
}

namespace {

// The high bit is clear on the NT family and the low byte is the major version, so 0x00000004
// passes while 0x80000004, with the same major version, does not.
bool IsNT4() {
    const DWORD version = WinVersion;
    return !(version & 0x80000000u) && LOBYTE(LOWORD(version)) == 4;
}

// The deepest highlighted item of an open menu and its submenus: the item the keys act on.
bool HighlightedItem(HMENU menu, HMENU& owner, int& position) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (!(GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE)) continue;
        owner = menu;
        position = i;
        // The inner result can be ignored: the call overwrites owner and position only when it
        // finds a highlight deeper down, otherwise this level's item stands.
        if (HMENU sub = GetSubMenu(menu, i)) HighlightedItem(sub, owner, position);
        return true;
    }
    return false;
}

// A bar item the keys may move onto: one with a place on the bar. Disabled items are visited.
bool Reachable(const TMenuBtn& button) { return button.Visible && !button.Caption.empty() && !IsRectEmpty(&button.Rect); }

// Walks round the bar, wrapping at both ends and skipping unreachable items; arriving back at the
// start means there is no other item to go to. With 3 items, from 0 and step -1, the first index
// is ((0 - 1) % 3 + 3) % 3 = 2. The added count is needed because % keeps the minus sign.
TMenuBtn* Neighbour(TDovUrurMenu& bar, int from, int step) {
    const int count = static_cast<int>(bar.BarItems.size());
    for (int n = 1; n <= count; ++n) {
        const int index = ((from + step * n) % count + count) % count;
        if (index == from) return nullptr;
        if (Reachable(*bar.BarItems[static_cast<std::size_t>(index)])) return bar.BarItems[static_cast<std::size_t>(index)].get();
    }
    return nullptr;
}

// WM_MENUSELECT carries a position for an entry that opens a submenu and a command id for other
// entries, so the first kind is found by its submenu's handle and the second by its command.
TMenuItem* ItemOfSelection(TMenu* menu, WPARAM wParam, LPARAM lParam) {
    if (!menu) return nullptr;
    if (HIWORD(wParam) & MF_POPUP) {
        HMENU sub = GetSubMenu(reinterpret_cast<HMENU>(lParam), LOWORD(wParam));
        return sub ? menu->FindItem(reinterpret_cast<std::intptr_t>(sub), TFindItemKind::fkHandle) : nullptr;
    }
    return menu->FindItem(LOWORD(wParam), TFindItemKind::fkCommand);
}

// Gives the bar item an arrow key leads to, or null when the key belongs to the open menu itself.
// With nothing highlighted, both arrows move along the bar.
TMenuBtn* KeyTarget(TDovUrurForm& form, TDovUrurMenu& bar, WPARAM key) {
    TMenuTrackState& t = MenuTrack();
    HMENU owner = nullptr;
    int position = -1;
    const bool highlighted = HighlightedItem(form.TrackedPopup, owner, position);
    if (key == VK_RIGHT) {
        if (highlighted && GetSubMenu(owner, position)) return nullptr;  // the system opens it
        return Neighbour(bar, t.TrackedIndex, 1);
    }
    if (key == VK_LEFT) {
        if (highlighted && owner != form.TrackedPopup) return nullptr;  // the system closes the inner one
        return Neighbour(bar, t.TrackedIndex, -1);
    }
    return nullptr;
}

LRESULT CALLBACK MenuFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    TMenuTrackState& t = MenuTrack();
    auto* msg = reinterpret_cast<MSG*>(lParam);
    TDovUrurForm* form = t.TrackedForm;
    if (msg && form && form->RightToLeft && msg->message == WM_KEYDOWN) {
        // Swapped in the message itself, before the next hook and KeyTarget read it, so the
        // system's menu and the bar agree on the mirrored direction.
        if (msg->wParam == VK_LEFT)
            msg->wParam = VK_RIGHT;
        else if (msg->wParam == VK_RIGHT)
            msg->wParam = VK_LEFT;
    }
    const LRESULT next = CallNextHookEx(t.MenuHook, code, wParam, lParam);
    if (next != 0 || code != MSGF_MENU || !msg || !form || !form->SkinMenu) return next;
    if (!t.FirstKeyPosted) {
        // The first message filtered for each opened menu posts one Down key, which highlights an
        // entry at once. CheckMenu clears the flag for the next menu.
        t.FirstKeyPosted = true;
        PostMessageA(msg->hwnd, WM_KEYDOWN, VK_DOWN, 0);
    }
    TDovUrurMenu& bar = *form->SkinMenu;
    TMenuBtn* target = nullptr;
    switch (msg->message) {
    case WM_KEYDOWN:
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) t.Switching = false;
        target = KeyTarget(*form, bar, msg->wParam);
        break;
    case WM_SYSKEYDOWN:
        if (msg->wParam == VK_MENU) {
            form->CancelMenu();
            return next;
        }
        break;
    case WM_MENUSELECT:
        // Flags of 0xFFFF with no menu handle mean that the menu has closed. During a switch that
        // closing is expected, so tracking is not cancelled.
        if (HIWORD(msg->wParam) == 0xFFFF && msg->lParam == 0) {
            if (!t.Switching) form->CancelMenu();
            return next;
        }
        t.Switching = false;
        t.TrackedItem = ItemOfSelection(bar.Menu, msg->wParam, msg->lParam);
        break;
    case WM_MOUSEMOVE:
        // Mouse messages can arrive without movement. Comparing with the last point keeps a
        // resting pointer from undoing a move made with the arrow keys.
        if (msg->pt.x != t.LastMousePoint.x || msg->pt.y != t.LastMousePoint.y) {
            target = bar.FindBtn(form->GetWinXY(msg->pt.x, msg->pt.y));
            t.LastMousePoint = msg->pt;
        }
        break;
    default: break;
    }
    if (target && target->Index != t.TrackedIndex) {
        // Set before ClickButton, because ending the menu brings the closing WM_MENUSELECT, which
        // would otherwise cancel the tracking.
        t.Switching = true;
        form->ClickButton(target);
    }
    return next;
}

}  // namespace

// Returns true for an item with a submenu, even a disabled one for which nothing is opened, and
// false for a null or plain item. The command is posted in both cases.
bool TDovUrurForm::CheckMenu(TMenuBtn* button) {
    if (!button) return false;
    PostMessageA(WindowHandle, WM_COMMAND, button->Command, 0);
    if (!button->SubMenu) return false;
    TMenuTrackState& t = MenuTrack();
    t.TrackedIndex = button->Index;
    t.TrackedForm = this;
    RECT window{};
    GetWindowRect(WindowHandle, &window);
    if (!IsNT4()) WMINITMENU(button->SubMenu);
    MenuTracking = true;
    // Right-to-left menus hang from the item's right edge and align to it. With the window at x
    // 100 and an item spanning 8 to 50, x is 108, or 150 when mirrored.
    const int x = window.left + (RightToLeft ? button->Rect.right : button->Rect.left);
    const int y = window.top + button->Rect.bottom;
    const UINT flags = TPM_NONOTIFY | TPM_RIGHTBUTTON | (RightToLeft ? TPM_RIGHTALIGN : 0);
    if (SkinManager) {
        SkinManager->MenuKind = 1;
        SkinManager->FrameworkMenu = true;
    }
    TrackedPopup = button->SubMenu;
    t.Switching = false;
    t.FirstKeyPosted = false;
    GetCursorPos(&t.LastMousePoint);
    if (!t.MenuHook) t.MenuHook = SetWindowsHookExA(WH_MSGFILTER, MenuFilterHook, nullptr, GetCurrentThreadId());
    // Blocks in the menu's own message loop while the hook does its work, so the state above must
    // be complete by now and is reset directly afterwards.
    if (button->ItemEnabled) TrackPopupMenu(button->SubMenu, flags, x, y, 0, WindowHandle, nullptr);
    if (t.MenuHook) UnhookWindowsHookEx(t.MenuHook);
    t.MenuHook = nullptr;
    t.TrackedItem = nullptr;
    t.TrackedIndex = -1;
    t.FirstKeyPosted = false;
    MenuTracking = false;
    return true;
}

// Opens another item as a click on it would: the posted non-client click reaches the window once
// the open submenu has closed. The system's menu loop gives such a click to the window rather
// than closing, so an open menu is ended first.
void TDovUrurForm::ClickButton(TMenuBtn* button) {
    if (!button) return;
    if (MenuTracking) EndMenu();
    RECT window{};
    GetWindowRect(WindowHandle, &window);
    // One pixel inside the item's corner, in screen coordinates, so that the hit test finds this
    // item: a window at (100, 50) and an item at (8, 30) give (109, 81).
    const int x = window.left + button->Rect.left + 1, y = window.top + button->Rect.top + 1;
    PostMessageA(WindowHandle, WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(x, y));
}

// Clears only the flag. ClickButton reads it to decide whether an open menu has to be ended first.
void TDovUrurForm::CancelMenu() { MenuTracking = false; }

void TDovUrurForm::MenuSelect(TMessage& message) {
    if (SkinMenu) {
        // The coordinates are unpacked as signed words, since a monitor left of or above the
        // primary one has negative positions.
        const POINT at = GetWinXY(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
        if (TMenuBtn* button = SkinMenu->FindBtn(at)) CheckMenu(button);
    }
    message.Result = 0;
}

TMenuBtn* TDovUrurForm::FindButtonFromAccel(unsigned key) {
    if (!SkinMenu) return nullptr;
    for (const auto& button : SkinMenu->BarItems)
        if (button->ItemEnabled && button->Visible && IsAccel(key, WideStringToStringEx(button->Caption)))
            return button.get();
    return nullptr;
}

// Offers the key in turn to the previous window procedure, this form's bar, the MDI frame and the
// main form; each of the first three ends the search by taking it. The bar answers only to Alt
// without Ctrl or Shift.
void TDovUrurForm::CMDialogChar(TMessage& message) {
    OldWindowProc(message);
    if (message.Result) return;
    const bool altOnly = GetKeyState(VK_MENU) < 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0;
    if (altOnly) {
        if (TMenuBtn* button = FindButtonFromAccel(static_cast<unsigned>(message.WParam))) {
            ClickButton(button);
            message.Result = 1;
            return;
        }
    }
    if (MDIChild() && SkinManager && SkinManager->MDIFrameForm) {
        auto* frame = dynamic_cast<TControl*>(SkinManager->MDIFrameForm);
        const LRESULT answer = frame ? frame->Perform(CM_DIALOGCHAR, message.WParam, message.LParam) : 0;
        if (answer) {
            message.Result = answer;
            return;
        }
    }
    if (FForm && Application && Application->MainForm() != FForm && !FForm->FormState().Contains(TFormStateFlag::fsModal) &&
        Application->MainForm())
        Application->MainForm()->Perform(CM_DIALOGCHAR, message.WParam, message.LParam);
    message.Result = 0;
}

bool TDovUrurForm::MDIButtonsInBar() const {
    if (FormStyle != TSkinFormStyle::sfsMDIform || !SkinMenu || !MDIClient) return false;
    BOOL maximized = FALSE;
    // The window procedure writes the maximized state through lParam, so one message answers both
    // questions.
    const HWND active = reinterpret_cast<HWND>(SendMessageA(MDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
    return active && maximized;
}

int TDovUrurForm::MDIButtonsLeft() const {
    int left = 0;
    bool any = false;
    for (const auto& button : CaptionButtons) {
        if (button->Description->Visibility != 100 || !button->Visible || IsRectEmpty(&button->Rect)) continue;
        // The first match replaces the initial 0, which would otherwise win each comparison: lefts
        // of 300 and 280 give 280.
        left = any ? std::min<int>(left, button->Rect.left) : button->Rect.left;
        any = true;
    }
    if (any) return left;
    RECT window{};
    GetWindowRect(WindowHandle, &window);
    return window.right - window.left - FrameRight;
}

void TDovUrurForm::DrawMDIButtonsInBar(HDC dc, const RECT& bar) {
    if (!MDIButtonsInBar()) return;
    for (const auto& button : CaptionButtons) {
        const auto& d = *button->Description;
        if (d.Visibility != 100 || !button->Visible || !d.Bitmap || d.Bitmap->Empty()) continue;
        // Moves the rectangle from window to bar coordinates, as dc starts at the bar's corner: a
        // left of 300 with the bar at 4 becomes 296.
        const TRect r{button->Rect.left - bar.left, button->Rect.top - bar.top, button->Rect.right - bar.left,
                      button->Rect.bottom - bar.top};
        DrawRect1(dc, r, d.Bitmap.get(), 1, d.Frame < 1 ? 1 : d.Frame, true);
    }
    if (SkinManager && !SkinManager->MDIMaximized) SkinManager->MDIMaximized = true;
}

void TDovUrurForm::ForgetBarItems() {
    // Only a hot bar item is dropped; another kind of hot object, such as a caption button, stays
    // hot.
    if (dynamic_cast<TMenuBtn*>(HotObject)) HotObject = nullptr;
}

void TDovUrurForm::UpdataBtn() {
    if (SkinMenu) SkinMenu->UpdataBtn();
}
