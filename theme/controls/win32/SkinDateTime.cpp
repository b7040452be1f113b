// Date-time pickers in the theme: the border rings and the themed arrow button over the picker.
#include "theme/controls/win32/SkinDateTime.h"

#include "framework/ui/Canvas.h"
#include "theme/controls/RangeLayout.h"
#include "theme/controls/win32/FrameRing.h"
#include "theme/controls/win32/LayoutRects.h"
#include "theme/controls/win32/ThemePictures.h"
#include "theme/data/win32/SkinData.h"

// Draws two nested border rings on a date-time picker and lays a themed arrow button over it. The
// skinner creates the button once its own set-up has succeeded, and Attach places it as a child
// window of the picker. From then on the button paints itself with the combo arrow picture of the
// skin data that it reaches through its skinner. A press on it is posted to the picker's window,
// which does the actual dropping down.
const TClassInfo& TSkinDateTime::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinDateTime>("TSkinDateTime", &TSkinControl::StaticClass());
    return info;
}

void TSkinDateTime::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    if (FInited) return;
    TSkinControl::Init(skinForm, skinData, canvas, changeColor);
    // The base Init can end without FInited set, and a bare window has no FControl; the button
    // needs the control's handle, so nothing is created then.
    if (!FInited || !FControl) return;
    FArrowButton = new TArrowButton(this);
    FArrowButton->Attach(this, FControl);
}

void TSkinDateTime::DrawControl(HDC dc, const TRect& r) {
    RECT client{};
    GetClientRect(FHandle, &client);
    if (!EditHasBorder(client.right, client.bottom, ToLayout(r))) return;
    FrameIn(dc, r, FSkinData ? FSkinData->Colors[csButtonShadow] : clBtnShadow);
    FrameIn(dc, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clWhite);
}

const TClassInfo& TArrowButton::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TArrowButton>("TArrowButton", &TCustomControl::StaticClass());
    return info;
}

TArrowButton::TArrowButton(TComponent* owner) : TCustomControl(owner), FSize(GetSystemMetrics(SM_CXHSCROLL)) {}

void TArrowButton::Attach(TSkinControl* skinner, TWinControl* control) {
    FSkinControl = skinner;
    FControl = control;
    FHostHandle = control->Handle();
    SetParentWindow(FHostHandle);
    RECT host{};
    GetClientRect(FHostHandle, &host);
    RECT window{};
    GetWindowRect(FHostHandle, &window);
    const bool left = (GetWindowLongPtrA(FHostHandle, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
    // The arrow goes to the side where the picker has its own. With a window 186 wide and FSize
    // 17, x is 186 - 17 - 4 = 165, which leaves 4 pixels at the right edge.
    const int x = left ? 2 : (window.right - window.left) - FSize - 4;
    SetBounds(x, 0, FSize, FSize + 1);
    // The host's own painting leaves the button alone.
    SetWindowLongPtrA(FHostHandle, GWL_STYLE, GetWindowLongPtrA(FHostHandle, GWL_STYLE) | WS_CLIPCHILDREN);
    // The window is made last, when its parent and bounds are already set.
    HandleNeeded();
    ShowWindow(Handle(), SW_SHOWNA);
}

void TArrowButton::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        if (FControl && FControl->Enabled()) {
            // Bit 0 alone changes; Paint reads it to choose the frame.
            FState = message.Msg == CM_MOUSEENTER ? (FState | 1) : (FState & ~1);
            Invalidate();
        }
        break;
    case WM_LBUTTONDOWN: {
        TCustomControl::WndProc(message);
        // The click, moved into the host's coordinates, opens the host's own drop-down.
        const int x = static_cast<short>(LOWORD(message.LParam)) + Left();
        // The cast to short keeps the sign of coordinates above or left of the button.
        const int y = static_cast<short>(HIWORD(message.LParam)) + Top();
        // Posted rather than sent, so this handler finishes first. The release follows at once,
        // giving the host a complete click.
        PostMessageA(FHostHandle, WM_LBUTTONDOWN, message.WParam, MAKELPARAM(x, y));
        PostMessageA(FHostHandle, WM_LBUTTONUP, message.WParam, MAKELPARAM(x, y));
        Invalidate();
        return;
    }
    case WM_LBUTTONUP:
        TCustomControl::WndProc(message);
        ::SetFocus(FHostHandle);
        return;
    default: break;
    }
    TCustomControl::WndProc(message);
}

void TArrowButton::Paint() {
    const int state = (FState & 1) ? 4 : 1;
    TSkinData* data = FSkinControl ? FSkinControl->FSkinData : nullptr;
    const TRect client{0, 0, Width(), Height()};
    Canvas()->Brush()->SetColor(data ? data->Colors[csButtonFace] : clBtnFace);
    Canvas()->FillRect(client);
    if (!data || !HasPicture(data->ComboxArrow.get())) return;
    TBitmap* arrow = data->ComboxArrow->Bitmap.get();
    // Frames lie side by side: a 68 pixel picture with 4 frames gives fw 17, and the hot state 4
    // starts at 3 * 17 = 51.
    const int fw = arrow->Width() / std::max(data->ComboxArrow->Frame, 1);
    const int old = SetStretchBltMode(Canvas()->Handle(), COLORONCOLOR);
    StretchBlt(Canvas()->Handle(), 0, 0, client.Width(), client.Height(), arrow->Canvas()->Handle(), (state - 1) * fw, 0,
               fw, arrow->Height(), SRCCOPY);
    SetStretchBltMode(Canvas()->Handle(), old);
}
