// The skinned window's procedures: the window's own (three stages), the framework form's
// WindowProc, and the MDI client's.
#include <windowsx.h>

#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Timer.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/DovUrurForm.h"

namespace {
constexpr UINT UahDrawCaption = 0x00AE;
constexpr UINT FrameworkMenuChanged = 0xB015;
}  // namespace

// Hands the message to the procedure that was there before and stores its answer. Handlers work
// before or after this call, and a parameter they change beforehand arrives changed.
void TDovUrurForm::Default(TMessage& message) {
    message.Result = CallWindowProcA(OldWndProc, WindowHandle, message.Msg, message.WParam, message.LParam);
}

void TDovUrurForm::DefaultMDI(TMessage& message) {
    message.Result = CallWindowProcA(OldMDIClientProc, MDIClient, message.Msg, message.WParam, message.LParam);
}

// The first stage. What it does not settle goes to FrameStage when the frame is skinned, from
// there to PaintStage, and at last to Default.
void TDovUrurForm::WinWndProc(TMessage& message) {
    // In state 0 the frame paint is swallowed, so neither the system's frame nor the theme's
    // appears.
    if (SkinState == 0 && message.Msg == WM_NCPAINT) {
        message.Result = 0;
        return;
    }
    switch (message.Msg) {
    case WM_ERASEBKGND: WMERASEBKGND(message); return;
    case WM_NCDESTROY: {
        SkinState = 4;
        // The procedure and the handle are copied before UnSubclass3, so the last message can
        // still be passed on whatever that call does to the fields. States 4 and 6 both keep
        // UpdateNc from painting.
        const WNDPROC old = OldWndProc;
        const HWND window = WindowHandle;
        UnSubclass3();
        message.Result = CallWindowProcA(old, window, message.Msg, message.WParam, message.LParam);
        SkinState = 6;
        return;
    }
    case WM_NCACTIVATE:
        // The system's own handling of this message redraws its caption, so a top-level window in
        // state 0 does not let it through.
        if (SkinState == 0 && !MDIChild())
            message.Result = 0;
        else if (FrameSkinned)
            FrameStage(message);
        else
            Default(message);
        return;
    case UahDrawCaption: message.Result = 0; return;
    case WM_INITMENUPOPUP:
        // Set before Default, so that code run while the popup is being prepared already sees the
        // kind: 2 for the system menu, 1 for others.
        if (SkinManager) SkinManager->MenuKind = reinterpret_cast<HMENU>(message.WParam) == SysMenuHandle ? 2 : 1;
        Default(message);
        return;
    case WM_CTLCOLORBTN:
        Default(message);
        if (!Form) SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
        return;
    case WM_CTLCOLORSTATIC: WMCtlcolor(message); return;
    case CN_SkinActive: Activate(); return;
    case SkinReattachScrollbarMessage:
        WMReCreateWnd(reinterpret_cast<HWND>(message.WParam));
        message.Result = 0;
        return;
    case SkinIsSkinnedMessage:
        message.Result = 1;
        // Posted, not sent, so the sender gets its answer of 1 before the window handles the
        // activation.
        PostMessageA(WindowHandle, SkinActivatedMessage, 0, SkinMessageMark);
        return;
    default:
        if (FrameSkinned)
            FrameStage(message);
        else
            Default(message);
    }
}

// Stage 2: what a frame-skinned top-level window does beyond stage 1.
void TDovUrurForm::FrameStage(TMessage& message) {
    // A child window that is not an MDI child has no themed frame and leaves this stage at once.
    if (IsChild && !MDIChild()) {
        Default(message);
        return;
    }
    switch (message.Msg) {
    case WM_SIZE:
        WMSize(message);
        PaintStage(message);
        return;
    case WM_GETMINMAXINFO: WMGetMinMaxInfo(message); return;
    case WM_WINDOWPOSCHANGED:
        // The default handling sends WM_SIZE and WM_MOVE from within this message, so the state is
        // read first.
        ReadWindowState();
        Default(message);
        return;
    case WM_COMMAND: WMCommand(message); return;
    case WM_SYSCOMMAND: WMSysCommand(message); return;
    case WM_CTLCOLORBTN:
        Default(message);
        if (!Form) SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
        return;
    case WM_CTLCOLORSTATIC: WMCtlcolor(message); return;
    case SkinOpenMenuAtMessage: MenuSelect(message); return;
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
        // For WM_ACTIVATE the high word tells whether the window is minimized, so only the low
        // word counts. It may be 2 after a mouse click, so test IsActive for nonzero, not for 1.
        IsActive = static_cast<int>(LOWORD(message.WParam));
        PaintStage(message);
        return;
    case FrameworkMenuChanged: WMMenuChanged(message); return;
    default: PaintStage(message);
    }
}

