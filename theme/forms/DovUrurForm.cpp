// The form skinner's life: construction, take-over, activation, theme changes, give-back and
// destruction.
#include "theme/forms/DovUrurForm.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Form.h"
#include "framework/ui/Menu.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/ObjectInstance.h"
#include "framework/ui/Timer.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/forms/ControlDiscovery.h"
#include "theme/forms/DovUrurSpy.h"
#include "theme/forms/FrameLayout.h"

namespace {

// Reads the system's caption font. If the query fails, the font is returned as TFont made it, so
// callers still get a usable object, never null. Weight becomes a plain bold flag: a caption
// weight of 600 stays regular, 700 (FW_BOLD) and above turn bold.
std::unique_ptr<TFont> SystemCaptionFont() {
    auto font = std::make_unique<TFont>();
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return font;
    const LOGFONTA& caption = metrics.lfCaptionFont;
    font->SetName(caption.lfFaceName);
    font->SetHeight(caption.lfHeight);
    font->SetCharset(static_cast<TFontCharset>(caption.lfCharSet));
    TFontStyles style;
    if (caption.lfWeight >= FW_BOLD) style.Include(TFontStyle::fsBold);
    if (caption.lfItalic) style.Include(TFontStyle::fsItalic);
    font->SetStyle(style);
    return font;
}

SIZE SizeOf(const RECT& r) { return {r.right - r.left, r.bottom - r.top}; }

}  // namespace

const TClassInfo& TDovUrurForm::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDovUrurForm>("TDovUrurForm", &TFormSkinner::StaticClass());
    return info;
}

TDovUrurForm::TDovUrurForm(TComponent* owner)
    : TFormSkinner(owner),
      TitleFont(SystemCaptionFont()),
      IconBitmap(std::make_unique<TBitmap>()),
      CaptionBitmap(std::make_unique<TBitmap>()),
      CaptionBack(std::make_unique<TBitmap>()),
      FDiscovery(std::make_unique<TControlDiscovery>(*this)) {
    DoubleClickTime = GetDoubleClickTime();
}

// Teardown starts from the window: while it still exists and is taken over, UnSubclass3 puts its
// own procedures back, so no message reaches this object once its members are gone.
TDovUrurForm::~TDovUrurForm() {
    // A window still taken over (the manager frees its skinners when it goes) is given back first.
    if (TakenOver() && IsWindow(WindowHandle)) UnSubclass3();
    // After UnSubclass3 the control list is already empty and this does nothing. It matters when
    // the window was gone before its skinner.
    DeleteControls();
    SkinMenu.reset();
    SysMenu.reset();
    DeleteSysbtn();
    if (HoverTimer) HoverTimer->SetEnabled(false);
    FreeRegion();
    if (FTitleFontHandle) gdi::Delete(FTitleFontHandle);
    if (FIconCopy) DestroyIcon(FIconCopy);
}

TCustomForm* TDovUrurForm::FrameworkForm() const { return FForm; }

