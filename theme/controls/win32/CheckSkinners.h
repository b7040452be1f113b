#pragma once
#include "theme/controls/win32/ComposedFrames.h"
#include "theme/controls/win32/WinSubClass.h"

class TBitmap;

// What check boxes and radio buttons share: a frame of a theme strip for the box or dot, and for
// a framework control with a strip the caption too (FMode 1); any other control gets the box
// drawn over its own painting (FMode 0), and so does a control once a paint found the strip empty.
class TSkinTickControl : public TSkinControl {
    TESS_CLASS(TSkinTickControl)
public:
    using TSkinControl::TSkinControl;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    bool BeforeProc(TMessage& message) override;
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void SkinChange() override;

    bool FTransparent = false;

protected:
    virtual TBitmap* Strip() const = 0;
    virtual int StripFrames() const = 0;
    // The frame the control's state shows in a strip of `count` frames.
    virtual int FrameOfState(bool disabled, int count) const = 0;
    // Pixels between the box and the window's right edge when the caption is on the left.
    virtual int LeftTextInset() const = 0;

private:
    // Frame `frame` of `count` of the strip in G, on the face colour the control was filled with.
    void DrawGlyphOnFace(HDC dc, const TRect& g, TBitmap* strip, int frame, int count);
    void DrawTickCaption(HDC dc, TRect area, UINT format);

    TComposedFrames FGlyphs{tckTickGlyph};  // the strip's frames on the face colour
};

class TSkinCheckBox : public TSkinTickControl {
    TESS_CLASS(TSkinCheckBox)
public:
    using TSkinTickControl::TSkinTickControl;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void AfterProc(TMessage& message) override;

    int FCheckState = 0;  // 0 until a BM_SETCHECK was seen, then its wParam + 1

protected:
    TBitmap* Strip() const override;
    int StripFrames() const override;
    int FrameOfState(bool disabled, int count) const override;
    int LeftTextInset() const override { return 0; }
};

class TSkinRadioButton : public TSkinTickControl {
    TESS_CLASS(TSkinRadioButton)
public:
    using TSkinTickControl::TSkinTickControl;

protected:
    TBitmap* Strip() const override;
    int StripFrames() const override;
    int FrameOfState(bool disabled, int count) const override;
    int LeftTextInset() const override { return 1; }
};
