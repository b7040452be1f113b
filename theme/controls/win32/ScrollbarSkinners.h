#pragma once
#include "framework/ui/WinApi.h"

#include "framework/ui/Startup.h"
#include "theme/controls/win32/WinSubClass.h"

class TWScrollbar;

// Framework controls with window scroll bars (memo, list box, tree view, scroll box, the editor's
// pages): both bars get an overlay, and the control gets a 2-pixel themed border.
class TSkinScrollbar : public TSkinControl {
    TESS_CLASS(TSkinScrollbar)
public:
    explicit TSkinScrollbar(TComponent* owner);

    // Takes the place of Init for these controls.
    virtual void InitScrollbar(TWinControl* control, TSkinData* skinData, TFormSkinner* skinForm, TCanvas* canvas);
    bool BeforeProc(TMessage& message) override;
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void SkinChange() override;
    void Unsubclass() override;

    // Paints the border into the control's non-client area.
    void BENCPAINT(HDC dc);
    void SetScrollbarPos();

    TWScrollbar* FHScrollbar = nullptr;
    TWScrollbar* FVScrollbar = nullptr;
    bool FBorder = false;

private:
    void DrawBorder(HDC dc, const TRect& r);
    // Whether the theme paints every pixel of the frame the system would: the border and an
    // overlay over each bar the window shows.
    bool ThemeCoversFrame() const;
    void FillCorner();
    void ShowPart(TWScrollbar* bar, WPARAM code);
    void FreeScrollbars();

    bool FCornerFilled = false;  // the corner shows the theme since the frame was last painted
};

// Plain windows with window scroll bars (a simple combo box's list).
class TSkinScrollbarH : public TSkinControl {
    TESS_CLASS(TSkinScrollbarH)
public:
    explicit TSkinScrollbarH(TComponent* owner);

    void Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) override;
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void SkinChange() override;
    void Unsubclass() override;

    TWScrollbar* FHScrollbar = nullptr;
    TWScrollbar* FVScrollbar = nullptr;
};

// Framework scroll-bar controls: one overlay over the whole control.
class TSkinScControl : public TSkinControl {
    TESS_CLASS(TSkinScControl)
public:
    explicit TSkinScControl(TComponent* owner);

    void InitScrollbar(TWinControl* control, TSkinData* skinData, TFormSkinner* skinForm, TCanvas* canvas);
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void SkinChange() override;
    void Unsubclass() override;

    TWScrollbar* FScrollbar = nullptr;
};

// Fills the corner between two shown overlays of one window; false when there is none.
bool FillScrollCorner(HWND window, TWScrollbar* horizontal, TWScrollbar* vertical, int leftShift, int topShift,
                      TColor colour);
// Brings an overlay that is shown up to date with its bar; places one that is hidden while the
// window has its bar.
void RefreshOverlay(TWScrollbar* bar, HWND window, DWORD barStyle);

// Registers the scroll-bar skinners, the list-view skinner and the header skinner with control
// discovery, and hands themed combo boxes' lists to the scroll-bar skinners.
void RegisterScrollbarSkinners();
inline constexpr TStartupStep ScrollbarSkinnersStep{"theme scroll-bar skinners", &RegisterScrollbarSkinners, nullptr};
