// What an overlay shows, read back through the probe theme: arrows normal, hot while hovered and
// pressed while the host repeats; track, thumb body and grip; a disabled bar; a bar shorter than
// two arrows; and a thumb drag that scrolls the host as the standard bar does.
#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "framework/ui/Edit.h"
#include "framework/ui/ListBox.h"
#include "theme/controls/tests/win32/ScrollOverlayKit.h"
#include "theme/controls/tests/win32/UserThumbDrag.h"

namespace {

using namespace overlaykit;

class ScrollOverlayPaintTest : public ScrollOverlayTest {
protected:
    TListBox* ShowList(int items, int height = 160, int tag = 0) {
        if (!Form) ShowForm();
        auto* list = new TListBox(Form.get());
        list->SetParent(Form.get());
        list->SetTag(tag);
        list->SetBounds(tag ? 200 : 10, 10, 150, height);
        for (int i = 0; i < items; ++i) list->Items()->Add("Item " + std::to_string(i));
        return list;
    }
    TMemo* ShowMemoWithBothBars(int left) {
        if (!Form) ShowForm();
        auto* memo = new TMemo(Form.get());
        memo->SetParent(Form.get());
        memo->SetBounds(left, 10, 200, 140);
        memo->SetScrollBars(TScrollStyle::ssBoth);
        memo->SetWordWrap(false);
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += "Line " + std::to_string(i) + " of a memo long enough to need both bars\r\n";
        memo->SetText(text);
        return memo;
    }
    TWScrollbar* BarOf(TListBox* list) {
        auto* skinner = SkinnerFor<TSkinScrollbar>(Form.get(), list);
        return skinner ? skinner->FVScrollbar : nullptr;
    }
    // A point of the bar, `along` pixels from its top, in screen coordinates.
    static POINT OnBar(TWScrollbar* bar, int along) {
        POINT p{bar->Width() / 2, along};
        ClientToScreen(bar->Handle(), &p);
        return p;
    }
    std::string At(TWScrollbar* bar, int along) { return FrameOnly(ShownAtScreen(OnBar(bar, along))); }
    // Whether the screen comes to show `frame` at a point of the bar: the overlay's paint reaches
    // the screen when Wine next flushes the window's surface, which a loaded machine does late.
    ::testing::AssertionResult Shows(TWScrollbar* bar, int along, const std::string& frame) {
        if (PumpUntil([&] { return At(bar, along) == frame; }, 10000)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the bar shows " << At(bar, along) << ", not " << frame;
    }
    // Moves the pointer to `screen` until `seen` holds. A move a loaded machine lost is sent again,
    // a pixel aside each other time so that it is a move.
    static bool MoveUntil(POINT screen, const std::function<bool()>& seen) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            MouseAtScreen({screen.x, screen.y + attempt % 2});
            if (PumpUntil(seen)) return true;
        }
        return false;
    }
};

TEST_F(ScrollOverlayPaintTest, ArrowsTrackAndThumbComeFromTheTheme) {
    TListBox* list = ShowList(600);
    Activate();
    TWScrollbar* bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->FVisible);
    const int b = bar->FButtonSize;
    EXPECT_EQ(At(bar, b / 2), Frame("scrollbar.bmp", 9));
    EXPECT_EQ(At(bar, bar->Height() - b / 2), Frame("scrollbar.bmp", 13));
    EXPECT_EQ(At(bar, (bar->FThumbStart + bar->FThumbEnd) / 2), Frame("vthumb.bmp", 1));
    EXPECT_EQ(At(bar, (bar->FThumbEnd + bar->Height() - b) / 2), Frame("vscroll.bmp", 1));
    // The thumb of a long list is too short for the grip.
    EXPECT_LT(bar->FThumbEnd - bar->FThumbStart + 2, 17);
}