// Stage 3: the frame's own messages, once the window is activated.
void TDovUrurForm::PaintStage(TMessage& message) {
    // A maximized MDI child shows no frame of its own, and in state 0 the theme does not yet
    // handle the frame; both go to the old procedure.
    if (MaximizedMDIChild() || SkinState == 0) {
        Default(message);
        return;
    }
    switch (message.Msg) {
    case WM_SIZE: WMSize(message); return;
    case WM_DRAWITEM: WMDRAWITEM(message); return;
    case WM_MEASUREITEM: WMMEASUREITEM(message); return;
    case WM_NCCALCSIZE: WMNCCalcSize(message); return;
    case WM_NCHITTEST: WMNCHitTest(message); return;
    case WM_NCPAINT: WMNCPaint(message); return;
    case WM_NCACTIVATE: WMNCActive(message); return;
    case WM_NCMOUSEMOVE: WMNCMouseMove(message); return;
    case WM_NCLBUTTONDOWN: WMNCLButtonDown(message); return;
    case WM_NCLBUTTONUP: WMNCLButtonUp(message); return;
    case WM_NCLBUTTONDBLCLK: WMNCLBUTTONDBLCLK(message); return;
    case WM_NCRBUTTONDOWN: WMNCRButtonUp(message); return;
    case SkinRepaintFrameMessage:
        UpdateNc(nullptr);
        message.Result = 0;
        return;
    default: Default(message);
    }
}

// Stands in for the form's WindowProc: it answers the theme's private messages and passes the rest
// to OldWindowProc.
void TDovUrurForm::NewWndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_SETTEXT: WMSetText(message); return;
    case SkinApplyThemeMessage: SkinChange(); return;
    case CM_DIALOGCHAR: CMDialogChar(message); return;
    case SkinPaintFrameIntoMessage:
        // The sender supplies the context to draw into. The mark is returned even when that
        // context is null and nothing was painted.
        if (message.WParam) UpdateNc(reinterpret_cast<HDC>(message.WParam));
        message.Result = SkinMessageMark;
        return;
    // The mark is returned only to a sender that passed it in LParam; another sender gets 1.
    case SkinAskFormMessage: message.Result = message.LParam == SkinMessageMark ? SkinMessageMark : 1; return;
    default: OldWindowProc(message);
    }
}

// The system paints its own caption when the text changes: with drawing switched off around it,
// the theme's caption is painted afresh instead.
void TDovUrurForm::WMSetText(TMessage& message) {
    // A hidden window has no caption on the screen to replace, so setting the text is enough.
    if (!IsWindowVisible(WindowHandle)) {
        OldWindowProc(message);
        return;
    }
    if (IsUnicode || MDIChild()) {
        OldWindowProc(message);
    } else {
        SendMessageA(WindowHandle, WM_SETREDRAW, FALSE, 0);
        OldWindowProc(message);
        SendMessageA(WindowHandle, WM_SETREDRAW, TRUE, 0);
        if (Application) Application->ProcessMessages();
    }
    // Setting the text and processing messages can run other code that destroys the window or
    // removes the theme, so both are checked again before painting.
    if (!IsWindow(WindowHandle) || !TakenOver()) return;
    // The parent of an MDI child is the MDI client, whose procedure WinMDIProc answers this
    // message by redrawing the main window.
    if (Maximized() && MDIChild())
        PostMessageA(GetParent(WindowHandle), SkinRedrawMDIFrameMessage, 0, 0);
    else if (Minimized())
        UpdateNc(nullptr);
    else
        Refresh();
}

