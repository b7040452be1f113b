/*
 * Checks the arithmetic that places a themed window frame, using plain numbers and style bits,
 * with no window created. Border pictures are first reduced to the widths of one frame. Those
 * widths then turn a window rectangle into a client rectangle, a client size into a window size,
 * and a themed size back into one for the system's frame. The other tests feed hit-test answers,
 * window styles and version numbers to functions that classify them.
 */
#include "theme/forms/FrameLayout.h"

#include <gtest/gtest.h>

namespace {

// Caption is two bits, 0x00800000 and 0x00400000, and the first of them is Border. Both must be
// set, or a window that merely has a border would count as captioned.
constexpr std::uint32_t Caption = 0x00C00000, ThickFrame = 0x00040000, SysMenu = 0x00080000, MinBox = 0x00020000,
                        MaxBox = 0x00010000, ModalFrame = 0x80, Border = 0x00800000;
constexpr std::uint32_t ExDlgModalFrame = 0x1, ExAppWindow = 0x40000;
constexpr int HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2, HTMENU = 5, HTLEFT = 10, HTCLOSE = 20;

// Side borders 2 frames of 6 × 300 (left) and 8 × 300 (right), top 2 frames of 200 × 30, bottom
// 2 frames of 200 × 5: a 6/30/8/5 frame.
const std::array<TBorderPicture, 4> Pictures{{{12, 300, 2}, {16, 300, 2}, {200, 60, 2}, {200, 10, 2}}};

// Pictures runs left, right, top, bottom, but the metrics run left, top, right, bottom. Side
// pictures divide their width (12 / 2 = 6, 16 / 2 = 8), the other two their height (60 / 2 = 30,
// 10 / 2 = 5).
TEST(FrameLayout, BorderWidthsComeFromOneFrameOfEachPicture) {
    EXPECT_EQ(FrameMetricsOf(Pictures, TSkinFormBorder::sbsSizeable), (TFrameMetrics{6, 30, 8, 5}));
    EXPECT_EQ(FrameMetricsOf(Pictures, TSkinFormBorder::sbsDialog), (TFrameMetrics{6, 30, 8, 5}));
    EXPECT_EQ(FrameMetricsOf(Pictures, TSkinFormBorder::sbsNone), (TFrameMetrics{}));
    // A frame count below 1 counts as one frame; a missing picture gives no border.
    const std::array<TBorderPicture, 4> odd{{{12, 300, 0}, {0, 0, 1}, {200, 60, -3}, {200, 10, 1}}};
    EXPECT_EQ(FrameMetricsOf(odd, TSkinFormBorder::sbsSingle), (TFrameMetrics{12, 60, 0, 10}));
}

TEST(FrameLayout, TheClientAreaLiesInsideTheThemesFrameAndItsMenuBar) {
    const TFrameMetrics frame{6, 30, 8, 5};
    // Right is 100 + 400 − 8 = 492 and bottom is 50 + 300 − 5 = 345. A menu bar moves the top edge
    // alone.
    EXPECT_EQ(ThemedClientRect(100, 50, 400, 300, frame, 0), (TFrameRect{106, 80, 492, 345}));
    EXPECT_EQ(ThemedClientRect(100, 50, 400, 300, frame, 19), (TFrameRect{106, 99, 492, 345}));
    // The window size that keeps a client area, and the way back to the system's frame, meet.
    const TFrameSize themed = ThemedWindowSize(386, 246, frame, 19);
    EXPECT_EQ(themed, (TFrameSize{400, 300}));
    const TFrameRect client = ThemedClientRect(0, 0, themed.Width, themed.Height, frame, 19);
    EXPECT_EQ(client.Width(), 386);
    EXPECT_EQ(client.Height(), 246);
    // The system's frame takes 16 × 39 without the menu; the menu's row (19) comes back into it,
    // so the client area stays 386 × 246.
    const TFrameSize back = GivenBackWindowSize(themed, {16, 39}, frame);
    // Taking off the theme's frame leaves 400 − 14 = 386 by 300 − 35 = 265. The call is not told
    // the menu's height, so its 19 rows are still in the 265.
    EXPECT_EQ(back, (TFrameSize{386 + 16, 246 + 39 + 19}));
}

TEST(FrameLayout, HitTestsNameTheThemesCaptionAndMenuBarWhereTheSystemSeesNothing) {
    struct Case {
        // With a frame top of 30, row 30 still belongs to the caption and row 31 to the menu,
        // provided there is a menu bar. HTNOWHERE at row 3 stays as it is, and HTCLIENT, HTLEFT
        // and HTCLOSE pass through unchanged.
        int Answer, Y, MenuBar, Expected;
    } const cases[] = {
        {HTNOWHERE, 10, 0, HTCAPTION},  {HTCAPTION, 10, 0, HTCAPTION}, {HTNOWHERE, 3, 0, HTNOWHERE},
        {HTCAPTION, 2, 0, HTCAPTION},   {HTNOWHERE, 31, 19, HTMENU},   {HTNOWHERE, 30, 19, HTCAPTION},
        {HTNOWHERE, 31, 0, HTCAPTION},  {HTCLIENT, 10, 0, HTCLIENT},   {HTLEFT, 10, 0, HTLEFT},
        {HTCLOSE, 10, 19, HTCLOSE},     {HTCAPTION, 40, 19, HTMENU},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThemedHitTest(c.Answer, c.Y, 30, c.MenuBar), c.Expected) << c.Answer << " at " << c.Y;
}

TEST(FrameLayout, WindowsAreClassifiedByTheirStyles) {
    using enum TSkinFormBorder;
    // The extended dialog bit wins over ThickFrame and needs no caption, whereas ModalFrame in the
    // plain style gives way to ThickFrame.
    struct Case {
        std::uint32_t Style, ExStyle;
        TSkinFormBorder Expected;
    } const cases[] = {
        {Caption | ThickFrame, 0, sbsSizeable},
        {Caption, 0, sbsSingle},
        {Caption | ModalFrame, 0, sbsDialog},
        {Caption | ThickFrame | ModalFrame, 0, sbsSizeable},
        {Border, 0, sbsNone},
        {ThickFrame, 0, sbsNone},
        {0, ExDlgModalFrame, sbsDialog},
        {Caption | ThickFrame, ExDlgModalFrame, sbsDialog},
    };
    for (const Case& c : cases) EXPECT_EQ(BorderStyleOf(c.Style, c.ExStyle), c.Expected) << std::hex << c.Style;

    using enum TSkinFormIcon;
    const TSkinFormIcons all = IconsOf(SysMenu | MinBox | MaxBox, false);
    EXPECT_TRUE(all.Contains(sbisystem) && all.Contains(sbiMin) && all.Contains(sbiMax));
    EXPECT_FALSE(all.Contains(sbiHelp) || all.Contains(sbicaption));
    // The true flag yields sbisystem although SysMenu is absent from the style.
    const TSkinFormIcons known = IconsOf(MinBox, true);
    EXPECT_TRUE(known.Contains(sbisystem) && known.Contains(sbiMin) && !known.Contains(sbiMax));
    EXPECT_EQ(IconsOf(0, false), TSkinFormIcons{});

    EXPECT_EQ(WindowStateOf(1), TSkinWindowState::swsNormal);
    EXPECT_EQ(WindowStateOf(2), TSkinWindowState::swsMin);
    EXPECT_EQ(WindowStateOf(6), TSkinWindowState::swsMin);
    EXPECT_EQ(WindowStateOf(7), TSkinWindowState::swsMin);
    EXPECT_EQ(WindowStateOf(3), TSkinWindowState::swsMax);
    EXPECT_EQ(WindowStateOf(9), TSkinWindowState::swsNormal);
}

TEST(FrameLayout, TheCaptionCountsAsAButtonOnlyOnVersionsWithMinorZero) {
    // The lowest byte is the major version and the next one the minor: 0x0106 is 6.1, which fails
    // even with ExAppWindow. Nt4 fails despite its minor 0. ExAppWindow outweighs an owner on Ten,
    // but not when the top bit is set.
    constexpr std::uint32_t Ten = 0x4A61000A, SevenSp1 = 0x1DB10106, Vista = 0x17700006, Nt4 = 0x05650004,
                            Family95Five = 0x80000005;
    struct Case {
        std::uint32_t Version, ExStyle;
        bool Owner, MDIChild, Expected;
    } const cases[] = {
        {Ten, 0, false, false, true},           {Ten, 0, true, false, false},
        {Ten, ExAppWindow, true, false, true},  {Ten, 0, false, true, false},
        {Ten, ExAppWindow, true, true, true},   {Vista, 0, false, false, true},
        {SevenSp1, 0, false, false, false},     {SevenSp1, ExAppWindow, false, false, false},
        {Nt4, 0, false, false, false},          {Family95Five, ExAppWindow, true, false, false},
        {Family95Five, 0, false, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionIconApplies(c.Version, c.ExStyle, c.Owner, c.MDIChild), c.Expected) << std::hex << c.Version;
}

TEST(FrameLayout, AMessageBoxWiderThanItWasMovesItsControlsByHalfTheDifference) {
    EXPECT_EQ(MessageBoxChildShift(200, 260), 30);
    // The odd pixel is dropped, 61 / 2 = 30, and a box that became narrower gives 0, not a
    // negative shift.
    EXPECT_EQ(MessageBoxChildShift(200, 261), 30);
    EXPECT_EQ(MessageBoxChildShift(200, 200), 0);
    EXPECT_EQ(MessageBoxChildShift(300, 260), 0);
}

}  // namespace
