/*
 * Paints the theme's background and border on a system popup menu by replacing its window
 * procedure. InitSkin installs WinWndProc, which routes the paint messages to methods that first
 * call MakePicture and fall back on the old procedure when there is no picture. That one picture,
 * kept in FBitmap, serves the frame, the printed image and the bands. UnSubClass puts the old
 * procedure back and returns the picture to the scratch store.
 */
#include "theme/forms/PopupMenuSkinner.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/ObjectInstance.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/SharedScratch.h"

namespace {
constexpr int Band = 3;  // the popup's border, in pixels
constexpr DWORD UseStyle = 0x00010000;  // DCX_USESTYLE
}  // namespace

TDovUrurPopMenu::TDovUrurPopMenu() : FBitmap(std::make_unique<TBitmap>()) {}

TDovUrurPopMenu::~TDovUrurPopMenu() {
    // UnSubClass frees the instance and clears the pointer, so the next line frees it only when
    // the window is already gone.
    if (FObjectInstance && IsWindow(FHandle)) UnSubClass();
    if (FObjectInstance) FreeObjectInstance(FObjectInstance);
}

// Must run before a message can reach WinWndProc, since Default passes messages to the procedure
// saved here.
void TDovUrurPopMenu::InitSkin(HWND window, TSkinData* skinData, int) {
    FHandle = window;
    WindowHandle = window;
    FSkinData = skinData;
    FObjectInstance = MakeObjectInstance(TWndMethod::Of<&TDovUrurPopMenu::WinWndProc>(this));
    FOldWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FObjectInstance)));
}

void TDovUrurPopMenu::UnSubClass() {
    if (!FObjectInstance) return;
    if (IsWindow(FHandle)) SetWindowLongPtrA(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FOldWndProc));
    FreeObjectInstance(FObjectInstance);
    FObjectInstance = nullptr;
    // The next popup of this size (the same menu opened again) paints on this picture's pixels.
    GiveBackScratch(std::move(FBitmap));
    // FBitmap must not stay null: MakePicture reads its size without checking.
    FBitmap = std::make_unique<TBitmap>();
    FMadeFrom = nullptr;
}

void TDovUrurPopMenu::Default(TMessage& message) {
    message.Result = CallWindowProcA(FOldWndProc, FHandle, message.Msg, message.WParam, message.LParam);
}

bool TDovUrurPopMenu::Paints() const {
    if (!FSkinData || FSkinData->Empty) return false;
    const TDataSkinObject* object = FSkinData->MenuBackground.get();
    return object && object->Bitmap && !object->Bitmap->Empty();
}

void TDovUrurPopMenu::WinWndProc(TMessage& message) {
    // Answered before the Enabled test, so the window reports itself as skinned even while theming
    // is switched off.
    if (message.Msg == SkinIsSkinnedMessage) {
        message.Result = 1;
        return;
    }
    if (!SkinManager || !SkinManager->Enabled) {
        Default(message);
        return;
    }
    const bool ntFamily = !(WinVersion & 0x80000000u);
    switch (message.Msg) {
    case WM_DESTROY:
        {
            // The window's own procedure handles the rest of its life.
            const WNDPROC old = FOldWndProc;
            const HWND window = FHandle;
            UnSubClass();
            message.Result = CallWindowProcA(old, window, message.Msg, message.WParam, message.LParam);
        }
        return;
    case WM_ERASEBKGND:
        if (ntFamily) WMERASEBKGND(message);
        return;
    case WM_NCPAINT:
        NcPaint(message);
        return;
    case WM_PRINT: WMPrint(message); return;
    case WM_PAINT: PaintAfterClient(message); return;
    default: Default(message);
    }
}

void TDovUrurPopMenu::WMERASEBKGND(TMessage& message) {
    if (!FSkinData || !FSkinData->Options.Contains(TSkinOption::xoMenuBG)) Default(message);
    message.Result = 1;
}