std::string TDovUrurForm::GetWindowClassname(HWND window) {
    // Room for 100 characters and the terminator. The buffer starts as an empty string, so a
    // failed call gives an empty name, which matches none of the class names tested in InitSkin.
    char name[101] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

LONG_PTR TDovUrurForm::Style() const { return GetWindowLongPtrA(WindowHandle, GWL_STYLE); }

// Keeps the WindowStyle field in step with the real window style. Windows caches frame data, so a
// changed border or caption bit shows in the frame only after a SetWindowPos with
// SWP_FRAMECHANGED, which callers leave to a later step.
void TDovUrurForm::SetStyle(LONG_PTR style) {
    WindowStyle = style;
    SetWindowLongPtrA(WindowHandle, GWL_STYLE, style);
}

// WindowHandle must be set before this call, since InitSkin reads everything from the window. The
// before-event runs first, while the window is still untouched. A control that is no TCustomForm
// gets the window-level take-over and nothing of the form-level steps.
void TDovUrurForm::InitTform(TSkinData* skinData, TControl* form) {
    Form = form;
    FForm = dynamic_cast<TCustomForm*>(form);
    if (skinData->OnBeforeSkinForm) skinData->OnBeforeSkinForm(form, WindowHandle, WindowName);
    if (skinData->SkinControls.Contains(TSkinControlType::xcMenuItem) && FForm)
        skinData->ChangeProperty(FForm, "AutoScroll", "False");
    InitSkin(skinData);
    if (!FForm) return;
    // InitSkin decides FrameSkinned, so this test has to follow it. The form's own WindowProc is
    // hooked on top of the window procedure, and the saved one goes back in
    // RestoreWindowProcedures.
    if (FrameSkinned) {
        OldWindowProc = FForm->WindowProc;
        FForm->WindowProc = TWndMethod::Of<&TDovUrurForm::NewWndProc>(this);
    }
    // The form's colour is saved before the theme's face colour replaces it; UnSubclass and
    // UnSubclass2 set it again from here.
    OldColor = FForm->Color();
    FForm->SetColor(skinData->Colors[csButtonFace]);
    if (skinData->SkinControls.Contains(TSkinControlType::xcMenuItem)) InitMainMenu(FForm, true);
}

void TDovUrurForm::InitDlg(TSkinData* skinData) { InitSkin(skinData); }

// Takes the window over in a fixed order: read what the window is, swap its procedures, then
// detach the menu and load the frame. The facts are gathered while the window still has its own
// style and menu, because the later steps change both. Activate does the sizing and the child
// controls afterwards.
void TDovUrurForm::InitSkin(TSkinData* skinData) {
    using enum TSkinFormIcon;
    // A second take-over would save the skinner's own procedure as OldWndProc, and passing a
    // message on would then come back to the skinner without end.
    if (TakenOver()) return;
    SkinData = skinData;
    HoverTimer = std::make_unique<TTimer>(nullptr);
    // The timer stays off until Activate has finished, so OnTimer does not run on a half-prepared
    // window.
    HoverTimer->SetEnabled(false);
    HoverTimer->SetInterval(250);
    HoverTimer->SetOnTimer(TNotifyEvent::Of<&TDovUrurForm::OnTimer>(this));
    FrameSkinned = skinData->SkinControls.Contains(TSkinControlType::xcMainMenu);

    WindowStyle = Style();
    const auto style = static_cast<std::uint32_t>(WindowStyle);
    const auto exStyle = static_cast<std::uint32_t>(GetWindowLongPtrA(WindowHandle, GWL_EXSTYLE));
    RightToLeft = exStyle & WS_EX_LAYOUTRTL;
    IsChild = style & WS_CHILD;
    WindowClass = GetWindowClassname(WindowHandle);
    OwnerWindow = GetWindow(WindowHandle, GW_OWNER);
    Icons = IconsOf(style, SysMenuHandle != nullptr);
    ReadWindowState();

    FormStyle = TSkinFormStyle::sfsNormal;
    // A direct child of class MDIClient is what marks an MDI frame window. Its handle is also
    // shared through the manager, when there is one.
    if (HWND client = FindWindowExA(WindowHandle, nullptr, "MDIClient", nullptr)) {
        FormStyle = TSkinFormStyle::sfsMDIform;
        MDIClient = client;
        if (SkinManager) {
            SkinManager->MDIClientWindow = client;
            SkinManager->MDIFrameForm = Form;
        }
    }
    // Tested after the MDIClient search, so a window that is itself an MDI child counts as a child
    // whatever it contains. With xoMDIChildBorder set, its frame is left to the system, and
    // give-back then takes the short path through UnSubclass2.
    if (exStyle & WS_EX_MDICHILD) {
        FormStyle = TSkinFormStyle::sfsMDIChild;
        if (skinData->Options.Contains(TSkinOption::xoMDIChildBorder)) FrameSkinned = false;
    }
    BorderStyle = BorderStyleOf(style, exStyle);
    if (CaptionIconApplies(WinVersion, exStyle, OwnerWindow != nullptr, MDIChild())) Icons.Include(sbicaption);
    IsUnicode = IsWindowUnicode(WindowHandle);
    // "#32770" is the system's class for dialogs in general, so a plain dialog of that class is
    // treated like a message box too: it gets the dialog border, and ResizeForm may widen it to
    // fit its caption.
    IsMessageBox = WindowClass == "#32770" || WindowClass == "TMessageForm";
    if (IsMessageBox) BorderStyle = TSkinFormBorder::sbsDialog;
    if (WinVersion & 0x80000000u) skinData->SkinControls.Exclude(TSkinControlType::xcSystemMenu);
    GetClientRect(WindowHandle, &ClientRect);

    if (FormStyle == TSkinFormStyle::sfsMDIform) {
        MDIMenuFlag = skinData->MenuUpdate;
        // The instance must live as long as the MDI client uses it as its procedure.
        // RestoreWindowProcedures therefore puts the old procedure back first and frees the
        // instance after.
        MDIClientProcInstance = MakeObjectInstance(TWndMethod::Of<&TDovUrurForm::WinMDIProc>(this));
        OldMDIClientProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(MDIClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MDIClientProcInstance)));
    }
    WndProcInstance = MakeObjectInstance(TWndMethod::Of<&TDovUrurForm::WinWndProc>(this));
    const auto instance = reinterpret_cast<LONG_PTR>(WndProcInstance);
    // A Unicode window needs the W call: setting the procedure through the A call would turn it
    // into an ANSI window, and its text messages would arrive converted. Restoring has to use the
    // same variant, hence the IsUnicode flag.
    OldWndProc = reinterpret_cast<WNDPROC>(IsUnicode ? SetWindowLongPtrW(WindowHandle, GWLP_WNDPROC, instance)
                                                     : SetWindowLongPtrA(WindowHandle, GWLP_WNDPROC, instance));

    if (FrameSkinned) {
        MenuHandle = GetMenu(WindowHandle);
        if (MenuHandle && !MDIChild()) {
            // The painted menu bar takes the menu's place inside the frame.
            SkinMenu = std::make_unique<TDovUrurMenu>(this);
            SkinMenu->SkinData = skinData;
            MenuBarHeight = GetSystemMetrics(SM_CYMENU);
            if (FForm) SkinMenu->Menu = dynamic_cast<TMenu*>(FForm->Menu());
            SkinMenu->UpdataBtn();
            // Detaching does not destroy the menu. Its handle stays in MenuHandle so that
            // UnSubclass can attach it again, and the painted bar has already read its buttons by
            // now.
            SetMenu(WindowHandle, nullptr);
        }
        const bool mdiMaximized = SkinManager && SkinManager->MDIMaximized;
        if (!(MDIChild() && mdiMaximized) && !Minimized()) EnableSysbtn(false);
        InitSkinData();
    } else {
        // Activate resizes and crops only in state 0, so a window whose frame is left alone is
        // marked as settled here and skips those steps.
        SkinState = 1;
    }
    if (MDIChild()) {
        const int caption = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CXFRAME);
        // Fills up a theme frame that is lower than the system's caption. With a caption of 23 and
        // a frame of 4 the system needs 27; a FrameTop of 20 leaves MenuBarHeight at 7, while a
        // FrameTop of 27 or more changes nothing.
        if (FrameTop < caption) MenuBarHeight = caption - FrameTop;
        if (Maximized() && SkinManager && !SkinManager->MDIMaximized) SkinManager->MDIMaximized = true;
    }
}

