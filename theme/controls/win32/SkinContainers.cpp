// Backgrounds of sizers, tab sheets and plain dialog children, and button-style tab rows.
#include "theme/controls/win32/SkinContainers.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/ThemePictures.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/forms/FramePainters.h"

// Gives simple windows the theme's face colour and draws a button-style tab control's tabs as
// theme buttons. The classes step into the base's message flow: a BeforeProc that returns false
// ends the message there, so neither the window's own procedure nor AfterProc sees it. The size
// grip has only a DrawControl, which the base calls after the window's own WM_PAINT, while the tab
// row, and the tab sheet in mode 0, send WM_PAINT to WMPaint and draw in the window's place. The
// dialog child acts only on erasing and static colours.
const TClassInfo& TSkinSizer::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinSizer>("TSkinSizer", &TSkinControl::StaticClass());
    return info;
}

void TSkinSizer::DrawControl(HDC dc, const TRect& r) { FillBG(dc, r); }

const TClassInfo& TSkinTabSheet::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinTabSheet>("TSkinTabSheet", &TSkinControl::StaticClass());
    return info;
}

// The base goes first so that WM_NCDESTROY and CN_IsSkinned are still dealt with; a non-zero FMode
// leaves the rest to the sheet's own procedure.
bool TSkinTabSheet::BeforeProc(TMessage& message) {
    const bool goOn = TSkinControl::BeforeProc(message);
    if (!goOn || FMode != 0) return goOn;
    switch (message.Msg) {
    case WM_PAINT:
    // WM_PRINT carries its target context in WParam, which WMPaint draws into directly; a WM_PAINT
    // with WParam 0 goes through BeginPaint.
    case WM_PRINT: WMPaint(message); return false;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(FHandle, &client);
        if (FSkinData && FSkinData->FaceBrush) FillRect(reinterpret_cast<HDC>(message.WParam), &client, FSkinData->FaceBrush);
        message.Result = 1;
        return false;
    }
    default: return true;
    }
}

void TSkinTabSheet::DrawControl(HDC dc, const TRect& r) {
    // The fill must come first, or it would wipe out the windowless controls.
    FillBG(dc, r);
    if (FControl) FControl->PaintControls(dc, nullptr);
}

const TClassInfo& TSkinBoxH::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinBoxH>("TSkinBoxH", &TSkinControl::StaticClass());
    return info;
}

bool TSkinBoxH::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND: {
        RECT window{};
        GetWindowRect(FHandle, &window);
        FillBG(reinterpret_cast<HDC>(message.WParam), {0, 0, window.right - window.left, window.bottom - window.top});
        message.Result = 0;
        return false;
    }
    case WM_CTLCOLORSTATIC:
        // The old procedure runs first so that the text colour and mode it sets in the context
        // stay; only the brush it returns is replaced, and that brush remains the theme's.
        Default(message);
        if (FSkinData && FSkinData->FaceBrush) message.Result = reinterpret_cast<LRESULT>(FSkinData->FaceBrush);
        return false;
    default: return TSkinControl::BeforeProc(message);
    }
}

const TClassInfo& TSkinTabBtn::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinTabBtn>("TSkinTabBtn", &TSkinControl::StaticClass());
    return info;
}

bool TSkinTabBtn::BeforeProc(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        WMPaint(message);
        return false;
    }
    return TSkinControl::BeforeProc(message);
}

void TSkinTabBtn::DrawControl(HDC dc, const TRect& r) {
    if (!FSkinData || !HasPicture(FSkinData->Buttons.get())) return;
    const TDataSkinButton& buttons = *FSkinData->Buttons;
    // DrawImgCaption reads FEnabled to grey the captions, so it is refreshed from the window style
    // at each paint.
    FEnabled = !(GetWindowLongEx(FHandle, GWL_STYLE) & WS_DISABLED);
    RECT display = r.ToRECT();
    SendMessageA(FHandle, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    // After TCM_ADJUSTRECT display.top is where the pages begin; the strip stops 3 pixels above
    // it, so a display.top of 25 gives a strip from 0 to 22.
    const TRect strip{r.Left, r.Top, r.Right, display.top - 4 + 1};
    if (strip.Width() <= 0 || strip.Height() <= 0) return;
    const int count = static_cast<int>(SendMessageA(FHandle, TCM_GETITEMCOUNT, 0, 0));
    const int current = static_cast<int>(SendMessageA(FHandle, TCM_GETCURFOCUS, 0, 0));
    const auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(FHandle, TCM_GETIMAGELIST, 0, 0));

    TBitmap scratch;
    scratch.SetPixelFormat(TPixelFormat::pf24bit);
    scratch.SetSize(strip.Width(), strip.Height());
    TCanvas* canvas = scratch.Canvas();
    FillBG(canvas->Handle(), {0, 0, strip.Width(), strip.Height()});
    if (FControl) canvas->Font()->Assign(FControl->Font());
    canvas->Font()->SetColor(clBlack);
    for (int i = 0; i < count; ++i) {
        char text[81] = {};
        TCITEMA item{};
        item.mask = 0x13;  // text, image, state
        item.pszText = text;
        item.cchTextMax = 80;
        SendMessageA(FHandle, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
        RECT box{};
        if (!SendMessageA(FHandle, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&box))) continue;
        // Tabs are drawn one pixel lower than the control reports them, relative to the scratch
        // bitmap: with the strip at 0, a box from 2 to 21 lands at 3 to 22.
        const TRect at{box.left, box.top + 1 - strip.Top, box.right, box.bottom + 1 - strip.Top};
        const int state = i == current ? 2 : 1;
        DrawRect2(canvas->Handle(), at, buttons.Bitmap.get(), buttons.Margins, state, std::max(buttons.Frame, 1),
                  buttons.Trans != 0, buttons.Tile != 0, false);
        // A colour the theme gives stays for the following items.
        if (state == 1 && buttons.HasNormalColour2) canvas->Font()->SetColor(buttons.NormalColour2);
        if (state == 2 && buttons.HasPressedColour2) canvas->Font()->SetColor(buttons.PressedColour2);
        DrawImgCaption(canvas, at, images, item.iImage, StrToWideStr(text), 1);
    }
    BitBlt(dc, strip.Left, strip.Top, strip.Width(), strip.Height(), canvas->Handle(), 0, 0, SRCCOPY);
}
