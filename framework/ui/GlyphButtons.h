#pragma once
#include <memory>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Button.h"
#include "framework/ui/ButtonFace.h"
#include "framework/ui/CustomControl.h"

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
// What a bitmap button stands for: a custom one, or one of the usual answers of a dialog, whose
// caption, modal result and default or cancel role it takes.
enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
namespace TypeInfos {
extern const TTypeInfo ButtonLayout, ButtonState, BitBtnKind, BitmapRef;
}

// A button picture: NumGlyphs images side by side in one bitmap (up, disabled, down, held
// down), drawn without the colour of its bottom-left pixel, with the caption beside it.
class TButtonGlyph {
public:
    TButtonGlyph();
    TBitmap* Glyph() const { return FGlyph.get(); }
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value) { FNumGlyphs = value < 1 ? 1 : (value > 4 ? 4 : value); }
    // Draws the image for `state` and the caption within `rect`.
    void Draw(HDC dc, const TRect& rect, const std::string& caption, TButtonLayout layout, int margin, int spacing,
              TButtonState state, HFONT font, TColor textColor) const;

private:
    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
};

// A button drawn on its parent, with a glyph. In a group (GroupIndex other than 0) it stays
// down when pressed and lets the others of its group up; AllowAllUp lets the last one up too.
// A Flat button shows its edge only under the mouse.
class TSpeedButton : public TGraphicControl {
    TESS_CLASS(TSpeedButton)
public:
    explicit TSpeedButton(TComponent* owner);

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    int NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(int value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);

    void Click() override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& message) override;

private:
    void CMButtonPressed(TMessage& message);
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void CMTextChanged(TMessage& message);
    void UpdateExclusive();

    TButtonGlyph FGlyph;
    bool FAllowAllUp = false;
    bool FDown = false;
    bool FFlat = false;
    int FGroupIndex = 0;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    bool FPressed = false;   // the mouse holds it down
    bool FMouseInside = false;
};

// A push button with a glyph beside its caption, drawn by the program over the system button.
class TBitBtn : public TButton {
    TESS_CLASS(TBitBtn)
public:
    explicit TBitBtn(TComponent* owner);
    ~TBitBtn() override;

    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* value);
    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    int NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(int value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    TButtonStyle Style() const { return FStyle; }
    void SetStyle(TButtonStyle value);

    // A close button closes its form (after OnClick); the others click as push buttons do.
    void Click() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;

private:
    void CNDrawItem(TMessage& message);
    TButtonGlyph FGlyph;
    TBitBtnKind FKind = TBitBtnKind::bkCustom;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    TButtonStyle FStyle = TButtonStyle::bsAutoDetect;
    HFONT FFont = nullptr;
};
