/*
 * Declares a button control whose look sits in plain fields and whose behaviour hangs on one state
 * value. The inline setters of simple fields go through Change, which stores a new value and asks
 * for a repaint; the inline colour setters instead assign into objects the button owns, and
 * FontsAndColorsOnChange has the event signature to repaint for those. Mouse events, window
 * messages, the action and the timer each have their own entry point and share FMouseInside,
 * FPressing, FDown and FButtonState. Painting is split into background, glyph, frame and caption
 * helpers that draw on the canvas they are given.
 */
#pragma once
#include "framework/ui/WinApi.h"

#include <memory>

#include "framework/core/Alignment.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/Timer.h"
#include "widgets/ButtonLayout.h"
#include "widgets/GlyphEffects.h"
#include "widgets/win32/ShineBtnColors.h"

// The five real states have the values 0 to 4, so _sbsMax, at 5, equals their number and is not a
// state itself. A new state has to go before it to keep that true.
enum class T_ShineButtonState { _sbsActiveDown, _sbsDown, _sbsActiveUp, _sbsUp, _sbsDisableUp, _sbsMax };
enum class TFrameType { ftFlatFrame, ftNormalFrame, ftEnclosedFrame };

// An owner-drawn speed button that shines under the pointer: a background that may be a
// gradient, a glyph changed per pixel by the state, a caption with optional highlight and
// shadow copies, one of three frames. It tracks the pointer itself (a 200 ms timer is the safety
// net for a leave it never hears of), can stay down in a group shared with the framework's speed
// buttons, and follows an action's caption, image and checked state.
class TShineSpeedButton : public TGraphicControl {
    TESS_CLASS(TShineSpeedButton)
public:
    explicit TShineSpeedButton(TComponent* owner);
    ~TShineSpeedButton() override;

    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool v) { Change(FShowAccelChar, v); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v) { Change(FAlignment, v); }
    int AlMargin() const { return FAlMargin; }
    void SetAlMargin(int v) { Change(FAlMargin, v); }
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool ActionCheckedDown() const { return FActionCheckedDown; }
    void SetActionCheckedDown(bool value);
    bool ClickDownHook() const { return FClickDownHook; }
    void SetClickDownHook(bool v) { Change(FClickDownHook, v); }
    bool AccelCharDown() const { return FAccelCharDown; }
    void SetAccelCharDown(bool v) { Change(FAccelCharDown, v); }
    TFrameType FrameType() const { return FFrameType; }
    void SetFrameType(TFrameType v) { Change(FFrameType, v); }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout v) { Change(FLayout, v); }
    int Margin() const { return FMargin; }
    void SetMargin(int v) { Change(FMargin, v); }
    int Spacing() const { return FSpacing; }
    void SetSpacing(int v) { Change(FSpacing, v); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool ActiveFrame() const { return FActiveFrame; }
    void SetActiveFrame(bool v) { Change(FActiveFrame, v); }
    bool UpFrame() const { return FUpFrame; }
    void SetUpFrame(bool v) { Change(FUpFrame, v); }
    bool DownFrame() const { return FDownFrame; }
    void SetDownFrame(bool v) { Change(FDownFrame, v); }
    TActiveImageType ActiveImage() const { return FActiveImage; }
    void SetActiveImage(TActiveImageType v) { Change(FActiveImage, v); }
    TDecorationImageType UpImage() const { return FUpImage; }
    void SetUpImage(TDecorationImageType v) { Change(FUpImage, v); }
    TDecorationImageType DownImage() const { return FDownImage; }
    void SetDownImage(TDecorationImageType v) { Change(FDownImage, v); }
    TDecorationImageType DisabledImage() const { return FDisabledImage; }
    void SetDisabledImage(TDecorationImageType v) { Change(FDisabledImage, v); }
    TColor DisabledShadow() const { return FDisabledShadow; }
    void SetDisabledShadow(TColor v) { Change(FDisabledShadow, v); }
    TColor DisabledHighlight() const { return FDisabledHighlight; }
    void SetDisabledHighlight(TColor v) { Change(FDisabledHighlight, v); }
    TShineBtnColors* Colors() const { return FColors.get(); }
    // Assigns into the set the button already owns instead of replacing the pointer, so a pointer
    // got earlier from Colors() stays valid and v still belongs to the caller. Nothing is
    // invalidated here; the repaint has to come from the set's own change notice.
    void SetColors(TShineBtnColors* v) { FColors->Assign(v); }
    TShineBtnColors* ActiveColors() const { return FActiveColors.get(); }
    void SetActiveColors(TShineBtnColors* v) { FActiveColors->Assign(v); }
    bool ActiveColorsEnabled() const { return FActiveColorsEnabled; }
    void SetActiveColorsEnabled(bool value);
    TShineBtnColors* PressedColors() const { return FPressedColors.get(); }
    void SetPressedColors(TShineBtnColors* v) { FPressedColors->Assign(v); }
    TColor ShineColor() const { return FShineColor; }
    void SetShineColor(TColor v) { Change(FShineColor, v); }
    TColor FontHighlight() const { return FFontHighlight; }
    void SetFontHighlight(TColor value);
    TColor FontShadow() const { return FFontShadow; }
    void SetFontShadow(TColor value);
    TFont* ActiveFont() const { return FActiveFont.get(); }
    void SetActiveFont(TFont* value);
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* value);

    // This and the next two getters have no public setter: state, pointer and press follow from
    // input, and a value forced from outside would contradict it.
    T_ShineButtonState ButtonState() const { return FButtonState; }
    bool MouseInside() const { return FMouseInside; }
    bool Pressing() const { return FPressing; }
    TTimer* ActiveButtonTimer() const { return FActiveButtonTimer.get(); }

    void Click() override;
    // Brings FMouseInside and the state in line with what is under the cursor.
    void UpdateTracking();
    // The glyph of the current state, drawn at every paint; null for an empty glyph.
    std::unique_ptr<TBitmap> CreateStateGlyph();

    TMouseMoveEvent OnMouseEnter;
    TMouseMoveEvent OnMouseLeave;
    TNotifyEvent OnButtonState;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    // Introduced here as a virtual and not inherited, with the same shift state and position that
    // OnMouseEnter's event type carries.
    virtual void MouseEnter(TShiftState shift, int x, int y);
    virtual void MouseLeave(TShiftState shift, int x, int y);
    void ActionChange(TBasicAction* sender, bool checkDefaults) override;
    void Dispatch(TMessage& message) override;

