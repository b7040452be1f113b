#pragma once
#include <memory>
#include <string>

#include "theme/controls/win32/ComposedFrames.h"
#include "theme/controls/win32/WinSubClass.h"

class TBitmap;
class TDataSkinButton;

// Push buttons painted from the theme's button strip: the whole button is drawn off screen and
// copied in one blit, so it never shows its own look between two skinned paints. The press is
// taken from the system's button (it never sees it), so the click comes from here: on release,
// and only while still pressed.
class TSkinButton : public TSkinControl {
    TESS_CLASS(TSkinButton)
public:
    explicit TSkinButton(TComponent* owner);
    ~TSkinButton() override;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    bool BeforeProc(TMessage& message) override;
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void SkinChange() override;

    // Draws FCaption in R: the first "||" breaks the line, centred or stretched to R's width.
    void DrawBtnText(TCanvas* canvas, const TRect& r, UINT alignment, const std::wstring& text);
    // Suspends drawing (the window hidden without a repaint) until timer 1 or SetRedraw(true).
    void SetRedraw(bool on);
    // The control's own OnMouseDown for a press the skinner took.
    void DoMouseDown(const TMessage& message);
    void WMEnable(TMessage& message);

    std::unique_ptr<TBitmap> FBuffer;
    bool FTransparent = false;
    bool FRedrawOff = false;

protected:
    TDataSkinButton* ButtonsObject() const;
    // The caption as the control publishes it, or the window's text.
    std::wstring ReadCaption() const;
    // Focus, enabled and caption as a paint finds them.
    void ReadLook();
    // The buffer sized to R with the control's background in it.
    HDC PrepareBuffer(const TRect& r);
    // The buffer sized to R with frame `frame` of the button strip on the background.
    HDC PrepareFace(const TRect& r, TDataSkinButton* buttons, int frame);
    // The buffer's font: the control's published Font, or the plain window's own font (the one
    // it replaced is answered, to be selected back).
    HGDIOBJ SelectButtonFont(HDC dc);
    // The text colour of the frame (the theme's state colours, grey when disabled).
    void SetStateTextColour(HDC dc, int frame);
    void DrawFocusAround(HDC dc, const TRect& textRect);
    bool Pressed() const { return (FMouseState & 2) != 0; }
    bool Hot() const { return (FMouseState & 1) != 0; }
    // The click the system button would have made.
    void ClickControl();

private:
    TComposedFrames FFaces{tckButtonFace};  // the strip's frames on the face colour, at the button's size
};

// Buttons with a glyph (a strip of up to four pictures: up, disabled, down, held down) or an
// image of an image list, laid out beside, above or below the caption.
class TSkinBitButton : public TSkinButton {
    TESS_CLASS(TSkinBitButton)
public:
    using TSkinButton::TSkinButton;

    void DrawControl(HDC dc, const TRect& r) override;
    // Draws the button with a published picture property (named by FPictureProp) as its glyph.
    void DrawPicControl(HDC dc, const TRect& r);
    // Glyph `index` (from 1) of `count` at R's corner, its bottom-left colour transparent; the
    // disabled glyph (2) greyed.
    void DrawGlyph(TCanvas* canvas, const TRect& r, TBitmap* glyph, int index, int count);

    std::string FPictureProp;

protected:
    // The caption's measured size in the room the glyph leaves.
    TPoint MeasureCaption(HDC dc, const TRect& r, int layout, TPoint glyph);
    void DrawLaidOut(HDC dc, const TRect& rect, bool picture);
};

// Buttons with a drop-down arrow at their right; focus shows as hot.
class TSkinMenuButton : public TSkinButton {
    TESS_CLASS(TSkinMenuButton)
public:
    using TSkinButton::TSkinButton;

    void DrawControl(HDC dc, const TRect& r) override;
};

// Windowless speed buttons, taken over through the control's WindowProc and painted into the
// context its parent paints it with; a flat button shows only its background while idle.
class TSkinSpeedButton : public TSkinBitButton {
    TESS_CLASS(TSkinSpeedButton)
public:
    using TSkinBitButton::TSkinBitButton;
    ~TSkinSpeedButton() override;

    void InitGraphicControl(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas);
    bool BeforeProc(TMessage& message) override;
    void AfterProc(TMessage& message) override;
    void PaintControl(HDC dc) override;
    void WMPaintSpeed(TMessage& message);
    void DrawSpeedbtn(TCanvas* canvas, const TRect& r);

    bool FDrawing = false;

private:
    void GiveBack();
    void DrawSpeedbtnFace(TCanvas* canvas, const TRect& r);
};

// Adds the button skinner classes to the ones control discovery attaches.
void RegisterButtonSkinners();
