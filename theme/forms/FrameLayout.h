#pragma once
#include <array>
#include <cstdint>

#include "theme/data/SkinFormKinds.h"

// The geometry of a themed window's frame, free of any window: how wide the theme's borders are,
// where the client area lies inside them, what the mouse is over, and how a window is classified
// from its styles. The Win32 skinner feeds these with what the window and the theme say.

struct TFrameRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool operator==(const TFrameRect&) const = default;
};

// The size of one border picture and the number of frames it holds.
struct TBorderPicture {
    int Width = 0, Height = 0, Frames = 1;
};

// Border widths: left, caption height, right, bottom.
struct TFrameMetrics {
    int FrameLeft = 0, FrameTop = 0, FrameRight = 0, FrameBottom = 0;
    bool operator==(const TFrameMetrics&) const = default;
};

// From the Left, Right, Top, Bottom border pictures: the side borders are horizontal strips of
// frames, the top and bottom vertical ones. A window without a border has none.
TFrameMetrics FrameMetricsOf(const std::array<TBorderPicture, 4>& borders, TSkinFormBorder border);

// The client rectangle inside a window placed at (x, y) with size cx × cy.
TFrameRect ThemedClientRect(int x, int y, int cx, int cy, const TFrameMetrics& frame, int menuBarHeight);

// The window's answer to WM_NCHITTEST once the replaced procedure answered `answer` for a point
// `y` pixels below the window's top: the theme's caption and menu bar lie where the system sees
// nothing, or its own caption.
int ThemedHitTest(int answer, int y, int frameTop, int menuBarHeight);

// The window size that keeps a client area of clientWidth × clientHeight inside the theme's frame.
struct TFrameSize {
    int Width = 0, Height = 0;
    bool operator==(const TFrameSize&) const = default;
};
TFrameSize ThemedWindowSize(int clientWidth, int clientHeight, const TFrameMetrics& frame, int menuBarHeight);
// The size a window goes back to when the theme lets go: its own frame (`systemFrame`, measured
// with its menu detached) replaces the theme's, and its menu goes back into the system's frame in
// place of the theme's menu row.
TFrameSize GivenBackWindowSize(TFrameSize current, TFrameSize systemFrame, const TFrameMetrics& frame);
// How far a message box's controls move right when the box widens to `needed` (0 when it is wide
// enough already).
int MessageBoxChildShift(int width, int needed);

// Classification of a window by its styles.
TSkinFormBorder BorderStyleOf(std::uint32_t style, std::uint32_t exStyle);
TSkinFormIcons IconsOf(std::uint32_t style, bool hasSystemMenu);
// Whether the caption itself counts as a caption button the window allows (`sbicaption`): on a
// system whose GetVersion answer has a major version above 4 and minor version 0, for an
// application window on the NT family, and for any window without owner that is no MDI child.
bool CaptionIconApplies(std::uint32_t version, std::uint32_t exStyle, bool hasOwner, bool isMDIChild);
// The window state a placement's show command means.
TSkinWindowState WindowStateOf(unsigned showCommand);