// Makes sure FBitmap holds the background at the window's present size. False means there is
// nothing to paint with, and the caller leaves the drawing to the menu.
bool TDovUrurPopMenu::MakePicture() {
    RECT window{};
    if (!Paints() || !GetWindowRect(FHandle, &window)) return false;
    const int w = window.right - window.left, h = window.bottom - window.top;
    if (w <= 0 || h <= 0) return false;
    const TDataSkinObject& object = *FSkinData->MenuBackground;
    // A popup is painted several times at one size (its frame, its client area, the picture the
    // system prints of it): the background made for the first paint serves them all.
    if (FMadeFrom == &object && FBitmap->Width() == w && FBitmap->Height() == h) return true;
    std::unique_ptr<TBitmap> picture = GetHMap({0, 0, w, h}, object.Bitmap.get(), object.Margins, 1, 1, object.Tile != 1, false);
    if (!picture) return false;
    // The old picture is given up only after the new one exists, so a failure above leaves FBitmap
    // usable.
    GiveBackScratch(std::move(FBitmap));
    FBitmap = std::move(picture);
    FMadeFrom = &object;
    return true;
}

// The top and bottom strips take the corners and the side strips fill the height between them. For
// a popup of 120 by 80, the sides run 74 pixels down from y 3.
void TDovUrurPopMenu::PaintBands(HDC dc, int w, int h) {
    HDC source = FBitmap->Canvas()->Handle();
    BitBlt(dc, 0, 0, w, Band, source, 0, 0, SRCCOPY);
    BitBlt(dc, 0, h - Band, w, Band, source, 0, h - Band, SRCCOPY);
    BitBlt(dc, 0, Band, Band, h - 2 * Band, source, 0, Band, SRCCOPY);
    BitBlt(dc, w - Band, Band, Band, h - 2 * Band, source, w - Band, Band, SRCCOPY);
}

void TDovUrurPopMenu::NcPaint(TMessage& message) {
    if (!MakePicture()) {
        Default(message);
        return;
    }
    const auto region = reinterpret_cast<HRGN>(message.WParam);
    HDC dc = GetDCEx(FHandle, region, DCX_WINDOW | DCX_INTERSECTRGN | UseStyle);
    // When no context comes back for the update region, the whole window's context is used
    // instead.
    if (!dc) dc = GetWindowDC(FHandle);
    const int w = FBitmap->Width(), h = FBitmap->Height();
    PaintBands(dc, w, h);
    BitBlt(dc, 0, 0, w, h, FBitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
    ReleaseDC(FHandle, dc);
    message.Result = 0;
}

void TDovUrurPopMenu::WMPrint(TMessage& message) {
    if (!MakePicture()) {
        Default(message);
        return;
    }
    HDC dc = reinterpret_cast<HDC>(message.WParam);
    const int w = FBitmap->Width(), h = FBitmap->Height();
    BitBlt(dc, 0, 0, w, h, FBitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
    // The menu prints its items over the background but is clipped inside the border, so its own
    // frame cannot cover the bands; 120 by 80 leaves 3 to 117 across and 3 to 77 down. Transparent
    // mode lets the background show behind the text.
    HRGN inside = gdi::Made(CreateRectRgn(Band, Band, w - Band, h - Band));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    SelectClipRgn(dc, inside);
    Default(message);
    SelectClipRgn(dc, nullptr);
    gdi::Delete(inside);
    SetBkMode(dc, oldMode);
}

// A popup whose border lies inside its client area (the menu paints its own frame there) has
// the theme's bands painted again over that frame once the menu has drawn its items.
void TDovUrurPopMenu::PaintAfterClient(TMessage& message) {
    // Made before the menu paints, so the background is ready while the items are drawn.
    const bool pictured = MakePicture();
    Default(message);
    if (!pictured) return;
    RECT window{}, client{};
    GetWindowRect(FHandle, &window);
    GetClientRect(FHandle, &client);
    // With a smaller client area the border lies outside it, where NcPaint draws it, and nothing
    // needs repeating.
    if (client.right != window.right - window.left || client.bottom != window.bottom - window.top) return;
    HDC dc = GetWindowDC(FHandle);
    PaintBands(dc, FBitmap->Width(), FBitmap->Height());
    ReleaseDC(FHandle, dc);
}

// Climbs from a window inside the popup to its root and reads the skinner from a window property.
// A null window, or a root without that property, gives null. The property must hold a
// TDovUrurPopMenu pointer, as the cast is unchecked.
TBitmap* GetMenuBG(HWND window) {
    HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
    auto* skinner = top ? static_cast<TDovUrurPopMenu*>(GetPropA(top, "DovUrurPopMenu")) : nullptr;
    return skinner ? skinner->Background() : nullptr;
}
