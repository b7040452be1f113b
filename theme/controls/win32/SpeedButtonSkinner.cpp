// Speed buttons in the theme: a windowless control taken over through its WindowProc.
#include <algorithm>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/ButtonFrames.h"
#include "theme/controls/win32/ButtonSkinners.h"
#include "theme/controls/win32/PublishedValues.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/data/win32/Skinners.h"
#include "theme/forms/ParentImage.h"

namespace {

// Gives null for a control that is not a TGraphicControl; both paint paths test for that and then
// draw nothing.
TCanvas* CanvasOf(TControl* control) {
    auto* graphic = dynamic_cast<TGraphicControl*>(control);
    return graphic ? graphic->Canvas() : nullptr;
}

}  // namespace

const TClassInfo& TSkinSpeedButton::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinSpeedButton>("TSkinSpeedButton", &TSkinBitButton::StaticClass());
    return info;
}

// The control may outlive its skinner, so its procedure must be restored before this object goes.
TSkinSpeedButton::~TSkinSpeedButton() { GiveBack(); }

// Runs both when the control is being destroyed and from the destructor. Emptying FOldWindowProc
// makes the later call leave the control untouched.
void TSkinSpeedButton::GiveBack() {
    if (FGraphicControl && FOldWindowProc) FGraphicControl->WindowProc = FOldWindowProc;
    FOldWindowProc = {};
}

void TSkinSpeedButton::InitGraphicControl(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas) {
    if (FInited) return;
    auto* control = dynamic_cast<TControl*>(Owner());
    if (!control) return;
    FollowTheme(skinData);
    FCanvas = canvas;
    FGraphicControl = control;
    FSkinForm = skinForm;
    // The old procedure is saved before it is replaced; saved afterwards, it would be the
    // skinner's own and GiveBack could not restore the control.
    FOldWindowProc = control->WindowProc;
    control->WindowProc = TEvent<TMessage&>::Of<&TSkinControl::NewWndProc>(static_cast<TSkinControl*>(this));
    if (FSkinForm) FSkinForm->AddControlList(this);
    FStatus = 1;
    // Either the control's tag of 5555 or the theme's option makes the button transparent, which
    // puts the parent's image behind it instead of a plain fill.
    FTransparent = control->Tag() == 5555 || (FSkinData && FSkinData->Options.Contains(TSkinOption::xoTransparent));
    FInited = true;
    control->Invalidate();
}

bool TSkinSpeedButton::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        WMPaintSpeed(message);
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Default(message);  // the speed button handles its press itself
        FMouseState |= 2;
        PaintControl(nullptr);
        return false;
    // Passed on to the button first. AfterProc then clears the pressed bit and repaints, so the
    // paint reads the Down value that the button has settled on.
    case WM_LBUTTONUP: return true;
    default: return TSkinButton::BeforeProc(message);
    }
}

void TSkinSpeedButton::AfterProc(TMessage& message) {
    switch (message.Msg) {
    // These messages are listed only to keep them from TSkinButton::AfterProc, which the default
    // case would call.
    case WM_ENABLE:
    case CM_FOCUSCHANGED:
    case CM_ENABLEDCHANGED: break;
    case WM_NCDESTROY:
    case CM_RELEASE: GiveBack(); break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // The space bar presses the button as the mouse does; other keys change nothing here.
        if (message.WParam != VK_SPACE) break;
        if (message.Msg == WM_KEYDOWN)
            FMouseState |= 2;
        else
            FMouseState &= ~2;
        PaintControl(nullptr);
        break;
    case WM_LBUTTONUP:
        FMouseState &= ~2;
        PaintControl(nullptr);
        break;
    case CM_MOUSEENTER:
        FMouseState |= 1;
        PaintControl(nullptr);
        break;
    case CM_MOUSELEAVE:
        // Clears the hot bit (1) and the pressed bit (2) together, so a state of 3 becomes 0 when
        // the mouse leaves with the button held.
        FMouseState &= ~3;
        if (FGraphicControl && FGraphicControl->Visible()) PaintControl(nullptr);
        break;
    case WM_MOUSEMOVE: break;  // the control reports entering and leaving itself
    default: TSkinButton::AfterProc(message); break;
    }
}

void TSkinSpeedButton::WMPaintSpeed(TMessage& message) {
    TCanvas* canvas = CanvasOf(FGraphicControl);
    // WParam carries the context to paint on. The canvas borrows it and must let go of it before
    // the unlock, since it belongs to the sender. Without a context nothing is drawn, but the
    // message still counts as handled.
    if (message.WParam && canvas) {
        const TRect r{0, 0, FGraphicControl->Width(), FGraphicControl->Height()};
        canvas->Lock();
        canvas->SetHandle(reinterpret_cast<HDC>(message.WParam));
        DrawSpeedbtn(canvas, r);
        canvas->SetHandle(nullptr);
        canvas->Unlock();
    }
    message.Result = 1;
}

