#pragma once
#include "framework/ui/WinApi.h"

#include <memory>

#include "framework/core/Object.h"
#include "framework/ui/Messages.h"
#include "theme/data/win32/Skinners.h"

class TBitmap;
class TSkinData;

// The skinner of one popup-menu window: its frame and background painted from the theme's menu
// background picture, on screen and into the image the system prints for its open animation.
// The items inside are drawn by the menu's owner-drawing.
class TDovUrurPopMenu : public TObject, public TMenuSkinner {
public:
    TDovUrurPopMenu();
    ~TDovUrurPopMenu() override;

    void InitSkin(HWND window, TSkinData* skinData, int value) override;
    void UnSubClass() override;
    TBitmap* Background() const override { return FBitmap.get(); }

    void WinWndProc(TMessage& message);
    void Default(TMessage& message);
    void WMERASEBKGND(TMessage& message);
    void WMPrint(TMessage& message);
    void NcPaint(TMessage& message);

    HWND FHandle = nullptr;
    TSkinData* FSkinData = nullptr;
    WNDPROC FOldWndProc = nullptr;
    WNDPROC FObjectInstance = nullptr;

private:
    bool Paints() const;
    // FBitmap made the nine-sliced background of the window's size; false when it cannot be.
    bool MakePicture();
    void PaintBands(HDC dc, int w, int h);
    void PaintAfterClient(TMessage& message);

    std::unique_ptr<TBitmap> FBitmap;
    const void* FMadeFrom = nullptr;  // the theme object FBitmap was made from
};

// The background picture of the popup-menu skinner kept as the "DovUrurPopMenu" property of the
// window's top-level window; nil when that window keeps none.
TBitmap* GetMenuBG(HWND window);
