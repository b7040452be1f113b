#pragma once
#include <memory>
#include <string>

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
};

// Adds the button skinner classes to the ones control discovery attaches.
void RegisterButtonSkinners();