// Paints at once on the control's own canvas, outside WM_PAINT; the context passed in is ignored.
// A windowless control draws on its parent's window, so a parent whose window already exists is
// required.
void TSkinSpeedButton::PaintControl(HDC) {
    TCanvas* canvas = CanvasOf(FGraphicControl);
    if (!canvas || !FGraphicControl->Parent() || !FGraphicControl->Parent()->HandleAllocated()) return;
    const TRect r{0, 0, FGraphicControl->Width(), FGraphicControl->Height()};
    canvas->Lock();
    try {
        // Asks for the context inside the try, so that a failure to get one is caught and the
        // unlock below still runs.
        canvas->Handle();
        DrawSpeedbtn(canvas, r);
    } catch (...) {
        // A canvas that cannot give a context paints nothing now; the next paint tries again.
    }
    canvas->Unlock();
}

void TSkinSpeedButton::DrawSpeedbtn(TCanvas* canvas, const TRect& r) {
    // FDrawing stops a paint that is triggered while another is running, since both would use the
    // same FBuffer. The catch below makes sure the flag is cleared after a failure.
    if (!ButtonsObject() || FDrawing) return;
    FDrawing = true;
    try {
        DrawSpeedbtnFace(canvas, r);
    } catch (...) {
        // A paint that fails is abandoned; the next one tries again.
    }
    FDrawing = false;
}

// Reads the button's state through its published properties and builds the face in FBuffer:
// background, button picture, then glyph and caption. The finished buffer is copied to the canvas
// in one step, so half-drawn stages are not seen.
void TSkinSpeedButton::DrawSpeedbtnFace(TCanvas* canvas, const TRect& r) {
    if (r.Width() < 1 || r.Height() < 1) return;
    TDataSkinButton* buttons = ButtonsObject();
    TControl* control = FGraphicControl;
    const bool down = IsTrueProperty(control, "Down");
    FEnabled = IsTrueProperty(control, "Enabled");
    FCaption = GetStringProp(control, "Caption");
    FFocused = false;
    int state = bfNormal;
    if (Pressed())
        state = bfPressed;
    else if (Hot())
        state = bfHot;
    // Later tests win: disabled overrides pressed and hot, and Down overrides even disabled. A
    // disabled button that is down therefore gets the pressed face and glyph 4.
    if (!FEnabled) state = bfDisabled;
    if (down) state = bfPressed;
    int glyphIndex = state == bfPressed ? 3 : (state == bfDisabled ? 2 : 1);
    if (down) glyphIndex = 4;

    FBuffer->SetSize(r.Width(), r.Height());
    HDC buffer = FBuffer->Canvas()->Handle();
    if (FTransparent)
        DrawParentImage(control, buffer);
    else
        FillBG(buffer, r);
    // A flat button shows its face only while pressed, hot or down; at rest just the background
    // and its contents remain.
    if (state == bfPressed || state == bfHot || !IsTrueProperty(control, "Flat"))
        DrawSkinMap(buffer, r, buttons, state, buttons->Frame);
    if (const auto* font = dynamic_cast<TFont*>(GetObjProp(control, "Font", nullptr))) {
        FBuffer->Canvas()->Font()->Assign(font);
        buffer = FBuffer->Canvas()->Handle();
        SetTextColor(buffer, ColorRef(font->Color()));
    }

    auto* glyph = dynamic_cast<TBitmap*>(GetObjProp(control, "Glyph", nullptr));
    const int numGlyphs = std::max(1, IntPropertyOr(control, "NumGlyphs", 1));
    if (glyph && !glyph->Empty() && glyph->Width() * glyph->Height() != 0) {
        // The glyph bitmap holds its images side by side: 64 pixels wide with NumGlyphs 4 gives
        // images of 16. The minimum of 1 above keeps this from dividing by zero.
        const TPoint g{glyph->Width() / numGlyphs, glyph->Height()};
        const int layout = GlyphLayoutOf(GetEnumProperty(control, "Layout").c_str());
        // Done before measuring, so that the measured size already counts the extra lines.
        FCaption = StringReplaceW(FCaption, L"||", L"\r\n");
        const TPoint t = MeasureCaption(buffer, r, layout, g);
        // MeasureCaption supplies the text size and LayOutGlyph places image and text together. A
        // Margin or Spacing that the control does not publish counts as -1.
        const TGlyphLayout at = LayOutGlyph({r.Width(), r.Height(), g.X, g.Y, t.X, t.Y, layout,
                                             IntPropertyOr(control, "Margin", -1), IntPropertyOr(control, "Spacing", -1), false, true});
        DrawGlyph(FBuffer->Canvas(), {at.GlyphX, at.GlyphY, at.GlyphX + g.X, at.GlyphY + g.Y}, glyph, glyphIndex,
                  numGlyphs);
        buffer = FBuffer->Canvas()->Handle();
        SetStateTextColour(buffer, state);
        SetBkMode(buffer, TRANSPARENT);
        RECT drawn{at.TextX, at.TextY, at.TextX + t.X, at.TextY + t.Y};
        Tnt_DrawTextW(buffer, FCaption, drawn, CheckBiDi(DT_WORDBREAK | at.Format));
        SetBkMode(buffer, OPAQUE);
    } else {
        SetStateTextColour(buffer, state);
        DrawBtnText(FBuffer->Canvas(), r, DT_CENTER, FCaption);
    }
    canvas->Draw(r.Left, r.Top, FBuffer.get());
}