void TDovUrurForm::WinMDIProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCDESTROY: {
        const WNDPROC old = OldMDIClientProc;
        const HWND client = MDIClient;
        // The old procedure handles the message first. Only then is it put back on the window and
        // the instance freed, in that order, so that the window does not point at a freed one.
        message.Result = CallWindowProcA(old, client, message.Msg, message.WParam, message.LParam);
        if (MDIClientProcInstance) {
            SetWindowLongPtrA(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
            FreeObjectInstance(MDIClientProcInstance);
            MDIClientProcInstance = nullptr;
        }
        return;
    }
    case WM_NCCALCSIZE:
        if (FrameSkinned && !SkinData->Options.Contains(TSkinOption::xoMDIScrollbar)) {
            const LONG_PTR style = GetWindowLongPtrA(MDIClient, GWL_STYLE);
            // The scroll bar bits are removed before the default calculation, which would
            // otherwise set room aside for the bars.
            SetWindowLongPtrA(MDIClient, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_HSCROLL | WS_VSCROLL));
        }
        DefaultMDI(message);
        return;
    case WM_MDICREATE:
        // Cleared before the child is created, so that a menu change raised during creation
        // already finds it false and WMMenuChanged leaves the painted bar's handle alone.
        SkinData->MenuUpdate = false;
        DefaultMDI(message);
        return;
    case WM_MDIDESTROY:
        // The child must be gone before the active one is asked for, or the answer could be the
        // window being closed.
        DefaultMDI(message);
        if (FrameSkinned && SkinManager) {
            BOOL maximized = FALSE;
            const HWND active = reinterpret_cast<HWND>(SendMessageA(MDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
            SkinManager->MDIMaximized = active && maximized;
            // With no active child left, MenuUpdate goes back to the value kept in MDIMenuFlag and
            // the bar is rebuilt.
            if (!active && SkinMenu) {
                SkinData->MenuUpdate = MDIMenuFlag;
                SkinMenu->UpdataBtn();
            }
        }
        return;
    case WM_MDITILE:
    case WM_MDICASCADE:
        // Tiling and cascading end the maximized state. The flag is cleared first, because WMSize
        // does not crop children while it is set.
        if (FrameSkinned && SkinManager && SkinManager->MDIMaximized) SkinManager->MDIMaximized = false;
        DefaultMDI(message);
        return;
    case WM_MDISETMENU:
        DefaultMDI(message);
        if (FrameSkinned) {
            if (message.WParam && SkinMenu) SkinMenu->UpdataBtn2(GetMenu(WindowHandle));
            // The menu that was just set is remembered and taken off the window again, as the
            // system would otherwise draw its own bar beside the painted one.
            if (HMENU menu = GetMenu(WindowHandle)) {
                MenuHandle = menu;
                SetMenu(WindowHandle, nullptr);
            }
        }
        return;
    case SkinRedrawMDIFrameMessage:
        RedrawWindow(WindowHandle, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        message.Result = 0;
        return;
    default: DefaultMDI(message);
    }
}

void TDovUrurForm::WMERASEBKGND(TMessage& message) {
    Default(message);
    // A window with a framework form keeps the result of Default; for others the client area is
    // filled with the theme's face brush, and 1 reports it as erased.
    if (Form || !SkinData) return;
    RECT client{};
    GetClientRect(WindowHandle, &client);
    FillRect(reinterpret_cast<HDC>(message.WParam), &client, SkinData->FaceBrush);
    message.Result = 1;
}

void TDovUrurForm::WMCtlcolor(TMessage& message) {
    Default(message);
    if (Form || !SkinData) return;
    SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
    // The brush stays the theme's property: the system does not delete a brush returned from this
    // message.
    message.Result = reinterpret_cast<LRESULT>(SkinData->FaceBrush);
}

void TDovUrurForm::WMSize(TMessage& message) {
    Default(message);
    switch (message.WParam) {
    case SIZE_RESTORED: WindowState = TSkinWindowState::swsNormal; break;
    case SIZE_MINIMIZED: WindowState = TSkinWindowState::swsMin; break;
    case SIZE_MAXIMIZED: WindowState = TSkinWindowState::swsMax; break;
    // The remaining size codes tell of some other window being maximized or restored, so the state
    // stays as it is.
    default: break;
    }
    const bool mdiMaximized = SkinManager && SkinManager->MDIMaximized;
    // A top-level window is cropped in the normal and maximized states, an MDI child only when
    // normal and while no child is maximized.
    const bool crops = !MDIChild() || (WindowState == TSkinWindowState::swsNormal && !mdiMaximized);
    if (!Minimized() && crops && !CropDeferred && (SkinState == 1 || SkinState == 3)) Cropwindow();
}

void TDovUrurForm::WMGetMinMaxInfo(TMessage& message) {
    Default(message);
    ReadWindowState();
    EnableSysbtn(Minimized() || MaximizedMDIChild());
}

void TDovUrurForm::WMMenuChanged(TMessage& message) {
    const bool update = SkinData->MainMenuUpdate;
    // While this is false WMNCPaint draws nothing, so the frame is not painted with the menu half
    // changed. The earlier value is put back afterwards.
    SkinData->MainMenuUpdate = false;
    Default(message);
    SkinData->MainMenuUpdate = update;
    if (HMENU menu = GetMenu(WindowHandle)) {
        // Kept to be given back; the painted menu bar shows it.
        MenuHandle = menu;
        if (SkinMenu) {
            if (SkinData->MenuUpdate) SkinMenu->MenuHandle = menu;
            SkinMenu->UpdataBtn();
        }
        // With the menu taken off, GetMenu returns null until a new one is set, so a repeated
        // message leaves MenuHandle as it was.
        SetMenu(WindowHandle, nullptr);
        if (SkinMenu && SkinState != 0) UpdateNc(nullptr);
    }
}

void TDovUrurForm::WMSysCommand(TMessage& message) {
    // The system uses the low four bits of the command itself, so they are masked off: 0xF103
    // counts as SC_KEYMENU, 0xF100.
    if ((message.WParam & 0xFFF0) == SC_KEYMENU && !MenuTracking) {
        const auto key = static_cast<unsigned>(message.LParam);
        if (key == ' ') {
            RECT client{};
            GetClientRect(WindowHandle, &client);
            // The system menu opens at the top left corner of the client area, given in screen
            // coordinates.
            POINT origin{0, 0};
            ClientToScreen(WindowHandle, &origin);
            PopSysmenu(origin);
        } else if (key != '-' && !GetCapture() && SkinMenu) {
            TMenuBtn* button = nullptr;
            // A key of 0 means the menu key was pressed alone, which picks the first visible item
            // with a caption. Other keys are looked up as accelerators.
            if (key == 0) {
                for (const auto& item : SkinMenu->BarItems)
                    if (item->Visible && !item->Caption.empty()) {
                        button = item.get();
                        break;
                    }
            } else {
                button = FindButtonFromAccel(key);
            }
            if (button) {
                CheckMenu(button);
                // Returning here keeps Default from starting the system's own menu loop for the
                // same key.
                message.Result = 1;
                return;
            }
        }
    }
    switch (message.WParam & 0xFFF0) {
    // The new state is noted before Default carries the command out, so the size messages it
    // causes already meet the right state.
    case SC_MINIMIZE:
        WindowState = TSkinWindowState::swsMin;
        if (MDIChild()) EnableSysbtn(true);
        break;
    case SC_MAXIMIZE: WindowState = TSkinWindowState::swsMax; break;
    case SC_RESTORE:
        WindowState = TSkinWindowState::swsNormal;
        if (MDIChild()) {
            EnableSysbtn(false);
            if (SkinManager) SkinManager->MDIMaximized = false;
        }
        break;
    default: break;
    }
    Default(message);
}

void TDovUrurForm::WMCommand(TMessage& message) {
    // System command numbers can arrive as ordinary commands, for instance from a menu item. They
    // are posted on as WM_SYSCOMMAND and so pass through WMSysCommand.
    switch (LOWORD(message.WParam)) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_RESTORE:
        PostMessageA(WindowHandle, WM_SYSCOMMAND, LOWORD(message.WParam), 0);
        message.Result = 0;
        return;
    default: Default(message);
    }
}