TEST_F(ScrollOverlayPaintTest, TheThumbFollowsAListScrolledWithoutItsBar) {
    TListBox* list = ShowList(600);
    Activate();
    TWScrollbar* bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    const int before = (bar->FThumbStart + bar->FThumbEnd) / 2;
    const auto thumbWhereTheListSays = [&](const char* after) {
        SCROLLBARINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetScrollBarInfo(list->Handle(), OBJID_VSCROLL, &info));
        EXPECT_EQ(At(bar, (info.xyThumbTop + info.xyThumbBottom) / 2), Frame("vthumb.bmp", 1)) << after;
        EXPECT_EQ(At(bar, before), Frame("vscroll.bmp", 1)) << after;
    };
    list->SetTopIndex(300);
    testkit::PumpUntilIdle(200);
    thumbWhereTheListSays("after the list scrolled");
    // Its items repainted with the bar as it is: the overlay keeps its picture.
    InvalidateRect(list->Handle(), nullptr, TRUE);
    testkit::PumpUntilIdle(200);
    thumbWhereTheListSays("after the items were repainted");
    RedrawWindow(list->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    testkit::PumpUntilIdle(200);
    thumbWhereTheListSays("after the frame was repainted");
}

TEST_F(ScrollOverlayPaintTest, TheCornerBetweenTwoBarsKeepsTheThemesFace) {
    ShowForm();
    TMemo* memo = ShowMemoWithBothBars(10);
    Activate();
    auto* skinner = SkinnerFor<TSkinScrollbar>(Form.get(), memo);
    ASSERT_NE(skinner, nullptr);
    ASSERT_TRUE(skinner->FVScrollbar->FVisible && skinner->FHScrollbar->FVisible);
    HWND host = memo->Handle();
    RECT frame{};
    GetWindowRect(host, &frame);
    const POINT corner{frame.left + skinner->FVScrollbar->FBarRect.left + 4,
                       frame.top + skinner->FHScrollbar->FBarRect.top + 4};
    const auto shown = [&] {
        HDC dc = GetDC(nullptr);
        const COLORREF pixel = GetPixel(dc, corner.x, corner.y);
        ReleaseDC(nullptr, dc);
        return pixel;
    };
    const COLORREF face = shown();
    ASSERT_NE(face, GetSysColor(COLOR_BTNFACE)) << "the probe theme's face differs from the system's";
    InvalidateRect(host, nullptr, TRUE);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(shown(), face) << "after the text was repainted";
    RedrawWindow(host, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(shown(), face) << "after the frame was repainted";
    memo->SetBounds(10, 10, 240, 160);
    testkit::PumpUntilIdle(200);
    GetWindowRect(host, &frame);
    const POINT moved{frame.left + skinner->FVScrollbar->FBarRect.left + 4,
                      frame.top + skinner->FHScrollbar->FBarRect.top + 4};
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(GetPixel(dc, moved.x, moved.y), face) << "after the memo was resized";
    ReleaseDC(nullptr, dc);
}

// The window's frame as the screen shows it: every pixel of its window rectangle outside its
// client area, in rows.
std::vector<std::uint32_t> FrameShown(HWND window) {
    const testkit::Image whole = testkit::CaptureWindowWithFrame(window);
    RECT box{}, client{};
    GetWindowRect(window, &box);
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -box.left, -box.top);
    std::vector<std::uint32_t> frame;
    for (int y = 0; y < whole.Height; ++y)
        for (int x = 0; x < whole.Width; ++x)
            if (!PtInRect(&client, {x, y})) frame.push_back(whole.At(x, y));
    return frame;
}

// How many pixels of two pictures of one size differ; all of them for pictures of two sizes.
std::size_t Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}

TEST_F(ScrollOverlayPaintTest, AFramePaintedOverShowsTheThemesBorderBarsAndCornerAgain) {
    TListBox* list = ShowList(600);
    TMemo* memo = ShowMemoWithBothBars(200);
    Activate();
    const struct {
        const char* Name;
        void (*Repaint)(HWND window);
    } repaints[] = {
        {"the frame alone", [](HWND window) { SendMessageA(window, WM_NCPAINT, 1, 0); }},
        {"the whole window", [](HWND window) {
             RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
         }},
    };
    for (TWinControl* host : {static_cast<TWinControl*>(list), static_cast<TWinControl*>(memo)}) {
        HWND window = host->Handle();
        const std::vector<std::uint32_t> themed = FrameShown(window);
        for (const auto& repaint : repaints) {
            SCOPED_TRACE(host->ClassName() + ", " + repaint.Name);
            // Whatever lay in the frame before goes: the border, the bars and the corner are painted anew.
            RECT box{};
            GetWindowRect(window, &box);
            HDC dc = GetWindowDC(window);
            FillColor(dc, {0, 0, box.right - box.left, box.bottom - box.top}, static_cast<TColor>(RGB(255, 0, 255)));
            ReleaseDC(window, dc);
            ASSERT_NE(Differing(FrameShown(window), themed), 0u);
            repaint.Repaint(window);
            testkit::PumpUntilIdle(200);
            EXPECT_EQ(Differing(FrameShown(window), themed), 0u) << "pixels of the frame unlike before";
        }
    }
}

