// Edit boxes: the themed ring around a bordered edit, on screen and in WM_PRINT, and the spin
// control inside an edit.
#include "theme/controls/win32/SkinEdit.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/ui/WinControl.h"
#include "theme/controls/RangeLayout.h"
#include "theme/controls/win32/FrameRing.h"
#include "theme/controls/win32/LayoutRects.h"
#include "theme/controls/win32/SkinUpDown.h"
#include "theme/data/win32/SkinData.h"

namespace {

// Rings a bordered edit with the theme's colours, while the edit paints its own client area. On
// screen the route is WM_PAINT, PaintControl and DrawControl; a WM_PRINT with a DC is taken in
// BeforeProc, where the edit prints first and PaintControl1 and DrawControl1 add the ring to the
// same DC. DrawControl also searches for a spin child until one is found, and FUpDown then keeps
// it from being themed twice.
std::string LowerClassName(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Expects a name already in lower case: "TSpinButton" matches only as "tspinbutton".
bool IsSpinClass(const std::string& lower) {
    return lower == "msctls_updown32" || lower.find("spin") != std::string::npos ||
           lower.find("updown") != std::string::npos;
}

TRect Inset(const TRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

}  // namespace

const TClassInfo& TSkinEdit::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinEdit>("TSkinEdit", &TSkinControl::StaticClass());
    return info;
}

bool TSkinEdit::BeforeProc(TMessage& message) {
    if (message.Msg != WM_PRINT || !message.WParam) return TSkinControl::BeforeProc(message);
    // The edit's own printing may leave its formatting rectangle as the clip of the caller's DC,
    // which would cut the ring off: the DC is handed back as it came before the ring is drawn.
    HDC dc = reinterpret_cast<HDC>(message.WParam);
    const int saved = SaveDC(dc);
    Default(message);
    RestoreDC(dc, saved);
    PaintControl1(dc);
    return false;
}

void TSkinEdit::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT: PaintControl(reinterpret_cast<HDC>(message.WParam)); break;
    // Without a DC in WParam, PaintControl1 fetches the window's own.
    case WM_PRINT: PaintControl1(reinterpret_cast<HDC>(message.WParam)); break;
    case CN_PrintControl:
        if (message.LParam != PrintControlMagic) {
            TSkinControl::AfterProc(message);
            break;
        }
        // The request becomes a WM_PAINT that carries the caller's DC, so the edit draws itself
        // there. The magic is answered even when no DC came along.
        if (message.WParam) {
            TMessage paint{WM_PAINT, message.WParam, 0, 0};
            Default(paint);
        }
        message.Result = PrintControlMagic;
        break;
    default: TSkinControl::AfterProc(message);
    }
}

void TSkinEdit::PaintControl1(HDC dc) {
    TRect r;
    if (!TakeWindowRect(r)) return;
    // A DC handed in belongs to the caller; only one fetched here is released, and because the
    // catch swallows exceptions the release below is still reached.
    const bool own = dc == nullptr;
    if (own) dc = GetWindowDC(FHandle);
    try {
        DrawControl1(dc, r);
    } catch (...) {
        // A skin that fails to draw must not break the control's messages.
    }
    if (own) ReleaseDC(FHandle, dc);
}

void TSkinEdit::DrawControl(HDC dc, const TRect& r) {
    // Searched at drawing time because the spin control may be created after the edit was skinned.
    if (FSkinData && FSkinData->SkinControls.Contains(TSkinControlType::xcSpin) && !FUpDown) FindUPDown();
    RECT client{};
    GetClientRect(FHandle, &client);
    if (!EditHasBorder(client.right, client.bottom, ToLayout(r))) return;
    FrameIn(dc, r, FSkinData ? FSkinData->Colors[csButtonShadow] : clBtnShadow);
    // Two white rings, one and two pixels in, fill the space between the shadow line and the text
    // area.
    FrameIn(dc, Inset(r, 1), clWhite);
    FrameIn(dc, Inset(r, 2), clWhite);
}

void TSkinEdit::DrawControl1(HDC dc, const TRect& r) {
    RECT client{};
    GetClientRect(FHandle, &client);
    if (!EditPrintHasBorder(client.right, client.bottom, ToLayout(r))) return;
    const RECT inner = Inset(r, 1).ToRECT();
    // The inner ring takes whatever brush is selected in the DC, so a caller decides its colour;
    // the shadow ring then goes around it.
    FrameRect(dc, &inner, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
    FrameIn(dc, r, FSkinData ? FSkinData->Colors[csButtonShadow] : clBtnShadow);
}

void TSkinEdit::FindUPDown() {
    for (HWND child = GetTopWindow(FHandle); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsSpinClass(LowerClassName(child))) continue;
        // Owned by the edit when there is one, so that the spin skinner goes with it; for a bare
        // window this skinner is the owner.
        TComponent* owner = FControl ? static_cast<TComponent*>(FControl) : static_cast<TComponent*>(this);
        auto* upDown = new TSkinUpDown(owner);
        upDown->Inithwnd(child, FSkinData, FCanvas, FSkinForm);
        upDown->FEmbedded = true;
        upDown->Invalidate();
        FUpDown = upDown;
        // The first matching child ends the search, as FUpDown holds just one.
        return;
    }
}
