// Check boxes and radio buttons in the theme: which frame of the strip, where the box and the
// caption go, and the messages after which the control shows a new state.
#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/ButtonFrames.h"
#include "theme/controls/win32/CheckSkinners.h"
#include "theme/controls/win32/PublishedValues.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinObjects.h"

#include <string>

namespace {

// The component framework's message that a control's data changed.
constexpr UINT CM_DataChanged = 0xB0D0;

// The strip's frame count; a theme that gives none has square frames.
int FramesOf(int count, TBitmap* strip) {
    // The result is at least 1, so callers can divide by it. Without a given count a 78 by 13
    // strip has 78 / 13 = 6 frames; a strip without height, or one narrower than it is high,
    // counts as a single frame.
    if (count > 0) return count;
    return strip->Height() > 0 ? std::max(1, strip->Width() / strip->Height()) : 1;
}

}  // namespace

const TClassInfo& TSkinTickControl::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinTickControl>("TSkinTickControl", &TSkinControl::StaticClass());
    return info;
}

const TClassInfo& TSkinCheckBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinCheckBox>("TSkinCheckBox", &TSkinTickControl::StaticClass());
    return info;
}

const TClassInfo& TSkinRadioButton::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinRadioButton>("TSkinRadioButton", &TSkinTickControl::StaticClass());
    return info;
}

// The changeColor argument is ignored and the base gets false. A window without a framework
// control leaves here with FMode 0, before the strip or transparency is looked at.
void TSkinTickControl::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool) {
    TSkinControl::Init(skinForm, skinData, canvas, false);
    FMode = 0;
    if (!FControl) return;
    TBitmap* strip = Strip();
    if (strip && !strip->Empty()) FMode = 1;
    // A Tag of 5555 makes this one control transparent; the theme's option does it for all tick
    // controls.
    FTransparent = FControl->Tag() == 5555 || (FSkinData && FSkinData->Options.Contains(TSkinOption::xoTransparent));
}

bool TSkinTickControl::BeforeProc(TMessage& message) {
    if (!TSkinControl::BeforeProc(message)) return false;
    switch (message.Msg) {
    case WM_PAINT:
    case WM_PRINT:
        // True lets the message go on to the control, which then paints itself; false means the
        // paint was done here.
        if (FMode != 1) return true;
        WMPaint(message);
        return false;
    case WM_ERASEBKGND:
        if (!FTransparent) return true;
        WMERASEBKGND(message);
        // Tells Windows the background has been erased.
        message.Result = 1;
        return false;
    default: return true;
    }
}

// These messages can change the tick, press or focus look, so the control is repainted after it
// has handled them. They do not reach the base's AfterProc.
void TSkinTickControl::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case BM_SETCHECK:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case CM_EXIT:
    case CM_DataChanged: Invalidate(); break;
    default: TSkinControl::AfterProc(message); break;
    }
}

void TSkinTickControl::DrawControl(HDC dc, const TRect& r) {
    TBitmap* strip = Strip();
    if (!strip || strip->Empty()) {
        FMode = 0;  // for good: the control paints itself from now on
        return;
    }
    const int count = FramesOf(StripFrames(), strip);
    const int w = strip->Width() / count, h = strip->Height();
    const LONG_PTR style = GetWindowLongEx(FHandle, GWL_STYLE);
    const int frame = FrameOfState((style & WS_DISABLED) != 0, count);
    const bool rightToLeft = FControl && GetEnumProperty(FControl, "BiDiMode") == "bdRightToLeft";

    // Centres the box in the height: a 13-pixel box in a 17-pixel control starts 2 pixels down.
    const int top = r.Top + (r.Height() - h) / 2;
    TRect glyph, area = r;
    UINT format = 0;
    if (style & BS_LEFTTEXT) {
        // In a control 100 wide with a 13-pixel box, a check box (inset 0) puts it at 87 to 100
        // and ends the caption at 85; a radio button (inset 1) has each a pixel further left.
        const int right = r.Right - LeftTextInset();
        glyph = {right - w, top, right, top + h};
        area.Right = glyph.Left - 2;
        if (rightToLeft) format = DT_RTLREADING | DT_RIGHT;
    } else {
        glyph = {r.Left, top, r.Left + w, top + h};
        area.Left = r.Left + w + 2;
        if (rightToLeft) format = DT_RTLREADING;
    }
    format |= DT_WORDBREAK | DT_EXPANDTABS;

    // An opaque control gets its face filled and a ready-made picture of box on face. Otherwise
    // the box goes over what is already there, which a picture with the face in it would cover.
    if (FMode == 1 && !FTransparent) {
        FillBG(dc, r);
        DrawGlyphOnFace(dc, glyph, strip, frame, count);
    } else {
        DrawSkinMap2(dc, glyph, strip, frame, count);
    }
    if (FMode == 1) DrawTickCaption(dc, area, format);
}

