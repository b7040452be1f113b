#pragma once
#include <memory>
#include <vector>

#include "theme/controls/TabLayout.h"
#include "theme/controls/win32/WinSubClass.h"

class TSkinUpDown;

// Sent to the form when a page tab's close box is clicked: wParam the tab control's window,
// lParam the page's tab index. The page is freed only when the form answers 1.
inline constexpr UINT CN_CloseTab = 0x3507;

// A tab control (a page control in tab style, a tab control, or a plain "systabcontrol32") drawn
// from the theme's Tabs picture on any of its four sides, with its page frame, close boxes on
// page tabs tagged 7777 and its scroll arrows given to an up-down skinner.
class TSkinTab : public TSkinControl {
    TESS_CLASS(TSkinTab)
public:
    explicit TSkinTab(TComponent* owner);
    ~TSkinTab() override;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) override;
    bool BeforeProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void SkinChange() override;

    void inittab();
    void GetPosition();
    bool FindScroll();
    void ClipUpdown(HDC dc, const TRect& strip);
    void Drawitem(HDC dc, const TRect& r, int frame);
    void drawCloseBtn(TCanvas* canvas, const TRect& r, int index);
    bool ClickClose(const TMessage& message);

    std::vector<TRect> FCloseRects;
    std::uint8_t FPosition = 0;  // 0 top, 1 bottom, 2 left, 3 right
    bool FWideItems = false;
    std::unique_ptr<TBitmap> FTabImage;
    std::unique_ptr<TBitmap> FPaneImage;
    std::unique_ptr<TBitmap> FBuffer;
    TSkinUpDown* FUpDown = nullptr;
    bool FShowClose = false;

private:
    TTabSide Side() const { return static_cast<TTabSide>(FPosition); }
    // The tab's text and image index as the control holds them (at most 80 characters).
    std::wstring ItemText(int index, int& image) const;
    void DrawStrip(HDC dc, const TRect& r, const TRect& page);
    void DrawPane(HDC dc, const TRect& page);
};