void TDovUrurForm::WMNCCalcSize(TMessage& message) {
    Default(message);
    // With WParam 0, LParam points to a plain rectangle and not to NCCALCSIZE_PARAMS, so this case
    // must leave before the cast.
    if (message.WParam == 0) {
        message.Result = 0;
        return;
    }
    auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam);
    // In these cases the client rectangle computed by Default stands; otherwise the one derived
    // from the theme's frame replaces it.
    const bool keepsSystems = (MDIChild() && (Maximized() || Minimized())) || BorderStyle == TSkinFormBorder::sbsNone;
    if (!keepsSystems) {
        const WINDOWPOS& pos = *params->lppos;
        const TFrameRect client = ThemedClientRect(pos.x, pos.y, pos.cx, pos.cy, {FrameLeft, FrameTop, FrameRight, FrameBottom},
                                                   MenuBarHeight);
        // A window smaller than the frame (minimized to a caption) has an empty client area.
        params->rgrc[0] = {client.Left, client.Top, std::max(client.Left, client.Right), std::max(client.Top, client.Bottom)};
    }
    // On return the second rectangle tells where old contents may be kept, and WVR_VALIDRECTS
    // makes the system use it.
    params->rgrc[1] = params->rgrc[0];
    message.Result = WVR_VALIDRECTS;
}

