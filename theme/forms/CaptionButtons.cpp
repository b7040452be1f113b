// The caption buttons of a themed window: which show, where, how they look in their states, and
// what they do.
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Timer.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FramePainters.h"

namespace {

// At least 1, because cell widths are found by dividing by it.
int FramesOf(const TDataSkinSysButton& description) { return description.Frame < 1 ? 1 : description.Frame; }

// An icon button needs no picture of its own, since DrawIcon supplies the window's icon or the
// theme's.
bool HasPicture(const TWinSysButton& button) {
    return button.IconButton || (button.Description->Bitmap && !button.Description->Bitmap->Empty());
}

}  // namespace

// Copies the window's state into the plain structure that the layout rules in CaptionLayout read,
// so those rules never touch the window.
TCaptionWindow TDovUrurForm::CaptionWindow() const {
    TCaptionWindow w;
    w.Icons = Icons;
    w.BorderStyle = BorderStyle;
    w.Maximized = Maximized();
    w.Active = IsActive != 0;
    w.IsMessageBox = IsMessageBox;
    // A maximized MDI child's buttons sit in the frame's painted menu bar.
    w.MDIChildMaximizedInMenuBar = MDIButtonsInBar();
    return w;
}

// Works out whether a button shows and is enabled, and stores both in the button for drawing and
// hit testing. Custom codes are sent to the window synchronously, so its procedure runs before
// this returns. A missing picture is not considered here; SetSysbtnRect adds that test.
bool TDovUrurForm::SysBtnVisible(int index) {
    TWinSysButton& button = *CaptionButtons[static_cast<std::size_t>(index)];
    const HWND window = WindowHandle;
    const TCaptionButtonShow show = ::SysBtnVisible(static_cast<const TSkinSysButtonExtras&>(*button.Description), CaptionWindow(), [window](int code, int action) {
        return static_cast<int>(SendMessageA(window, SkinButtonVisibleMessage, static_cast<WPARAM>(code), action));
    });
    button.Visible = show.Visible;
    button.Enabled = show.Enabled;
    return show.Visible;
}

// Refreshes every button's visibility, lets the layout place them and copies the rectangles back.
// The places keep the order of CaptionButtons, so the same index serves both lists. A button left
// out of the layout gets the default rectangle of its place instead of keeping its old one.
void TDovUrurForm::SetSysbtnRect() {
    std::vector<TCaptionButtonPlace> places;
    places.reserve(CaptionButtons.size());
    for (std::size_t i = 0; i < CaptionButtons.size(); ++i) {
        TWinSysButton& button = *CaptionButtons[i];
        TCaptionButtonPlace place;
        place.Button = static_cast<const TSkinSysButtonExtras&>(*button.Description);
        place.Visible = SysBtnVisible(static_cast<int>(i)) && HasPicture(button);
        if (place.Visible && !button.IconButton) {
            // The frames lie side by side: a picture 120 wide with 4 frames gives cells 30 wide.
            place.CellWidth = button.Description->Bitmap->Width() / FramesOf(*button.Description);
            place.CellHeight = button.Description->Bitmap->Height();
        } else if (place.Visible) {
            place.CellWidth = place.CellHeight = IconSize;
        }
        places.push_back(place);
    }
    TCaptionFrame frame;
    frame.Width = WindowSize.cx;
    frame.FrameTop = FrameTop;
    frame.FrameRight = FrameRight;
    frame.MenuBarHeight = MenuBarHeight;
    frame.MenuBarLeftWidth = SkinData->MenuBar ? SkinData->MenuBar->Margins.Left : 0;
    frame.IconSize = IconSize;
    frame.CaptionRect = {CaptionRect.left, CaptionRect.top, CaptionRect.right, CaptionRect.bottom};
    RightmostButtonLeft = ::SetSysbtnRect(places, frame);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TFrameRect& r = places[i].Rect;
        CaptionButtons[i]->Rect = {r.Left, r.Top, r.Right, r.Bottom};
    }
}

// Draws the buttons at rest. Those with visibility code 100 are skipped here, though DrawSysbtn
// accepts them.
void TDovUrurForm::DrawAllSysbtn(HDC dc, const RECT&) {
    for (const auto& button : CaptionButtons) {
        if (!button->Visible || !HasPicture(*button) || button->Description->Visibility == 100) continue;
        const TRect r = TRect::From(button->Rect);
        if (button->IconButton) {
            DrawIcon(dc, button->Rect);
            continue;
        }
        const int count = FramesOf(*button->Description);
        // Frame 4 is the inactive or disabled look, used only when the picture has at least four
        // frames.
        const int frame = count < 4 || (IsActive && button->Enabled) ? 1 : 4;
        button->DrawFrame(dc, r.Left, r.Top, frame);
    }
}

// Redraws one button straight onto the window in the given state, which is a frame number counted
// from 1. A disabled button ignores the state. CaptionBack must already hold the painted caption,
// as the background comes from it.
void TDovUrurForm::DrawSysbtn(TWinSysButton* button, int state) {
    if (!button->Visible || !HasPicture(*button) || SkinState == 6 || !IsWindow(WindowHandle)) return;
    const int count = FramesOf(*button->Description);
    int frame = state;
    if (!button->Enabled)
        frame = count < 4 ? 1 : 4;
    else if (button->Description->Visibility == 100 && state == 3)
        frame = 4;
    // Keeps the frame within the picture: state 3 on a two-frame picture draws frame 2.
    frame = std::min(std::max(frame, 1), count);
    const RECT& r = button->Rect;
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return;
    // The button's cell over what lies under it, so no pixel of its previous state stays.
    TBitmap cell;
    cell.SetSize(w, h);
    HDC cellDC = cell.Canvas()->Handle();
    // CaptionBack is laid out in window coordinates, so the button's rectangle addresses it
    // directly.
    BitBlt(cellDC, 0, 0, w, h, CaptionBack->Canvas()->Handle(), r.left, r.top, SRCCOPY);
    if (button->IconButton)
        DrawIcon(cellDC, {0, 0, w, h});
    else
        button->DrawFrame(cellDC, 0, 0, frame);
    // The caption lies outside the client area, so this takes the DC of the whole window.
    HDC dc = GetWindowDC(WindowHandle);
    BitBlt(dc, r.left, r.top, w, h, cellDC, 0, 0, SRCCOPY);
    ReleaseDC(WindowHandle, dc);
}