// Loads the frame sizes for the current theme and makes the caption buttons anew. It neither
// resizes nor paints the window; ResizeForm and Cropwindow apply the new sizes. With no theme, or
// an empty one, the previous sizes and buttons stay.
void TDovUrurForm::InitSkinData() {
    if (!SkinData || SkinData->Empty) return;
    std::array<TBorderPicture, 4> pictures{};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& border = SkinData->Borders[i];
        // A border the theme lacks leaves its slot zeroed, so the four positions keep their
        // meaning for FrameMetricsOf.
        if (!border || !border->Bitmap || border->Bitmap->Empty()) continue;
        pictures[i] = {border->Bitmap->Width(), border->Bitmap->Height(), border->Frame};
    }
    const TFrameMetrics frame = FrameMetricsOf(pictures, BorderStyle);
    FrameLeft = frame.FrameLeft;
    FrameTop = frame.FrameTop;
    FrameRight = frame.FrameRight;
    FrameBottom = frame.FrameBottom;
    if (BorderStyle == TSkinFormBorder::sbsNone) MenuBarHeight = 0;

    // The buttons are replaced, not updated, so pointers taken from CaptionButtons before this
    // call are dead afterwards. DeleteSysbtn clears HotObject for the same reason.
    DeleteSysbtn();
    for (const auto& description : SkinData->SysButtons) {
        auto button = std::make_unique<TWinSysButton>(this, description.get());
        button->State = 1;
        if (IsIconAction(description->Action)) {
            GetIcon();
            button->IconButton = true;
        }
        CaptionButtons.push_back(std::move(button));
    }
}

