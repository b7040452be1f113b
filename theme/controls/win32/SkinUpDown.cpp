// Up-down arrows in the theme's colours and pictures.
#include "theme/controls/win32/SkinUpDown.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/RangeLayout.h"
#include "theme/controls/win32/LayoutRects.h"
#include "theme/data/win32/SkinData.h"
#include "theme/forms/FramePainters.h"

const TClassInfo& TSkinUpDown::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinUpDown>("TSkinUpDown", &TSkinControl::StaticClass());
    return info;
}

// Handles painting, erasing and the left button completely, returning false so that the control
// does not process them again. The button messages still reach the control, through Default, at a
// moment chosen here.
bool TSkinUpDown::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT: WMPaint(message); return false;
    case WM_ERASEBKGND:
        DrawBackGround(reinterpret_cast<HDC>(message.WParam));
        message.Result = 1;
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The control handles the press first; the pressed bit is set afterwards and the arrows
        // are painted over whatever it drew.
        Default(message);
        FMouseState |= 2;
        PaintControl(nullptr);
        return false;
    case WM_LBUTTONUP:
        // Cleared before Default, so a paint that happens while the control handles the release
        // already shows the arrows up.
        FMouseState &= ~2;
        Default(message);
        PaintControl(nullptr);
        return false;
    default: return TSkinControl::BeforeProc(message);
    }
}

void TSkinUpDown::DrawBackGround(HDC dc) {
    // Only a bare window without a framework control is filled. The erase is reported as done
    // either way, and DrawControl covers its area itself.
    if (FControl) return;
    RECT client{};
    GetClientRect(FHandle, &client);
    FillColor(dc, TRect::From(client), clWhite);
}

// The arrows lie side by side either by the window's own style or because the owner of a tab
// scroller asked for it through FHorizontal.
bool TSkinUpDown::SideBySide() const { return (GetWindowLongEx(FHandle, GWL_STYLE) & UDS_HORZ) || FHorizontal == 1; }

void TSkinUpDown::DrawControl(HDC dc, const TRect& area) {
    TRect r = area;
    // Inside an edit box the whole client area is first made white, then the area for the arrows
    // is worked out from the screen rectangles of the parent and of this window.
    if (FEmbedded) {
        RECT client{}, parent{}, self{};
        GetClientRect(FHandle, &client);
        FillColor(dc, TRect::From(client), clWhite);
        GetWindowRect(GetParent(FHandle), &parent);
        GetWindowRect(FHandle, &self);
        r = ToRect(EmbeddedUpDownArea(ToLayout(r), ToLayout(TRect::From(parent)), ToLayout(TRect::From(self))));
    }
    if (r.Width() <= 0 || r.Height() <= 0) return;
    TBitmap scratch;
    scratch.SetPixelFormat(TPixelFormat::pf24bit);
    scratch.SetSize(r.Width(), r.Height());
    HDC target = scratch.Canvas()->Handle();
    FillColor(target, {0, 0, r.Width(), r.Height()}, FaceColour());
    // The mouse is read at paint time rather than taken from a message, so each paint decides
    // afresh which half is under it.
    POINT mouse{};
    GetCursorPos(&mouse);
    ScreenToClient(FHandle, &mouse);

    const bool sideBySide = SideBySide();
    const auto halves = UpDownHalves({0, 0, r.Width(), r.Height()}, sideBySide);
    // Without a theme, or with an empty picture, object or its bitmap fails the test below and the
    // plain buttons are drawn.
    TDataSkinBorder* object = FSkinData ? (sideBySide ? FSkinData->UpDownHorz : FSkinData->UpDownVert).get() : nullptr;
    const bool pictured = object && object->Bitmap && !object->Bitmap->Empty();
    for (int i = 0; i < 2; ++i) {
        const TLayoutRect& half = halves[static_cast<std::size_t>(i)];
        // The halves start at 0,0 of the scratch bitmap, while the mouse is in client coordinates.
        // If the area starts at 0 and the arrows at 2, a mouse at x 10 is tested as 8.
        const bool under = half.Contains(mouse.x - (r.Left - area.Left), mouse.y - (r.Top - area.Top));
        const int state = under && (FMouseState & 2) ? 2 : 1;
        // Kinds 0 and 1 are the two halves one above the other, 2 and 3 the two side by side.
        // DrawSkinButton and DrawButton tell the directions apart by kind < 2.
        const int kind = (sideBySide ? 2 : 0) + i;
        if (pictured)
            DrawSkinButton(target, ToRect(half), state, kind);
        else
            DrawButton(scratch.Canvas(), ToRect(half), state, kind);
    }
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), target, 0, 0, SRCCOPY);
}

void TSkinUpDown::DrawSkinButton(HDC dc, const TRect& r, int state, int kind) {
    TDataSkinBorder* object = (kind < 2 ? FSkinData->UpDownVert : FSkinData->UpDownHorz).get();
    if (!object) return;
    const int frame = UpDownFrame(state, kind);
    // A theme that gives no frame count is treated as having one frame.
    const int count = std::max(object->Frame, 1);
    DrawRect1(dc, r, object->Bitmap.get(), frame, count, true);
    // The second picture is optional and goes on top of the first, with the same frame.
    if (object->Bitmap2 && !object->Bitmap2->Empty()) DrawRect3(dc, r, object->Bitmap2.get(), frame, count, true);
}

void TSkinUpDown::DrawButton(TCanvas* canvas, const TRect& r, int state, int kind) {
    const TColor face = FSkinData ? FSkinData->Colors[csButtonFace] : clBtnFace;
    const TColor shadow = FSkinData ? FSkinData->Colors[csButtonShadow] : clBtnShadow;
    canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    canvas->Brush()->SetColor(state == 2 || state == 4 ? shadow : face);
    canvas->Pen()->SetColor(FSkinData ? FSkinData->Colors[csButtonDkshadow] : clBtnText);
    canvas->Rectangle(r);
    const int x = r.Left + r.Width() / 2;
    // Stacked arrows sit two pixels above the middle: in a half 16 wide and 10 high at 0,0 the
    // arrow is placed at 8,3.
    const int y = r.Top + r.Height() / 2 - (kind < 2 ? 2 : 0);
    DrawArrow(canvas, x, y, kind);
}
