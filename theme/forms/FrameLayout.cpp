/*
 * Pure arithmetic and bit tests behind a themed window's frame, with no window handle and no state
 * kept between calls. The border widths from FrameMetricsOf are meant to feed the client rectangle
 * and both window size calculations, while the classifiers turn style bits, a version word or a
 * show command into the theme's own kinds.
 */
#include "theme/forms/FrameLayout.h"

namespace {
// The few window constants this file needs, as the system defines them.
constexpr std::uint32_t StyleCaption = 0x00C00000, StyleThickFrame = 0x00040000,
                        StyleSysMenu = 0x00080000, StyleMinimizeBox = 0x00020000, StyleMaximizeBox = 0x00010000,
                        StyleModalFrame = 0x80;
constexpr std::uint32_t ExDialogModalFrame = 0x1, ExAppWindow = 0x40000;
constexpr int HitNowhere = 0, HitCaption = 2, HitMenu = 5;
constexpr unsigned ShowMinimized = 2, ShowMaximized = 3, ShowMinimize = 6, ShowMinNoActive = 7;

// A frame count below 1 counts as 1, which keeps the division defined.
int PerFrame(int size, int frames) { return size / (frames < 1 ? 1 : frames); }
}  // namespace

TFrameMetrics FrameMetricsOf(const std::array<TBorderPicture, 4>& borders, TSkinFormBorder border) {
    if (border == TSkinFormBorder::sbsNone) return {};
    const TBorderPicture& left = borders[0];
    const TBorderPicture& right = borders[1];
    const TBorderPicture& top = borders[2];
    const TBorderPicture& bottom = borders[3];
    return {PerFrame(left.Width, left.Frames), PerFrame(top.Height, top.Frames), PerFrame(right.Width, right.Frames),
            PerFrame(bottom.Height, bottom.Frames)};
}

TFrameRect ThemedClientRect(int x, int y, int cx, int cy, const TFrameMetrics& frame, int menuBarHeight) {
    return {x + frame.FrameLeft, y + frame.FrameTop + menuBarHeight, x + cx - frame.FrameRight, y + cy - frame.FrameBottom};
}

int ThemedHitTest(int answer, int y, int frameTop, int menuBarHeight) {
    // Whatever else the replaced procedure recognised passes through; only "nowhere" and "caption"
    // are reinterpreted.
    if (answer != HitNowhere && answer != HitCaption) return answer;
    // With frameTop 30 and a menu row of 20, y = 40 answers menu, y = 10 caption, and y = 2 keeps
    // the given answer.
    if (y > frameTop && menuBarHeight > 0) return HitMenu;
    if (y > 3) return HitCaption;
    return answer;
}

TFrameSize ThemedWindowSize(int clientWidth, int clientHeight, const TFrameMetrics& frame, int menuBarHeight) {
    return {clientWidth + frame.FrameLeft + frame.FrameRight,
            clientHeight + frame.FrameTop + frame.FrameBottom + menuBarHeight};
}

TFrameSize GivenBackWindowSize(TFrameSize current, TFrameSize systemFrame, const TFrameMetrics& frame) {
    // A width of 300 with theme borders of 8 and 8 and a system frame of 6 becomes 290.
    return {current.Width + systemFrame.Width - frame.FrameLeft - frame.FrameRight,
            current.Height + systemFrame.Height - frame.FrameTop - frame.FrameBottom};
}

int MessageBoxChildShift(int width, int needed) { return width < needed ? (needed - width) / 2 : 0; }

TSkinFormBorder BorderStyleOf(std::uint32_t style, std::uint32_t exStyle) {
    TSkinFormBorder border = TSkinFormBorder::sbsSingle;
    // StyleCaption spans two bits and both must be set; a window with just one of them counts as
    // borderless.
    if ((style & StyleCaption) != StyleCaption)
        border = TSkinFormBorder::sbsNone;
    else if (style & StyleThickFrame)
        border = TSkinFormBorder::sbsSizeable;
    else if (style & StyleModalFrame)
        border = TSkinFormBorder::sbsDialog;
    // Tested last, so it overrides even a borderless or sizeable result.
    if (exStyle & ExDialogModalFrame) border = TSkinFormBorder::sbsDialog;
    return border;
}

TSkinFormIcons IconsOf(std::uint32_t style, bool hasSystemMenu) {
    TSkinFormIcons icons;
    if ((style & StyleSysMenu) || hasSystemMenu) icons.Include(TSkinFormIcon::sbisystem);
    if (style & StyleMinimizeBox) icons.Include(TSkinFormIcon::sbiMin);
    if (style & StyleMaximizeBox) icons.Include(TSkinFormIcon::sbiMax);
    return icons;
}

bool CaptionIconApplies(std::uint32_t version, std::uint32_t exStyle, bool hasOwner, bool isMDIChild) {
    // The low byte is the major version, the next one the minor: 0x0105 reads as 5.1 and fails the
    // minor test below.
    const unsigned major = version & 0xFF, minor = (version >> 8) & 0xFF;
    const bool ntFamily = (version & 0x80000000u) == 0;
    if (major <= 4 || minor != 0) return false;
    if (ntFamily && (exStyle & ExAppWindow)) return true;
    return !hasOwner && !isMDIChild;
}

TSkinWindowState WindowStateOf(unsigned showCommand) {
    switch (showCommand) {
    case ShowMinimized:
    case ShowMinimize:
    case ShowMinNoActive: return TSkinWindowState::swsMin;
    case ShowMaximized: return TSkinWindowState::swsMax;
    default: return TSkinWindowState::swsNormal;
    }
}