// Asks the window for its small icon, then its big one, then falls back to the class's small and
// big icons. The handle stays the property of the window or class and is not destroyed here. With
// no icon at all, IconBitmap is left plain magenta.
void TDovUrurForm::GetIcon() {
    IconSize = GetSystemMetrics(SM_CXSMICON);
    const int height = GetSystemMetrics(SM_CYSMICON);
    IconHandle = reinterpret_cast<HICON>(SendMessageA(WindowHandle, WM_GETICON, ICON_SMALL, 0));
    if (!IconHandle) IconHandle = reinterpret_cast<HICON>(SendMessageA(WindowHandle, WM_GETICON, ICON_BIG, 0));
    if (!IconHandle) IconHandle = reinterpret_cast<HICON>(GetClassLongPtrA(WindowHandle, GCLP_HICONSM));
    if (!IconHandle) IconHandle = reinterpret_cast<HICON>(GetClassLongPtrA(WindowHandle, GCLP_HICON));
    // The masked picture is cut from IconBitmap, so the old one is dropped before the bitmap
    // changes and is made again at the next draw.
    FIconPicture.reset();
    IconBitmap->SetSize(IconSize, height);
    HDC dc = IconBitmap->Canvas()->Handle();
    RECT all{0, 0, IconSize, height};
    // Pixels the icon does not cover keep this magenta, which sets them apart from the icon
    // itself.
    HBRUSH magenta = gdi::Made(CreateSolidBrush(RGB(255, 0, 255)));
    FillRect(dc, &all, magenta);
    gdi::Delete(magenta);
    if (IconHandle) DrawIconEx(dc, 0, 0, IconHandle, IconSize, height, 0, nullptr, DI_NORMAL);
}

void TDovUrurForm::ReadWindowState() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(WindowHandle, &placement)) WindowState = WindowStateOf(placement.showCmd);
}

void TDovUrurForm::Activate() {
    SysMenuHandle = GetSystemMenu(WindowHandle, FALSE);
    GetIcon();
    // Control discovery's share: the form's popup menus drawn by the theme.
    InitPopMenu(FForm, true);
    RECT window{}, client{};
    GetWindowRect(WindowHandle, &window);
    GetClientRect(WindowHandle, &client);
    // The width and height the system frame adds, kept for UnSubclass and measured before
    // ResizeForm applies the theme's frame. A window of 816 by 639 with a client area of 800 by
    // 600 gives 16 and 39; left and top stay 0.
    SystemFrameSize = {0, 0, SizeOf(window).cx - client.right, SizeOf(window).cy - client.bottom};
    // A window taken over while it was made (an MDI child) had no client area to keep yet.
    if (IsRectEmpty(&ClientRect)) ClientRect = client;
    if (Form)
        InitControls(Form);
    else
        InitHwndControls(WindowHandle);
    if (IsIconic(WindowHandle)) {
        // A minimized window has no client area to measure its frame by.
        RECT frame{0, 0, 0, 0};
        // Growing an empty rectangle yields the frame alone: a result of -8, -31, 8, 8 means 16
        // across and 39 down.
        AdjustWindowRectEx(&frame, static_cast<DWORD>(Style()), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrA(WindowHandle, GWL_EXSTYLE)));
        SystemFrameSize = {0, 0, frame.right - frame.left, frame.bottom - frame.top};
    }
    if (SkinState == 0) {
        if (MDIChild()) {
            if (Maximized()) {
                // Posted rather than sent, so the MDI client handles it once the current message
                // is done.
                PostMessageA(GetParent(WindowHandle), SkinRedrawMDIFrameMessage, 0, 0);
            } else if (Minimized()) {
                EnableSysbtn(true);
            } else {
                SkinState = 5;
                ResizeForm(false);
                SkinState = 1;
                Cropwindow();
            }
        } else if (!IsChild && BorderStyle != TSkinFormBorder::sbsNone && !Minimized()) {
            // ResizeForm rereads the client area in state 3 but not in state 5, so a plain dialog
            // outside the message-box path is sized from the ClientRect InitSkin saved before the
            // frame changed.
            SkinState = 5;
            ResizeForm(false);
            SkinState = 1;
            if (Maximized())
                Refresh();
            else
                Cropwindow();
        }
    }
    AfterSkin();
    SkinState = 1;
    if (HoverTimer) HoverTimer->SetEnabled(true);
}