TEST_F(ScrollOverlayPaintTest, AThemeChangeRepaintsTheBarFromTheNewTheme) {
    TListBox* list = ShowList(600);
    Activate();
    TWScrollbar* bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    const int arrow = bar->FButtonSize / 2;
    ASSERT_EQ(At(bar, arrow), Frame("scrollbar.bmp", 9));
    LoadTheme("product.skn");
    bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(At(bar, arrow), "not a probe colour");
    LoadTheme("probe.skn");
    bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(At(bar, arrow), Frame("scrollbar.bmp", 9));
}

TEST_F(ScrollOverlayPaintTest, ALongThumbShowsItsGripInTheMiddle) {
    TListBox* list = ShowList(14);
    Activate();
    TWScrollbar* bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->FThumbEnd - bar->FThumbStart + 2, 17) << "the thumb must be long enough";
    EXPECT_EQ(At(bar, (bar->FThumbStart + bar->FThumbEnd) / 2), Frame("scrollbar.bmp", 20));
    EXPECT_EQ(At(bar, bar->FThumbStart + 1), Frame("vthumb.bmp", 1));
}

TEST_F(ScrollOverlayPaintTest, AnArrowIsHotUnderTheMouseAndNormalAfterIt) {
    TListBox* list = ShowList(60);
    Activate();
    TWScrollbar* bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    const int b = bar->FButtonSize;
    EXPECT_TRUE(MoveUntil(OnBar(bar, b / 2), [&] { return bar->FHotPart == 0; }));
    EXPECT_TRUE(Shows(bar, b / 2, Frame("scrollbar.bmp", 12)));
    EXPECT_TRUE(MoveUntil(OnBar(bar, bar->Height() - b / 2), [&] { return bar->FHotPart == 1; }));
    EXPECT_TRUE(Shows(bar, b / 2, Frame("scrollbar.bmp", 9)));
    EXPECT_TRUE(Shows(bar, bar->Height() - b / 2, Frame("scrollbar.bmp", 16)));
    POINT away{300, 150};
    ClientToScreen(Form->Handle(), &away);
    EXPECT_TRUE(MoveUntil(away, [&] { return bar->FHotPart == -1; }));
    EXPECT_TRUE(Shows(bar, bar->Height() - b / 2, Frame("scrollbar.bmp", 13)));
}

TEST_F(ScrollOverlayPaintTest, AHeldArrowShowsPressedWhileTheListRepeats) {
    TListBox* list = ShowList(60);
    Activate();
    TWScrollbar* bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    const POINT down = OnBar(bar, bar->Height() - bar->FButtonSize / 2);
    // The press lands where the system has the pointer: on the arrow, as the bar has seen.
    ASSERT_TRUE(MoveUntil(down, [&] { return bar->FHotPart == 1; }));
    HWND host = list->Handle();
    std::atomic<bool> done{false};
    std::string whileHeld;
    // The user holds the arrow from another thread while this one runs the list's tracking.
    std::thread user([&] {
        const auto top = [&] { return static_cast<int>(SendMessageA(host, LB_GETTOPINDEX, 0, 0)); };
        // Under Wine the display can report an earlier pointer position late, as a move of its
        // own, and the list stops repeating while the pointer is off the arrow. The hand holding
        // the button has not moved: the pointer goes back to it.
        const auto keepOnArrow = [&] {
            POINT at{};
            if (GetCursorPos(&at) && (std::abs(at.x - down.x) > 2 || std::abs(at.y - down.y) > 2)) MouseAtScreen(down);
        };
        const int from = top();
        keepOnArrow();
        MouseAtScreen(down, MOUSEEVENTF_LEFTDOWN);
        // Held until the list has repeated the scroll a few times; the repeat runs on the
        // system's timer, which a loaded machine can hold back for seconds.
        for (int waited = 0; waited < 20000 && top() < from + 3; waited += 20) {
            keepOnArrow();
            Sleep(20);
        }
        whileHeld = FrameOnly(ShownAtScreen(down));
        MouseAtScreen(down, MOUSEEVENTF_LEFTUP);
        done = true;
    });
    const DWORD until = GetTickCount() + 60000;
    while (GetTickCount() < until && !done) testkit::PumpFor(50);
    user.join();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(whileHeld, Frame("scrollbar.bmp", 14));
    EXPECT_GE(list->TopIndex(), 3) << "the list repeated the scroll while the arrow was held";
    EXPECT_FALSE(bar->FPressed);
}

