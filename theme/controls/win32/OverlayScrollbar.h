#pragma once
#include "framework/ui/WinApi.h"

#include <optional>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Panel.h"
#include "theme/controls/win32/ThemedBarDrawing.h"

class TSkinControl;
class TSkinData;

// A small window laid exactly over one standard scroll bar: it paints the bar from the theme and
// hands every click back to the bar underneath, so scrolling stays the system's. Kind 0 covers a
// window's horizontal bar, kind 1 its vertical bar, kind 2 a scroll-bar control. Its owner is the
// skinner, which frees it.
class TWScrollbar : public TCustomPanel {
    TESS_CLASS(TWScrollbar)
public:
    explicit TWScrollbar(TComponent* owner);

    // Follows a framework control's bar (kinds 0 to 2) or a plain window's (kinds 0 and 1).
    void Attach(TSkinControl* skinner, TWinControl* control, int kind);
    void AttachHwnd(TSkinControl* skinner, HWND window, int kind);
    // Lays the overlay over the bar, or hides it when the bar or its host is not shown.
    void SetPosition(HWND host);
    // The part under a point of the overlay's client area.
    int GetScrollPos(POINT point) const;
    // The thumb kept where the cursor has dragged it, between the arrows.
    void GetThumb();
    void ButtonUp();
    void HideScrollbar();
    // Repaints the overlay unless it already shows the bar as it is now: a host repaints its
    // frame and client far more often than its bar changes.
    void Refresh();
    // The theme changed: the next paint draws the bar anew instead of showing the kept picture.
    void ForgetPicture();

    int FKind = 0;
    bool FVertical = false;
    int FButtonSize = 0;
    int FLength = 0;
    int FThumbStart = 0;
    int FThumbEnd = 0;
    POINT FOrigin{};
    POINT FDownPos{};
    int FDownThumb = 0;
    bool FPressed = false;
    int FHotPart = -1;
    HWND FHostHandle = nullptr;
    TWinControl* FControl = nullptr;
    TSkinControl* FSkinControl = nullptr;
    RECT FBarRect{};
    bool FVisible = false;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;

private:
    // What a paint draws: the bar's look and size and the theme it comes from.
    struct TShownBar {
        TBarLook Look;
        int Width = 0, Height = 0;
        const TSkinData* Data = nullptr;
        const void* Strip = nullptr;
        bool operator==(const TShownBar&) const = default;
    };

    TSkinData* SkinData() const;
    // The bar as a paint would draw it now; false when a paint draws nothing.
    bool ReadLook(TShownBar& shown) const;
    bool ShowsCurrentLook();
    // The bar as the system reports it (kinds 0 and 1) or as computed from the control (kind 2);
    // false when it cannot be read.
    bool GetBarInfo(SCROLLBARINFO& info, bool buttonDown) const;
    bool ComputeControlBar(SCROLLBARINFO& info, bool buttonDown) const;
    void Follow(TSkinControl* skinner, HWND host, int kind);
    void MouseMove(TMessage& message);
    void MouseLeave();
    void ButtonDown(TMessage& message);
    void ButtonRelease(TMessage& message);
    // The point of a mouse message in the host's terms: screen for window bars.
    LPARAM HostPoint(LPARAM point) const;

    TBitmap FScratch;  // kept between paints: a bar repaints at every scroll
    std::optional<TShownBar> FShown;  // what the last paint drew (and FScratch holds), as the bar reported it
};

// The codes the host is told a click is on.
inline constexpr int WindowBarHitCode(int kind) { return kind == 1 ? HTVSCROLL : HTHSCROLL; }