void TDovUrurForm::WMNCHitTest(TMessage& message) {
    Default(message);
    RECT window{};
    GetWindowRect(WindowHandle, &window);
    // The pointer's row is counted from the window's top: a screen y of 130 in a window starting
    // at 100 is row 30.
    message.Result = ThemedHitTest(static_cast<int>(message.Result), GET_Y_LPARAM(message.LParam) - window.top, FrameTop,
                                   MenuBarHeight);
}

void TDovUrurForm::WMNCPaint(TMessage& message) {
    UpdateStyle(true);
    if (SkinData && SkinData->MainMenuUpdate) {
        if (MaximizedMDIChild() || BorderStyle == TSkinFormBorder::sbsNone) {
            Default(message);
            return;
        }
        UpdateNc(nullptr);
    }
    // Also reached when MainMenuUpdate is off: the paint is then dropped, and Default is not
    // called.
    message.Result = 0;
}

void TDovUrurForm::WMNCActive(TMessage& message) {
    IsActive = static_cast<int>(message.WParam);
    if (HoverTimer) HoverTimer->SetEnabled(IsActive != 0);
    if (FormStyle == TSkinFormStyle::sfsMDIform && MDIClient)
        SendMessageA(MDIClient, WM_NCACTIVATE, message.WParam, 0);
    else if (MDIChild())
        Default(message);
    if (!MaximizedMDIChild()) UpdateNc(nullptr);
    // A zero answer to a deactivation would stop the change, so the answer is nonzero.
    message.Result = 1;
}

// Turns screen coordinates into window coordinates by adding the frame to the client position.
// With a frame of 4 left and 30 top and a menu of 20, a caption point at client (10, -40) becomes
// (14, 10).
POINT TDovUrurForm::GetWinXY(int screenX, int screenY) {
    POINT p{screenX, screenY};
    ScreenToClient(WindowHandle, &p);
    if (!(MDIChild() && Minimized())) {
        p.x += FrameLeft;
        p.y += FrameTop + MenuBarHeight;
    }
    return p;
}

// Caption buttons are tried before the menu bar; null means that the point lies on neither.
TNCObject* TDovUrurForm::ObjectAt(POINT windowPoint) {
    if (TNCObject* button = FindBtn(windowPoint)) return button;
    return SkinMenu ? SkinMenu->FindBtn(windowPoint) : nullptr;
}

void TDovUrurForm::WMNCMouseMove(TMessage& message) {
    // An inactive window lights up nothing under the mouse.
    if (!IsActive) {
        Default(message);
        return;
    }
    if (TNCObject* object = ObjectAt(GetWinXY(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)))) {
        object->MouseEnter();
        message.Result = 0;
        message.Msg = 0;
        return;
    }
    if (HotObject) HotObject->MouseLeave();
    HotObject = nullptr;
    Default(message);
}

void TDovUrurForm::WMNCLButtonDown(TMessage& message) {
    if (TNCObject* object = ObjectAt(GetWinXY(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)))) {
        if (!IsActive) SetForegroundWindow(WindowHandle);
        object->MouseDown();
        message.Result = 0;
        if (auto* item = dynamic_cast<TMenuBtn*>(object)) {
            CheckMenu(item);
            // CheckMenu may run commands that rebuild the bar and destroy this item, so it becomes
            // the hot object only if it is still in the list.
            if (IsLiveObject(item)) HotObject = item;
        }
        return;
    }
    // An active maximized window is not moved by its caption.
    if (message.WParam == HTCAPTION && IsActive && Maximized()) message.WParam = HTMENU;
    Default(message);
}