void TDovUrurForm::DrawIcon(HDC dc, const RECT& r) {
    if (IconHandle) {
        // The copy at the caption's icon size is made once for each icon the window shows.
        if (FIconCopyOf != IconHandle) {
            if (FIconCopy) DestroyIcon(FIconCopy);
            // A failed copy leaves null and is not tried again until the icon changes; the theme's
            // picture is drawn instead.
            FIconCopy = static_cast<HICON>(CopyImage(IconHandle, IMAGE_ICON, IconSize, IconSize, LR_COPYFROMRESOURCE));
            FIconCopyOf = IconHandle;
        }
        if (FIconCopy) {
            DrawIconEx(dc, r.left, r.top, FIconCopy, 0, 0, 0, nullptr, DI_NORMAL);
            return;
        }
    }
    // The theme's own icon picture, cut and masked once (GetIcon makes it anew).
    if (!FIconPicture)
        FIconPicture = std::make_unique<TMaskedPicture>(IconBitmap.get(), TRect{0, 0, IconBitmap->Width(), IconBitmap->Height()},
                                                        SkinTransparentColor);
    FIconPicture->Draw(dc, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Takes a point in window coordinates and answers the first match in list order, or null. Buttons
// with a negative action are never hit. The button stays owned by CaptionButtons.
TWinSysButton* TDovUrurForm::FindBtn(POINT windowPoint) {
    for (const auto& button : CaptionButtons)
        if (button->Visible && button->Description->Action >= 0 && PtInRect(&button->Rect, windowPoint))
            return button.get();
    return nullptr;
}

// Carries out the action of the button under HotObject and does nothing when that is no caption
// button. Several codes share one effect, and an unlisted code is posted to the window as a
// message of the theme's own.
void TDovUrurForm::SysBtnAction(int x, int y) {
    auto* button = dynamic_cast<TWinSysButton*>(HotObject);
    if (!button) return;
    switch (const int action = button->Description->Action) {
    case 0:
        if (CheckSysmenu()) {
            if (HoverTimer) HoverTimer->SetEnabled(false);
            // Posted rather than sent, so closing starts only after this method has returned to
            // the message loop.
            PostMessageA(WindowHandle, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        break;
    case 1:
    case 22:
        if (button->Enabled) Maximize();
        break;
    case 2:
    case 23:
        if (button->Enabled) Minimize();
        break;
    case 3:
    case 11:
    case 12: PopSysmenu({x + 1, y + 1}); break;
    case 7:
    case 60: MDIChildAction(SC_MINIMIZE); break;
    case 8:
    case 61: MDIChildAction(SC_RESTORE); break;
    case 9:
    case 62: MDIChildAction(SC_CLOSE); break;
    default: PostMessageA(WindowHandle, SkinCaptionButtonMessage, static_cast<WPARAM>(action), 0); break;
    }
}

// Works as a toggle: an already maximized window is restored. WindowState and the manager's
// MDIMaximized are set before the command is posted, so they already hold the new state when the
// window handles it.
void TDovUrurForm::Maximize() {
    if (Maximized()) {
        Restore();
        return;
    }
    if (MDIChild() && SkinManager) SkinManager->MDIMaximized = true;
    WindowState = TSkinWindowState::swsMax;
    PostMessageA(WindowHandle, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    HotObject = nullptr;
}

void TDovUrurForm::Restore() {
    WindowState = TSkinWindowState::swsNormal;
    PostMessageA(WindowHandle, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// A toggle like Maximize; the state and the style are updated before the posted command runs.
void TDovUrurForm::Minimize() {
    if (Minimized()) {
        Restore();
        return;
    }
    WindowState = TSkinWindowState::swsMin;
    UpdateStyle(false);
    PostMessageA(WindowHandle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

// Sends the command to the active MDI child, not to this window, and waits for it. Without an MDI
// client or an active child nothing happens.
void TDovUrurForm::MDIChildAction(WPARAM command) {
    if (!MDIClient) return;
    if (HWND active = reinterpret_cast<HWND>(SendMessageA(MDIClient, WM_MDIGETACTIVE, 0, 0)))
        SendMessageA(active, WM_SYSCOMMAND, command, 0);
}

// Tells whether the system menu has a Close item. WinVersion is read as GetVersion lays it out:
// the major version in the low byte, the top bit set on the Windows 9x line. Those systems, and
// versions before 5, skip the menu check and answer true.
bool TDovUrurForm::CheckSysmenu() {
    const unsigned major = WinVersion & 0xFF;
    if ((WinVersion & 0x80000000u) || major < 5) return true;
    HMENU menu = SysMenuHandle ? SysMenuHandle : GetSystemMenu(WindowHandle, FALSE);
    // GetMenuState answers -1 only for an absent item, so a greyed Close still counts as present.
    return menu && GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