TEST_F(ScrollOverlayPaintTest, ADisabledListsBarShowsItsDisabledTrackAndNoThumb) {
    TListBox* list = ShowList(14);
    Activate();
    TWScrollbar* bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    const int middle = (bar->FThumbStart + bar->FThumbEnd) / 2;
    EXPECT_EQ(At(bar, middle), Frame("scrollbar.bmp", 20)) << "the grip shows first";
    list->SetEnabled(false);
    testkit::PumpUntilIdle(200);
    ASSERT_TRUE(bar->FVisible);
    EXPECT_EQ(At(bar, bar->Height() / 2), Frame("vscroll.bmp", 3));
    EXPECT_EQ(At(bar, middle), Frame("vscroll.bmp", 3)) << "no thumb nor grip";
    list->SetEnabled(true);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(At(bar, middle), Frame("scrollbar.bmp", 20));
}

TEST_F(ScrollOverlayPaintTest, ABarShorterThanTwoArrowsShowsHalfLengthArrows) {
    TListBox* list = ShowList(60, 30);
    Activate();
    TWScrollbar* bar = BarOf(list);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->FVisible);
    const int length = bar->Height();
    ASSERT_LT(length, 2 * bar->FButtonSize);
    EXPECT_EQ(At(bar, length / 2 - 2), Frame("scrollbar.bmp", 9));
    EXPECT_EQ(At(bar, length / 2 + 2), Frame("scrollbar.bmp", 13));
}

TEST_F(ScrollOverlayPaintTest, DraggingTheThumbScrollsTheListAsTheStandardBarDoes) {
    TListBox* themed = ShowList(60);
    TListBox* plain = ShowList(60, 160, Data->DisableTag);
    Activate();
    TWScrollbar* bar = BarOf(themed);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(BarOf(plain), nullptr);
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetScrollBarInfo(plain->Handle(), OBJID_VSCROLL, &info));
    for (int moved : {40, 75, -30, 500}) {
        const int grab = (bar->FThumbStart + bar->FThumbEnd) / 2;
        GetScrollBarInfo(plain->Handle(), OBJID_VSCROLL, &info);
        const POINT plainGrab{(info.rcScrollBar.left + info.rcScrollBar.right) / 2,
                              info.rcScrollBar.top + (info.xyThumbTop + info.xyThumbBottom) / 2};
        POINT overlayGrab = OnBar(bar, grab);
        SCROLLBARINFO themedInfo{};
        themedInfo.cbSize = sizeof themedInfo;
        GetScrollBarInfo(themed->Handle(), OBJID_VSCROLL, &themedInfo);
        ASSERT_EQ(themedInfo.xyThumbTop, info.xyThumbTop) << "the thumbs start alike";
        ASSERT_EQ(overlayGrab.y - ScreenRect(bar->Handle()).top, plainGrab.y - info.rcScrollBar.top) << "the overlay shows the thumb where it is: " << bar->FThumbStart << ".." << bar->FThumbEnd << " against "
            << info.xyThumbTop << ".." << info.xyThumbBottom << " overlay " << Text(ScreenRect(bar->Handle())) << " origin "
            << bar->FOrigin.y << " bar " << Text(themedInfo.rcScrollBar) << " grab " << overlayGrab.y;
        // Each list tracks its drag itself, the themed one pressed through its overlay.
        for (const auto& [tracker, start] : {std::pair{themed->Handle(), overlayGrab}, std::pair{plain->Handle(), plainGrab}}) {
            {
                const TUserThumbDrag user(tracker, start, moved);
                EXPECT_TRUE(TUserThumbDrag::PumpUntilReleased()) << "moved by " << moved;
            }
            testkit::PumpUntilIdle(200);
        }
        EXPECT_EQ(themed->TopIndex(), plain->TopIndex()) << "moved by " << moved;
        EXPECT_TRUE(LiesOnItsBar(bar, themed->Handle(), OBJID_VSCROLL));
    }
    EXPECT_GT(themed->TopIndex(), 0);
}

}  // namespace