void TDovUrurForm::AfterSkin() {
    // Sent, not posted: the window has answered before the event handler runs. During a theme
    // change both still see SkinState 3, since SkinChange sets it to 1 afterwards.
    SendMessageA(WindowHandle, SkinActivatedMessage, 0, SkinMessageMark);
    if (SkinData && SkinData->OnAfterSkinForm) SkinData->OnAfterSkinForm(Form, WindowHandle, WindowName);
}

// Whether the window already has this size and its client area lies where the current frame
// puts it, so that a frame change would recalculate nothing.
bool TDovUrurForm::HasFrameFor(int width, int height) const {
    RECT window{}, client{};
    GetWindowRect(WindowHandle, &window);
    GetClientRect(WindowHandle, &client);
    if (width != window.right - window.left || height != window.bottom - window.top) return false;
    POINT origin{0, 0};
    // GetClientRect starts at 0, 0 by definition, so the place of the client area inside the
    // window has to come from its screen origin.
    ClientToScreen(WindowHandle, &origin);
    const TFrameRect framed = ThemedClientRect(0, 0, width, height, {FrameLeft, FrameTop, FrameRight, FrameBottom}, MenuBarHeight);
    return origin.x - window.left == framed.Left && origin.y - window.top == framed.Top &&
           client.right == framed.Right - framed.Left && client.bottom == framed.Bottom - framed.Top;
}

// The form lays out again at the client size it has, as it would after a resize.
void TDovUrurForm::LayOutAgain() {
    RECT client{};
    GetClientRect(WindowHandle, &client);
    SendMessageA(WindowHandle, WM_SIZE, IsZoomed(WindowHandle) ? SIZE_MAXIMIZED : SIZE_RESTORED,
                 MAKELPARAM(client.right, client.bottom));
}

// Builds the window size outwards from a client size. The client size comes from the window as it
// is now (keepClient, a message box or state 3), from the form's own client size, or from the
// ClientRect saved at take-over.
void TDovUrurForm::ResizeForm(bool keepClient) {
    // The system sets the size of a maximized window, so only a frame recalculation is asked for.
    if (Maximized()) {
        SetWindowPos(WindowHandle, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return;
    }
    RECT window{};
    GetWindowRect(WindowHandle, &window);
    if (IsMessageBox || SkinState == 3 || keepClient) GetClientRect(WindowHandle, &ClientRect);
    int width = ClientRect.right - ClientRect.left + FrameLeft + FrameRight;
    int clientHeight = ClientRect.bottom - ClientRect.top;
    if (!keepClient && FForm) {
        // The detached menu left its height to the form's client area.
        width = FForm->ClientWidth() + FrameLeft + FrameRight;
        // A form whose menu of 20 was detached reports a client height of 420; 400 is used, and
        // with a frame of 24 and 4 plus the painted bar of 20 the window becomes 448 high. An MDI
        // child had no menu detached here, so its full 420 is kept and the window becomes 468.
        clientHeight = FForm->ClientHeight() - MenuBarHeight + (MDIChild() ? MenuBarHeight : 0);
    }
    const int height = clientHeight + FrameTop + FrameBottom + MenuBarHeight;
    if (IsMessageBox && !keepClient) {
        HDC dc = GetWindowDC(WindowHandle);
        HFONT font = gdi::Made(CreateFontHandle(*TitleFont));
        HGDIOBJ old = SelectObject(dc, font);
        // One character extra for the terminator GetWindowTextW writes; the resize below then cuts
        // the string to what was really copied.
        std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(WindowHandle)) + 1, L'\0');
        caption.resize(static_cast<std::size_t>(GetWindowTextW(WindowHandle, caption.data(), static_cast<int>(caption.size()))));
        CaptionText = caption;
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        // The font must leave the device context before it is deleted, since GDI does not delete a
        // font that is still selected.
        SelectObject(dc, old);
        gdi::Delete(font);
        ReleaseDC(WindowHandle, dc);
        CaptionTextWidth = extent.cx;
        const auto& title = *SkinData->Title;
        const int needed = title.Margins.Left + CaptionTextWidth + title.Margins.Right;
        if (const int shift = MessageBoxChildShift(width, needed); shift > 0) {
            for (HWND child = GetWindow(WindowHandle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                RECT r{};
                GetWindowRect(child, &r);
                // Child windows are positioned in their parent's client coordinates, while
                // GetWindowRect answers in screen coordinates.
                MapWindowPoints(nullptr, WindowHandle, reinterpret_cast<POINT*>(&r), 2);
                SetWindowPos(child, nullptr, r.left + shift, r.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING | SWP_NOOWNERZORDER);
            }
        }
        // Raised after the children have moved, because the shift is worked out from the width
        // before widening.
        if (width < needed) width = needed;
    }
    // Between two themes of the same frame a window keeping its client area has nothing to
    // recalculate, and each reconfiguration of a window is costly.
    if (keepClient && HasFrameFor(width, height)) return;
    // The new frame and every child's are painted with the next paint, not at once: Cropwindow
    // follows and changes the window's shape, which paints them all again.
    SetWindowPos(WindowHandle, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_DEFERERASE);
}