void TDovUrurForm::WMNCLButtonUp(TMessage& message) {
    const int x = GET_X_LPARAM(message.LParam), y = GET_Y_LPARAM(message.LParam);
    TNCObject* object = ObjectAt(GetWinXY(x, y));
    if (!object) {
        Default(message);
        return;
    }
    // A release counts only over the hot object. Over another one it is swallowed without any
    // action.
    if (object == HotObject) {
        object->MouseUp();
        SysBtnAction(x, y);
    }
    message.Result = 0;
}

void TDovUrurForm::WMNCLBUTTONDBLCLK(TMessage& message) {
    // The cast gives null both for an empty spot and for a menu item, so a button found here is
    // one of the caption's.
    auto* button = dynamic_cast<TWinSysButton*>(
        ObjectAt(GetWinXY(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam))));
    if (button && IsIconAction(button->Description->Action)) {
        if (HoverTimer) HoverTimer->SetEnabled(false);
        PostMessageA(WindowHandle, WM_SYSCOMMAND, SC_CLOSE, 0);
        message.Result = 0;
        return;
    }
    // A double click on the bare caption restores a maximized or minimized window, and maximizes a
    // normal one only if it has that icon; otherwise Default decides.
    if (message.WParam == HTCAPTION && !button) {
        if (Maximized() || Minimized()) {
            Restore();
            return;
        }
        if (Icons.Contains(TSkinFormIcon::sbiMax)) {
            Maximize();
            return;
        }
    }
    Default(message);
}

// PaintStage calls this for WM_NCRBUTTONDOWN, so the system menu opens on the press. MDI children
// are left to Default.
void TDovUrurForm::WMNCRButtonUp(TMessage& message) {
    if (message.WParam == HTCAPTION && !MDIChild()) {
        PopSysmenu({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
        message.Result = 0;
        return;
    }
    Default(message);
}

// Compares addresses only and does not read through the pointer, so it can also be asked about an
// object that may be gone.
bool TDovUrurForm::IsLiveObject(TNCObject* object) const {
    for (const auto& button : CaptionButtons)
        if (button.get() == object) return true;
    if (SkinMenu)
        for (const auto& item : SkinMenu->BarItems)
            if (item.get() == object) return true;
    return false;
}

// Needed before an object is destroyed: OnTimer reads the hot object's rectangle before it checks
// that the object is still alive.
void TDovUrurForm::ForgetObject(TNCObject* object) {
    if (HotObject == object) HotObject = nullptr;
}

void TDovUrurForm::OnTimer(TObject*) {
    // The pointer can leave the window without a further mouse move message, so the timer checks
    // its position. While a menu is tracked, the hot object stays hot.
    if (MenuTracking || !HotObject) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    const POINT at = GetWinXY(cursor.x, cursor.y);
    if (PtInRect(&HotObject->Rect, at)) return;
    TNCObject* object = HotObject;
    HotObject = nullptr;
    if (IsLiveObject(object)) object->MouseLeave();
}

void TDovUrurForm::WMINITMENU(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    // An invalid menu gives a count of -1, and the loop then does not run.
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_SUBMENU;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info)) continue;
        // Only the type changes: the item keeps its text for measuring and drawing.
        info.fMask = MIIM_FTYPE;
        info.fType |= MFT_OWNERDRAW;
        SetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        // Submenus are treated in the same way, to any depth.
        if (info.hSubMenu) WMINITMENU(info.hSubMenu);
    }
}

std::unique_ptr<TMenuItem> TDovUrurForm::CreateMenuItem(HMENU menu, int position) {
    char text[81] = "";
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_STRING;
    info.dwTypeData = text;
    // Leaves the last byte of the buffer for the terminator; longer captions are cut.
    info.cch = sizeof text - 1;
    auto item = std::make_unique<TMenuItem>(nullptr);
    // If the item cannot be read, the caller gets a blank item, not null.
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) return item;
    // An item without text, such as a separator, gets a dash for its caption.
    item->SetCaption(text[0] ? text : "-");
    item->SetEnabled(!(info.fState & (MFS_GRAYED | MFS_DISABLED)));
    item->SetChecked((info.fState & MFS_CHECKED) != 0);
    return item;
}

void TDovUrurForm::WMReCreateWnd(HWND window) { FDiscovery->ReattachScrollbar(window); }