private:
    // The early return keeps repeated assignments from repainting: SetSpacing(4) on a new button
    // does nothing, while SetSpacing(6) stores 6 and invalidates once. The field is written before
    // Invalidate, so the paint that follows sees the new value. Both parameters deduce the same T,
    // so field and value must have exactly the same type. A setter with further side effects
    // cannot use this alone.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Set_ButtonState(T_ShineButtonState state);
    void ButtonStateActiveChange(T_ShineButtonState state);
    void GroupUpdateStatus(int index);
    void GlyphOnChange(TObject*);
    // Ignores its sender, so one handler can serve several fonts and colour sets alike.
    void FontsAndColorsOnChange(TObject*) { Invalidate(); }
    void ActiveButtonTimerOnTimer(TObject*);
    bool ActionDown(bool& checked) const;

    void BackDraw(TCanvas* canvas);
    void ImageDraw(TCanvas* canvas);
    void FrameDraw(TCanvas* canvas);
    TShineBtnColors* ColorsInForce() const;
    TLayoutResult CalcDrawPosition(TCanvas* canvas, const TBitmap* glyph);
    // The rectangle comes by value: moving it for a highlight or shadow copy leaves the caller's
    // own rectangle in place for the next copy.
    void DrawCaption(TCanvas* canvas, RECT rect, TColor color, UINT flags);

    void WMLButtonDblClk(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMDialogChar(TMessage& message);
    void CMInvalidate(TMessage&) { Invalidate(); }
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void CMButtonPressed(TMessage& message);

    bool FShowAccelChar = true;
    TAlignment FAlignment = TAlignment::taCenter;
    int FAlMargin = -1;
    bool FDown = false;
    bool FActionCheckedDown = false;
    bool FClickDownHook = false;
    bool FAccelCharDown = false;
    TFrameType FFrameType = TFrameType::ftNormalFrame;
    bool FAllowAllUp = false;
    int FGroupIndex = 0;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    bool FTransparent = false;
    bool FActiveFrame = true, FUpFrame = true, FDownFrame = true;
    TActiveImageType FActiveImage = TActiveImageType::aiFrameLight;
    TDecorationImageType FUpImage = TDecorationImageType::diDefault;
    TDecorationImageType FDownImage = TDecorationImageType::diDefault;
    TDecorationImageType FDisabledImage = TDecorationImageType::diDefault;
    TColor FDisabledShadow = clBtnShadow;
    TColor FDisabledHighlight = clBtnHighlight;
    // The setters dereference these owned objects without a null test, so the constructor must
    // create them and they must stay set for the button's whole life.
    std::unique_ptr<TShineBtnColors> FColors;
    std::unique_ptr<TShineBtnColors> FActiveColors;
    // Only a flag: the active set exists and can be assigned to while this is false.
    bool FActiveColorsEnabled = false;
    std::unique_ptr<TShineBtnColors> FPressedColors;
    TColor FShineColor = clYellow;
    TColor FFontHighlight = clNone;
    TColor FFontShadow = clNone;
    std::unique_ptr<TFont> FActiveFont;
    std::unique_ptr<TBitmap> FGlyph;
    bool FMouseInside = false;
    bool FPressing = false;
    // Agrees with the other start values: not down, not pressed, pointer outside. Changing one of
    // these defaults means changing the others to match.
    T_ShineButtonState FButtonState = T_ShineButtonState::_sbsUp;
    // Members are destroyed in reverse order of declaration, so the timer goes before the glyph,
    // fonts and colours declared above it. Keep it below them, so that it cannot outlive what its
    // handler may use.
    std::unique_ptr<TTimer> FActiveButtonTimer;
    // A raw pointer that starts null and, unlike the members above, is not released by member
    // destruction, so its lifetime needs explicit care. The button derives from TGraphicControl
    // and is no TSpeedButton, so it cannot take this place itself.
    TSpeedButton* FGroupBroadcaster = nullptr;
};

// A colour as a 32-bit scan-line pixel, 0x00RRGGBB.
std::uint32_t SwapColorRB(TColor color);
TShiftState CurrentShiftState();

void RegisterShineSpeedButtonClasses();