// Moves a window already taken over to another theme. It uses FrameLeft and the other frame sizes
// as they stand and does not call InitSkinData, so the new theme's sizes must be loaded before.
// OldColor is left alone, so give-back still returns the form's first colour.
void TDovUrurForm::SkinChange() {
    if (FForm) {
        const TColor face = SkinData->Colors[csButtonFace];
        FForm->SetColor(face);
        for (int i = 0; i < FForm->ComponentCount(); ++i)
            if (auto* owned = dynamic_cast<TCustomForm*>(FForm->Components(i))) owned->SetColor(face);
    }
    // Walks a copy, so a skinner that adds to or removes from ControlList during its change does
    // not upset the loop.
    for (TSkinControl* skinner : std::vector<TSkinControl*>(ControlList)) skinner->SkinChange();
    RegionOfNewTheme = false;
    SkinState = 3;
    if (FrameSkinned && FForm) InitPopMenu(FForm, true);
    // Every framed window keeps its client area under the new frame, plain windows too.
    if (FrameSkinned && TakenOver() && !IsChild && BorderStyle != TSkinFormBorder::sbsNone && !Minimized()) {
        // A window that draws nothing meanwhile (hidden, or drawing switched off around the
        // change) is cropped once, at its last size: a region for the sizes it only passes
        // through would never be seen, and each costs a frame change.
        CropDeferred = !IsWindowVisible(WindowHandle);
        ResizeForm(true);
        // The form lays out under the new frame through one WM_SIZE at the client size it
        // keeps: a resize a pixel taller and back would end in the same layout after two more
        // reconfigurations of the window and two layouts at a size it never keeps.
        if (FForm) LayOutAgain();
        CropDeferred = false;
        Cropwindow();
    }
    if (SkinMenu) {
        SkinMenu->SkinData = SkinData;
        SkinMenu->UpdataBtn();
    }
    AfterSkin();
    SkinState = 1;
}

// Puts back whatever was hooked and clears each marker as it goes, so a second call finds nothing
// to do. Once WndProcInstance is null, TakenOver is false and InitSkin may take the window over
// again.
void TDovUrurForm::RestoreWindowProcedures() {
    if (FForm && OldWindowProc) {
        FForm->WindowProc = OldWindowProc;
        OldWindowProc = TWndMethod();
    }
    if (WndProcInstance) {
        const auto old = reinterpret_cast<LONG_PTR>(OldWndProc);
        if (IsWindow(WindowHandle)) {
            if (IsUnicode)
                SetWindowLongPtrW(WindowHandle, GWLP_WNDPROC, old);
            else
                SetWindowLongPtrA(WindowHandle, GWLP_WNDPROC, old);
        }
        // Freed after the window has its old procedure back; the other way round, the next message
        // would call into freed memory. The instance is freed even when the window no longer
        // exists.
        FreeObjectInstance(WndProcInstance);
        WndProcInstance = nullptr;
    }
    if (MDIClientProcInstance) {
        if (IsWindow(MDIClient))
            SetWindowLongPtrA(MDIClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OldMDIClientProc));
        FreeObjectInstance(MDIClientProcInstance);
        MDIClientProcInstance = nullptr;
    }
}

// Give-back for a window whose frame was not skinned: controls, menus, colour and procedures are
// returned, while style, size and region need no undoing. In state 4 the form itself is left
// untouched.
void TDovUrurForm::UnSubclass2() {
    if (HoverTimer) HoverTimer->SetEnabled(false);
    DeleteControls();
    if (FForm && SkinState != 4) {
        InitPopMenu(FForm, false);
        if (SkinData && SkinData->SkinControls.Contains(TSkinControlType::xcMenuItem)) InitMainMenu(FForm, false);
    }
    if (FForm && SkinState != 4 && OldColor != clNone) FForm->SetColor(OldColor);
    RestoreWindowProcedures();
    if (FForm && SkinState != 4)
        for (int i = 0; i < FForm->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(FForm->Components(i))) control->Invalidate();
}