void TSkinTickControl::DrawGlyphOnFace(HDC dc, const TRect& g, TBitmap* strip, int frame, int count) {
    const TRect at{0, 0, g.Width(), g.Height()};
    // The face colour belongs to the key because the face is painted into the picture beneath the
    // glyph.
    TBitmap* picture = FGlyphs.Picture(
        {strip, frame, g.Width(), g.Height(), FaceColour()},
        [&](HDC to) {
            FillBG(to, at);
            DrawSkinMap2(to, at, strip, frame, count);
        },
        FSkinData ? &FSkinData->Cells : nullptr);
    BitBlt(dc, g.Left, g.Top, g.Width(), g.Height(), picture->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TSkinTickControl::SkinChange() {
    // The pictures were composed from the former theme's strip and must not outlive it.
    FGlyphs.Clear();
    TSkinControl::SkinChange();
}

void TSkinTickControl::DrawTickCaption(HDC dc, TRect area, UINT format) {
    FCaption = GetStringProp(FControl, "Caption");
    TCanvas canvas;
    canvas.SetHandle(dc);
    if (const auto* font = dynamic_cast<TFont*>(GetObjProp(FControl, "Font", nullptr))) canvas.Font()->Assign(font);
    // The context belongs to the caller, so its colours and background mode are kept here and put
    // back at the end.
    const COLORREF oldText = GetTextColor(dc), oldBack = GetBkColor(dc);
    const int oldMode = GetBkMode(dc);
    HDC text = canvas.Handle();
    const bool enabled = (GetWindowLongEx(FHandle, GWL_STYLE) & WS_DISABLED) == 0;
    SetTextColor(text, ColorRef(enabled ? canvas.Font()->Color() : clBtnShadow));
    SetBkMode(text, TRANSPARENT);
    RECT measured = area.ToRECT();
    Tnt_DrawTextW(text, FCaption, measured, format | DT_CALCRECT | DT_NOCLIP);
    // Moves the whole area down by half the spare height: 13 pixels of text in 17 shift by 2. Text
    // taller than the area gives a negative shift and starts above it.
    const int shift = (area.Height() - (measured.bottom - measured.top)) / 2;
    area.Top += shift;
    area.Bottom += shift;
    if (GetFocus() == FHandle && !FCaption.empty()) DrawFocus(text, FCaption, area, format);
    RECT drawn = area.ToRECT();
    Tnt_DrawTextW(text, FCaption, drawn, format);
    canvas.SetHandle(nullptr);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    SetBkMode(dc, oldMode);
}

void TSkinCheckBox::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    FCheckState = 0;
    TSkinTickControl::Init(skinForm, skinData, canvas, changeColor);
}

void TSkinCheckBox::AfterProc(TMessage& message) {
    // Stored before the base invalidates, so the repaint finds it. Adding 1 keeps 0 free for "none
    // seen": a wParam of 0, 1 or 2 becomes 1, 2 or 3.
    if (message.Msg == BM_SETCHECK) FCheckState = static_cast<int>(message.WParam) + 1;
    TSkinTickControl::AfterProc(message);
}

// Null without a theme or its buttons. DrawControl tests this before it calls StripFrames, which
// relies on both being there.
TBitmap* TSkinCheckBox::Strip() const {
    return FSkinData && FSkinData->Buttons ? FSkinData->Buttons->CheckBitmap.get() : nullptr;
}

int TSkinCheckBox::StripFrames() const { return FSkinData->Buttons->CheckFrame; }

int TSkinCheckBox::FrameOfState(bool disabled, int count) const {
    const LRESULT windowState = SendMessageA(FHandle, BM_GETSTATE, 0, 0);
    // In s, 1 is unchecked, 2 checked and 4 grayed. The window's own state is the starting point,
    // and a published State, or failing that Checked, replaces it.
    int s = (windowState & BST_CHECKED) ? 2 : 1;
    if (FControl) {
        if (HasProperty(FControl, "State")) {
            const std::string state = LowerText(GetEnumProperty(FControl, "State"));
            // "uncheck" is tested first because it contains "check" and would otherwise count as
            // checked.
            if (state.find("uncheck") != std::string::npos)
                s = 1;
            else if (state.find("check") != std::string::npos)
                s = 2;
            else if (state.find("gray") != std::string::npos)
                s = 4;
        } else if (HasProperty(FControl, "Checked")) {
            s = IsTrueProperty(FControl, "Checked") ? 2 : 1;
        }
        // For a control with a DataField the last BM_SETCHECK wins over the properties: a wParam
        // of 2 was stored as 3 and becomes 4, while 1 was stored as 2 and stays 2.
        if (HasProperty(FControl, "DataField") && FCheckState != 0) s = FCheckState == 3 ? 4 : FCheckState;
        if (HasProperty(FControl, "DataBinding")) s = 1;
    }
    return CheckBoxFrame({s, disabled, (windowState & BST_INDETERMINATE) != 0}, count);
}

TBitmap* TSkinRadioButton::Strip() const {
    return FSkinData && FSkinData->Buttons ? FSkinData->Buttons->RadioBitmap.get() : nullptr;
}

int TSkinRadioButton::StripFrames() const { return FSkinData->Buttons->RadioFrame; }

int TSkinRadioButton::FrameOfState(bool disabled, int count) const {
    bool checked = (SendMessageA(FHandle, BM_GETCHECK, 0, 0) & BST_CHECKED) != 0;
    // A published Checked wins over the window's own check, which is all a plain window has.
    if (FControl && HasProperty(FControl, "Checked")) checked = IsTrueProperty(FControl, "Checked");
    return RadioButtonFrame(checked, disabled, count);
}