// The full give-back, for a window that lives on without the theme: procedures, controls, menus,
// colour, style, size and region. UnSubclass3 is the short form that leaves the window's look as
// it is.
void TDovUrurForm::UnSubclass() {
    if (!FrameSkinned) {
        UnSubclass2();
        return;
    }
    SysMenu.reset();
    if (HoverTimer) HoverTimer->SetEnabled(false);
    if (!TakenOver()) return;
    HotObject = nullptr;
    // Comes first so that the messages caused by the style, menu and size changes below reach the
    // window's own procedures instead of the skinner.
    RestoreWindowProcedures();
    DeleteControls();
    if (FForm && SkinState != 4) {
        InitPopMenu(FForm, false);
        if (SkinData && SkinData->SkinControls.Contains(TSkinControlType::xcMenuItem)) InitMainMenu(FForm, false);
    }
    if (FForm && SkinState != 4 && OldColor != clNone) FForm->SetColor(OldColor);
    // One of these two calls acts, never both: UpdateStyle works on windows without sbicaption in
    // Icons, EnableSysbtn on those with it.
    UpdateStyle(false);
    EnableSysbtn(true);
    if (MenuHandle) {
        // The framework's menu may have been made anew while the bar showed it.
        HMENU menu = MenuHandle;
        if (auto* formMenu = FForm ? dynamic_cast<IFormMenu*>(FForm->Menu()) : nullptr) menu = formMenu->MenuHandle();
        SetMenu(WindowHandle, menu);
        MenuHandle = nullptr;
    }
    SkinMenu.reset();
    // State 4 and plain child windows keep their size as it is; an MDI child is a child too but
    // does get its size back.
    const bool keepsPlace = SkinState != 4 && !(IsChild && !MDIChild());
    if (keepsPlace && !IsIconic(WindowHandle) && !IsZoomed(WindowHandle)) {
        RECT window{};
        GetWindowRect(WindowHandle, &window);
        const TFrameSize size = GivenBackWindowSize({window.right - window.left, window.bottom - window.top},
                                                    {SystemFrameSize.right, SystemFrameSize.bottom},
                                                    {FrameLeft, FrameTop, FrameRight, FrameBottom});
        POINT at{window.left, window.top};
        // SetWindowPos takes a child's position in its parent's client coordinates, so the screen
        // position is converted to keep the MDI child where it is.
        if (MDIChild()) ScreenToClient(GetParent(WindowHandle), &at);
        SetWindowPos(WindowHandle, nullptr, at.x, at.y, size.Width, size.Height,
                     SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER);
    } else if (keepsPlace) {
        // Restored later, the window comes back with the client area it had under the theme.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (GetWindowPlacement(WindowHandle, &placement)) {
            RECT& normal = placement.rcNormalPosition;
            const TFrameSize size = GivenBackWindowSize({normal.right - normal.left, normal.bottom - normal.top},
                                                        {SystemFrameSize.right, SystemFrameSize.bottom},
                                                        {FrameLeft, FrameTop, FrameRight, FrameBottom});
            normal.right = normal.left + size.Width;
            normal.bottom = normal.top + size.Height;
            // The placement goes back with the state the window is in now, so it stays maximized
            // or minimized and only its later restored size changes. A minimized window is not
            // activated by this.
            placement.showCmd = IsZoomed(WindowHandle) ? SW_SHOWMAXIMIZED : SW_SHOWMINNOACTIVE;
            SetWindowPlacement(WindowHandle, &placement);
        }
        SetWindowPos(WindowHandle, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    // Removes the themed shape from the window. The system deletes the region it held, so the
    // skinner's handle is dropped right after.
    SetWindowRgn(WindowHandle, nullptr, TRUE);
    FreeRegion();
}

void TDovUrurForm::UnSubclass3() {
    if (!FrameSkinned) {
        UnSubclass2();
        return;
    }
    SysMenu.reset();
    if (HoverTimer) HoverTimer->SetEnabled(false);
    HotObject = nullptr;
    RestoreWindowProcedures();
    DeleteControls();
    SkinMenu.reset();
}

void TDovUrurForm::DeleteControls() {
    while (!ControlList.empty()) {
        TSkinControl* skinner = ControlList.front();
        // Taken off the list before it is unsubclassed, so code run by Unsubclass no longer finds
        // it there, and the loop copes with a list that changes meanwhile. A skinner in status 6
        // is deleted without being unsubclassed.
        ControlList.erase(ControlList.begin());
        if (skinner->FStatus != 6) skinner->Unsubclass();
        delete skinner;
    }
}

void TDovUrurForm::DeleteSkinDeleted() {
    // Runs from the end so that erasing an entry does not shift those still to be visited: three
    // entries are seen as 2, 1, 0, and an empty list ends at once.
    for (std::size_t i = ControlList.size(); i-- > 0;) {
        if (ControlList[i]->FStatus != 6) continue;
        TSkinControl* skinner = ControlList[i];
        ControlList.erase(ControlList.begin() + static_cast<std::ptrdiff_t>(i));
        delete skinner;
    }
}

void TDovUrurForm::InitControls(TControl* control) { FDiscovery->InitControls(control); }

void TDovUrurForm::InitHwndControls(HWND window) { FDiscovery->InitHwndControls(window); }

void TDovUrurForm::AddControlh(HWND control) { FDiscovery->AddControlh(control); }

void TDovUrurForm::InitNestform(TWinControl* nested) {
    if (!nested) return;
    // The nested form carries a marker naming this skinner for as long as it lives.
    bool marked = false;
    for (int i = 0; i < nested->ComponentCount() && !marked; ++i)
        if (auto* spy = dynamic_cast<TDovUrurSpy*>(nested->Components(i))) marked = spy->DovUrurForm == this;
    // The nested form is passed as the marker's owner, so the pointer is not kept here. A marker
    // naming another skinner does not count, and repeated calls add no second one for this
    // skinner.
    if (!marked) (new TDovUrurSpy(nested))->DovUrurForm = this;
    FDiscovery->InitNestform(nested);
}


void TDovUrurForm::FreeRegion() {
    // The system owns a region once SetWindowRgn took it; the skinner only forgets it.
    Region = nullptr;
    RegionOwned = false;
}

// Here "on" is the themed state: it takes WS_SYSMENU away, and off gives it back only if the
// window had a system menu at take-over. EnableSysbtn reads its flag the other way: there, on
// restores the system's caption.
void TDovUrurForm::UpdateStyle(bool on) {
    if (Icons.Contains(TSkinFormIcon::sbicaption)) return;
    const LONG_PTR style = Style();
    if (on && (style & WS_SYSMENU))
        SetStyle(style & ~static_cast<LONG_PTR>(WS_SYSMENU));
    else if (!on && Icons.Contains(TSkinFormIcon::sbisystem) && !(style & WS_SYSMENU))
        SetStyle(style | WS_SYSMENU);
}

void TDovUrurForm::EnableSysbtn(bool on) {
    if (!Icons.Contains(TSkinFormIcon::sbicaption)) return;
    const LONG_PTR style = Style();
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. Turning on therefore checks that both are
    // set, while turning off clears them if either is: a window with WS_BORDER alone passes both
    // tests.
    if (on && (style & WS_CAPTION) != WS_CAPTION)
        SetStyle(style | WS_CAPTION);
    else if (!on && (style & WS_CAPTION))
        SetStyle(style & ~static_cast<LONG_PTR>(WS_CAPTION));
}

void TDovUrurForm::DeleteSysbtn() {
    HotObject = nullptr;
    CaptionButtons.clear();
}

void TDovUrurForm::KeepClient() {
    if (!FForm) return;
    RECT client{};
    // The client size is read once, before SetHeight resizes the window, so the width below still
    // comes from the area that is to be kept.
    GetClientRect(WindowHandle, &client);
    FForm->SetHeight(client.bottom + FrameTop + FrameBottom + MenuBarHeight);
    FForm->SetWidth(client.right + FrameLeft + FrameRight);
}

void TDovUrurForm::Refresh() {
    // SWP_FRAMECHANGED makes the system recalculate the client area although neither size nor
    // position changes; without it, new frame sizes or style bits would wait for the next real
    // resize.
    SetWindowPos(WindowHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TDovUrurForm::RePaint() {
    InvalidateRect(WindowHandle, nullptr, TRUE);
    // Delivers the pending WM_PAINT at once instead of leaving it in the queue behind other
    // messages.
    UpdateWindow(WindowHandle);
}
